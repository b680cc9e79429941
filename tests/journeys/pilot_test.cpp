// The pilot itself, on small scenes.
#include "engine/scene/template_compiler.h"
#include "engine/widgets/button.h"
#include "pilot/way_home.h"
#include "support/journey_test.h"

namespace mivo {
namespace {

class ThePilot : public JourneyTest {
protected:
    ThePilot() { options.shownTemplate = "Twinkle"; }
};

TEST_F(ThePilot, FindsTheTopmostShownObjectAndTouchesWhateverCoversIt) {
    options.size = {1080, 2400};
    Start();
    // Both buttons named Ok lie at the same spot, so a touch there shows which is on top. Aside
    // starts just beyond the right edge and Faded is transparent, so neither counts as shown.
    SceneObject& scene = Instantiate(*CompileTemplate(R"(
        <Object><Canvas/><Raycaster/>
          <Object name="Popup"><Canvas order="5"/>
            <Object name="Frame"><Object name="Ok" pos="100 200" size="80 80"><Button/><Text text="1"/></Object></Object>
          </Object>
          <Object name="Page"><Object name="Ok" pos="100 200" size="80 80"><Button/><Text text="2"/></Object></Object>
          <Object name="Aside" pos="720 0" size="720 1280"/>
          <Object name="Faded"><CanvasGroup alpha="0"/></Object>
        </Object>)"));
    std::string clicks;
    for (const char* name : {"Popup", "Page"}) {
        scene.Find(name)->GetComponentInChildren<Button>()->onClick.Add(nullptr, [&, name] { clicks += name; });
    }
    EXPECT_EQ(Do("text Ok")["text"], "1");
    EXPECT_EQ(Do("text Page/Ok")["text"], "2");
    // The window is 1080 wide for a layout of 720, a scale of 1.5, and positions count from the
    // centre with y upwards. So 100,200 lands at 540 + 150 = 690 and 1200 - 300 = 900, and a size
    // of 80 becomes 120.
    EXPECT_EQ(Do("tree Popup/Ok")["tree"][0], "Ok at 690,900 size 120x120 '1'");
    // `Page/Ok` is found, but the touch goes to the popup that covers it, hence "Popup" first in
    // the clicks.
    Do("gone Aside 0 \n gone Faded 0 \n gone Page/Frame 0 \n tap Page/Ok");
    scene.Find("Popup")->SetActive(false);
    Do("tap 690 900");
    EXPECT_EQ(clicks, "PopupPage");
}

TEST_F(ThePilot, RunsSixtyFramesASecondAndSkipsWithoutAny) {
    Start();
    const UtcTime start = Clock::UtcNow();
    const auto firstFrame = Time::FrameCount();
    Do("wait 2 \n tap 5 5 \n skip 3600");
    // Two seconds make 120 frames and the tap 6 more; the skip adds none. On the clock 126 frames
    // are 2.1 seconds, which with the 3600 skipped gives 3,602,100 ms.
    EXPECT_EQ(Time::FrameCount() - firstFrame, 126);
    EXPECT_NEAR((Clock::UtcNow() - start).count(), 3'602'100, 1);
}

TEST_F(ThePilot, TwoRunsWithOneSeedGiveTheSamePicture) {
    const auto picture = [this](std::uint64_t seed) {
        // A new folder for each run keeps anything saved by the last one out of the picture, so
        // the seed is all that differs.
        const TempFolder device;
        pilot::Pilot pilot({.home = device.Root(), .seed = seed, .now = options.now});
        GoHome(pilot);
        pilot.Wait(2.5);
        return pilot.Screenshot();
    };
    const Bitmap first = picture(1);
    EXPECT_TRUE(picture(1) == first);
    EXPECT_FALSE(picture(2) == first) << "Nothing in the picture is left to chance, so this proves little";
}

}  // namespace
}  // namespace mivo
