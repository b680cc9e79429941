// A piece of sound. It stays compressed, and is decoded as it plays.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/assets/decoder.h"

namespace mivo {

/// Everything is mixed at this rate, in stereo.
inline constexpr int MixRate = 44100;
inline constexpr int MixChannels = 2;

class SoundClip : public Asset {
public:
    static constexpr AssetKind Kind = AssetKind::AudioClip;
    /// Takes an MP3 file, and reads only its header.
    static std::shared_ptr<SoundClip> Decode(const AssetData& data);

    /// In seconds.
    double Length() const { return static_cast<double>(_frames) / MixRate; }
    int SampleRate() const { return MixRate; }
    BytesView Mp3() const { return _mp3; }

private:
    BytesView _mp3;
    std::shared_ptr<const void> _owner;
    std::int64_t _frames = 0;
};

}  // namespace mivo
