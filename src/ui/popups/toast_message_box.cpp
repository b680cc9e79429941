/*
 * Shows a note on a background fitted to its text, and fades it after a delay. The routine here
 * only sizes and fades; the closing comes from the message box's own timer, which runs beside it.
 */
#include "ui/popups/toast_message_box.h"

#include "core/util/const.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/util/ui_util.h"

namespace mivo {

MIVO_COMPONENT(UI_CommonPopup_ToastMessageBox);

void UI_CommonPopup_ToastMessageBox::Describe(Fields& fields) {
    UI_CommonPopup_MessageBox::Describe(fields);
    fields.Child(_imgBackground, "Background");
}

void UI_CommonPopup_ToastMessageBox::_OpenUI(const std::any& param) {
    const auto* info = std::any_cast<ToastMessageInfo>(&param);
    // Without its text a toast closes, whatever the back key may do: the message box's rule is passed by.
    if (!info) return UI_PopupBase::_CloseWindow();  // NOLINT(bugprone-parent-virtual-call)
    // The base looks for exactly a MessageInfo in the parameter and would not recognise the
    // derived type, so that part is copied out.
    UI_CommonPopup_MessageBox::_OpenUI(MessageInfo(*info));
    UIUtil::SetActive(_imgBackground, false);
    // A fade left from the previous toast would go on lowering the alpha of this one.
    _PlayAnimation.Stop();
    _canvasGroup = GetComponent<CanvasGroup>();
    // The fade gets what the delay leaves: closing after 3 seconds with a delay of 2 gives 1.
    if (_canvasGroup) _PlayAnimation = StartRoutine(Fade(info->delay_time, info->close_time - info->delay_time));
}

Routine UI_CommonPopup_ToastMessageBox::Fade(float delay, float fadeTime) {
    _canvasGroup->alpha = 1;
    co_await NextFrame();
    const float width = std::min<float>(_txtMessage->PreferredWidth() + 100, Const::DEFAULT_SCREEN_WIDTH);
    _imgBackground->GetTransform().SetSize({width, 2 * _txtMessage->PreferredHeight()});
    UIUtil::SetActive(_imgBackground, true);

    co_await Seconds(delay);
    // With no time to fade the body never runs, so nothing is divided by zero.
    for (float left = fadeTime; (left -= Time::Delta()) > 0;) {
        _canvasGroup->alpha = std::max(0.f, _canvasGroup->alpha - left / fadeTime * Time::Delta());
        co_await NextFrame();
    }
}

}  // namespace mivo
