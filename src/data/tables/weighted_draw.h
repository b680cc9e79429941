// The draw that rewards, abilities and reminders share.
#pragma once

#include <functional>
#include <vector>

namespace mivo {

/// Weights are parts of this, and a draw lies in [0, WeightScale).
constexpr int WeightScale = 10000;

/// The first row whose running sum of weights reaches `draw`; null when the weights run out first.
template <class Row, class Weight>
const Row* PickWeighted(const std::vector<const Row*>& rows, Weight weight, int draw) {
    long long sum = 0;
    for (const Row* row : rows) {
        sum += std::invoke(weight, *row);
        if (sum >= draw) return row;
    }
    return nullptr;
}

}  // namespace mivo
