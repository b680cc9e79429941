/*
 * Gives a run its addresses and connections, then its first scene. ConnectLayers fills the
 * settings and opens the cloud before it connects the interfaces, and it has to come before
 * OpenFirstScene, whose scene may call on any of them.
 */
#include "app/wiring.h"

#include <stdexcept>

#include "app/game_root.h"
#include "app/stage_wiring.h"
#include "app/tutorial_wiring.h"
#include "core/root/game_scene_type.h"
#include "core/settings/app_settings.h"
#include "engine/device/device.h"
#include "engine/scene/scene_loader.h"
#include "online/online_wiring.h"
#include "services/cloud/cloud.h"
#include "stage_ui/panel/panel_status.h"

namespace mivo {

void ConnectLayers(const AppOptions& options, const std::string& serverUrl) {
    AppSettings& settings = AppSettings::Instance();
    settings.webHost = serverUrl;
    // This address and the next fall back on the server separately, so a run can take its content
    // from elsewhere and still read the terms from its server.
    settings.publisherSite = options.publisherSite.empty() ? serverUrl : options.publisherSite;
    settings.contentHost = options.contentHost.empty() ? serverUrl : options.contentHost;
    // A sign-in is good for one database only, so playing on a shared server leaves the local game as it is.
    Cloud::Open({serverUrl, Device::Current().homeFolder / (options.server.empty() ? "account-local" : "account")});
    Connect<RootConnections>(std::make_unique<GameRoot>());
    ConnectOnlineServices();
    ConnectStage();
    Connect<StageStatus>(std::make_unique<PanelStatus>());
    ConnectTutorials();
}

void OpenFirstScene() {
    std::vector<std::string> scenes;
    scenes.reserve(static_cast<std::size_t>(E_GAME_SCENE_TYPE::Count));
    // Scenes are loaded by index, so the names go in the order of the enum; that is what makes
    // Scene_Logo's value pick its own name below.
    for (int index = 0; index < static_cast<int>(E_GAME_SCENE_TYPE::Count); ++index) {
        scenes.emplace_back(EnumName(static_cast<E_GAME_SCENE_TYPE>(index)));
    }
    SceneLoader::Current().SetScenes(std::move(scenes));
    if (!SceneLoader::Current().Load(static_cast<int>(E_GAME_SCENE_TYPE::Scene_Logo))) {
        throw std::runtime_error("The game's content has no first scene");
    }
}

}  // namespace mivo
