// The message bus: synchronous publish and subscribe, with one binder for each kind of component.
#pragma once

#include <array>

#include "core/components/singleton.h"
#include "core/messages/message_handlers.h"

namespace mivo {

MIVO_ENUM(E_MessageBindType, Native, UI, InGame, Count);

/// Binds methods of tracked objects to keys. The type of the key picks the channel.
class IMessageBind {
public:
    virtual ~IMessageBind() = default;

    /// A handler bound twice runs twice. A missing handler, or a key outside its enum, is ignored.
    template <class Key, class Owner, class Payload>
    void MessageBind(Key messageType, std::type_identity_t<Owner>* target, void (Owner::*handler)(const Payload&)) {
        if (!target || !handler || EnumName(messageType).empty()) return;
        Channel(messageType)
            .Add(messageType, std::make_shared<MessageBinderHandler<Key, Owner, Payload>>(*target, handler));
    }

    /// Undoes one such binding.
    template <class Key, class Owner, class Payload>
    void MessageUnBind(Key messageType, std::type_identity_t<Owner>* target, void (Owner::*handler)(const Payload&)) {
        if (!target) return;
        Channel(messageType).Remove(messageType, MessageBinderHandler<Key, Owner, Payload>(*target, handler));
    }

    virtual MessageHandlerContainer<E_SyncMessage>& Channel(E_SyncMessage) = 0;
    virtual MessageHandlerContainer<E_InGameType>& Channel(E_InGameType) = 0;
    virtual MessageHandlerContainer<E_UIType>& Channel(E_UIType) = 0;
};

class MessageBinder final : public IMessageBind {
public:
    explicit MessageBinder(E_MessageBindType type) : _type(type) {}

    E_MessageBindType p_message_bind_type() const { return _type; }
    MessageHandlerContainer<E_SyncMessage>& p_normal_action_container() { return _normal; }
    MessageHandlerContainer<E_InGameType>& p_ingame_action_container() { return _inGame; }
    MessageHandlerContainer<E_UIType>& p_ui_action_container() { return _ui; }

    MessageHandlerContainer<E_SyncMessage>& Channel(E_SyncMessage) override { return _normal; }
    MessageHandlerContainer<E_InGameType>& Channel(E_InGameType) override { return _inGame; }
    MessageHandlerContainer<E_UIType>& Channel(E_UIType) override { return _ui; }

    void Dispose();

private:
    E_MessageBindType _type;
    MessageHandlerContainer<E_SyncMessage> _normal;
    MessageHandlerContainer<E_InGameType> _inGame;
    MessageHandlerContainer<E_UIType> _ui;
};

class GameMessanger : public Singleton<GameMessanger> {
public:
    /// Null for a value that names no binder.
    MessageBinder* TryGetBinder(E_MessageBindType bindType);

    /// To the handlers of each binder in turn, as they were bound when the send began.
    template <class Key>
    void SendMessage(Key type, const Message<Key>& sendInfo) {
        typename MessageHandlerContainer<Key>::Handlers handlers;
        for (MessageBinder& binder : _lstMessageBinder) {
            std::ranges::move(binder.Channel(type).HandlersOf(type), std::back_inserter(handlers));
        }
        MessageHandlerContainer<Key>::Deliver(handlers, sendInfo);
    }

    /// To those of one binder.
    template <class Key>
    static void _SendMessage(Key type, MessageBinder& binder, const Message<Key>& sendInfo) {
        binder.Channel(type).SendInvoke(type, sendInfo);
    }

    /// Unbinds every handler of every binder.
    void _Dispose();

private:
    std::array<MessageBinder, 3> _lstMessageBinder{MessageBinder(E_MessageBindType::Native),
                                                   MessageBinder(E_MessageBindType::UI),
                                                   MessageBinder(E_MessageBindType::InGame)};
};

}  // namespace mivo
