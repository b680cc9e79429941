// Plays the game's music and effects by id, and keeps each player's two sound options.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "core/components/singleton.h"
#include "core/root/game_scene_type.h"
#include "engine/assets/asset.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "ui/sound/sound_list.h"

namespace mivo {

class SoundClip;
class SoundSource;

/// A row of the sound list.
struct SoundListInfo {
    Sound_TYPE _soundType = Sound_TYPE::Count;
    SOUND_LIST _soundList = SOUND_LIST::Count;
    std::string _fileName;
    /// Scene_Logo for a built-in resource; any other for a file of the bundles.
    E_GAME_SCENE_TYPE _loadScene = E_GAME_SCENE_TYPE::Scene_Title;
};

/// Which kind of stage is being played at this moment, if any.
enum class StageInPlay { None, Normal, Bonus };

/// Its sources are the children "BGM" and "Effect" of the object "SoundManager". Without them, before the list has been
/// loaded, or with the option off, a request to play does nothing.
class SoundManager : public Singleton<SoundManager> {
public:
    /// Always true, since the game goes on without sound; a failure is told in `err`.
    bool LoadDataSoundList(std::string& err);

    void PlayBGMSound(SOUND_LIST soundList, bool isLoop = true, bool isFadeInPlay = true,
                      bool isFadeOutNextPlay = true);
    void PlayBGMFadeInOutSound(SOUND_LIST soundList, float fadeInStartVolume, float fadeInTime, float fadeOutTime);
    /// One of them, at random.
    void PlayBGMFadeInOutSoundList(std::span<const SOUND_LIST> soundList, float fadeInStartVolume, float fadeInTime,
                                   float fadeOutTime);
    void PlayResourcesBGMSound(std::string_view name, bool isLoop, bool isFadeInPlay, bool isFadeOutNextPlay);
    void StopBGMSound(bool isFade);

    /// With `isCheckPlaySound`, not while this same effect, played last, still sounds.
    void PlayEFXSound(SOUND_LIST soundList, bool isCheckPlaySound = false);
    void PlayRandomEFXSoundList(std::span<const SOUND_LIST> lstSound);
    /// Stops all effects, if this is the one that was played last.
    void StopEFXSound(SOUND_LIST soundList);

    bool GetBGMOption() const;
    bool GetEFXOption() const;
    /// Each switches its option over.
    void SetBGMOption();
    void SetEFXOption();
    /// Tells which music to take up when the option is switched on. The application connects it.
    void SetStageInPlaySource(std::function<StageInPlay()> source) { _stageInPlay = std::move(source); }

    /// Starts the music source's clip, and the count of GetTrackTime.
    void PlaySound();
    double GetTime();
    double GetTrackTime() const;
    AssetPtr<SoundClip> GetBGMAudioClip();
    float GetAudioDelayTime();

    /// The ids played since the last call, oldest first; at most the last thousand.
    std::vector<SOUND_LIST> TakePlayedSounds();

private:
    struct Fades {
        bool in = true;
        bool out = true;
        float startVolume = 0.1f;
        float inTime = 0.5f;
        float outTime = 0.3f;
    };

    static void SetInitialOptions();
    bool LoadRows();
    void PlayMusicRow(SOUND_LIST soundList, bool isLoop, const Fades& fades);
    bool PlayMusic(AssetPtr<SoundClip> clip, bool isLoop, const Fades& fades);
    void PlayEffect(const SoundListInfo& row, bool isCheckPlaySound);
    void StartFade(Routine fade);
    SoundSource* MusicSource();
    SoundSource* EffectSource();
    void NotePlayed(SOUND_LIST soundList);

    Ref<SoundSource> _bgmSound;
    Ref<SoundSource> _efxSound;
    std::map<SOUND_LIST, SoundListInfo> _dicBGMSoundList;
    std::map<SOUND_LIST, SoundListInfo> _dicEffectSoundList;
    double _trackStartTime = 0;
    RoutineHandle _bgmPade;
    SOUND_LIST _curEfxSound = SOUND_LIST::Count;
    /// When the last effect that was played with the repeat guard ends, by the audio clock.
    double _dtCurPlayTime = 0;
    std::function<StageInPlay()> _stageInPlay;
    std::vector<SOUND_LIST> _played;
};

}  // namespace mivo
