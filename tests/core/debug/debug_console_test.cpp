/*
 * Plays the debug console from the game's content with simulated fingers and reads back its panel,
 * tabs and texts. The panel's height tells its state: 100 is hidden, 0 shows the tabs, and -260
 * has a layer open. Log lines are sent while it is hidden, to see that they are gathered all the
 * same.
 */
#include <gmock/gmock.h>

#include "base/utf8.h"
#include "core/root/global_object.h"
#include "engine/scene/object_template.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "support/engine_test.h"

namespace mivo {
namespace {

class Console : public ContentTest {
protected:
    // The console member is instantiated before this body runs, because members are initialized
    // first.
    Console() { GlobalObject::p_Instance(); }

    void Hold(int fingers, double seconds) {
        for (int i = 0; i < fingers; ++i) Finger(TouchPhase::Began, {i * 50, -500}, i);
        Wait(seconds);
        for (int i = 0; i < fingers; ++i) Finger(TouchPhase::Ended, {i * 50, -500}, i);
        Wait(2);
    }
    void Press(std::string_view name) {
        // The place is asked for at each press, since the buttons move with the panel. The wait
        // afterwards lets it settle.
        Tap(console.Find(name)->GetTransform().Position());
        Wait(1.5);
    }
    float PanelY() const { return console.Find("root")->GetTransform().AnchoredPosition().y; }
    std::string TextOf(std::string_view name) const { return console.Find(name)->GetComponent<Text>()->GetText(); }
    Color LogTabColor() const { return console.Find("tabs/DebugLog")->GetComponent<Image>()->color; }

    SceneObject& console = Instantiate(*FindAsset<ObjectTemplate>("DebugConsole"));
};

TEST_F(Console, ComesOutOnlyForThreeFingersHeldTenSecondsAndItsTabsOpenAndClose) {
    // Two holds of 9 seconds don't add up to one of 10, and a fourth finger spoils even a hold of
    // 11.
    Hold(3, 9);
    Hold(3, 9);
    Hold(4, 11);
    EXPECT_EQ(PanelY(), 100);
    Hold(3, 10.1);
    EXPECT_EQ(PanelY(), 0);

    Press("tabs/DebugBoard");
    EXPECT_EQ(PanelY(), -260);
    for (const char* button : {"Wider", "Shorter", "Shorter", "Shorter"}) Press(button);
    EXPECT_EQ(TextOf("x") + TextOf("y"), "63");

    Press("tabs/DebugLog");
    EXPECT_FALSE(console.Find("layers/DebugBoard")->IsActive());
    EXPECT_TRUE(console.Find("layers/DebugLog")->IsActive());
    Press("tabs/DebugLog");
    EXPECT_EQ(PanelY(), 0);
    EXPECT_FALSE(console.Find("layers/DebugLog")->IsActive());
}

TEST_F(Console, CollectsTheLogFromAnyThreadWhileHiddenAndKeepsOnlyItsEnd) {
    std::thread(Log, LogLevel::Info, "braces {0} {{ stay").join();
    Wait(1.1);
    EXPECT_EQ(TextOf("log"), "[<b>-</b>] braces {0} {{ stay\n\n\n");
    EXPECT_NE(LogTabColor().g, 0);

    // Each of these letters takes two bytes. The limit of 5000 counts letters, and a cut in the
    // middle of one would leave invalid text.
    Log(LogLevel::Warning, EncodeUtf8(std::u32string(10'000, U'é')));
    Wait(1.1);
    EXPECT_EQ(Utf8Length(TextOf("log")), 5000u);
    EXPECT_TRUE(IsValidUtf8(TextOf("log")));
    // The extra parentheses keep the macro from taking the commas in the braces as its own.
    EXPECT_EQ(LogTabColor(), (Color{1, 0, 0, 0.5}));
}

}  // namespace
}  // namespace mivo
