/*
 * Wraps a ShopList on the same object in a popup, with its own music and a way back to the offer
 * of more time. Opening notes whether that offer led here and clears its count, which a later
 * message may set. Closing hands the count back with the offer and picks the music for the screen
 * beneath.
 */
#include "menu/shop/shop_popup.h"

#include "menu/shop/shop_list.h"
#include "ui/screens/ui_manager.h"
#include "ui/sound/sound_manager.h"
#include "ui/widgets/ui_button.h"

namespace mivo {

MIVO_COMPONENT(UI_MainPopup_Shop);

void UI_MainPopup_Shop::Describe(Fields& fields) {
    fields.Child(_btnClose, "Button_Close");
}

void UI_MainPopup_Shop::OnAwake() {
    _btnClose->onClick.Add(this, [this] { _CloseWindow(); });
}

void UI_MainPopup_Shop::_OpenUI(const std::any& param) {
    UI_PopupBase::_OpenUI(param);
    // The pointer form of any_cast gives null for an empty or differently typed parameter and does
    // not throw, so opening without a bool counts as false.
    const bool* fromTimeExtension = std::any_cast<bool>(&param);
    _isOpenedTimeExtension = fromTimeExtension && *fromTimeExtension;
    // Set to zero on each opening, so the SetTimeExtensionCount message has to come after it; a
    // count sent earlier is lost.
    _curShowTimeExtensionPopupCount = 0;
    GetComponent<ShopList>()->Open();
    SoundManager::Instance().PlayBGMSound(SOUND_LIST::BGM_InGameShop);
}

void UI_MainPopup_Shop::_CloseWindow() {
    // A second close would otherwise open the offer of more time again and restart the music.
    if (!IsActive()) return;
    UI_PopupBase::_CloseWindow();
    UIManager& ui = UIManager::Instance();
    if (_isOpenedTimeExtension) ui.OpenUI(E_UIType::UI_InGamePopup_TimeExtension, _curShowTimeExtensionPopupCount);
    // Asked after this window has closed and the offer, if due, has been opened, so the answer
    // reflects both.
    if (ui.Cur_open_ui() == E_UIType::UI_InGamePanel) {
        SoundManager::Instance().StopBGMSound(true);
    } else {
        SoundManager::Instance().PlayBGMSound(SOUND_LIST::BGM_Lobby);
    }
}

void UI_MainPopup_Shop::BindFunction(const MessageSendUIInfo_Basic& ui_info) {
    if (static_cast<E_Sub_Type>(ui_info._sub_type) == E_Sub_Type::SetTimeExtensionCount) {
        _curShowTimeExtensionPopupCount = ui_info._data_int1;
    }
}

}  // namespace mivo
