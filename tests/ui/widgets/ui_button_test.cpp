/*
 * Presses a button through touches and checks its clicks, releases, size and colours. ShowButton
 * puts one button with a picture, a wave action and a red label on the screen, and a test adds
 * further attributes to it as text. The counts come back from Count as references and so keep up
 * with later touches. The last test runs the same checks on the buttons loaded from the packed
 * content.
 */
#include "ui/widgets/ui_button.h"

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "support/packed_content.h"
#include "support/widget_test.h"

namespace mivo {
namespace {

class GameButton : public WidgetTest {
protected:
    // The fields go word for word into the UIButton tag, so they have to be written as attributes,
    // such as delay="0.3".
    UIButton& ShowButton(std::string_view fields = {}) {
        Show(fmt::format(R"(<Object name="Ok" size="400"><Image/><UIButton label="Text" disableTarget="." {}/>
                              <ClickAction_Wave isEnableClickScale="true"/>
                              <Object name="Text"><Text color="#f00"/></Object>
                            </Object>)",
                         fields));
        return Get<UIButton>("Ok");
    }
};

TEST_F(GameButton, IsDeafForAMomentAfterAClickButNotAfterADrag) {
    UIButton& button = ShowButton();
    const int& clicks = Count(button.onClick);
    const int& releases = Count(button.onPressUp());
    // A finger that slides away gives a release but no click, and the tap that follows at once
    // must still be heard.
    Drag({0, 0}, {100, 0});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(releases, 1);

    Tap({0, 0});
    Wait(0.3);
    Finger(TouchPhase::Began, {0, 0});
    // At 0.3 s after the click the button is still deaf, so the touch does not even squash it.
    EXPECT_EQ(Place("Ok").Scale(), Vec2(1));
    Finger(TouchPhase::Ended, {0, 0});
    EXPECT_EQ(clicks, 1);

    // The deaf time must not depend on the wall clock. If it did, setting that back an hour would
    // keep the button deaf for as long, but here it answers 0.5 s after the click.
    Clock::SetUtc(Clock::UtcNow() - std::chrono::hours(1));
    Wait(0.2);
    Finger(TouchPhase::Began, {0, 0});
    EXPECT_EQ(Place("Ok").Scale(), Vec2(0.95f));
    Finger(TouchPhase::Ended, {0, 0});
    EXPECT_EQ(clicks, 2);
}

TEST_F(GameButton, ATouchThatBeganWhileDeafDoesNotCountWhenItEndsLater) {
    UIButton& button = ShowButton();
    const int& clicks = Count(button.onClick);
    const int& releases = Count(button.onPressUp());
    Tap({0, 0});
    Wait(0.3);
    Finger(TouchPhase::Began, {0, 0});
    // The deaf time is over when the finger lifts, yet the touch began within it, so it adds
    // neither a click nor a release.
    Wait(0.4);
    Finger(TouchPhase::Ended, {0, 0});
    EXPECT_EQ(std::pair(clicks, releases), std::pair(1, 1));
    Tap({0, 0});
    EXPECT_EQ(std::pair(clicks, releases), std::pair(2, 2));
}

TEST_F(GameButton, ADelayedClickIsLostWhenTheButtonIsHidden) {
    const int& clicks = Count(ShowButton(R"(delay="0.3")").onClick);
    Tap({0, 0});
    EXPECT_EQ(clicks, 0);
    Wait(0.6);
    EXPECT_EQ(clicks, 1);
    Tap({0, 0});
    // The second click is still waiting out its delay. Hiding drops it, and showing the button
    // again must not bring it back.
    Named("Ok").SetActive(false);
    Named("Ok").SetActive(true);
    Wait(0.6);
    EXPECT_EQ(clicks, 1);
}

TEST_F(GameButton, ALongPressRepeatsUntilTheRelease) {
    const int& repeats = Count(ShowButton(R"(holdDelay="0.5" holdRepeats="true" holdPeriod="0.1")").onPressDownDelay());
    Finger(TouchPhase::Began, {0, 0});
    Wait(0.45);
    EXPECT_EQ(repeats, 0);
    Wait(0.6);
    Finger(TouchPhase::Ended, {0, 0});
    // A copy is kept, because the reference would follow later repeats and the last check would
    // compare it with itself.
    const int atRelease = repeats;
    // The finger is down for 1.05 s, of which 0.55 s lie after the hold delay. At one repeat each
    // 0.1 s that makes 5 or 6, depending on the frames.
    EXPECT_NEAR(atRelease, 5.5, 0.5);
    Wait(1);
    EXPECT_EQ(repeats, atRelease);
}

TEST_F(GameButton, LooksDisabledAndComesBackWhole) {
    UIButton& button = ShowButton(R"(interactable="false")");
    const int& clicks = Count(button.onClick);
    Tap({0, 0});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(Get<Image>("Ok").IsGray());
    EXPECT_EQ(button.txt()->color, button.disabledColor);

    button.interactable(true);
    EXPECT_FALSE(Get<Image>("Ok").IsGray());
    // The label gets back the red it had in the markup, not a default colour.
    EXPECT_EQ(button.txt()->color, (Color{1, 0, 0, 1}));

    Finger(TouchPhase::Began, {0, 0});
    // The button is switched off under the finger. It must still let go of the press, or it would
    // stay squashed.
    button.interactable(false);
    Finger(TouchPhase::Ended, {0, 0});
    EXPECT_FALSE(button._isPressed());
    EXPECT_EQ(Place("Ok").Scale(), Vec2(1));
}

TEST_F(GameButton, EveryButtonOfTheKitSquashesClicksAndTurnsGray) {
    // The buttons are loaded by name from this content, so it has to be there before the loop.
    LoadPackedContent();
    for (const char* name : {"Button", "IconButton", "PriceButton", "CloseButton"}) {
        SCOPED_TRACE(name);
        Show(R"(<Object name="Slot"/>)");
        SceneObject& object = *ResourceManager::Instance().LoadPrefabWithInstantiate(name, &Named("Slot"));
        UIButton& button = *object.GetComponentRef<UIButton>();
        const int& clicks = Count(button.onClick);
        // The touch goes to wherever the loaded button stands, since the place differs with its
        // own layout.
        Finger(TouchPhase::Began, object.GetTransform().Position());
        EXPECT_EQ(object.GetTransform().Scale(), Vec2(0.95f));
        Finger(TouchPhase::Ended, object.GetTransform().Position());
        EXPECT_EQ(clicks, 1);
        button.interactable(false);
        EXPECT_TRUE(object.GetComponent<Image>()->IsGray());
    }
}

}  // namespace
}  // namespace mivo
