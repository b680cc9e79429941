// From a score, through the packer and the mixer, to what the sound device is given.
#include <gmock/gmock.h>

#include <thread>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_output.h"
#include "engine/audio/sound_source.h"
#include "pack/sound/mastering.h"
#include "pack/sound/score.h"
#include "support/engine_test.h"

namespace mivo::pack {
namespace {

using testing::HasSubstr;

constexpr char Header[] = "X:1\nM:4/4\nL:1/4\nQ:1/4=480\n";
// Four beats make a loop of 0.5 s.
constexpr char OrganLoop[] = "%mivo loop=4\nK:C\n%%MIDI program 19\n[CEG]4|]\n";
// The three beats of rest fill the bar but last 0.375 s, longer than the whole effect of 0.2 s.
// They have to be cut off for the note to be heard at all.
constexpr char Ping[] = "%mivo length=0.2\nK:C\n%%MIDI program 12\nz3 g|]\n";

AssetPtr<SoundClip> ClipOf(const std::string& score) {
    // The bytes are handed over together with the shared pointer that owns them.
    const auto mp3 = std::make_shared<Bytes>(RenderScore(Header + score));
    return SoundClip::Decode({"clip", *mp3, mp3});
}

Samples Draw(Mixer& mixer, double seconds) {
    Samples samples(std::lround(seconds * MixRate) * MixChannels);
    // Mixes in pieces of at most 1024 samples, as a device would ask for them, so sounds must
    // carry on from one call to the next.
    for (std::span rest(samples); !rest.empty(); rest = rest.subspan(std::min<std::size_t>(1024, rest.size()))) {
        mixer.Mix(rest.first(std::min<std::size_t>(1024, rest.size())));
    }
    return samples;
}

bool IsAudible(float sample) {
    return std::abs(sample) > 0.002f;
}

/// In seconds, between the first audible sample and the last.
double LongestSilence(const Samples& samples) {
    std::ptrdiff_t longest = 0;
    for (auto at = std::ranges::find_if(samples, IsAudible); at != samples.end();) {
        // Counts from one audible sample to the next, so silence before the first and after the
        // last is left out.
        const auto next = std::find_if(at + 1, samples.end(), IsAudible);
        if (next != samples.end()) longest = std::max(longest, next - at);
        at = next;
    }
    return static_cast<double>(longest) / MixChannels / MixRate;
}

TEST(Scores, ALoopHasItsExactLengthAndRepeatsWithoutAGap) {
    const AssetPtr<SoundClip> loop = ClipOf(OrganLoop);
    EXPECT_EQ(loop->Length(), 0.5);

    Mixer mixer;
    mixer.Play(1, loop, 1, true);
    const Samples heard = Draw(mixer, 1.5);
    EXPECT_LT(LongestSilence(heard), 0.001);
    const std::span all(heard);
    // With two channels, MixRate samples are half a second, one round of the loop. The third round
    // must equal the first.
    EXPECT_THAT(all.last(MixRate),
                testing::Pointwise(testing::FloatNear(1e-4), Samples(all.begin(), all.begin() + MixRate)));
}

TEST(Scores, EffectsStartAtOnceOverlapAndNeverOverloadTheMix) {
    const AssetPtr<SoundClip> ping = ClipOf(Ping);
    EXPECT_EQ(ping->Length(), 0.2);

    Mixer mixer;
    mixer.PlayOneShot(1, ping, 0.5f);
    const Samples alone = Draw(mixer, 0.3);
    EXPECT_LT(std::ranges::find_if(alone, IsAudible) - alone.begin(), MixRate / 100);

    mixer.PlayOneShot(1, ping, 0.5f);
    // The second ping starts this many samples after the first. Each later sample is therefore the
    // new ping at i plus the old one at i + lead.
    const std::size_t lead = Draw(mixer, 0.05).size();
    mixer.PlayOneShot(1, ping, 0.5f);
    const Samples both = Draw(mixer, 0.2);
    for (std::size_t i = 0; i < both.size(); ++i) ASSERT_NEAR(both[i], alone[i] + alone[i + lead], 1e-5);

    // A hundred pings at full volume must still stay between -1 and 1.
    for (int i = 0; i < 100; ++i) mixer.PlayOneShot(1, ping, 1);
    EXPECT_THAT(Draw(mixer, 0.05), testing::Each(testing::FloatNear(0, 1)));
    mixer.Stop(1);
    // Drawn and thrown away: a stopped sound gets this moment to die down, and after it the mix
    // must be exactly zero.
    Draw(mixer, 0.01);
    EXPECT_THAT(Draw(mixer, 0.05), testing::Each(0));
}

TEST(Scores, AMistakeIsRefusedWithItsLine) {
    // Gives a mistake with its line as "line: message", another failure as the message alone, and
    // an accepted score as an empty text.
    const auto complaint = [](const std::string& score) -> std::string {
        try {
            RenderScore(Header + score);
            return "";
        } catch (const ScoreError& error) {
            return fmt::format("{}: {}", error.line, error.what());
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    };
    EXPECT_THAT(complaint("%mivo loud=3\nK:C\nC4|]\n"), HasSubstr("5: \"loud=3\""));
    EXPECT_THAT(complaint("K:C\nC4|\nC3|C4|]\n"), HasSubstr("7: "));
    EXPECT_THAT(complaint("K:C\nz4|]\n"), HasSubstr("no sound"));
    // 64 beats of 0.125 s make 8.0 s.
    EXPECT_THAT(complaint("%mivo loop=64\nK:C\nC4|]\n"), HasSubstr("the loop is 8.0 s"));
    EXPECT_THROW(SoundClip::Decode({"clip", "no music in here", nullptr}), std::runtime_error);
}

using SoundDevice = EngineTest;

TEST_F(SoundDevice, IsGivenTheLoopRoundAfterRound) {
    const Path recording = Home() / "mix.raw";
    // SDL's disk driver writes the sound to a file instead of playing it. These variables must be
    // set before SoundOutput opens the device.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    auto& source = SceneObject::Create("Music").AddComponent<SoundSource>();
    source.SetClip(ClipOf(OrganLoop));
    source.SetLoop(true);
    {
        // The block ends the output before the recording is read, so nothing more is written to it
        // by then.
        const SoundOutput output;
        ASSERT_EQ(output.Problem(), "");
        source.Play();
        // Two seconds of sound beyond what the file holds now, or four rounds of the loop.
        const auto enough = std::filesystem::file_size(recording) + 2 * MixRate * MixChannels * sizeof(float);
        while (std::filesystem::file_size(recording) < enough)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const Bytes raw = ReadFile(recording).value();
    Samples heard(raw.size() / sizeof(float));
    std::memcpy(heard.data(), raw.data(), heard.size() * sizeof(float));
    // A silent recording would have no gap between audible samples either, so the amount of sound
    // is checked first.
    EXPECT_GT(std::ranges::count_if(heard, IsAudible), 3 * MixRate);
    EXPECT_LT(LongestSilence(heard), 0.001);
}

TEST_F(SoundDevice, WhenThereIsNoneSourcesWorkOnInSilence) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    const SoundOutput output;
    EXPECT_THAT(output.Problem(), HasSubstr("without sound"));

    auto& source = SceneObject::Create("Music").AddComponent<SoundSource>();
    source.SetClip(ClipOf(Ping));
    source.Play();
    Wait(0.1);
    // Without a device the position still follows the game's time. After 0.25 s in all, the 0.2 s
    // clip is over.
    EXPECT_NEAR(source.Position(), 0.1, 1e-6);
    Wait(0.15);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace mivo::pack
