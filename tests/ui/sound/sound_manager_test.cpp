/*
 * Checks the sound manager against the packed recordings: which ids play, how music fades and
 * loops, what the options silence, and how a faulty list is handled. Tests load the list, request
 * sounds by id and then look at two things: the manager's record of played sounds, which is
 * emptied each time it is taken, and the music source of the instantiated SoundManager object. The
 * clock is simulated, so minutes of music pass at once.
 */
#include "ui/sound/sound_manager.h"

#include <gmock/gmock.h>

#include "core/settings/user_config.h"
#include "engine/assets/text_asset.h"
#include "engine/audio/mp3_stream.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/object_template.h"
#include "support/engine_test.h"
#include "support/packed_content.h"

namespace mivo {
namespace {

using enum SOUND_LIST;
using testing::ElementsAre;

class Sound : public EngineTest {
protected:
    Sound() {
        LoadPackedContent();
        music = Instantiate(*FindAsset<ObjectTemplate>("SoundManager")).Child("BGM")->GetComponent<SoundSource>();
    }

    std::string LoadList() {
        std::string error;
        sounds.LoadDataSoundList(error);
        return error;
    }
    // Empty when the music is silent, so a finished track and one never started look alike.
    std::string Playing() const { return music->IsPlaying() ? music->Clip()->Name() : ""; }

