/*
 * Keeps the state of a source as a start time on the audio clock, and passes each change on to the
 * mixer if there is one. Whether it plays, and where, is worked out from that time and the clip's
 * length, never asked of the mixer.
 */
#include "engine/audio/sound_source.h"

#include <cmath>

#include "base/clock.h"
#include "engine/audio/mixer.h"

namespace mivo {

MIVO_COMPONENT(SoundSource);

double AudioClock() {
    return Clock::Monotonic();
}

void SoundSource::Describe(Fields& fields) {
    fields.Value("clip", _clip);
    fields.Value("volume", _volume);
    fields.Value("loop", _loop);
}

void SoundSource::SetClip(AssetPtr<SoundClip> clip) {
    if (clip != _clip) Stop();
    _clip = std::move(clip);
}

void SoundSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    if (Mixer* mixer = Mixer::Current()) mixer->Adjust(Id(), _volume, _loop);
}

void SoundSource::SetLoop(bool loop) {
    // Counted from the start of the present round, the clip neither ends early nor comes back from its end.
    _startedAt = IsPlaying() ? std::optional(AudioClock() - Position()) : std::nullopt;
    // Set only after the start time, because IsPlaying and Position depend on the old value. A
    // looping 10-second clip begun 23 seconds ago is at 3, so it now counts as begun 3 seconds
    // ago.
    _loop = loop;
    if (Mixer* mixer = Mixer::Current()) mixer->Adjust(Id(), _volume, _loop);
}

void SoundSource::Play() {
    if (!_clip || !IsRunning()) return;
    _startedAt = AudioClock();
    if (Mixer* mixer = Mixer::Current()) mixer->Play(Id(), _clip, _volume, _loop);
}

void SoundSource::PlayOneShot(AssetPtr<SoundClip> clip) {
    Mixer* mixer = Mixer::Current();
    if (mixer && clip && IsRunning()) mixer->PlayOneShot(Id(), std::move(clip), _volume);
}

void SoundSource::Stop() {
    _startedAt.reset();
    if (Mixer* mixer = Mixer::Current()) mixer->Stop(Id());
}

bool SoundSource::IsPlaying() const {
    // A start time is set only when there is a clip. The check on the length also keeps Position
    // from dividing by zero.
    return _startedAt && _clip->Length() > 0 && (_loop || AudioClock() - *_startedAt < _clip->Length());
}

double SoundSource::Position() const {
    return IsPlaying() ? std::fmod(AudioClock() - *_startedAt, _clip->Length()) : 0;
}

}  // namespace mivo
