// What differs from one deployment of the game to another. The application fills it in before the first scene.
#pragma once

#include <string>

#include "core/components/singleton.h"

namespace mivo {

/// Addresses have no slash at the end.
struct AppSettings : Singleton<AppSettings> {
    /// Keeps the settings on a device from casual reading and editing. A change makes those already stored unreadable.
    std::string settingsEncodeKey = "7c1e5a90d3b84f26a1f09e47c52b6d38";
    /// Answers "/version" and "/now", and holds the accounts and their documents.
    std::string webHost;
    /// Serves the bundles, the game data and the texts.
    std::string contentHost;
    /// Holds the terms of service and the privacy policy.
    std::string publisherSite = "https://mivo.example";
};

}  // namespace mivo
