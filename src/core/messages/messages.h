// What travels on the message bus: the keys and payloads of its three channels, and how to send one.
#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "base/enum_names.h"
#include "core/messages/ui_type.h"
#include "core/settings/signed_in_player.h"
#include "core/util/callback.h"

namespace mivo {

MIVO_ENUM(E_SyncMessage, None, UI_UpdateGoods, UI_UpdateSkin, UI_UpdateSkipButton, UI_UpdatePlatformLogin,
          UI_TitleScene_SetStep, UI_UpdateLoginCheck, UI_UpdateProfile, UI_UpdateResolution,
          UI_UpdateModeTypeBackground, UI_SendHomeTabIconsPosition, UI_RemainTimeEvent_PreRemainTime,
          UI_UpdateCurrentPage, UI_MoveShopTab, Count);

MIVO_ENUM(E_InGameType, None, InGame_AddTouchEvent, InGame_SetBush, InGame_SetWallEffect, InGame_PlayerBoard,
          InGame_BlockItem);

/// The base of a channel's payloads. The type of the key says which channel.
template <class Key>
struct Message {
    virtual ~Message() = default;
    virtual Key p_type() const = 0;
};

/// Broadcasts.
using MessageSendInfoBase = Message<E_SyncMessage>;
/// To every live screen of one type.
using MessageSendUIInfoBase = Message<E_UIType>;
/// Orders and notices inside a stage.
struct MessageSendInGameInfoBase : Message<E_InGameType> {
    virtual void Reset() = 0;
};

struct MessageSendInfo_Basic : MessageSendInfoBase {
    explicit MessageSendInfo_Basic(E_SyncMessage type) : _type(type) {}
    MessageSendInfo_Basic(std::any obj, E_SyncMessage type, int sub_type = 0)
        : _type(type), _object_target(std::move(obj)), _sub_type(sub_type) {}

    E_SyncMessage p_type() const override { return _type; }

    E_SyncMessage _type;
    std::any _object_target;
    int _sub_type = 0;
    int _data_int1 = 0;
    int _data_int2 = 0;
    float _data_float1 = 0;
    float _data_float2 = 0;
    bool _data_bool1 = false;
    std::string _data_string1;
    std::string _data_string2;
    std::any _data_object;
    Callback _callBack;
};

struct MessageSendUIInfo_Basic : MessageSendUIInfoBase {
    explicit MessageSendUIInfo_Basic(E_UIType type, int sub_type = 0) : _type(type), _sub_type(sub_type) {}

    E_UIType p_type() const override { return _type; }

    E_UIType _type;
    /// The receiving screen's own number for the message.
    int _sub_type;
    int _data_int1 = 0;
    int _data_int2 = 0;
    int _data_int3 = 0;
    float _data_float1 = 0;
    float _data_float2 = 0;
    bool _data_bool1 = false;
    std::string _data_string1;
    std::string _data_string2;
    std::any _data_object;
    std::any _data_object2;
};

struct MessageSendInGameInfo_Basic : MessageSendInGameInfoBase {
    explicit MessageSendInGameInfo_Basic(E_InGameType type = E_InGameType::None) : _type(type) {}

    E_InGameType p_type() const override { return _type; }
    /// Readies the payload for another message.
    void SetType(E_InGameType type);
    /// Clears all but the type, the uid and `_data_int2`.
    void Reset() override;

    E_InGameType _type;
    std::int64_t _data_uid = SignedInUid();
    int _data_sub_type = 0;
    Callback _data_cb;
    bool _data_bool1 = false;
    std::any _data_object;
    int _data_int1 = 0;
    int _data_int2 = 0;
};

// Every handler has run when SendMessage returns. A payload whose key is None goes nowhere.

inline namespace MessageSendInfoExtension {
void SendMessage(const MessageSendInfoBase& info);
}

inline namespace MessageSendUIInfoExtension {
void SendMessage(const MessageSendUIInfoBase& info);
}

inline namespace MessageSendInGameInfoExtension {
void SendMessage(MessageSendInGameInfoBase& info, bool isReset);
}

}  // namespace mivo
