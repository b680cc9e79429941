/*
 * Checks drawn lines by single pixels and video playback by the brightness of its texture. The
 * video tests encode their own two-frame clip, so no asset is needed and each moment has a known
 * colour.
 */
#include "engine/animation/polyline.h"
#include "engine/animation/video_player.h"
#include "support/motion_test.h"

namespace mivo {
namespace {

using LineTest = MotionTest;

TEST_F(LineTest, FillsItsCornersAndCapsAndStopsAtTheDrawEnd) {
    constexpr Pixel Red{255, 0, 0, 255};
    AddSprite("red", Red);
    auto& line = MakeWith<Polyline>(
        R"(<Polyline sprite="red" points="0 0, 0 0, 100 0, 100 100, 0 100" width="20" capLength="6"/>)");
    // Counts points, with the repeated first one included, so the line ends at (100, 100) and the
    // last edge stays undrawn.
    line.drawEnd = 3;
    // The line reaches 10 to each side and its caps 6 beyond the ends. (107, -7) lies in the outer
    // corner, which neither edge covers by itself.
    for (const Vec2 point : {Vec2(-4, 0), Vec2(50, 8), Vec2(107, -7), Vec2(100, 104)}) EXPECT_EQ(PixelAt(point), Red);
    for (const Vec2 point : {Vec2(-9, 0), Vec2(50, 13), Vec2(50, 100)}) EXPECT_NE(PixelAt(point), Red);
}

class VideoTest : public MotionTest {
protected:
    /// Half a second of black, then half a second of white.
    static std::string Clip() {
        // Two frames a second, so each frame lasts half a second.
        VideoEncoder encoder({16, 16}, 2);
        std::vector<std::uint8_t> pixels(16 * 16 * 4, 255);
        const auto white = pixels;
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = i % 4 == 3 ? 255 : 0;
        encoder.Add(pixels);
        encoder.Add(white);
        return encoder.Finish();
    }

    // Compares with the middle, as encoding may shift the exact values.
    bool ShowsWhite() const { return _player.GetTexture()->LoadPremultiplied().At(8, 8).r > 128; }

    VideoPlayer& _player = MakeWith<VideoPlayer>("<VideoPlayer/>");
};

TEST_F(VideoTest, PlaysWhatTheEncoderWroteAndCanBeReplayedFromItsEnd) {
    int ends = 0;
    _player.clip = std::make_shared<VideoClip>(Clip());
    _player.reachedEnd.Add(nullptr, [&] {
        // Counts an end only if the player has already stopped when it calls. Play inside the
        // callback must then start the clip over, which shows as black at 1.2 seconds.
        ends += _player.IsPlaying() ? 0 : 1;
        _player.Play();
    });
    _player.Play();
    Wait(0.4);
    EXPECT_FALSE(ShowsWhite());
    Wait(0.5);
    EXPECT_TRUE(ShowsWhite());
    Wait(0.3);
    EXPECT_FALSE(ShowsWhite());
    EXPECT_EQ(ends, 1);
}

TEST_F(VideoTest, ADamagedClipFailsAndNeverPlays) {
    int failures = 0;
    _player.failed.Add(nullptr, [&] { ++failures; });
    // An empty clip, one of foreign bytes and one cut short. Each failure is reported during Play,
    // with no frame in between.
    for (const std::string& bytes : {std::string(), std::string("not a clip"), Clip().substr(0, 70)}) {
        _player.clip = std::make_shared<VideoClip>(bytes);
        _player.Play();
        EXPECT_FALSE(_player.IsPlaying());
    }
    EXPECT_EQ(failures, 3);
}

}  // namespace
}  // namespace mivo
