// The base of the widgets that a player presses. A control catches touches in its object's rectangle.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/widgets/pointer.h"

namespace mivo {

class Graphic;

enum class ControlState { Normal, Pressed, Disabled };

class Control : public Component, public TouchArea, public PressHandler {
public:
    /// The graphic that is tinted by the state; the template names it, or nothing is tinted.
    Ref<Graphic> target;
    Color pressedColor{0.88f, 0.88f, 0.88f, 1};
    Color disabledColor{0.8f, 0.8f, 0.8f, 1};
    /// How far beyond its rectangle it catches touches.
    float reach = 0;

    void Describe(Fields& fields) override;
    bool CatchesTouch(Vec2 point) const override;
    void OnPress(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;

    /// False also inside a canvas group that is not. Such a control still swallows the touches on it.
    bool IsInteractable() const;
    virtual void SetInteractable(bool interactable);
    bool IsPressed() const { return _pressed; }

    /// Shows the state afresh, for when a group above has changed.
    void RefreshState();

protected:
    void OnEnable() override { RefreshState(); }
    void OnDisable() override;
    virtual void ShowState(ControlState state);

    /// Its own setting, whatever the groups say.
    bool IsInteractableSelf() const { return _interactable; }

private:
    bool _interactable = true;
    bool _pressed = false;
};

}  // namespace mivo
