/*
 * Fills SoundManager's tables of music and effects from the sound sheet. ReadRows gathers the
 * usable rows by id; LoadRows then walks through the enum and not through the sheet, so that a
 * sound without a row is noticed. The options get their first values before that, whether or not
 * the sheet can be read.
 */
#include "base/strings.h"
#include "core/resources/asset_name.h"
#include "data/sheet/data_loader.h"
#include "ui/sound/sound_manager.h"

namespace mivo {
namespace {

std::optional<std::string> TextOf(const msDataSheet& sheet, std::string_view column) {
    std::string text;
    return sheet.GetData(column, text) ? std::optional(std::string(Trim(text))) : std::nullopt;
}

/// By its name or by its number.
template <NamedEnum E>
std::optional<E> MemberOf(const msDataSheet& sheet, std::string_view column) {
    const std::string text = TextOf(sheet, column).value_or("");
    // The number is tried first; a text such as "BGM_Lobby" is none and is looked up as a name.
    const std::optional<int> number = ParseNumber<int>(text);
    return number ? EnumFromInt<E>(*number) : ParseEnum<E>(text);
}

/// Rows that make no sense are passed over; of two for one id, the later counts.
std::map<SOUND_LIST, SoundListInfo> ReadRows(msDataSheet& sheet) {
    std::map<SOUND_LIST, SoundListInfo> rows;
    for (sheet.Begin(); sheet.Next();) {
        const auto id = MemberOf<SOUND_LIST>(sheet, "Name");
        const auto type = MemberOf<Sound_TYPE>(sheet, "Type");
        const auto fileName = TextOf(sheet, "FileName");
        const auto scene = MemberOf<E_GAME_SCENE_TYPE>(sheet, "LoadScene");
        if (id && type && fileName && scene) rows[*id] = {*type, *id, *fileName, *scene};
    }
    return rows;
}

}  // namespace

bool SoundManager::LoadDataSoundList(std::string& err) {
    SetInitialOptions();
    if (!LoadRows()) err = "DataLoad  error !!! Load Sound failed!!!";
    return true;
}

bool SoundManager::LoadRows() {
    msDataLoader loader;
    loader.LoadText(AssetName::GameData::SOUND_LIST);
    msDataSheet* sheet = loader.FindSheet(AssetName::GameData::SOUND_LIST);
    if (!sheet) return false;

    const std::map<SOUND_LIST, SoundListInfo> rows = ReadRows(*sheet);
    for (const SOUND_LIST id : EnumValues<SOUND_LIST>()) {
        if (id == SOUND_LIST::None || id == SOUND_LIST::Count) continue;
        const auto row = rows.find(id);
        // Sounds that come earlier in the enum are in the tables by now and stay playable; those
        // after the missing one are not added.
        if (row == rows.end()) return false;
        if (row->second._soundType == Sound_TYPE::BGM) _dicBGMSoundList[id] = row->second;
        if (row->second._soundType == Sound_TYPE::EFFECT) _dicEffectSoundList[id] = row->second;
    }
    return true;
}

}  // namespace mivo
