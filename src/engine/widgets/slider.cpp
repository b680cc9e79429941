/*
 * Maps a pointer's place along the handle's parent to a value, and the value back to the anchors
 * of handle and fill. A press, a drag, a new range and a set value all end in Show, which rounds,
 * limits and stores the value, places the parts and raises onChanged if it differs.
 */
#include "engine/widgets/slider.h"

#include "engine/widgets/image.h"

namespace mivo {

MIVO_COMPONENT(Slider);

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Value("value", _value);
    fields.Value("min", _min);
    fields.Value("max", _max);
    fields.Value("whole", _whole);
    fields.Link("fill", _fill);
    fields.Link("handle", _handle);
}

void Slider::OnEnable() {
    Control::OnEnable();
    PlaceParts();
}

void Slider::OnPress(const PointerEvent& event) {
    Control::OnPress(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!_handle || !_handle->Parent() || !IsInteractable()) return;
    const Transform& track = *_handle->Parent();
    if (track.Size().x <= 0) return;
    // On a track from -100 to 100 with a range of 0 to 10, a pointer at -50 is a quarter along and
    // gives 2.5, or 3 when whole. Show limits a pointer beyond the ends.
    Show(Lerp(_min, _max, (event.PositionIn(track).x - track.LocalRect().min.x) / track.Size().x));
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    Show(_value);
}

float Slider::Fraction() const {
    return _max > _min ? Clamp01((_value - _min) / (_max - _min)) : 0;
}

void Slider::Show(float value) {
    // Written so that a value that is no number, such as none of none, reads as the least.
    value = std::max(_min, std::min(_whole ? std::round(value) : value, _max));
    const bool changed = std::exchange(_value, value) != value;
    // Done even for an unchanged value, since SetRange may have moved its fraction.
    PlaceParts();
    if (changed) onChanged.Raise(value);
}

void Slider::PlaceParts() {
    const float fraction = Fraction();
    if (_handle) _handle->SetAnchors({fraction, _handle->AnchorMin().y}, {fraction, _handle->AnchorMax().y});
    if (!_fill) return;
    // A filling image shows the part by its amount; anything else is stretched from the left by
    // its anchors.
    if (auto* image = _fill->Object().GetComponent<Image>(); image && image->fill) {
        image->amount = fraction;
    } else {
        _fill->SetAnchors({0, _fill->AnchorMin().y}, {fraction, _fill->AnchorMax().y});
    }
}

}  // namespace mivo
