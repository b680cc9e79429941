// A running change of one value. The functions of tweens.h start one; it ends with its owner.
//
//     Tweens::Scale(transform, Vec2(1.2f), 0.3f).With(Ease::OutBack).After(0.1f).OnComplete([this] { Done(); });
#pragma once

#include <functional>
#include <memory>

#include "engine/animation/ease.h"
#include "engine/scene/ref.h"

namespace mivo {

/// Each Incremental pass goes on from where the one before ended.
MIVO_ENUM(LoopKind, Restart, Yoyo, Incremental);
/// Normal runs after the routines, Late after OnLateFrame, Fixed in whole fixed steps, Manual in AdvanceManualTweens.
MIVO_ENUM(TweenUpdate, Normal, Late, Fixed, Manual);

struct TweenState;

/// A handle. An empty one, or one whose tween has ended, is harmless. A callback is dropped with the tween's owner, so
/// one that uses anything shorter-lived than that goes through Guarded.
class Tween {
public:
    /// Shows the value at an eased progress, which may lie outside 0 to 1.
    using Show = std::function<void(float progress)>;
    /// Reads the starting value. It is called once, when the delay has passed.
    using Begin = std::function<Show(bool relative)>;

    Tween() = default;
    static Tween Start(const Tracked& owner, float seconds, Begin begin);

    /// OutQuad unless set.
    Tween With(Ease ease) const;
    Tween After(float delaySeconds) const;
    /// -1 passes never end; 0 is the same as 1.
    Tween Loop(int passes, LoopKind kind = LoopKind::Restart) const;
    /// The goal is added to the starting value.
    Tween Relative() const;
    Tween UpdateOn(TweenUpdate update, bool realTime = false) const;
    /// Each replaces the callback before it.
    Tween OnStart(std::function<void()> callback) const;
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    bool IsRunning() const;
    /// Ends it where it stands, with no callback.
    void Kill() const;
    /// The same, with the starting value put back.
    void Rewind() const;

private:
    template <class Member, class Value>
    Tween Set(Member member, Value value) const;

    std::weak_ptr<TweenState> _state;
};

void KillTweensOf(const Tracked& owner);
void AdvanceManualTweens(float seconds);

}  // namespace mivo
