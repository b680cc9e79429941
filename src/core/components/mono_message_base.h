// The base of components that listen on the message bus.
#pragma once

#include "core/components/mono_base.h"
#include "core/messages/game_messanger.h"

namespace mivo {

/// Binds and unbinds all of a component's handlers.
class ISyncMessage {
public:
    virtual void InitMessage() = 0;
    virtual void DisposeMessage() = 0;

protected:
    virtual ~ISyncMessage() = default;
};

class MonoMessageBase : public MonoBase {
public:
    virtual E_MessageBindType p_messageBindType() const = 0;

protected:
    virtual void _Inner_MessageBind() = 0;
    virtual void _Inner_MessageUnBind() = 0;

    /// Binds a method of this component in its binder: MessageBind(E_SyncMessage::UI_UpdateGoods, &Shop::OnGoods).
    template <class Key, class Owner, class Payload>
    void MessageBind(Key key, void (Owner::*handler)(const Payload&)) {
        if (MessageBinder* binder = Binder()) binder->MessageBind(key, static_cast<Owner*>(this), handler);
    }

    template <class Key, class Owner, class Payload>
    void MessageUnBind(Key key, void (Owner::*handler)(const Payload&)) {
        if (MessageBinder* binder = Binder()) binder->MessageUnBind(key, static_cast<Owner*>(this), handler);
    }

    MessageBinder* Binder() const { return GameMessanger::Instance().TryGetBinder(p_messageBindType()); }
};

}  // namespace mivo
