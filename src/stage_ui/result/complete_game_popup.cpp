/*
 * Binds the popup's one button, which closes it when clicked.
 */
#include "stage_ui/result/complete_game_popup.h"

#include "ui/widgets/ui_button.h"

namespace mivo {

MIVO_COMPONENT(UI_InGamePopup_CompleteGame);

void UI_InGamePopup_CompleteGame::Describe(Fields& fields) {
    StagePopup::Describe(fields);
    fields.Child(_btnOK, "Button_OK");
}

}  // namespace mivo
