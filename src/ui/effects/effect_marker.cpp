#include "ui/effects/effect_marker.h"

namespace mivo {

MIVO_COMPONENT(EffectMarker);

void EffectMarker::Describe(Fields& fields) {
    fields.Value("markingPosition", _markingPosition);
    fields.Value("markingScale", _markingScale);
}

EffectMarker* EffectMarker::GetEffectMarker(const SceneObject* obj, int markingPos) {
    if (!obj) return nullptr;
    for (EffectMarker* marker : obj->GetComponentsInChildren<EffectMarker>()) {
        if (marker->IsActive() && marker->IsMarking(markingPos)) return marker;
    }
    return nullptr;
}

Vec2 EffectMarker::GetMarkerPosition(const SceneObject* obj, int markingPos) {
    const EffectMarker* marker = GetEffectMarker(obj, markingPos);
    return marker ? marker->GetTransform().Position() : Vec2(0);
}

}  // namespace mivo
