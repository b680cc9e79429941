#include "core/messages/game_messanger.h"

namespace mivo {

void MessageBinder::Dispose() {
    _normal.Dispose();
    _inGame.Dispose();
    _ui.Dispose();
}

void GameMessanger::_Dispose() {
    for (MessageBinder& binder : _lstMessageBinder) binder.Dispose();
}

MessageBinder* GameMessanger::TryGetBinder(E_MessageBindType bindType) {
    const auto index = static_cast<std::size_t>(bindType);
    return index < _lstMessageBinder.size() ? &_lstMessageBinder[index] : nullptr;
}

}  // namespace mivo
