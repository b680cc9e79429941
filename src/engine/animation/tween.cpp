/*
 * Runs changes of a value over time for as long as their owners live. A Tween is only a weak
 * handle; the runner's list holds the state. The runner steps the tweens of one update kind at a
 * time, and each waits out its delay, calls `begin` for its show function, and then shows eased
 * progress until its passes are done. Setters write straight into the state and count from the
 * next step.
 */
#include "engine/animation/tween.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/per_run.h"
#include "engine/scene/world.h"

namespace mivo {

struct TweenState {
    Life owner;
    float seconds = 0;
    Tween::Begin begin;
    // Empty until the delay has passed; once set, it marks the tween as begun.
    Tween::Show show;
    Ease ease = Ease::OutQuad;
    float delay = 0;
    int passes = 1;
    LoopKind loopKind = LoopKind::Restart;
    bool relative = false;
    TweenUpdate update = TweenUpdate::Normal;
    bool realTime = false;
    std::function<void()> onStart, onUpdate, onComplete;
    double elapsed = 0;
    bool ended = false;

    bool IsRunning() const { return !ended && owner.IsAlive(); }

    // Yoyo turns the time round on odd passes before easing it. Incremental adds the passes
    // already done, so a linear tween halfway through its third pass gives 2.5.
    float Progress(double pass, double within) const {
        const auto t = static_cast<float>(within);
        if (loopKind == LoopKind::Yoyo && std::fmod(pass, 2) >= 1) return Eased(ease, 1 - t);
        return Eased(ease, t) + (loopKind == LoopKind::Incremental ? static_cast<float>(pass) : 0);
    }

    void Advance(float step) {
        elapsed += step;
        if (!IsDue(delay, elapsed) || !Begun()) return;
        const double played = std::max(elapsed - delay, 0.0);
        // A length of 0 or less completes on the first step, even with endless passes, and so
        // never reaches the division below.
        const bool completed = seconds <= 0 || (passes > 0 && IsDue(static_cast<double>(seconds) * passes, played));
        if (completed) {
            ended = true;
            // Shows the exact end of the last pass, however far the step ran over. Two Yoyo passes
            // end on pass 1, back at the start; three end on pass 2, at the goal.
            show(Progress(std::max(passes, 1) - 1, 1));
        } else {
            const double pass = std::floor(played / seconds);
            show(Progress(pass, played / seconds - pass));
        }
        Call(onUpdate);
        if (completed) Call(onComplete);
    }

    /// False when the start callback killed it.
    bool Begun() {
        if (show) return true;
        // The starting value is read before onStart runs, so a change made in that callback does
        // not alter it.
        show = begin(relative);
        Call(onStart);
        return IsRunning();
    }

    /// By copy, since a callback may replace itself.
    static void Call(const std::function<void()>& callback) {
        if (const auto copy = callback) copy();
    }
};

namespace {

class TweenRunner : public Tracked {
public:
    TweenRunner() {
        World::Current().On(FramePhase::Animation).Add(this, [this] {
            Advance(TweenUpdate::Normal, Time::Delta(), Time::RealDelta());
            Advance(TweenUpdate::Fixed, _gameSteps.Take(Time::Delta()), _realSteps.Take(Time::RealDelta()));
        });
        World::Current().On(FramePhase::Layout).Add(this, [this] {
            Advance(TweenUpdate::Late, Time::Delta(), Time::RealDelta());
        });
    }

    /// A tween that a callback starts takes its first step in the next round.
    void Advance(TweenUpdate update, float gameSeconds, float realSeconds) {
        std::erase_if(tweens, [](const auto& tween) { return !tween->IsRunning(); });
        // A callback may add tweens, which could move the list's storage under the loop; the copy
        // also keeps each state alive through its own step.
        const auto round = tweens;
        for (const auto& tween : round) {
            // Checked again because a callback earlier in this round may have killed it.
            if (tween->update != update || !tween->IsRunning()) continue;
            if (!RunGuarded([&] { tween->Advance(tween->realTime ? realSeconds : gameSeconds); })) tween->ended = true;
        }
    }

    std::vector<std::shared_ptr<TweenState>> tweens;

private:
    struct WholeSteps {
        float left = 0;

        // Hands out whole fixed steps and keeps the rest. With a FixedDelta of 0.02, 0.015 left
        // over and 0.01 new, it returns 0.02 and keeps 0.005; a frame too short for a step gets 0.
        float Take(float seconds) {
            const float total = left + seconds;
            left = std::fmod(total, Time::FixedDelta);
            return total - left;
        }
    };

    WholeSteps _gameSteps, _realSteps;
};

}  // namespace

Tween Tween::Start(const Tracked& owner, float seconds, Begin begin) {
    auto state = std::make_shared<TweenState>();
    state->owner = owner.GetLife();
    state->seconds = seconds;
    state->begin = std::move(begin);
    Tween tween;
    tween._state = state;
    PerRun<TweenRunner>().tweens.push_back(std::move(state));
    return tween;
}

// Does nothing once the state is gone. The handle it returns lets the setters chain.
template <class Member, class Value>
Tween Tween::Set(Member member, Value value) const {
    if (const auto state = _state.lock()) (*state).*member = std::move(value);
    return *this;
}

Tween Tween::With(Ease ease) const {
    return Set(&TweenState::ease, ease);
}

Tween Tween::After(float delaySeconds) const {
    return Set(&TweenState::delay, delaySeconds);
}

Tween Tween::Loop(int passes, LoopKind kind) const {
    return Set(&TweenState::passes, passes == 0 ? 1 : passes).Set(&TweenState::loopKind, kind);
}

Tween Tween::Relative() const {
    return Set(&TweenState::relative, true);
}

Tween Tween::UpdateOn(TweenUpdate update, bool realTime) const {
    return Set(&TweenState::update, update).Set(&TweenState::realTime, realTime);
}

Tween Tween::OnStart(std::function<void()> callback) const {
    return Set(&TweenState::onStart, std::move(callback));
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    return Set(&TweenState::onUpdate, std::move(callback));
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return Set(&TweenState::onComplete, std::move(callback));
}

bool Tween::IsRunning() const {
    const auto state = _state.lock();
    return state && state->IsRunning();
}

void Tween::Kill() const {
    Set(&TweenState::ended, true);
}

void Tween::Rewind() const {
    const auto state = _state.lock();
    // A tween still in its delay has changed nothing, so there is nothing to put back.
    if (IsRunning() && state->show) state->show(0);
    Kill();
}

void KillTweensOf(const Tracked& owner) {
    // Only marks them; the next Advance removes them, so this can be called from a callback in the
    // middle of a round.
    for (const auto& tween : PerRun<TweenRunner>().tweens) tween->ended |= tween->owner == owner.GetLife();
}

void AdvanceManualTweens(float seconds) {
    // Both clocks get the same seconds, so realTime makes no difference to a manual tween.
    PerRun<TweenRunner>().Advance(TweenUpdate::Manual, seconds, seconds);
}

}  // namespace mivo
