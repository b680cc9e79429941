// Marks a point of a figure for effects to follow.
#pragma once

#include "core/components/mono_base.h"

namespace mivo {

/// Flags.
MIVO_ENUM(Effect_MarkingPosition, Head = 1, Skeletal = 2, Hand = 4, Foot = 8, Weapon = 16, Top = 32, Root = 64);

class EffectMarker : public MonoBase {
public:
    /// The first shown marker of the branch that has any of the flags, or null.
    static EffectMarker* GetEffectMarker(const SceneObject* obj, int markingPos);
    /// The origin when there is no such marker.
    static Vec2 GetMarkerPosition(const SceneObject* obj, int markingPos);

    void Describe(Fields& fields) override;
    bool IsMarking(int markerPosition) const { return (_markingPosition & markerPosition) != 0; }
    float MarkingScale() const { return _markingScale; }

private:
    int _markingPosition = 0;
    float _markingScale = 1;
};

}  // namespace mivo
