// The services that a phone's platform would give. Here sandboxes stand behind them; a port replaces those.
#pragma once

#include "services/platform/account_provider.h"
#include "services/platform/ad_network.h"
#include "services/platform/app_store.h"
#include "services/platform/notification_centre.h"

namespace mivo {

struct Platform {
    /// The run's own, made on first use with its files in the device's home folder.
    static Platform& Current();

    Platform();

    std::unique_ptr<AdNetwork> ads;
    std::unique_ptr<AppStore> store;
    std::unique_ptr<AccountProvider> gamesAccounts;
    std::unique_ptr<AccountProvider> friendsAccounts;
    NotificationCentre notifications;
};

}  // namespace mivo
