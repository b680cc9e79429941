#include "ui/popups/how_to_play.h"

#include "ui/util/ui_util.h"
#include "ui/widgets/ui_button.h"

namespace mivo {

MIVO_COMPONENT(UI_CommonPopup_Tutorial);

void UI_CommonPopup_Tutorial::Describe(Fields& fields) {
    fields.Child(_btnOK, "Button_OK");
    fields.Child(_btnClose, "Button_Close");
}

void UI_CommonPopup_Tutorial::OnAwake() {
    for (UIButton* button : {_btnOK, _btnClose}) button->onClick.Add(this, [this] { _CloseWindow(); });
}

void UI_CommonPopup_Tutorial::_OpenUI(const std::any& param) {
    UI_TutorialPopupBase::_OpenUI(param);
    const bool isFromOptions = info.targetUI == E_UIType::UI_MainPopup_Option;
    UIUtil::SetActive(_btnClose, isFromOptions);
    UIUtil::SetActive(_btnOK, !isFromOptions);
}

}  // namespace mivo
