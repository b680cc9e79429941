// The handlers that are bound to one channel's keys.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/messages/messages.h"
#include "engine/scene/ref.h"

namespace mivo {

/// One binding of a method to an object. It lapses when that object is destroyed.
template <class Key>
class MessageBindHandlerBase {
public:
    virtual ~MessageBindHandlerBase() = default;

    /// The same method of the same object.
    virtual bool Equals(const MessageBindHandlerBase& other) const = 0;
    /// Lets a payload of a type that the method does not take pass.
    virtual void Invoke(const Message<Key>& message) const = 0;

    bool IsBound() const { return _owner.IsAlive(); }
    void Release() { _owner = {}; }

protected:
    explicit MessageBindHandlerBase(Life owner) : _owner(owner) {}

    Life _owner;
};

template <class Key, class Owner, std::derived_from<Message<Key>> Payload>
class MessageBinderHandler final : public MessageBindHandlerBase<Key> {
public:
    using Action = void (Owner::*)(const Payload&);

    MessageBinderHandler(Owner& target, Action action)
        : MessageBindHandlerBase<Key>(target.GetLife()), _target(target), _action(action) {}

    bool Equals(const MessageBindHandlerBase<Key>& other) const override {
        const auto* twin = dynamic_cast<const MessageBinderHandler*>(&other);
        return twin && twin->_owner == this->_owner && twin->_action == _action;
    }

    void Invoke(const Message<Key>& message) const override {
        if (const auto* payload = dynamic_cast<const Payload*>(&message)) (_target.*_action)(*payload);
    }

private:
    Owner& _target;
    Action _action;
};

template <class Owner, class Payload>
using MessageBinderHandler_SendInfo = MessageBinderHandler<E_SyncMessage, Owner, Payload>;
template <class Owner, class Payload>
using MessageBinderHandler_SendInGameInfo = MessageBinderHandler<E_InGameType, Owner, Payload>;
template <class Owner, class Payload>
using MessageBinderHandler_SendUIInfo = MessageBinderHandler<E_UIType, Owner, Payload>;

template <class Key>
class MessageHandlerContainer {
public:
    using Handler = MessageBindHandlerBase<Key>;
    using Handlers = std::vector<std::shared_ptr<Handler>>;

    void Add(Key type, std::shared_ptr<Handler> handler);
    /// Removes the first that equals it.
    void Remove(Key type, const Handler& handler);
    /// In the order of binding. One bound meanwhile does not get this message; one unbound meanwhile is not called.
    void SendInvoke(Key type, const Message<Key>& message) const;
    /// Unbinds everything.
    void Dispose();

    /// Those bound to the key at this moment.
    Handlers HandlersOf(Key type) const;
    /// Hands the message to those of them that are still bound when their turn comes.
    static void Deliver(const Handlers& handlers, const Message<Key>& message);

    const std::map<Key, Handlers>& p_container() const { return _container; }

private:
    std::map<Key, Handlers> _container;
};

extern template class MessageHandlerContainer<E_SyncMessage>;
extern template class MessageHandlerContainer<E_InGameType>;
extern template class MessageHandlerContainer<E_UIType>;

}  // namespace mivo