    SoundManager& sounds = SoundManager::Instance();
    Ref<SoundSource> music;
};

float Peak(const SoundClip& clip) {
    // Rounded to whole frames before multiplying by the channels, so the buffer never ends inside
    // a frame. The decoder must fill it completely, which also checks the stated length.
    std::vector<float> samples(std::lround(clip.Length() * MixRate) * MixChannels);
    EXPECT_EQ(Mp3Stream(clip.Mp3()).Read(samples), samples.size());
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

TEST_F(Sound, EveryIdPlaysAClipOfItsOwnThatIsNeitherSilentNorClipped) {
    ASSERT_EQ(LoadList(), "");
    std::set<BytesView> recordings;
    for (const SOUND_LIST id : EnumValues<SOUND_LIST>()) {
        // These two have no sound of their own. Any other id, including one added later, needs a
        // clip of the same name, and a BGM prefix makes it music.
        if (id == None || id == Count) continue;
        SCOPED_TRACE(EnumName(id));
        const bool isMusic = EnumName(id).starts_with("BGM");
        isMusic ? sounds.PlayBGMSound(id) : sounds.PlayEFXSound(id);
        ASSERT_THAT(sounds.TakePlayedSounds(), ElementsAre(id));

        const AssetPtr<SoundClip> clip = FindAsset<SoundClip>(EnumName(id));
        EXPECT_THAT(Peak(*clip), testing::AllOf(testing::Gt(0.1f), testing::Lt(0.9f)));
        EXPECT_TRUE(isMusic ? clip->Length() >= 30 : clip->Length() > 0.05 && clip->Length() < 3) << clip->Length();
        // Inserting fails for a recording already seen, so two ids cannot share one.
        EXPECT_TRUE(recordings.insert(clip->Mp3()).second);
    }
}

TEST_F(Sound, MusicFadesOutThenTheNextFadesInAndLoops) {
    LoadList();
    sounds.PlayBGMSound(BGM_Lobby);
    Wait(1);
    sounds.PlayBGMSound(BGM_InGame);
    Wait(0.15);
    EXPECT_EQ(Playing(), "BGM_Lobby");
    // The old track is at about half after 0.15 seconds. The new one starts only when it has gone,
    // stands near 0.55 at 0.5 seconds and is full by 0.75.
    EXPECT_NEAR(music->Volume(), 0.5, 0.1);
    Wait(0.35);
    EXPECT_EQ(Playing(), "BGM_InGame");
    EXPECT_NEAR(music->Volume(), 0.55, 0.1);
    Wait(0.25);
    EXPECT_EQ(music->Volume(), 1);

    const double position = sounds.GetTime();
    // Three whole lengths lead back to the same position only if the track loops.
    Clock::Advance(music->Clip()->Length() * 3);
    EXPECT_NEAR(sounds.GetTime(), position, 1e-6);

    sounds.StopBGMSound(true);
    Wait(0.5);
    sounds.PlayBGMSound(BGM_InGameShop, false, false, false);
    Wait(1);
    EXPECT_EQ(Playing(), "BGM_InGameShop");
    EXPECT_EQ(music->Volume(), 1) << "a fade that was cut short must not leave the music quiet";
    Clock::Advance(music->Clip()->Length());
    // Started without looping, the track is over once its full length has passed.
    EXPECT_EQ(Playing(), "");
}

TEST_F(Sound, TheOptionsSilenceTheirKindAndMusicComesBackToSuitTheMoment) {
    LoadList();
    EXPECT_EQ(UserConfig::Get(UserConfigKey::UI_OptionMusicOn), "true");
    sounds.PlayBGMSound(BGM_Lobby);
    sounds.SetBGMOption();
    sounds.SetEFXOption();
    sounds.PlayBGMSound(BGM_InGame);
    sounds.PlayEFXSound(UI_Common_Click);
    Wait(1.1);
    EXPECT_EQ(Playing(), "");
    // Only the track from before the switch is on record: what is requested while its kind is off
    // is not noted as played.
    EXPECT_THAT(sounds.TakePlayedSounds(), ElementsAre(BGM_Lobby));

    sounds.SetStageInPlaySource([] { return StageInPlay::Bonus; });
    sounds.SetBGMOption();
    // Music returns with the track for the stage in play, not with the last one requested.
    EXPECT_EQ(Playing(), "BGM_InGame_Bonus");
    UserConfig::Set(UserConfigKey::UI_OptionMusicOn, "no", false);
    EXPECT_FALSE(sounds.GetBGMOption());
}

TEST_F(Sound, TheRepeatGuardHoldsWhileTheEffectSoundsOrUntilAnyStop) {
    LoadList();
    const auto plays = [&] {
        sounds.PlayEFXSound(UI_LevelUp, true);
        // Taking the record empties it, so the answer concerns this call alone.
        return !sounds.TakePlayedSounds().empty();
    };
    EXPECT_TRUE(plays());
    EXPECT_FALSE(plays());
    Wait(3);
    EXPECT_TRUE(plays());
    sounds.StopEFXSound(UI_Common_Click);
    // Stopping a different effect lifts the guard too, so UI_LevelUp plays again although it is
    // still sounding.
    EXPECT_TRUE(plays());
}

TEST_F(Sound, AListWithAGapFailsButKeepsTheIdsBeforeIt) {
    AssetLibrary::Current().Add("SoundList.json", std::make_shared<TextAsset>(R"([
        {"Key": 1, "Name": " 1 ", "Type": "EFFECT", "FileName": " UI_LevelUp", "LoadScene": "Scene_Main"},
        {"Key": 2, "Name": "bgm_ingame", "Type": "BGM", "FileName": "BGM_InGame", "LoadScene": "Scene_Main"},
        {"Key": 3, "Name": "UI_Common_Click", "Type": "EFFECT", "FileName": "UI_LevelUp", "LoadScene": "Scene_Logo"}
    ])"));
    EXPECT_EQ(LoadList(), "DataLoad  error !!! Load Sound failed!!!");
    for (const SOUND_LIST id : {BGM_Lobby, BGM_InGame, UI_Common_Click}) {
        sounds.PlayBGMSound(id);
        sounds.PlayEFXSound(id);
    }
    // " 1 " is read as the id numbered 1, BGM_Lobby, while "bgm_ingame" in lower case matches no
    // id and leaves the gap. Each id is requested both ways, but the first row is of type EFFECT,
    // so it plays once and never as music.
    EXPECT_THAT(sounds.TakePlayedSounds(), ElementsAre(BGM_Lobby));
    EXPECT_EQ(Playing(), "");
}

}  // namespace
}  // namespace mivo
