// The controls that answer a click.
#pragma once

#include "engine/widgets/control.h"

namespace mivo {

class Button : public Control {
public:
    Event<> onClick;

    void OnClick(const PointerEvent& event) override;
};

/// Flips between on and off.
class Toggle : public Control {
public:
    Event<bool> onChanged;

    void Describe(Fields& fields) override;
    void OnClick(const PointerEvent& event) override;

    bool IsOn() const { return _isOn; }
    /// Raises onChanged when it changes.
    void SetOn(bool isOn);

protected:
    void OnCreate() override { ShowMark(); }

private:
    void ShowMark();

    bool _isOn = false;
    Ref<SceneObject> _mark;
};

}  // namespace mivo
