#include "core/messages/messages.h"

#include "core/messages/game_messanger.h"

namespace mivo {
namespace {

/// False for a payload without a key.
template <class Key>
bool Deliver(const Message<Key>& info) {
    if (info.p_type() == Key::None) return false;
    GameMessanger::Instance().SendMessage(info.p_type(), info);
    return true;
}

}  // namespace

void MessageSendInGameInfo_Basic::SetType(E_InGameType type) {
    _type = type;
    Reset();
}

void MessageSendInGameInfo_Basic::Reset() {
    _data_sub_type = 0;
    _data_cb = nullptr;
    _data_bool1 = false;
    _data_object.reset();
    _data_int1 = 0;
}

void MessageSendInfoExtension::SendMessage(const MessageSendInfoBase& info) {
    Deliver(info);
}

void MessageSendUIInfoExtension::SendMessage(const MessageSendUIInfoBase& info) {
    Deliver(info);
}

void MessageSendInGameInfoExtension::SendMessage(MessageSendInGameInfoBase& info, bool isReset) {
    if (Deliver(info) && isReset) info.Reset();
}

}  // namespace mivo
