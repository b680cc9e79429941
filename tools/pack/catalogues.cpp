/*
 * Collects the names that sources declare and the names they refer to, and reports duplicates and
 * unknown references. Require only records, so a name may be used before it is declared;
 * CheckReferences gives a full answer only after the last Declare. One mutex guards both
 * collections.
 */
#include "pack/catalogues.h"

#include <fmt/format.h>

#include "base/strings.h"
#include "engine/assets/asset.h"

namespace mivo::pack {
namespace {

std::string Key(std::string_view catalogue, std::string_view name) {
    // Names in asset catalogues are compared without regard to case, so "hero" and "Hero" clash
    // there; elsewhere they are two names.
    const bool ofAssets = std::ranges::count(EnumValues<AssetKind>(), catalogue, AssetNoun) > 0;
    return fmt::format("{}/{}", catalogue, ofAssets ? ToUpper(name) : std::string(name));
}

}  // namespace

void Catalogues::Declare(std::string_view catalogue, std::string_view name, const Where& where) {
    const std::scoped_lock lock(_mutex);
    // A repeated name leaves the first entry in place, so the error falls on the later one and
    // points to the first.
    const auto [first, added] = _declared.emplace(Key(catalogue, name), where);
    if (added) return;
    _report.Error(where, fmt::format("the {} \"{}\" is also in {}", catalogue, name, first->second.ToString()));
}

void Catalogues::Require(std::string_view catalogue, std::string_view name, const Where& where) {
    const std::scoped_lock lock(_mutex);
    _references.push_back({std::string(catalogue), std::string(name), where});
}

bool Catalogues::Has(std::string_view catalogue, std::string_view name) const {
    const std::scoped_lock lock(_mutex);
    return _declared.contains(Key(catalogue, name));
}

void Catalogues::CheckReferences() const {
    const std::scoped_lock lock(_mutex);
    for (const auto& [catalogue, name, where] : _references) {
        if (_declared.contains(Key(catalogue, name))) continue;
        _report.Error(where, fmt::format("unknown {} \"{}\"", catalogue, name));
    }
}

}  // namespace mivo::pack
