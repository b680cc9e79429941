// Adds up whatever is sounding. The game starts and stops voices; the sound device's thread draws the mix.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/sound_clip.h"

namespace mivo {

class Mixer {
public:
    /// Voices are turned up and stopped by the number of the source they belong to.
    using SourceId = std::uint64_t;

    /// A further voice takes the place of the oldest one-shot.
    static constexpr std::size_t MaxVoices = 32;

    /// The mixer that is being heard; null without a sound device.
    static Mixer* Current();
    static void SetCurrent(const std::shared_ptr<Mixer>& mixer);

    Mixer();
    ~Mixer();

    /// A source has one main voice, which this replaces.
    void Play(SourceId source, AssetPtr<SoundClip> clip, float volume, bool loop);
    void PlayOneShot(SourceId source, AssetPtr<SoundClip> clip, float volume);
    void Adjust(SourceId source, float volume, bool loop);
    /// Every voice of the source. Each dies away within a block, which spares the ear a click.
    void Stop(SourceId source);

    /// Fills a block with interleaved samples, all between -1 and 1.
    void Mix(std::span<float> block);

private:
    struct Voice;

    void Add(std::unique_ptr<Voice> voice);

    std::mutex _mutex;
    std::vector<std::unique_ptr<Voice>> _voices;
    std::vector<float> _scratch;
};

}  // namespace mivo
