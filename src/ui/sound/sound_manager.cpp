/*
 * Plays music through one source and effects through another. Requests for music by id or by
 * resource name meet in PlayMusic, which stops the running fade before it changes volume or clip,
 * since two routines would pull at the same volume. Effects are laid over one another, with
 * _curEfxSound and _dtCurPlayTime holding back repeats. Sounds played by id are noted in _played
 * until TakePlayedSounds fetches them.
 */
#include "ui/sound/sound_manager.h"

#include <algorithm>

#include "base/random.h"
#include "core/resources/resource_manager.h"
#include "core/root/global_object.h"
#include "ui/sound/audio_fade_out.h"

namespace mivo {
namespace {

constexpr float StopFadeSeconds = 1;
constexpr std::size_t PlayedSoundsKept = 1000;

AssetPtr<SoundClip> BuiltInClip(std::string_view name) {
    return LoadBuiltIn<SoundClip>("Sound/" + std::string(name));
}

AssetPtr<SoundClip> ClipOf(const SoundListInfo& row) {
    if (row._loadScene == E_GAME_SCENE_TYPE::Scene_Logo) return BuiltInClip(row._fileName);
    return ResourceManager::Instance().Load<SoundClip>(row._fileName);
}

SoundSource* FindSource(Ref<SoundSource>& known, std::string_view path) {
    // A failed search is not remembered, so a source that turns up later is found by a later call.
    if (known) return known;
    if (const SceneObject* object = SceneObject::FindActive(path)) known = object->GetComponent<SoundSource>();
    return known;
}

}  // namespace

void SoundManager::PlayBGMSound(SOUND_LIST soundList, bool isLoop, bool isFadeInPlay, bool isFadeOutNextPlay) {
    PlayMusicRow(soundList, isLoop, {.in = isFadeInPlay, .out = isFadeOutNextPlay});
}

void SoundManager::PlayBGMFadeInOutSound(SOUND_LIST soundList, float fadeInStartVolume, float fadeInTime,
                                         float fadeOutTime) {
    PlayMusicRow(soundList, true, {.startVolume = fadeInStartVolume, .inTime = fadeInTime, .outTime = fadeOutTime});
}

void SoundManager::PlayBGMFadeInOutSoundList(std::span<const SOUND_LIST> soundList, float fadeInStartVolume,
                                             float fadeInTime, float fadeOutTime) {
    std::vector choices(soundList.begin(), soundList.end());
    // None is removed before the draw, so that it cannot use up the request: from None and
    // BGM_Lobby, BGM_Lobby is certain.
    std::erase(choices, SOUND_LIST::None);
    if (choices.empty()) return;
    PlayBGMFadeInOutSound(CosmeticRandom().Pick(choices), fadeInStartVolume, fadeInTime, fadeOutTime);
}

void SoundManager::PlayResourcesBGMSound(std::string_view name, bool isLoop, bool isFadeInPlay,
                                         bool isFadeOutNextPlay) {
    PlayMusic(BuiltInClip(name), isLoop, {.in = isFadeInPlay, .out = isFadeOutNextPlay});
}

void SoundManager::PlayMusicRow(SOUND_LIST soundList, bool isLoop, const Fades& fades) {
    const auto row = _dicBGMSoundList.find(soundList);
    if (row != _dicBGMSoundList.end() && PlayMusic(ClipOf(row->second), isLoop, fades)) NotePlayed(soundList);
}

bool SoundManager::PlayMusic(AssetPtr<SoundClip> clip, bool isLoop, const Fades& fades) {
    SoundSource* source = MusicSource();
    // Tested before the fade is stopped, so a request that cannot be met leaves the running music
    // and its fade alone.
    if (!source || !clip || !GetBGMOption()) return false;
    source->SetLoop(isLoop);
    _bgmPade.Stop();
    // A fade that was cut short has left the volume somewhere on its way.
    if (!fades.in) source->SetVolume(1);

    if (fades.in && fades.out) {
        StartFade(AudioFadeOut::FadeInPlayAndOutNextPlay(source, clip, fades.startVolume, fades.inTime, fades.outTime));
    } else if (fades.in) {
        StartFade(AudioFadeOut::FadeInPlay(source, clip, fades.startVolume, 1, fades.inTime));
    } else if (fades.out && source->Clip()) {
        // FadeOut gives back the volume it started from, which was set to 1 above, so the new clip
        // plays at full volume. Without an old clip there is nothing to fade, and the new one
        // starts at once.
        StartFade(AudioFadeOut::FadeOutNextPlay(source, clip, fades.outTime));
    } else {
        source->SetClip(std::move(clip));
        source->Play();
    }
    return true;
}

void SoundManager::StopBGMSound(bool isFade) {
    // Must come first, even for an immediate stop: a pending fade could still start its next clip
    // afterwards.
    _bgmPade.Stop();
    SoundSource* source = MusicSource();
    // The fade also clears the clip, while the immediate stop leaves it in place for PlaySound.
    if (source && isFade) StartFade(AudioFadeOut::FadeOut(source, StopFadeSeconds, true));
    if (source && !isFade) source->Stop();
}

void SoundManager::StartFade(Routine fade) {
    _bgmPade = GlobalObject::p_Instance().StartRoutine(std::move(fade));
}

void SoundManager::PlayEFXSound(SOUND_LIST soundList, bool isCheckPlaySound) {
    const auto row = _dicEffectSoundList.find(soundList);
    if (row == _dicEffectSoundList.end()) return;
    PlayEffect(row->second, isCheckPlaySound);
    // Set after PlayEffect, which has to compare the new effect with the one before. It is set
    // even if the effect was not played.
    _curEfxSound = soundList;
}

void SoundManager::PlayEffect(const SoundListInfo& row, bool isCheckPlaySound) {
    SoundSource* source = GetEFXOption() ? EffectSource() : nullptr;
    AssetPtr<SoundClip> clip = source ? ClipOf(row) : nullptr;
    if (!clip) return;
    if (isCheckPlaySound) {
        // A clip of 0.5 seconds started at clock 10.0 blocks its repeat until 10.5: a request at
        // 10.3 is dropped. The repeat is recognised by comparing the last id's name with the row's
        // file name, so the two must be spelled alike.
        if (EnumName(_curEfxSound) == row._fileName && AudioClock() < _dtCurPlayTime) return;
        _dtCurPlayTime = AudioClock() + clip->Length();
    }
    source->PlayOneShot(std::move(clip));
    NotePlayed(row._soundList);
}

void SoundManager::PlayRandomEFXSoundList(std::span<const SOUND_LIST> lstSound) {
    if (!lstSound.empty()) PlayEFXSound(CosmeticRandom().Pick(lstSound));
}

void SoundManager::StopEFXSound(SOUND_LIST soundList) {
    if (_efxSound && soundList == _curEfxSound) _efxSound->Stop();
    // Reset whichever id was given, so that the next guarded request is not held back.
    _curEfxSound = SOUND_LIST::Count;
    _dtCurPlayTime = AudioClock();
}

void SoundManager::PlaySound() {
    _trackStartTime = AudioClock();
    if (SoundSource* source = MusicSource()) source->Play();
}

double SoundManager::GetTime() {
    return MusicSource() ? _bgmSound->Position() : 0;
}

double SoundManager::GetTrackTime() const {
    // Only PlaySound sets the start, so a change of music through PlayBGMSound does not restart
    // this count.
    return AudioClock() - _trackStartTime;
}

AssetPtr<SoundClip> SoundManager::GetBGMAudioClip() {
    return MusicSource() ? _bgmSound->Clip() : nullptr;
}

float SoundManager::GetAudioDelayTime() {
    const AssetPtr<SoundClip> clip = GetBGMAudioClip();
    if (!clip) return 0;
    const auto samples = static_cast<double>(_bgmSound->PositionInSamples());
    // The result is in samples, not seconds. At 2.0 seconds and 44100 samples per second, a sample
    // position of 88700 gives 88700 - 88200 = 500; a position behind 88200 gives 0.
    return static_cast<float>(std::max(0.0, samples - _bgmSound->Position() * clip->SampleRate()));
}

SoundSource* SoundManager::MusicSource() {
    return FindSource(_bgmSound, "SoundManager/BGM");
}

SoundSource* SoundManager::EffectSource() {
    return FindSource(_efxSound, "SoundManager/Effect");
}

void SoundManager::NotePlayed(SOUND_LIST soundList) {
    // The oldest id makes room, so the list stays bounded even if nobody fetches it.
    if (_played.size() == PlayedSoundsKept) _played.erase(_played.begin());
    _played.push_back(soundList);
}

std::vector<SOUND_LIST> SoundManager::TakePlayedSounds() {
    return std::exchange(_played, {});
}

}  // namespace mivo
