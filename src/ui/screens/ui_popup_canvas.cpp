/*
 * Turns the enabling, disabling and destruction of an object into calls that open, close and
 * remove its popup at UIManager. OnCreate looks up the popup and the canvas which the later
 * callbacks work with.
 */
#include "ui/screens/ui_popup_canvas.h"

#include "core/util/update_co.h"
#include "engine/widgets/canvas.h"
#include "ui/screens/ui_manager.h"

namespace mivo {
namespace {

Routine OpenNextFrame() {
    co_await NextFrame();
    UIManager::Instance().OpenQueueDelayPopup();
}

}  // namespace

void UI_PopupCanvas::DelayOpen() {
    UpdateCO::Corutine_AutoDestroy(OpenNextFrame());
}

void UI_PopupCanvas::OnCreate() {
    _popup = Object().GetComponentRef<UI_IPopup>();
    _canvas = GetComponent<Canvas>();
    if (!_popup || !_canvas) Destroy();
}

void UI_PopupCanvas::OnEnable() {
    if (!_popup || !_canvas) return;
    UIManager::Instance().OpenPopup(*_popup);
    // Asked for after OpenPopup, which is what puts the popup on the stack. Without an order the
    // canvas is left as it was.
    if (const auto order = UIManager::Instance().TryGetPopupSortingOrder(*_popup)) {
        _sortingorder = *order;
        _canvas->SetOverridesOrder(true);
        _canvas->SetOrder(_sortingorder);
    }
}

void UI_PopupCanvas::OnDisable() {
    if (_popup) UIManager::Instance().ClosePopup(*_popup);
}

void UI_PopupCanvas::OnDestroy() {
    if (_popup) UIManager::Instance().RemovePopup(*_popup);
}

}  // namespace mivo
