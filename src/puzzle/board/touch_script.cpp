/*
 * Turns the frame's touches into world points and raises them to the callbacks that other
 * components have registered by message; a lifted finger goes to the up event, a landed or still
 * one to the down event.
 */
#include "puzzle/board/touch_script.h"

#include "engine/device/device.h"
#include "engine/render/camera.h"

namespace mivo {

MIVO_COMPONENT(InGameTouchScript);

void InGameTouchScript::OnUpdate(float) {
    const std::vector<Touch>& touches = Device::Current().input.Touches();
    if (touches.size() > _touchMaxCount) return;
    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Moved) continue;
        (touch.IsOver() ? _event_up : _event_down).Raise(View::Current().ScreenToWorld(touch.position));
    }
}

void InGameTouchScript::_Inner_MessageBind() {
    MessageBind(E_InGameType::InGame_AddTouchEvent, &InGameTouchScript::AddTouchEvent);
}

void InGameTouchScript::_Inner_MessageUnBind() {
    MessageUnBind(E_InGameType::InGame_AddTouchEvent, &InGameTouchScript::AddTouchEvent);
}

void InGameTouchScript::_OnDestroy() {
    _event_down.Clear();
    _event_up.Clear();
}

void InGameTouchScript::AddTouchEvent(const MessageSendInGameInfo_Basic& message) {
    // Gives null unless the payload is exactly a TouchCallback, so a message with another type
    // registers nothing.
    const auto* callback = std::any_cast<TouchCallback>(&message._data_object);
    if (callback) (message._data_bool1 ? _event_down : _event_up).Add(this, *callback);
}

}  // namespace mivo
