// A component that sounds: one clip of its own, which may loop, and any number of one-shots over it.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/audio/sound_clip.h"
#include "engine/scene/component.h"

namespace mivo {

/// Seconds, as sound counts them: real time, whatever the time scale.
double AudioClock();

/// Its state follows the audio clock and not the device, so the game behaves alike with sound and without.
class SoundSource : public Component {
public:
    /// Fields: clip, volume, loop.
    void Describe(Fields& fields) override;

    const AssetPtr<SoundClip>& Clip() const { return _clip; }
    /// Another clip stops the source.
    void SetClip(AssetPtr<SoundClip> clip);
    /// From 0 to 1; it applies to the one-shots too.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    bool Loops() const { return _loop; }
    void SetLoop(bool loop);

    /// Its clip, from the beginning.
    void Play();
    void PlayOneShot(AssetPtr<SoundClip> clip);
    /// The clip and every one-shot.
    void Stop();

    /// Of its own clip, like the position, which is 0 when it is not playing.
    bool IsPlaying() const;
    double Position() const;
    std::int64_t PositionInSamples() const { return static_cast<std::int64_t>(Position() * MixRate); }

protected:
    void OnDisable() override { Stop(); }

private:
    AssetPtr<SoundClip> _clip;
    float _volume = 1;
    bool _loop = false;
    /// By the audio clock.
    std::optional<double> _startedAt;
};

}  // namespace mivo
