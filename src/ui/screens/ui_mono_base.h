// The base of every UI component: it binds its message handlers and children at creation, and unbinds at destruction.
#pragma once

#include "core/components/mono_message_base.h"

namespace mivo {

class UIMonoBase : public MonoMessageBase, public ISyncMessage {
public:
    E_MessageBindType p_messageBindType() const override { return E_MessageBindType::UI; }
    Transform& rectTransform() const { return GetTransform(); }

    void InitMessage() override { _Inner_MessageBind(); }
    void DisposeMessage() override { _Inner_MessageUnBind(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

    void _Inner_MessageBind() override {}
    void _Inner_MessageUnBind() override {}
    /// Runs at creation, once handlers and children are bound.
    virtual void _OnAwake() {}
    virtual void _OnDestroy() {}
};

}  // namespace mivo
