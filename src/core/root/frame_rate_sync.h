// Holds the frame rate at a target.
#pragma once

#include "core/components/mono_base.h"

namespace mivo {

class FrameRateSync : public MonoBase {
public:
    void Describe(Fields& fields) override { fields.Value("target", target); }

    int target = 60;

protected:
    void OnFirstFrame() override;

private:
    void OnFrame() override;
};

}  // namespace mivo
