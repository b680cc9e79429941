// Components that suit the interface to the device, once, when they are created.
#pragma once

#include "core/components/mono_base.h"

namespace mivo {

/// Anchors its rectangle to the part of the screen that no notch or system bar covers.
class SafeArea : public Component {
public:
    void Describe(Fields& fields) override { fields.Value("isScrollArea", isScrollArea); }

    /// The rectangle then reaches down to the screen's edge.
    bool isScrollArea = false;

protected:
    void OnCreate() override;
};

/// Sets how far a finger must move to start a drag, as a length on the glass.
class UI_EventSystemSetting : public MonoBase {
public:
    static constexpr float inchToCm = 2.54f;

    void Describe(Fields& fields) override { fields.Value("dragThresholdCM", dragThresholdCM); }

    float dragThresholdCM = 0.5f;

protected:
    void OnCreate() override;
};

}  // namespace mivo
