/*
 * Turns clicks into events: a button raises one for each click it accepts, while a toggle stores
 * its new value and updates its mark before it tells its listeners.
 */
#include "engine/widgets/button.h"

namespace mivo {

MIVO_COMPONENT(Button);
MIVO_COMPONENT(Toggle);

void Button::OnClick(const PointerEvent&) {
    if (IsRunning() && IsInteractable()) onClick.Raise();
}

void Toggle::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Value("on", _isOn);
    fields.Link("mark", _mark);
}

void Toggle::OnClick(const PointerEvent&) {
    if (IsInteractable()) SetOn(!_isOn);
}

void Toggle::SetOn(bool isOn) {
    // Setting the value it already has stops here, so a listener may set it back without starting
    // a loop.
    if (std::exchange(_isOn, isOn) == isOn) return;
    ShowMark();
    onChanged.Raise(isOn);
}

void Toggle::ShowMark() {
    if (_mark) _mark->SetActive(_isOn);
}

}  // namespace mivo
