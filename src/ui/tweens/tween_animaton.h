// The base of the components that animate one property of their object, as their template sets them up.
#pragma once

#include "core/components/mono_base.h"
#include "engine/animation/tween.h"
#include "engine/scene/event.h"

namespace mivo {

/// In templates a field goes by its name without the underscore. `startEvent` and `endEvent` there are an operation
/// and its argument, offered to the components of the object: endEvent="KeyEventPlayParticles 1".
class TweenAnimaton : public MonoBase {
public:
    /// SetData takes the start value from the object.
    bool isStartThisObject = true;
    bool isAutoAnimation = true;
    /// Disabling ends the tween and puts the start value back.
    bool isDisableRewind = true;
    float duration = 1;
    float delay = 0;
    Ease easeType = Ease::Linear;
    LoopKind loopType = LoopKind::Restart;
    TweenUpdate updateType = TweenUpdate::Normal;
    bool ignoreTimeScale = false;
    bool isLocal = true;
    /// -1 is endless.
    int loopCount = 0;
    Event<> startEvent;
    Event<> endEvent;

    void Describe(Fields& fields) override;

    virtual void OnHandle_Start();
    virtual void OnHandle_Complate();
    /// A tween from an earlier call runs on beside the new one.
    virtual void PlayAnimation() = 0;
    /// Ends the last tween where it stands, with no event.
    virtual void StopAnimation();
    virtual void SetData() = 0;
    virtual void Reset() {}

    /// `isClear` first removes the other callbacks. The result is what the Remove functions take.
    int AddStartEventCallback(const Tracked* owner, std::function<void()> action, bool isClear);
    int AddEndEventCallback(const Tracked* owner, std::function<void()> action, bool isClear);
    void RemoveStartEventCallback(int action) { startEvent.Remove(action); }
    void RemoveEndEventCallback(int action) { endEvent.Remove(action); }
    void RemoveAllStartEventCallback() { startEvent.Clear(); }
    void RemoveAllEndEventCallback() { endEvent.Clear(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Gives a new tween this component's settings and events, and keeps it as the current one.
    Tween Adopt(const Tween& tween);
    /// At once, or after `delay` when there is one.
    void AfterDelay(std::function<void()> play);

    Tween _animationTweener;

private:
    void SendTemplateEvent(std::string_view text) const;

    std::string _templateStartEvent, _templateEndEvent;
};

}  // namespace mivo
