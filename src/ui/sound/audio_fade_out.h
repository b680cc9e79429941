// Routines that change a source's volume over time. Each ends early if the source is destroyed.
#pragma once

#include "engine/audio/sound_source.h"

namespace mivo::AudioFadeOut {

/// Stops the source once it is silent, and gives it back the volume it had.
Routine FadeOut(Ref<SoundSource> audioSource, float FadeTime, bool isClearClip);
/// Always ends at full volume.
Routine FadeIn(Ref<SoundSource> audioSource, float startVolume, float maxVolume, float FadeTime);

Routine FadeOutNextPlay(Ref<SoundSource> audioSource, AssetPtr<SoundClip> playClip, float fadeTime);
Routine FadeInPlay(Ref<SoundSource> audioSource, AssetPtr<SoundClip> playClip, float startValue, float maxVolume,
                   float fadeTime);
Routine FadeInPlayAndOutNextPlay(Ref<SoundSource> audioSource, AssetPtr<SoundClip> playClip, float startValue,
                                 float fadeInTime, float fadeOutTime);

}  // namespace mivo::AudioFadeOut
