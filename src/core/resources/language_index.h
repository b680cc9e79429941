// An index of assets by key, in which the variants of the game's language stand in for the base assets.
#pragma once

#include <string>
#include <unordered_map>

#include "base/strings.h"
#include "core/resources/language_type.h"

namespace mivo {

/// An Entry has an `m_eLanguageType`.
template <class Entry>
class LanguageIndex {
public:
    /// The first entry of a key is kept. It can be found after the next Refresh.
    void Add(const std::string& key, Entry entry) {
        auto& entries = entry.m_eLanguageType == BaseLanguage ? _dic_res_data_kor : _dic_res_data_other;
        entries.emplace(key, std::move(entry));
    }

    void Refresh() {
        _dic_res_data = _dic_res_data_kor;
        const std::string suffix = "_" + std::string(EnumName(GameLanguage()));
        for (const auto& [key, entry] : _dic_res_data_other) {
            if (entry.m_eLanguageType == GameLanguage()) _dic_res_data[ReplaceAll(key, suffix, "")] = entry;
        }
    }

    const Entry* Find(const std::string& key) const {
        const auto found = _dic_res_data.find(key);
        return found == _dic_res_data.end() ? nullptr : &found->second;
    }

private:
    std::unordered_map<std::string, Entry> _dic_res_data;
    std::unordered_map<std::string, Entry> _dic_res_data_kor;
    std::unordered_map<std::string, Entry> _dic_res_data_other;
};

}  // namespace mivo
