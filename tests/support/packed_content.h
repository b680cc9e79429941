// Brings content within the resource manager's reach, as the game's start-up does.
#pragma once

#include <functional>
#include <stdexcept>

#include "base/http_client.h"
#include "core/resources/content_paths.h"
#include "core/resources/download/download_manager.h"
#include "core/resources/resource_manager.h"
#include "engine/assets/asset_library.h"
#include "engine/device/folders.h"
#include "engine/scene/world.h"

namespace mivo {

/// Runs frames, each after the transfers under way have ended, until `done`. Throws when that never comes.
inline void RunTransfersUntil(const std::function<bool()>& done) {
    for (int frame = 0; !done(); ++frame) {
        if (frame == 600) throw std::runtime_error("It never happened. " + DownloadManager::Instance().p_error_key);
        HttpClient::Instance().WaitUntilSettled();
        HttpClient::Instance().Poll();
        World::Current().Step(1. / 60);
    }
}

/// Opens the built-in folder and plans against the host, with no bundle loaded yet.
inline void PlanBundles(const Path& builtInFolder, std::string hostUrl) {
    ResourceManager& resources = ResourceManager::Instance();
    AssetLibrary::Current().OpenBuiltIn(builtInFolder);
    ContentPaths::Current().host = std::move(hostUrl);
    resources.Init();
    resources.LoadBundleInfo();
    RunTransfersUntil([&] { return resources.IsCompleteLoadStartBundles(); });
}

inline void LoadPlannedBundles() {
    ResourceManager::Instance().StartBundlesLoad();
    RunTransfersUntil([] { return ResourceManager::Instance().IsBundlesLoadComplete(); });
}

/// All of the game's own content, from the build's folders and with no server. It runs some frames.
inline void LoadPackedContent() {
    PlanBundles(ContentFolder() / "builtin", FolderUrl(ContentFolder() / "host/Android/Live" / MIVO_VERSION));
    LoadPlannedBundles();
}

}  // namespace mivo
