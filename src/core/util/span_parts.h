// A length of time, taken apart for showing.
#pragma once

#include <chrono>

namespace mivo {

struct SpanParts {
    explicit SpanParts(std::chrono::milliseconds span)
        : days(static_cast<int>(span / std::chrono::days(1))),
          hours(static_cast<int>(span / std::chrono::hours(1) % 24)),
          minutes(static_cast<int>(span / std::chrono::minutes(1) % 60)),
          seconds(static_cast<int>(span / std::chrono::seconds(1) % 60)) {}

    int days, hours, minutes, seconds;
};

}  // namespace mivo
