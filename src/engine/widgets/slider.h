// A value shown as a bar. With a handle the player can drag it; without one it is a gauge that touches pass through.
#pragma once

#include "engine/widgets/control.h"

namespace mivo {

class Slider : public Control, public DragHandler {
public:
    Event<float> onChanged;

    void Describe(Fields& fields) override;
    bool CatchesTouch(Vec2 point) const override { return _handle && Control::CatchesTouch(point); }
    void OnPress(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    float value() const { return _value; }
    /// Held within the range. Raises onChanged when it changes.
    virtual void value(float value) { Show(value); }

    float Min() const { return _min; }
    float Max() const { return _max; }
    void SetRange(float min, float max);
    /// The value as a part of the range, 0 to 1.
    float Fraction() const;

protected:
    void OnEnable() override;
    void Show(float value);

private:
    void PlaceParts();

    float _value = 0;
    float _min = 0;
    float _max = 1;
    bool _whole = false;
    Ref<Transform> _fill;
    Ref<Transform> _handle;
};

}  // namespace mivo
