/*
 * Mixes the voices of all sources into blocks of samples. Play and PlayOneShot append a voice
 * through Add, and Mix has each living voice decode into a shared scratch buffer and add itself to
 * the block. Voices only mark themselves as ended; the next Add removes them. One mutex guards the
 * voices and the scratch buffer, since Mix runs on another thread than the calls that change them.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "base/per_run.h"
#include "engine/audio/mp3_stream.h"

namespace mivo {
namespace {

// Held weakly, so being the current mixer does not keep it alive.
struct HeardMixer {
    std::weak_ptr<Mixer> mixer;
};

/// Leaves ordinary levels as they are, and bends a pile-up of effects smoothly under full scale.
float Limit(float sample) {
    constexpr float Knee = 0.8f;
    const float excess = std::abs(sample) - Knee;
    // The curve meets the straight part at the knee with the same slope. A sum of 1.0 has an
    // excess of 0.2 and becomes 0.8 + 0.2 * tanh(1), about 0.95.
    return excess <= 0 ? sample : std::copysign(Knee + (1 - Knee) * std::tanh(excess / (1 - Knee)), sample);
}

}  // namespace

struct Mixer::Voice {
    Voice(SourceId owner, AssetPtr<SoundClip> sound, float level)
        : source(owner), clip(std::move(sound)), stream(clip->Mp3()), volume(level), gain(level) {}

    /// Says how many samples there were.
    std::size_t Read(std::span<float> samples) {
        std::size_t count = stream.Read(samples);
        // A clip shorter than the block may go round several times within it.
        while (loop && count < samples.size()) {
            stream.Rewind();
            const std::size_t more = stream.Read(samples.subspan(count));
            // A stream that gives nothing even from its start would keep this loop going for ever.
            if (more == 0) break;
            count += more;
        }
        return count;
    }

    void AddTo(std::span<float> block, std::span<float> scratch) {
        const std::size_t count = Read(scratch);
        const float goal = stopping ? 0 : volume;
        const float step = (goal - gain) / static_cast<float>(block.size());
        // The gain moves in equal steps over the block. Stopping from 1 in a block of 1024 samples
        // lowers it by 1/1024 a sample, so the last one is nearly silent.
        for (std::size_t i = 0; i < count; ++i) block[i] += scratch[i] * (gain + step * static_cast<float>(i));
        gain = goal;
        begun = true;
        // A looping voice fills its block, so a short count means that the clip has run out.
        ended = stopping || count < block.size();
    }

    void Stop() {
        stopping = true;
        // A voice that was never heard has nothing to fade, and ends at once.
        ended |= !begun;
    }

    SourceId source;
    AssetPtr<SoundClip> clip;
    Mp3Stream stream;
    float volume;
    /// What the last block ended on; it glides to the volume.
    float gain;
    bool isMain = false;
    bool loop = false;
    bool begun = false;
    bool stopping = false;
    bool ended = false;
};

Mixer* Mixer::Current() {
    return PerRun<HeardMixer>().mixer.lock().get();
}

void Mixer::SetCurrent(const std::shared_ptr<Mixer>& mixer) {
    PerRun<HeardMixer>().mixer = mixer;
}

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

void Mixer::Play(SourceId source, AssetPtr<SoundClip> clip, float volume, bool loop) {
    auto voice = std::make_unique<Voice>(source, std::move(clip), volume);
    voice->isMain = true;
    voice->loop = loop;
    Add(std::move(voice));
}

void Mixer::PlayOneShot(SourceId source, AssetPtr<SoundClip> clip, float volume) {
    Add(std::make_unique<Voice>(source, std::move(clip), volume));
}

void Mixer::Add(std::unique_ptr<Voice> voice) {
    const std::scoped_lock lock(_mutex);
    for (const auto& other : _voices) {
        // The old main voice fades out in the next block, while the new one already sounds.
        if (voice->isMain && other->isMain && other->source == voice->source) other->Stop();
    }
    // Ended voices are freed here, so that the device's thread never lets go of an asset.
    std::erase_if(_voices, [](const auto& other) { return other->ended; });
    const auto oldestShot = std::ranges::find_if(_voices, [](const auto& other) { return !other->isMain; });
    // Voices are appended, so the first one-shot found is the oldest. If all are main voices, none
    // is dropped and the list grows past the limit.
    if (_voices.size() >= MaxVoices && oldestShot != _voices.end()) _voices.erase(oldestShot);
    _voices.push_back(std::move(voice));
}

void Mixer::Adjust(SourceId source, float volume, bool loop) {
    const std::scoped_lock lock(_mutex);
    for (const auto& voice : _voices) {
        if (voice->source != source) continue;
        voice->volume = volume;
        voice->loop = loop && voice->isMain;
        // Before its first block a voice takes the new volume outright, with no glide from the old
        // one.
        if (!voice->begun) voice->gain = volume;
    }
}

void Mixer::Stop(SourceId source) {
    const std::scoped_lock lock(_mutex);
    for (const auto& voice : _voices) {
        if (voice->source == source) voice->Stop();
    }
}

void Mixer::Mix(std::span<float> block) {
    std::ranges::fill(block, 0.f);
    const std::scoped_lock lock(_mutex);
    _scratch.resize(block.size());
    for (const auto& voice : _voices) {
        if (!voice->ended) voice->AddTo(block, _scratch);
    }
    // Applied to the sum, as voices that are quiet alone may exceed full scale together.
    std::ranges::transform(block, block.begin(), Limit);
}

}  // namespace mivo
