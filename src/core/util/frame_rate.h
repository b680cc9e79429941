// Counts the frames of each second of game time.
#pragma once

#include <utility>

#include "engine/scene/frame_time.h"

namespace mivo {

class msframeRate {
public:
    /// Its owner calls this once a frame.
    void Update() {
        ++_fFrameCount;
        if (Time::Now() <= _fNextUpdate) return;
        _fFPS = static_cast<float>(std::exchange(_fFrameCount, 0));
        _fNextUpdate = Time::Now() + 1;
    }

    float p_fFPS() const { return _fFPS; }

private:
    int _fFrameCount = 0;
    double _fNextUpdate = 0;
    float _fFPS = 0;
};

}  // namespace mivo
