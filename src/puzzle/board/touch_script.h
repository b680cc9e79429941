// Reads the player's finger for the stage, and hands on where in the world it rests and where it lets go.
#pragma once

#include "engine/scene/event.h"
#include "puzzle/ingame_mono_base.h"

namespace mivo {

class InGameTouchScript : public InGameMonoBase {
public:
    void OnUpdate(float dt) override;

protected:
    void _Inner_MessageBind() override;
    void _Inner_MessageUnBind() override;
    void _OnDestroy() override;

private:
    void AddTouchEvent(const MessageSendInGameInfo_Basic& message);

    /// A frame with more touches is ignored.
    size_t _touchMaxCount = 1;
    /// Raised when a finger lands, and in every frame in which it keeps still.
    Event<Vec2> _event_down;
    Event<Vec2> _event_up;
};

}  // namespace mivo
