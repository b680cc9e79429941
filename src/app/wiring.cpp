#include "app/wiring.h"

#include "app/game_root.h"
#include "core/settings/app_settings.h"
#include "engine/device/device.h"
#include "online/online_wiring.h"
#include "services/cloud/cloud.h"

namespace mivo {

void ConnectLayers(const AppOptions& options, const std::string& serverUrl) {
    AppSettings& settings = AppSettings::Instance();
    settings.webHost = serverUrl;
    settings.publisherSite = serverUrl;
    settings.contentHost = options.contentHost.empty() ? serverUrl : options.contentHost;
    // A sign-in is good for one database only, so playing on a shared server leaves the local game as it is.
    Cloud::Open({serverUrl, Device::Current().homeFolder / (options.server.empty() ? "account-local" : "account")});
    RootConnections::Connect(std::make_unique<GameRoot>());
    ConnectOnlineServices();
}

void OpenFirstScene() {
    ShowTemplate("TitlePicture");
}

}  // namespace mivo
