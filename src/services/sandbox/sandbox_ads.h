// A stand-in for an ad network: five seconds of a test ad, which can be closed early or told to fail next time.
#pragma once

#include "engine/scene/ref.h"
#include "services/platform/ad_network.h"

namespace mivo {

class SandboxAds : public AdNetwork, public Tracked {
public:
    /// Loading takes a frame. It fails while the network is unreachable.
    std::unique_ptr<RewardedAd> Load(const std::string& unit, AdEvents events) override;

    bool failsNextLoad = false;
};

}  // namespace mivo
