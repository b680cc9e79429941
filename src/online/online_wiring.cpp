/*
 * Connects lower layers to the online services: a factory makes the live player-data stream, and
 * an adapter passes ad requests on to the hub.
 */
#include "online/online_wiring.h"

#include "core/net/net_manager.h"
#include "online/fire_base_manager.h"
#include "online/stream/live_data_stream.h"
#include "ui/connections.h"

namespace mivo {
namespace {

class HubAds : public RewardedAds {
public:
    // The hub is looked up at each call, so it need not exist when the adapter is connected.
    bool IsFullAdCount(E_Ad_Type type) const override { return FireBaseManager::Instance().Admob.IsFullAdCount(type); }
    void RequestAd(E_Ad_Type type, std::function<void(bool)> answer) override {
        FireBaseManager::Instance().Admob.RequestAd(type, std::move(answer));
    }
};

}  // namespace

void ConnectOnlineServices() {
    NetManager::SetPlayerDataStreamFactory([] { return std::make_shared<msPlayerDataStream_FireBase>(); });
    Connect<RewardedAds>(std::make_unique<HubAds>());
}

}  // namespace mivo
