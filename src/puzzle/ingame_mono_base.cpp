/*
 * Binds a component's messages before its own _OnAwake runs, unbinds them before _OnDestroy, and
 * sends touch callbacks to the touch reader.
 */
#include "puzzle/ingame_mono_base.h"

namespace mivo {

void InGameMonoBase::OnCreate() {
    InitMessage();
    _OnAwake();
}

void InGameMonoBase::OnDestroy() {
    DisposeMessage();
    _OnDestroy();
}

void InGameMonoBase::MessageBind_AddTouchEvent(bool isTouchDown, TouchCallback callback) const {
    MessageSendInGameInfo_Basic message(E_InGameType::InGame_AddTouchEvent);
    message._data_bool1 = isTouchDown;
    // The payload must be exactly a TouchCallback, the type by which AddTouchEvent unpacks it with
    // any_cast.
    message._data_object = TouchCallback(Guarded(this, std::move(callback)));
    SendMessage(message, true);
}

}  // namespace mivo
