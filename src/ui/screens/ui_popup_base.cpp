#include "ui/screens/ui_popup_base.h"

#include "ui/screens/ui_manager.h"

namespace mivo {

void UI_PopupBase::_OpenUI(const std::any& param) {
    // In front first, so that a tutorial which the opening starts finds it where it will stay.
    Object().MoveToFront();
    if (!IsActive()) UIBase::_OpenUI(param);
}

void UI_PopupBase::_CloseWindow() {
    if (IsActive()) UIBase::_CloseWindow();
}

void UI_PopupBase::_Inner_MessageBind() {
    UIBase::_Inner_MessageBind();
    Inner_MessageBind();
}

void UI_PopupBase::_Inner_MessageUnBind() {
    UIBase::_Inner_MessageUnBind();
    Inner_MessageUnBind();
}

void UI_PopupBase::_OnAwake() {
    UIManager::Instance().AddPopup(this);
    OnAwake();
}

void UI_PopupBase::OnFirstFrame() {
    _isFirstOpen = true;
    OnStart();
}

}  // namespace mivo
