/*
 * Moves a source's volume by one step per frame, and joins such fades to a change of clip. The
 * longer routines await the shorter ones, so a new clip enters only when the fade before it has
 * ended. The source is tested again after each wait, as it may have been destroyed meanwhile.
 */
#include "ui/sound/audio_fade_out.h"

namespace mivo::AudioFadeOut {
namespace {

/// This frame's share of a change that takes so long.
float ShareOf(float seconds) {
    // For 0.5 seconds and a frame of 0.02 the share is 0.04, which makes 25 steps. A time of zero
    // or less gives the whole change at once.
    return seconds > 0 ? Time::Delta() / seconds : 1;
}

void PlayClip(SoundSource* source, AssetPtr<SoundClip> clip) {
    if (!source) return;
    source->SetClip(std::move(clip));
    source->Play();
}

}  // namespace

Routine FadeOut(Ref<SoundSource> audioSource, float FadeTime, bool isClearClip) {
    const float startVolume = audioSource ? audioSource->Volume() : 0;
    while (audioSource && audioSource->Volume() > 0) {
        audioSource->SetVolume(audioSource->Volume() - startVolume * ShareOf(FadeTime));
        co_await NextFrame();
    }
    if (!audioSource) co_return;
    audioSource->Stop();
    if (isClearClip) audioSource->SetClip(nullptr);
    // Restored only after the stop, so that the jump back is not heard.
    audioSource->SetVolume(startVolume);
}

Routine FadeIn(Ref<SoundSource> audioSource, float startVolume, float /*maxVolume*/, float FadeTime) {
    if (audioSource) audioSource->SetVolume(startVolume);
    while (audioSource && audioSource->Volume() < 1) {
        audioSource->SetVolume(audioSource->Volume() + ShareOf(FadeTime * (1 - startVolume)));
        co_await NextFrame();
    }
}

Routine FadeOutNextPlay(Ref<SoundSource> audioSource, AssetPtr<SoundClip> playClip, float fadeTime) {
    if (audioSource && audioSource->IsPlaying()) co_await FadeOut(audioSource, fadeTime, true);
    PlayClip(audioSource, std::move(playClip));
}

Routine FadeInPlay(Ref<SoundSource> audioSource, AssetPtr<SoundClip> playClip, float startValue, float maxVolume,
                   float fadeTime) {
    // Turned down first, or the device might catch the opening at the old volume.
    if (audioSource) audioSource->SetVolume(startValue);
    PlayClip(audioSource, std::move(playClip));
    co_await FadeIn(audioSource, startValue, maxVolume, fadeTime);
}

Routine FadeInPlayAndOutNextPlay(Ref<SoundSource> audioSource, AssetPtr<SoundClip> playClip, float startValue,
                                 float fadeInTime, float fadeOutTime) {
    // The null clip makes this the fade-out alone. The new clip starts in the next step, at
    // startValue.
    co_await FadeOutNextPlay(audioSource, nullptr, fadeOutTime);
    co_await FadeInPlay(audioSource, playClip, startValue, 1, fadeInTime);
}

}  // namespace mivo::AudioFadeOut
