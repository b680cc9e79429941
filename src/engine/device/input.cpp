/*
 * Queues events as they arrive and turns them into the state of one frame. BeginFrame clears what
 * belonged to the last frame, then takes events in order until a Take refuses one; that event and
 * those behind it wait for the next frame.
 */
#include "engine/device/input.h"

#include <algorithm>

namespace mivo {

bool Input::WasPressed(Key key) const {
    return std::ranges::find(_keys, key) != _keys.end();
}

// A touch still waiting to begin is dropped, and its later events are then ignored as those of an
// unknown finger. Touches already shown get a Canceled event at the end of the queue.
void Input::CancelTouches() {
    std::erase_if(_pending, [](const InputEvent& event) {
        const auto* touch = std::get_if<TouchEvent>(&event);
        return touch && touch->phase == TouchPhase::Began;
    });
    for (const Touch& touch : _touches) Post(TouchEvent{touch.finger, TouchPhase::Canceled, touch.position});
}

void Input::BeginFrame() {
    std::erase_if(_touches, [](const Touch& touch) { return touch.IsOver(); });
    // This also zeroes the delta. A touch left at Began would hold up the queue for good.
    for (Touch& touch : _touches) touch = {touch.finger, TouchPhase::Stationary, touch.position};
    _wheel = {};
    _keys.clear();
    _typed.clear();

    const auto take = [this](const auto& event) { return Take(event); };
    while (!_pending.empty() && std::visit(take, _pending.front())) _pending.pop_front();
}

bool Input::Take(const TouchEvent& event) {
    const auto touch = std::ranges::find(_touches, event.finger, &Touch::finger);
    if (touch == _touches.end()) {
        if (event.phase == TouchPhase::Began) _touches.push_back({event.finger, TouchPhase::Began, event.position});
        return true;
    }
    // A frame shows where a touch began or that it ended, never both, so what follows either has to wait.
    if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;

    // Several moves in a frame add up: from 10 to 12 to 15 gives a delta of 5.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    if (event.phase == TouchPhase::Ended || event.phase == TouchPhase::Canceled) {
        touch->phase = event.phase;
    } else if (touch->delta != Vec2(0, 0)) {
        touch->phase = TouchPhase::Moved;
    }
    return true;
}

bool Input::Take(const WheelEvent& event) {
    _wheel = {event.position, _wheel.turn + event.turn};
    return true;
}

bool Input::Take(Key key) {
    // One key a frame, and text behind it waits. "ab", Enter, "c" shows "ab" with Enter first,
    // then "c".
    if (!_keys.empty()) return false;
    _keys.push_back(key);
    return true;
}

bool Input::Take(const std::string& text) {
    if (!_keys.empty()) return false;
    _typed += text;
    return true;
}

}  // namespace mivo
