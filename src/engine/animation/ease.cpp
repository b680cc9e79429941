/*
 * Maps progress from 0 to 1 onto a shaped progress. Eased settles the ends, Step and Linear
 * itself, then splits the enum's position into a family and a form. Only the In form of a family
 * is stored, so a new family needs three names in Ease and one entry in Families, at matching
 * places.
 */
#include "engine/animation/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace mivo {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Four parabolas that meet at height 1. This is the Out form, so the last family reflects it.
float Bounced(float t) {
    const auto hop = [t](float top, float floor) { return 7.5625f * (t - top / 2.75f) * (t - top / 2.75f) + floor; };
    if (t < 1 / 2.75f) return hop(0, 0);
    if (t < 2 / 2.75f) return hop(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return hop(2.25f, 0.9375f);
    return hop(2.625f, 0.984375f);
}

/// The In form of each family, in the order of Ease. Out and InOut are its reflections.
constexpr std::array<float (*)(float), 10> Families = {
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * Pi / 0.3f); },
    [](float t) { return 1 - Bounced(1 - t); },
};

}  // namespace

float Eased(Ease ease, float t) {
    // The ends are settled first because a formula may miss them: InExpo would give 1/1024 at 0.
    if (t >= 1) return 1;
    if (t <= 0 || ease == Ease::Step) return 0;
    if (ease == Ease::Linear) return t;

    // OutBack is 22 places after InSine: 22 / 3 picks family 7, and the remainder 1 picks Out.
    const auto index = static_cast<size_t>(ease) - static_cast<size_t>(Ease::InSine);
    const auto in = Families.at(index / 3);
    if (index % 3 == 0) return in(t);
    if (index % 3 == 1) return 1 - in(1 - t);
    // InOutQuad gives 0.125 at 0.25 and 0.875 at 0.75.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace mivo
