// A gauge that runs to each value written while it shows. It runs one way only: a value behind it is jumped to.
#pragma once

#include "engine/widgets/slider.h"

namespace mivo {

class UI_AnimationSlider : public Slider {
public:
    MIVO_MEMBER_ENUM(E_SliderUpdate_Type, Increase, Decrease);

    void Describe(Fields& fields) override;

    using Slider::value;
    /// Takes over from a run under way, whose goal is forgotten.
    void value(float value) override;
    /// Shows the value at once. A run under way goes on to its goal.
    void SetValue(float value) { Show(value); }

protected:
    void OnEnable() override;

private:
    Routine RunTo(float goal);

    float m_Speed = 1;
    E_SliderUpdate_Type m_sliderUpdateType = E_SliderUpdate_Type::Increase;
    RoutineHandle _run;
};

}  // namespace mivo
