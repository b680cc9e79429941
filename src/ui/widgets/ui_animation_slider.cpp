#include "ui/widgets/ui_animation_slider.h"

namespace mivo {

MIVO_COMPONENT(UI_AnimationSlider);

void UI_AnimationSlider::Describe(Fields& fields) {
    Slider::Describe(fields);
    fields.Value("speed", m_Speed);
    fields.Value("direction", m_sliderUpdateType);
}

void UI_AnimationSlider::OnEnable() {
    Slider::OnEnable();
    _run.Stop();
}

void UI_AnimationSlider::value(float value) {
    if (!Object().IsActive()) return Show(value);
    _run.Stop();
    _run = StartRoutine(RunTo(value));
}

Routine UI_AnimationSlider::RunTo(float goal) {
    const bool rising = m_sliderUpdateType == E_SliderUpdate_Type::Increase;
    float shown = value();
    while (true) {
        const float step = Time::RealDelta() * m_Speed;
        shown += rising ? step : -step;
        // A full gauge that is given 0 is past its goal too, and so starts again from empty.
        const bool underWay = rising ? shown < goal : shown > goal;
        if (!underWay) break;
        Show(shown);
        co_await NextFrame();
    }
    Show(goal);
}

}  // namespace mivo
