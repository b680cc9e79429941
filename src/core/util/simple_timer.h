// A stopwatch on the device's clock.
#pragma once

#include <string>

#include "base/clock.h"

namespace mivo {

/// Runs from its construction.
class msSimpleTimer {
public:
    explicit msSimpleTimer(std::string str = {}) : _str(std::move(str)) {}

    const std::string& Label() const { return _str; }

    void Reset() {
        _start = Clock::UtcNow();
        _run = true;
    }

    /// In seconds; once stopped, what it showed then.
    double Get_Elapse() {
        if (_run) _elapse = std::chrono::duration<double>(Clock::UtcNow() - _start).count();
        return _elapse;
    }

    void Stop() {
        Get_Elapse();
        _run = false;
    }

private:
    UtcTime _start = Clock::UtcNow();
    std::string _str;
    double _elapse = 0;
    bool _run = true;
};

}  // namespace mivo
