#include "core/messages/message_handlers.h"

#include <algorithm>

namespace mivo {

template <class Key>
void MessageHandlerContainer<Key>::Add(Key type, std::shared_ptr<Handler> handler) {
    Handlers& handlers = _container[type];
    std::erase_if(handlers, [](const auto& bound) { return !bound->IsBound(); });
    handlers.push_back(std::move(handler));
}

template <class Key>
void MessageHandlerContainer<Key>::Remove(Key type, const Handler& handler) {
    const auto entry = _container.find(type);
    if (entry == _container.end()) return;
    Handlers& handlers = entry->second;
    const auto found = std::ranges::find_if(handlers, [&](const auto& bound) { return bound->Equals(handler); });
    if (found == handlers.end()) return;
    (*found)->Release();
    handlers.erase(found);
}

template <class Key>
void MessageHandlerContainer<Key>::SendInvoke(Key type, const Message<Key>& message) const {
    Deliver(HandlersOf(type), message);
}

template <class Key>
void MessageHandlerContainer<Key>::Dispose() {
    for (const auto& [type, handlers] : _container) std::ranges::for_each(handlers, &Handler::Release);
    _container.clear();
}

template <class Key>
auto MessageHandlerContainer<Key>::HandlersOf(Key type) const -> Handlers {
    const auto entry = _container.find(type);
    return entry == _container.end() ? Handlers() : entry->second;
}

template <class Key>
void MessageHandlerContainer<Key>::Deliver(const Handlers& handlers, const Message<Key>& message) {
    for (const auto& handler : handlers) {
        if (handler->IsBound()) handler->Invoke(message);
    }
}

template class MessageHandlerContainer<E_SyncMessage>;
template class MessageHandlerContainer<E_InGameType>;
template class MessageHandlerContainer<E_UIType>;

}  // namespace mivo
