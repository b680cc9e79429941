/*
 * Fills the msGameText table from the text files, whichever way a subclass fetches them. Load
 * hands Fetch a callback that checks the text, stores it and raises the file's flag; its result
 * tells the fetcher whether the text was usable. A raised flag turns later loads of that file into
 * nothing, so a full reload begins with Init.
 */
#include "data/text/text_source.h"

#include <nlohmann/json.hpp>

#include "core/resources/asset_name.h"
#include "core/resources/download/download_manager.h"
#include "data/content/content_cache.h"
#include "data/content/version_info.h"
#include "data/data_manager.h"
#include "data/text/game_text.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/text_asset.h"

namespace mivo {

using namespace AssetName::GameText;

void msControl_GameText::Init() {
    StartTextLoadComplete = GameTextLoadComplete = SpriteTextLoadComplete = false;
    msGameText::Instance().Clear();
}

void msControl_GameText::LoadStartText() {
    // A copy already among the assets goes into the table first, so there is text to show during
    // the fetch. The flag stays down, and Load still asks for the fetched one.
    if (!StartTextLoadComplete && AssetLibrary::Current().Contains(AssetKind::Text, GAME_START_TEXT)) {
        msGameText::Instance().LoadStartText(FindAsset<TextAsset>(GAME_START_TEXT)->Text());
    }
    Load(GAME_START_TEXT, StartTextLoadComplete);
}

void msControl_GameText::LoadGameText() {
    Load(GAME_TEXT, GameTextLoadComplete);
}

void msControl_GameText::LoadSpriteText() {
    Load(SPRITE_TEXT, SpriteTextLoadComplete);
}

void msControl_GameText::Load(const std::string& fileName, bool& flag) {
    // A retry asks for all the files again; those that have arrived stay as they are.
    if (flag) return;
    const bool isStart = fileName == GAME_START_TEXT;
    // `flag` refers to a member of this source, so the weak pointer must be asked before the flag
    // is touched.
    Fetch(fileName, [alive = std::weak_ptr(_alive), &flag, isStart](const std::string& text) {
        // Parsing without exceptions turns damaged text into a value that is no array, which
        // refuses it. An empty text is accepted.
        if (!text.empty() && !nlohmann::json::parse(text, nullptr, false).is_array()) return false;
        if (alive.expired() || flag) return true;
        msGameText& table = msGameText::Instance();
        // The sprite text takes the same way into the table as the game text.
        isStart ? table.LoadStartText(text) : table.LoadGameText(text);
        flag = true;
        // The game data may have come first, from the cache, while a damaged text was fetched again: its names
        // have waited for this.
        if (!isStart) DataManager::Instance().LoadGameDataText();
        return true;
    });
}

void msSettingControl_GameText_WebDown::Fetch(const std::string& fileName, Take take) {
    FetchContent(fileName, [fileName, take](const std::string& text, ContentSource source) {
        const bool taken = take(text);
        // A refused copy from the cache sets no error; only one from the host does.
        if (!taken && source == ContentSource::Host) {
            DownloadManager::Instance().p_error_key = DownloadManager::ErrorKeyFor(fileName);
        }
        return taken;
    });
}

void msSettingControl_GameText_Editor::Fetch(const std::string& fileName, Take take) {
    const auto onFetched = [take](const DownLoadInfo& download, bool error) {
        // After an error the flag stays down, so a later load asks again.
        if (!error) take(DownloadManager::Instance().GetDownloadText(download._fileName));
    };
    DownloadManager::Instance().AddDownLoad({fileName, msVersionInfo::Data_cdn(), onFetched});
}

}  // namespace mivo
