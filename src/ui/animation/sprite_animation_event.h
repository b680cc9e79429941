// Passes the events "OnTrigger_Start" and "OnTrigger_End" of an animator's clips on to game code.
#pragma once

#include "core/components/mono_base.h"
#include "engine/animation/clip.h"
#include "engine/scene/event.h"

namespace mivo {

class SpriteAnimationEvent : public MonoBase {
public:
    using Handler = std::function<void(const AnimationEvent&)>;

    bool CallByName(std::string_view operation, std::string_view argument) override;
    virtual void OnTrigger_Start(const AnimationEvent& event) { _callback_Start.Raise(event); }
    virtual void OnTrigger_End(const AnimationEvent& event) { _callback_End.Raise(event); }

    /// `isClear` first removes the other callbacks. The result is what the Remove functions take.
    int AddStartEvent(const Tracked* owner, Handler e, bool isClear);
    int AddEndEvent(const Tracked* owner, Handler e, bool isClear);
    void RemoveStartEvent(int e) { _callback_Start.Remove(e); }
    void RemoveEndEvent(int e) { _callback_End.Remove(e); }
    void ClearStartEvent() { _callback_Start.Clear(); }
    void ClearEndEvent() { _callback_End.Clear(); }

private:
    Event<const AnimationEvent&> _callback_Start, _callback_End;
};

}  // namespace mivo
