/*
 * Turns the application's version into a content address and weighs it against the store's version
 * to decide on an update. Init stores the built-in streaming path and LoadInfo copies it, so they
 * run in that order, and both before Info_LoadGameData, whose host downloads use the address
 * LoadInfo sets. The fetched text passes through _LoadGameData into DataManager. All accessors but
 * Cdn_path give writable references into one shared state, so later readers see what a caller
 * changes.
 */
#include "data/content/version_info.h"

#include <compare>
#include <nlohmann/json.hpp>

#include "base/strings.h"
#include "core/resources/asset_name.h"
#include "core/resources/content_paths.h"
#include "core/resources/resource_manager.h"
#include "core/settings/app_settings.h"
#include "data/content/content_cache.h"
#include "data/data_manager.h"
#include "data/sheet/cell_text.h"
#include "data/text/game_text.h"
#include "engine/device/device.h"

namespace mivo {
namespace {

using nlohmann::json;

struct VersionState {
    E_Client_Update_Type clientUpdateType = E_Client_Update_Type::None;
    std::string bundleVersion = "1.0.0";
    std::string streamingPath;
    std::string dataCdn;
    std::string appUrl;
    std::vector<std::string> countries;
    std::vector<E_LANGUAGE_TYPE> languages;
};

VersionState& State() {
    return PerRun<VersionState>();
}

std::string _GetBundleStreamingPath() {
    return ContentPaths::BuiltInUrl();
}

// Version 1.2.0 gives an address ending in "/Android/Live/1.2.0/". The closing slash is part of
// it.
void _Info_CDN_Url() {
    ContentPaths::Current().host = fmt::format("{}/Android/Live/{}/", AppSettings::Instance().contentHost,
                                               Device::Current().facts.applicationVersion);
}

// The answer steers FetchContent: true lets a host copy be cached, false for a cached copy sends
// the request on to the host.
bool _LoadGameData(const std::string& text, ContentSource source) {
    DataManager& data = DataManager::Instance();
    // Parsing without exceptions turns malformed text into a discarded value. That is no array, so
    // LoadData records an error instead of throwing.
    data.LoadData(json::parse(text, nullptr, false));
    if (data.Load_Bin_errStr.empty()) {
        // Otherwise the texts give the names when they arrive.
        if (msGameText::Instance().LoadCompleteGameText()) data.LoadGameDataText();
        // The sheets are read at this point, but Load_Complete rises only some frames later.
        return true;
    }
    // A bad cached copy is not yet a failure: the host is asked next.
    if (source == ContentSource::Cache) data._Clear();
    return false;
}

/// The clock reading of "2027-01-31T07:00:00.123-05:00", whatever follows the seconds.
std::optional<WallTime> ParseClockReading(std::string_view text) {
    constexpr size_t DateLength = 10;
    constexpr size_t ReadingLength = 19;
    // The example is cut to "2027-01-31T07:00:00", and the T at index 10 becomes a space to suit
    // the format. The offset is dropped, not applied.
    std::string reading(Trim(text).substr(0, ReadingLength));
    if (reading.size() == ReadingLength && reading[DateLength] == 'T') reading[DateLength] = ' ';
    return ParseTime(reading, "%Y-%m-%d %H:%M:%S");
}

}  // namespace

std::string msVersionInfo::VERSION_URL() {
    return AppSettings::Instance().webHost + "/version";
}

std::string msVersionInfo::DATETIME_URL() {
    return AppSettings::Instance().webHost + "/now";
}

void msVersionInfo::Init() {
    Streaming_path() = _GetBundleStreamingPath();
}

void msVersionInfo::LoadInfo(std::string_view) {
    _Info_CDN_Url();
    Data_cdn() = Streaming_path();
}

// Clearing at once, before the download arrives, also makes the routine of an earlier load give
// up.
void msVersionInfo::Info_LoadGameData(bool isCompress) {
    DataManager::Instance()._Clear();
    const std::string name = AssetName::GameData::GAME_DATA;
    FetchContent(name + (isCompress ? AssetName::COMPRESS_EXT : ".json"), _LoadGameData);
}

// The order matters: names are translated from the reloaded texts, and the refresh comes only when
// both steps succeeded.
void msVersionInfo::_SetLanguage() {
    std::string error;
    if (msGameText::Instance().ReloadText(error) && DataManager::Instance().LoadGameDataText()) {
        ResourceManager::Instance().Refresh();
    }
}

bool msVersionInfo::VersionCheck(std::string_view answer, E_Client_Update_Type& type) {
    // Set first, so that an unreadable answer asks for no update. App_url then keeps its former
    // value.
    type = E_Client_Update_Type::None;
    const json versionInfo = json::parse(answer, nullptr, false);
    if (!versionInfo.is_object()) return false;
    App_url() = MemberText(versionInfo, "aos_url").value_or("");
    type = CheckVersion(MemberText(versionInfo, "aos_version").value_or(""));
    return true;
}

bool msVersionInfo::DateTimeCheck(std::string_view answer, WallTime& time) {
    const json datetimeInfo = json::parse(answer, nullptr, false);
    const std::optional<WallTime> reading = ParseClockReading(MemberText(datetimeInfo, "datetime").value_or(""));
    time = reading.value_or(LocalTime(Clock::UtcNow()));
    return reading.has_value();
}

E_Client_Update_Type msVersionInfo::CheckVersion(std::string_view storeVersion) {
    using enum E_Client_Update_Type;
    const std::vector<std::string_view> ours = Split(Device::Current().facts.applicationVersion, '.');
    const std::vector<std::string_view> theirs = Split(storeVersion, '.');
    if (ours.size() != theirs.size()) return Necessary;
    for (size_t i = 0; i < ours.size(); ++i) {
        // Parts compare as numbers, so 1.10.0 is newer than 1.9.5. A part that does not parse
        // counts as 0.
        const auto order = ParseCellInt(ours[i]).value_or(0) <=> ParseCellInt(theirs[i]).value_or(0);
        if (std::is_gt(order)) return None;
        // The first differing part decides. From 1.4.2, a store version of 1.4.3 differs at the
        // last part and gives Advice, while 1.5.0 differs at the second and gives Necessary.
        if (std::is_lt(order)) return i + 1 == ours.size() ? Advice : Necessary;
    }
    return None;
}

const std::string& msVersionInfo::Cdn_path() {
    return ContentPaths::Current().host;
}

std::string& msVersionInfo::App_url() {
    return State().appUrl;
}

std::string& msVersionInfo::Streaming_path() {
    return State().streamingPath;
}

std::string& msVersionInfo::Data_cdn() {
    return State().dataCdn;
}

E_Client_Update_Type& msVersionInfo::Client_update_type() {
    return State().clientUpdateType;
}

std::string& msVersionInfo::Bundle_version() {
    return State().bundleVersion;
}

std::vector<std::string>& msVersionInfo::lst_Country() {
    return State().countries;
}

std::vector<E_LANGUAGE_TYPE>& msVersionInfo::lst_Language() {
    return State().languages;
}

}  // namespace mivo
