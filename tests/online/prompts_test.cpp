/*
 * Shows message boxes on the real screens and counts their answers, one closed by its button and
 * one by the back key.
 */
#include "online/prompts.h"

#include "support/screens_test.h"
#include "ui/scenes/game_scene_manager.h"

namespace mivo {
namespace {

using RealPrompts = ScreensTest;

TEST_F(RealPrompts, ABoxAnswersOnceWhetherConfirmedOrClosedWithTheBackKey) {
    msGameSceneManager::Instance().CurGameScene = E_GAME_SCENE_TYPE::Scene_Main;
    int answers = 0;
    Prompts::Current().Tell("First", [&] { ++answers; });
    Wait(0.6);
    // Showing the box must not answer it.
    EXPECT_EQ(answers, 0);
    Tap(Ref(SceneObject::FindActive("Button_OK"))->GetTransform().WorldRect().Center());
    Wait(0.6);
    EXPECT_EQ(answers, 1);

    Prompts::Current().Tell("Second", [&] { ++answers; });
    Wait(0.6);
    Screens().SetInputKeyEscape();
    Wait(0.6);
    // Two also means that the first box did not answer again.
    EXPECT_EQ(answers, 2);
}

}  // namespace
}  // namespace mivo
