#include "ui/animation/sprite_animation_event.h"

namespace mivo {

MIVO_COMPONENT(SpriteAnimationEvent);

bool SpriteAnimationEvent::CallByName(std::string_view operation, std::string_view argument) {
    const AnimationEvent event{0, std::string(operation), std::string(argument)};
    if (operation == "OnTrigger_Start") {
        OnTrigger_Start(event);
    } else if (operation == "OnTrigger_End") {
        OnTrigger_End(event);
    } else {
        return false;
    }
    return true;
}

int SpriteAnimationEvent::AddStartEvent(const Tracked* owner, Handler e, bool isClear) {
    if (isClear) ClearStartEvent();
    return _callback_Start.Add(owner, std::move(e));
}

int SpriteAnimationEvent::AddEndEvent(const Tracked* owner, Handler e, bool isClear) {
    if (isClear) ClearEndEvent();
    return _callback_End.Add(owner, std::move(e));
}

}  // namespace mivo
