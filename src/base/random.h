// Random numbers that repeat exactly for a seed, on every platform; and unguessable bytes, which never do.
#pragma once

#include <cstdint>
#include <ranges>
#include <utility>

#include "base/bytes.h"

namespace mivo {

/// A generator is a value: a copy goes on with the same numbers.
class Random {
public:
    /// Seeded by the system.
    Random();
    explicit Random(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Next();
    /// From `min` up to but not including `max`; `min` when there is nothing between.
    int Range(int min, int max);
    float Range(float min, float max);
    /// From 0 up to but not including 1.
    float Value();

    /// From the front, each place takes one of the items from there to the end. The last place draws too, though
    /// only itself is left to it.
    template <std::ranges::random_access_range Items>
    void Shuffle(Items&& items) {
        const auto first = std::ranges::begin(items);
        const auto count = static_cast<int>(std::ranges::size(items));
        for (int place = 0; place < count; ++place) std::ranges::iter_swap(first + place, first + Range(place, count));
    }

    /// One of the items, of which there must be some.
    template <std::ranges::random_access_range Items>
    decltype(auto) Pick(Items& items) {
        return std::ranges::begin(items)[Range(0, static_cast<int>(std::ranges::size(items)))];
    }

private:
    std::uint64_t _state;
};

/// The stream that the game draws from. Main thread only; it lasts for the run.
Random& GameRandom();
/// A second stream for what is only seen or heard, so that a sparkle more or less never changes a board.
Random& CosmeticRandom();
/// Seeds both streams.
void SeedGameRandom(std::uint64_t seed);

/// For tokens, salts and ids. Any thread.
Bytes SecureRandomBytes(std::size_t count);

}  // namespace mivo
