#include "ui/popups/how_to_play.h"

#include "ui/util/ui_util.h"
#include "ui/widgets/ui_button.h"

namespace mivo {

MIVO_COMPONENT(UI_CommonPopup_Tutorial);

void UI_CommonPopup_Tutorial::Describe(Fields& fields) {
    fields.Child(_btnOK, "Button_OK");
    fields.Child(_btnClose, "Button_Close");
}

namespace {

/// The height of its lower edge in its parent.
float BottomOf(const Transform& transform) {
    return transform.LocalPosition().y + transform.LocalRect().min.y;
}

Transform& FrameOf(SceneObject& popup) {
    return Ref(popup.Find("Frame"))->GetTransform();
}

}  // namespace

void UI_CommonPopup_Tutorial::OnAwake() {
    for (UIButton* button : {_btnOK, _btnClose}) button->onClick.Add(this, [this] { _CloseWindow(); });
    _fullHeight = FrameOf(Object()).Size().y;
    // The last line then keeps the margin that the button had below it.
    _okRoom = BottomOf(Ref(Object().Find("Desc_Bottom"))->GetTransform()) - BottomOf(_btnOK->GetTransform());
}

void UI_CommonPopup_Tutorial::_OpenUI(const std::any& param) {
    UI_TutorialPopupBase::_OpenUI(param);
    const bool isFromOptions = info.targetUI == E_UIType::UI_MainPopup_Option;
    UIUtil::SetActive(_btnClose, isFromOptions);
    UIUtil::SetActive(_btnOK, !isFromOptions);
    Transform& frame = FrameOf(Object());
    frame.SetSize({frame.Size().x, isFromOptions ? _fullHeight - _okRoom : _fullHeight});
}

}  // namespace mivo
