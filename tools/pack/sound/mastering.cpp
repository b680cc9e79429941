/*
 * Turns raw samples into clips of even loudness. An effect is trimmed at both ends, cut to length
 * and faded; a loop is trimmed only at its end and folded onto itself. Both finish in Levelled,
 * which divides by the loudness and the peak, so TrimEnd has to come first and refuse silence.
 */
#include "pack/sound/mastering.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <ranges>
#include <span>
#include <stdexcept>

#include "engine/audio/sound_clip.h"

namespace mivo::pack {
namespace {

// In decibels of full scale. The ceiling leaves room for what MP3 coding adds to a peak.
constexpr float EffectLoudness = -17;
// Measured over the whole loop, whereas an effect is measured over its loudest moment.
constexpr float MusicLoudness = -26;
constexpr float Ceiling = -3;
// About 0.0003 of full scale; a rendering whose peak is lower counts as silent.
constexpr float Silence = -70;
// In decibels below the clip's own peak.
constexpr float Onset = -40;
constexpr float DiedAway = -46;

// In seconds. An effect is as loud as its loudest moment.
constexpr double Moment = 0.1;
// How far the sound may stop short of the loop's end, and below it, how far it may ring on past
// it.
constexpr double LongestRest = 0.5;
constexpr double LongestRing = 4;

// Works on amplitude, not power: -20 decibels give 0.1.
float Gain(float decibels) {
    return std::pow(10.f, decibels / 20);
}

// Rounds to whole frames before multiplying by the channels, so a cut never falls inside a frame.
std::size_t CountOf(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * MixRate)) * MixChannels;
}

float Peak(const Samples& samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.f,
                           [](float peak, float sample) { return std::max(peak, std::abs(sample)); });
}

/// The highest root mean square of any run of `window` samples.
float Loudness(const Samples& samples, std::size_t window) {
    // A running sum of squares: each step adds the new sample and drops the one that leaves the
    // window. With a window of 2, the samples 0.6, 0.8, 0 give sums of 0.36, 1 and 0.64, so the
    // result is the root of 1/2. A clip shorter than the window is still divided by the full
    // window.
    double energy = 0;
    double highest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        highest = std::max(highest, energy);
    }
    return static_cast<float>(std::sqrt(highest / static_cast<double>(window)));
}

auto LouderThan(float threshold) {
    return [threshold](float sample) { return std::abs(sample) > threshold; };
}

void TrimEnd(Samples& samples) {
    const float peak = Peak(samples);
    if (peak < Gain(Silence)) throw std::runtime_error("the score makes no sound");
    const auto last = std::find_if(samples.rbegin(), samples.rend(), LouderThan(peak * Gain(DiedAway)));
    // Rounds up to a whole frame: with two channels, a last loud sample at index 4 leaves 6
    // samples.
    samples.resize((samples.rend() - last + MixChannels - 1) / MixChannels * MixChannels);
}

void TrimStart(Samples& samples) {
    const auto first = std::ranges::find_if(samples, LouderThan(Peak(samples) * Gain(Onset)));
    // Rounds down to the start of the frame, so the channels do not change places.
    samples.erase(samples.begin(), first - (first - samples.begin()) % MixChannels);
}

void FadeOut(std::span<float> tail) {
    for (std::size_t i = 0; i < tail.size(); ++i) {
        // Four samples are scaled by 0.75, 0.5, 0.25 and 0.
        tail[i] *= 1 - static_cast<float>(i + 1) / static_cast<float>(tail.size());
    }
}

Samples Levelled(Samples samples, std::size_t window, float loudness) {
    // The smaller gain wins, so a clip with sharp peaks stays quieter than asked. If the loudness
    // calls for a gain of 2 but the peak is 0.5, the ceiling allows only about 1.42.
    const float gain = std::min(Gain(loudness) / Loudness(samples, window), Gain(Ceiling) / Peak(samples));
    for (float& sample : samples) sample *= gain;
    return samples;
}

}  // namespace

Samples MasterEffect(Samples samples, float level, std::optional<double> longest) {
    TrimEnd(samples);
    TrimStart(samples);
    // Cut after trimming, so the length counts from the first audible sound.
    if (longest) samples.resize(std::min(samples.size(), CountOf(*longest)));
    FadeOut(std::span(samples).last(samples.size() / 4));
    return Levelled(std::move(samples), CountOf(Moment), EffectLoudness + level);
}

Samples MasterLoop(Samples samples, float level, double seconds) {
    // The start is left alone, since an opening rest is part of the loop's time.
    TrimEnd(samples);
    const double sounding = static_cast<double>(samples.size()) / MixChannels / MixRate;
    // A loop of 8 seconds accepts a score that sounds for 7.5 to 12 seconds.
    if (sounding < seconds - LongestRest || sounding > seconds + LongestRing) {
        throw std::runtime_error(
            fmt::format("the loop is {:.1f} s long, but the score sounds for {:.1f} s", seconds, sounding));
    }
    Samples loop(CountOf(seconds));
    // The index wraps round, so the tail is added to the beginning; a score that falls short
    // leaves zeros at the end.
    for (std::size_t i = 0; i < samples.size(); ++i) loop[i % loop.size()] += samples[i];
    // Read beforehand, because the loop is moved away in the call and arguments have no fixed
    // order of evaluation.
    const std::size_t whole = loop.size();
    return Levelled(std::move(loop), whole, MusicLoudness + level);
}

}  // namespace mivo::pack
