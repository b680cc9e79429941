// A real window on a virtual X server, worked by a real pointer and keyboard.
#include <gtest/gtest.h>
#include <signal.h>

#include <future>

#include "base/clock.h"
#include "engine/device/device.h"
#include "engine/engine.h"
#include "engine/scene/template_compiler.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "support/no_errors.h"
#include "support/shell.h"

namespace mivo {
namespace {

/// Is the process's display for as long as it lives. Its screen is exactly the window's size.
class VirtualDisplay {
public:
    VirtualDisplay() : _pipe(popen("echo $$; exec Xvfb -displayfd 1 -noreset -screen 0 800x640x24 2>/dev/null", "r")) {
        int number = 0;
        if (!_pipe || std::fscanf(_pipe, "%d %d", &_process, &number) != 2) throw std::runtime_error("No Xvfb");
        setenv("DISPLAY", fmt::format(":{}", number).c_str(), true);
        setenv("SDL_AUDIODRIVER", "dummy", true);
        unsetenv("SDL_VIDEODRIVER");
    }
    ~VirtualDisplay() {
        kill(_process, SIGTERM);
        pclose(_pipe);
    }

private:
    FILE* _pipe;
    int _process = 0;
};

constexpr std::string_view Scene = R"(
    <Object><Canvas/><Raycaster/>
      <Object name="Ok" pos="-200 500" size="200 100"><Image/><Button/></Object>
      <Object pos="0 -200" size="600 600"><RectMask/><ScrollView inertia="false"/>
        <Object name="Content" anchor="top" pivot="top" size="600 3000"><Image color="#f80"/></Object>
      </Object>
    </Object>)";

TEST(TheDesktop, AClickReachesAButtonADragScrollsAListAndEscapeGoesBack) {
    const FailOnLoggedError errors;
    const VirtualDisplay display;
    Engine engine({.screenSize = Vec2(800, 640), .windowTitle = "Test", .mountsContent = false});
    SceneObject& scene = Instantiate(*CompileTemplate(Scene));
    int clicks = 0;
    scene.Find("Ok")->GetComponent<Button>()->onClick.Add(nullptr, [&] { ++clicks; });

    // The window is at half scale, and wide enough for margins. The back key comes last, and so tells that all else has
    // arrived.
    const char* hand =
        "xdotool search --name Test windowfocus --sync %1 mousemove 300 70 click 1 mousemove 520 70 click 1 "
        "mousemove 400 500 mousedown 1 mousemove 400 480 sleep 0.2 mousemove 400 380 sleep 0.2 mouseup 1 key Escape";
    std::future<ShellResult> acted;
    const double deadline = Clock::Monotonic() + 60;
    bool wentBack = false;
    World::Current().On(FramePhase::Layout).Add(nullptr, [&] {
        if (!acted.valid()) acted = std::async(std::launch::async, RunShell, hand);
        wentBack |= Device::Current().input.WasPressed(Key::Back);
        if (wentBack || Clock::Monotonic() > deadline) Device::Current().Quit();
    });
    engine.Run();

    EXPECT_EQ(acted.get().output, "");
    EXPECT_TRUE(wentBack);
    EXPECT_EQ(clicks, 1);
    // A list starts to follow once the finger has passed the drag threshold.
    EXPECT_NEAR(scene.Find("Content")->GetTransform().AnchoredPosition().y, 220, 21);
}

}  // namespace
}  // namespace mivo
