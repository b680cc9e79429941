/*
 * Assembles the run's platform services from sandbox implementations, and places the store's and
 * the notifications' files in the device's home folder. The folder is read while Platform is
 * constructed, so it has to be set before the first call of Current.
 */
#include "services/platform/platform.h"

#include "base/per_run.h"
#include "engine/device/device.h"
#include "services/sandbox/sandbox_accounts.h"
#include "services/sandbox/sandbox_ads.h"
#include "services/sandbox/sandbox_store.h"

namespace mivo {
namespace {

// Without a home folder the path stays empty instead of becoming relative to the working
// directory; NotificationCentre then writes no file.
Path InHome(const char* name) {
    const Path& home = Device::Current().homeFolder;
    return home.empty() ? Path() : home / name;
}

}  // namespace

Platform& Platform::Current() {
    return PerRun<Platform>();
}

Platform::Platform()
    : ads(std::make_unique<SandboxAds>()),
      store(std::make_unique<SandboxStore>(InHome("test-purchases.json"))),
      gamesAccounts(std::make_unique<SandboxAccounts>("games", "Sandbox_SignIn_Games")),
      friendsAccounts(std::make_unique<SandboxAccounts>("friends", "Sandbox_SignIn_Friends")),
      notifications(InHome("notifications.json")) {}

}  // namespace mivo
