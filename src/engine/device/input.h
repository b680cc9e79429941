// What the player does to the device: the events that arrive, and what they add up to in one frame.
#pragma once

#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "base/enum_names.h"
#include "engine/scene/geometry.h"

namespace mivo {

MIVO_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled);

/// A finger, or the mouse while its button is down. Positions are window pixels from the bottom left.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
    /// The movement since the last frame.
    Vec2 delta{};

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

MIVO_ENUM(Key, Back, Backspace, Enter);

struct TouchEvent {
    int finger = 0;
    /// Began, Moved, Ended or Canceled.
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
};

struct WheelEvent {
    Vec2 position{};
    /// In notches; y is positive away from the player.
    Vec2 turn{};
};

/// A string is typed text, as UTF-8.
using InputEvent = std::variant<TouchEvent, WheelEvent, Key, std::string>;

class Input {
public:
    /// In the order they began. A touch begins in one frame and ends in a later one, however quick it was.
    const std::vector<Touch>& Touches() const { return _touches; }
    const WheelEvent& Wheel() const { return _wheel; }
    bool WasPressed(Key key) const;
    /// The same, and nothing that asks later in the frame sees the key.
    bool TakePress(Key key) { return std::erase(_keys, key) > 0; }

    /// The text typed in this frame. It came before any key of this frame.
    const std::string& Typed() const { return _typed; }

    void Post(InputEvent event) { _pending.push_back(std::move(event)); }

    /// Cancels every touch, in the next frame.
    void CancelTouches();

    /// Takes as many of the posted events as one frame can show without losing any.
    void BeginFrame();

private:
    bool Take(const TouchEvent& event);
    bool Take(const WheelEvent& event);
    bool Take(Key key);
    bool Take(const std::string& text);

    std::deque<InputEvent> _pending;
    std::vector<Touch> _touches;
    WheelEvent _wheel;
    std::vector<Key> _keys;
    std::string _typed;
};

}  // namespace mivo
