// What the screens' framework needs of the layers above it. Each is reached with Connected<T>().
#pragma once

#include <functional>

#include "base/connection.h"
#include "core/messages/ui_type.h"
#include "data/game_enums.h"

namespace mivo {

class TutorialTrigger {
public:
    virtual ~TutorialTrigger() = default;
    /// A screen has been shown, which may be the cue for a tutorial.
    virtual void ScreenOpened(E_UIType) {}
};

class StageStatus {
public:
    virtual ~StageStatus() = default;
    virtual bool IsPlayingStartAnimation() const { return false; }
    /// Presses the stage panel's pause button. False when there is no such panel.
    virtual bool Pause() { return false; }
};

class RewardedAds {
public:
    virtual ~RewardedAds() = default;
    /// Today's ads of that placement are used up.
    virtual bool IsFullAdCount(E_Ad_Type) const { return true; }
    /// Answers once, with whether the reward was earned.
    virtual void RequestAd(E_Ad_Type, std::function<void(bool)> answer) { answer(false); }
};

}  // namespace mivo
