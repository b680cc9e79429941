/*
 * Keeps a popup's frame in step with the mode that a message announces. The bound handler passes
 * the number to the virtual SetBackground, so a derived popup can recolour more than the frame.
 */
#include "stage_ui/stage_popup.h"

#include <fmt/format.h>

#include "engine/widgets/image.h"
#include "ui/util/ui_util.h"
#include "ui/widgets/ui_button.h"

namespace mivo {

void StagePopup::Describe(Fields& fields) {
    fields.Child(_mainBackground, "Background", "Main");
}

void StagePopup::Inner_MessageBind() {
    MessageBind(E_SyncMessage::UI_UpdateModeTypeBackground, &StagePopup::OnModeAnnounced);
}

void StagePopup::Inner_MessageUnBind() {
    MessageUnBind(E_SyncMessage::UI_UpdateModeTypeBackground, &StagePopup::OnModeAnnounced);
}

void StagePopup::SetBackground(int mode) {
    _modeType = mode;
    // Mode 2, for instance, gives popup_frame02.
    UIUtil::SetSprite(_mainBackground, fmt::format("popup_frame0{}", mode));
}

void StagePopup::CloseOnClick(UIButton& button) {
    button.onClick.Add(this, [this] { _CloseWindow(); });
}

}  // namespace mivo
