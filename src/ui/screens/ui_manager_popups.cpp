// The popup queue, reservations, the system's own popups and the back key.
#include "data/text/game_text.h"
#include "engine/device/device.h"
#include "ui/connections.h"
#include "ui/popups/toast_message_box.h"
#include "ui/popups/tutorial_info.h"
#include "ui/popups/ui_indicator.h"
#include "ui/scenes/game_scene_manager.h"
#include "ui/scenes/loading_manager.h"
#include "ui/screens/ui_attr_util.h"
#include "ui/screens/ui_manager.h"
#include "ui/screens/ui_popup_canvas.h"
#include "ui/sound/sound_manager.h"
#include "ui/util/ui_util.h"

namespace mivo {

// Both ways of opening pass through here. A type that is not Queue opens at once, even over other
// popups; a Queue type goes to the back of the line and is tried now only if no popup is open.
void UIManager::Request(QueuePopupStorage request) {
    if (UIAttrUtil::GetUIAttrPopupType(request.p_ui_type) != E_PopupType::Queue) return Open(request);
    _queue_popup_storage.push_back(std::move(request));
    if (!CurFocusPopup()) OpenQueueDelayPopup();
}

void UIManager::OpenQueueDelayPopup() {
    // The exchange marks the front request as shown and tells whether it was so already, so
    // calling this twice opens it once. The request stays at the front until its popup closes,
    // which holds back those behind it.
    if (_queue_popup_storage.empty() || std::exchange(_queue_popup_storage.front().p_isShow, true)) return;
    // Opens a copy, because the popup may close while it is opening, and that would pop the
    // request still in use.
    Open(QueuePopupStorage(_queue_popup_storage.front()));
}

void UIManager::ClosePopup(UI_IPopup& popup_ui) {
    // A popup that was never added is no part of the stack, so its closing does not move the queue
    // on.
    if (TakeOff(popup_ui)) AdvanceQueue(popup_ui);
}

void UIManager::AdvanceQueue(const UI_IPopup& closed) {
    auto& queue = _queue_popup_storage;
    // With A shown and B waiting, closing A pops A, and B opens if no other popup is left. Closing
    // an unqueued C that lies over A matches nothing here, so A keeps its place and B goes on
    // waiting.
    if (!queue.empty() && queue.front().p_isShow && queue.front().p_ui_type == closed.p_ui_type()) queue.pop_front();
    if (queue.empty() || CurFocusPopup()) return;
    // A popup cannot be shown again from inside its own closing.
    queue.front().p_ui_type == closed.p_ui_type() ? UI_PopupCanvas::DelayOpen() : OpenQueueDelayPopup();
}

void UIManager::CloseAllPopupUI() {
    // A popup that refuses to close, or that a closing opens, keeps its place on the stack.
    const std::vector<Ref<UI_IPopup>> topFirst(_stack_popup.rbegin(), _stack_popup.rend());
    // The loop runs over a copy because each closing can take its popup off _stack_popup, which
    // would upset a walk over the stack itself.
    for (const Ref<UI_IPopup>& popup : topFirst) CloseWindow(popup.As<UIBase>());
}

void UIManager::ForcePopupChange() {
    // With no popup open the cast gives null, which CloseWindow ignores.
    CloseWindow(dynamic_cast<UIBase*>(CurFocusPopup()));
}

void UIManager::ClearOpenedPopupUI() {
    // A type leaves the list only when none of its screens remain. If one of two is shown, the
    // hidden one is destroyed and the type stays listed for the next call.
    std::erase_if(_list_openedPopupUI, [this](E_UIType type) {
        auto& screens = GetUIList(type);
        std::erase_if(screens, [](UIBase* screen) {
            if (screen && screen->IsActive()) return false;
            UIUtil::DestroyGameObject(UIUtil::ObjectOf(screen));
            return true;
        });
        return screens.empty();
    });
}

void UIManager::ReservePopupUI(E_Hometab_PopupOrder popupType, Callback callBack) {
    _dic_reservePopupUI.try_emplace(popupType, std::move(callBack));
}

bool UIManager::CheckExistReservePopupUI(E_Hometab_PopupOrder popupType) const {
    return _dic_reservePopupUI.contains(popupType);
}

void UIManager::ExecutionReservePopupUICallBack(E_Hometab_PopupOrder popupType) {
    const auto reserved = _dic_reservePopupUI.find(popupType);
    if (reserved == _dic_reservePopupUI.end()) return;
    // Taken out before it runs, so that an action may reserve its turn again.
    const Callback action = std::move(reserved->second);
    _dic_reservePopupUI.erase(reserved);
    // An empty callback still counts as a reservation in CheckExistReservePopupUI, but running it
    // does nothing.
    if (action) action();
}

void UIManager::ShowSystemMessage(std::string message, E_MessageBoxType messageType, ConfirmCallback cb,
                                  float closeMessageBoxTime, bool isCoverClose, bool isUseESC) {
    // Loaded hidden at the first message and reused afterwards. It goes straight to OpenUI, past
    // Request, so it neither waits in the popup queue nor changes what NoteOpened records.
    if (!_systemMessageBox) {
        _systemMessageBox =
            LoadResourcesUI<UIBase>(E_UIType::UI_CommonPopup_SystemMessageBox, E_Canvas_SortOrder::SystemMessage);
    }
    if (!_systemMessageBox) return;
    _systemMessageBox->OpenUI(UI_CommonPopup_MessageBox::MessageInfo{std::move(message), messageType, std::move(cb),
                                                                     closeMessageBoxTime, isCoverClose, isUseESC});
}

void UIManager::ShowToastMessage(std::string message, ConfirmCallback cb, float closeMessageBoxTime, float delayTime,
                                 float posY) {
    if (!_toastMessageBox) {
        _toastMessageBox = LoadUI<UIBase>(E_UIType::UI_CommonPopup_ToastMessageBox, E_Canvas_SortOrder::SystemMessage);
    }
    if (!_toastMessageBox) return;
    Transform& place = _toastMessageBox->transform();
    // Set at every call because the box is reused and would otherwise keep the height of the toast
    // before. Its x stays as it was.
    place.SetLocalPosition({place.LocalPosition().x, posY});
    _toastMessageBox->OpenUI(UI_CommonPopup_ToastMessageBox::ToastMessageInfo{
        {.message = std::move(message), .callback = std::move(cb), .close_time = closeMessageBoxTime}, delayTime});
}

void UIManager::ShowTutorialPanel(float alpha, E_UIType uiType, std::string clickObjName, std::string textKey,
                                  std::string textPosition, bool inputAll, Callback cb) {
    // Init does not make the Tutorial canvas, so before _LoadCanvas has run the load gives null
    // and the call ends without running cb.
    if (!_tutorialPanel) _tutorialPanel = LoadUI<UIBase>(E_UIType::UI_TutorialPanel, E_Canvas_SortOrder::Tutorial);
    if (!_tutorialPanel) return;
    _tutorialPanel->OpenUI(TutorialInfo{alpha, uiType, std::move(clickObjName), std::move(textKey),
                                        std::move(textPosition), inputAll, std::move(cb)});
}

// The key goes to the first that takes it: the loading cover or the indicator swallows it, then
// the top popup closes, then a running stage pauses, and only then comes the question about
// quitting.
void UIManager::SetInputKeyEscape() {
    const LoadingManager* cover = LoadingManager::Registered();
    const UI_Indicator* indicator = UI_Indicator::Registered();
    if (msGameSceneManager::Instance().CurGameScene != E_GAME_SCENE_TYPE::Scene_Main) return;
    if ((cover && cover->IsLoading()) || (indicator && indicator->IsActiveSelf())) return;

    if (const UI_IPopup* popup = CurFocusPopup()) {
        // This popup uses up the key without closing and without a sound.
        if (popup->p_ui_type() == E_UIType::UI_InGamePopup_ResultAnimation) return;
        ForcePopupChange();
        return SoundManager::Instance().PlayEFXSound(SOUND_LIST::UI_Common_Click_Cancel);
    }

    StageStatus& stage = Connected<StageStatus>();
    const bool isInStage = _cur_open_ui == E_UIType::UI_InGamePanel;
    if (isInStage && stage.IsPlayingStartAnimation()) return;
    // Pause is tried only inside a stage. The question about quitting comes up outside one, or
    // when Pause returns false.
    if (!isInStage || !stage.Pause()) AskToQuit();
    SoundManager::Instance().PlayEFXSound(SOUND_LIST::UI_Common_Click);
}

void UIManager::AskToQuit() {
    ShowSystemMessage(GameText("Text_Common_Esc"), E_MessageBoxType::OKCANCEL, [](E_MessageBox_ConfirmType answer) {
        // Only OK quits. CANCEL does nothing, and neither does closing the box with the back key,
        // which gives no answer.
        if (answer == E_MessageBox_ConfirmType::OK) Device::Current().Quit();
    });
}

}  // namespace mivo
