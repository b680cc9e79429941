/*
 * Keeps two lists of seen tutorials, one for the device and one for the account, each stored as a
 * single text with commas between the keys. LoadData has to fill them before keys are queried or
 * added, because a save writes the whole lists back.
 */
#include "stage_ui/tutorial/cleared_tutorials.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "base/strings.h"
#include "data/player/player_info.h"
#include "engine/device/device.h"
#include "online/fire_base_manager.h"

namespace mivo {
namespace {

std::vector<std::string> KeysIn(std::string_view list) {
    std::vector<std::string> keys;
    for (const std::string_view key : Split(list, ',')) {
        // Skips empty pieces, so "a,,b" gives two keys and an empty text none. A key must not
        // contain a comma itself.
        if (!key.empty()) keys.emplace_back(key);
    }
    return keys;
}

std::string Joined(const std::vector<std::string>& keys) {
    return fmt::format("{}", fmt::join(keys, ","));
}

}  // namespace

void ClearedTutorialData::LoadData() {
    deviceSavedTutorials = KeysIn(Device::Current().preferences.Get(TutorialDataKey).value_or(""));
    serverSavedTutorials = KeysIn(msPlayerInfo::Instance().TutorialClearList);
}

bool ClearedTutorialData::IsClearedTutorial(std::string_view key, bool isServer) const {
    // Any number of matches will do, so a key that was added twice does no harm.
    return std::ranges::count(isServer ? serverSavedTutorials : deviceSavedTutorials, key) > 0;
}

void ClearedTutorialData::AddTutorialKey(const std::string& key, bool server) {
    deviceSavedTutorials.push_back(key);
    if (server) serverSavedTutorials.push_back(key);
    // Adding a key for the device alone does not cancel an account save whose reply is still
    // awaited.
    _saveServer |= server;
    _SaveTutorialList();
}

// Empties only the lists in memory; what has been saved stays.
void ClearedTutorialData::Destroy() {
    deviceSavedTutorials.clear();
    serverSavedTutorials.clear();
}

void ClearedTutorialData::_SaveTutorialList() {
    Device::Current().preferences.Set(TutorialDataKey, Joined(deviceSavedTutorials));
    if (!_saveServer) return;
    FireBaseManager::Instance().FireStore.SetTutorialSequence(Joined(serverSavedTutorials),
                                                              Guarded(this, [this](bool) { _saveServer = false; }));
}

}  // namespace mivo
