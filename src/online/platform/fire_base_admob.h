// Rewarded ads, one request at a time, and how many of each placement the player has watched today.
#pragma once

#include <map>

#include "base/calendar.h"
#include "data/game_enums.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "services/platform/ad_network.h"

namespace mivo {

class FireBaseAdmob : public Tracked {
public:
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    void Init();
    /// Takes the device's local clock, in Ticks.
    void OnUpdate(std::int64_t tick);

    /// Loads and shows an ad; `cb` is told once whether the reward was earned. A new request drops the one before.
    void RequestAd(E_Ad_Type adType, std::function<void(bool)> cb);
    /// A placement with a limit of 0 is always full.
    bool IsFullAdCount(E_Ad_Type adType) const;

    /// Answers the request once its ad has closed.
    Routine CoWaitForResult();

    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad();
    void HandleUserEarnedReward() { getRewarded = true; }
    void HandleRewardedAdClosed();

private:
    static constexpr const char* Limit_Format_Key = "{0}_{1}";

    static std::string CountName(E_Ad_Type adType);
    void _UpdateAdLimitCount(E_Ad_Type adType);
    void EndLoading();
    void Answer(bool earned);

    std::unique_ptr<RewardedAd> rewardedAd;
    std::map<E_Ad_Type, int> adCountDictionary;
    std::int64_t preTick = 0;
    WallTime tommorowDate = WallTime::min();
    E_Ad_Type rewardAdType = E_Ad_Type::Count;
    std::function<void(bool)> GetRewardCallback;
    bool getRewarded = false;
    bool _loading = false;
};

}  // namespace mivo
