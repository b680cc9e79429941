#include "app/wiring.h"

#include "core/settings/app_settings.h"

namespace mivo {

void ConnectLayers(const AppOptions& options, const std::string& serverUrl) {
    AppSettings& settings = AppSettings::Instance();
    settings.webHost = serverUrl;
    settings.contentHost = options.contentHost.empty() ? serverUrl : options.contentHost;
}

void OpenFirstScene() {
    ShowTemplate("TitlePicture");
}

}  // namespace mivo
