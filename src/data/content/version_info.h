// What depends on the application's version: where content comes from, and whether an update is due.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/calendar.h"
#include "core/resources/language_type.h"

namespace mivo {

MIVO_ENUM(E_Client_Update_Type, None, Necessary, Advice);

class msVersionInfo {
public:
    /// The web host's two addresses.
    static std::string VERSION_URL();
    static std::string DATETIME_URL();

    /// The start-up calls Init and then LoadInfo, before any content is fetched.
    static void Init();
    static void LoadInfo(std::string_view unused = {});
    /// Queues the game data, from the cache or the host. It ends in DataManager's Load_Complete or Load_Bin_errStr,
    /// or in the downloader's error key; after a failure it may be called again.
    static void Info_LoadGameData(bool isCompress);
    /// Reloads the texts, and what was translated with them.
    static void _SetLanguage();

    /// Reads the answer of VERSION_URL and keeps its store address in App_url.
    static bool VersionCheck(std::string_view answer, E_Client_Update_Type& type);
    /// Reads the answer of DATETIME_URL: the time in New York. On failure `time` is the device's local time.
    static bool DateTimeCheck(std::string_view answer, WallTime& time);
    /// A newer last part advises an update; a newer earlier part, or another number of parts, demands it.
    static E_Client_Update_Type CheckVersion(std::string_view storeVersion);

    /// The application's page in the store.
    static std::string& App_url();
    /// The address of this version's content on the host, ending in "/".
    static const std::string& Cdn_path();
    static std::string& Streaming_path();
    static std::string& Data_cdn();
    static E_Client_Update_Type& Client_update_type();
    static std::string& Bundle_version();
    static std::vector<std::string>& lst_Country();
    static std::vector<E_LANGUAGE_TYPE>& lst_Language();
};

}  // namespace mivo
