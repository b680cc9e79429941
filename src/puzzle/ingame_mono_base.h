// The base of a stage's components: bound to the in-game messages for as long as they are in use.
#pragma once

#include "core/components/mono_message_base.h"
#include "core/resources/pools/pool_listener.h"

namespace mivo {

/// Takes a touch's point in the world.
using TouchCallback = std::function<void(Vec2)>;

class InGameMonoBase : public MonoMessageBase, public ISyncMessage, public PoolListener {
public:
    E_MessageBindType p_messageBindType() const override { return E_MessageBindType::InGame; }
    void InitMessage() override { _Inner_MessageBind(); }
    void DisposeMessage() override { _Inner_MessageUnBind(); }
    void RespawnPool() override { InitMessage(); }
    void DispawnPool() override { DisposeMessage(); }

    // The stage manager drives these, on the touch reader and the board alone.
    virtual void OnUpdate(float /*dt*/) {}
    virtual void OnFixedUpdate() {}

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void _Inner_MessageBind() override {}
    void _Inner_MessageUnBind() override {}
    virtual void _OnAwake() {}
    virtual void _OnDestroy() {}

    void MessageBind_AddTouchEvent(bool isTouchDown, TouchCallback callback) const;
};

}  // namespace mivo
