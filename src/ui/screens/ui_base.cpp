/*
 * Shows and hides a screen and ties its message handler to its type; unbinding has to name the
 * same type and function as binding did.
 */
#include "ui/screens/ui_base.h"

#include "ui/connections.h"

namespace mivo {

void UIBase::_Inner_MessageBind() {
    MessageBind(p_ui_type(), &UIBase::_BindFunction);
}

void UIBase::_Inner_MessageUnBind() {
    MessageUnBind(p_ui_type(), &UIBase::_BindFunction);
}

void UIBase::_OpenUI(const std::any&) {
    Object().SetActive(true);
    // Runs after activation, so an override places the parts of a screen that is already switched
    // on.
    SetSortingOrder();
    Connected<TutorialTrigger>().ScreenOpened(p_ui_type());
}

void UIBase::_CloseWindow() {
    Object().SetActive(false);
}

}  // namespace mivo
