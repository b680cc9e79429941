/*
 * Switches scenes in a fixed order: the switch is recorded, the old scene's UI ends, preloads and
 * the async list are emptied, and only then does msSceneManager start loading. The login step runs
 * apart from this, on a short delay that Update counts down.
 */
#include "ui/scenes/game_scene_manager.h"

#include "core/resources/resource_manager.h"
#include "ui/scenes/scene_manager.h"
#include "ui/screens/ui_manager.h"

namespace mivo {

void msGameSceneManager::ChangeScene(E_GAME_SCENE_TYPE changeSceneType, bool isShowLoading) {
    PrevGameScene = std::exchange(CurGameScene, changeSceneType);
    UIManager::Instance().EndSceneUI();
    ResourceManager& resources = ResourceManager::Instance();
    resources.ClearPreload(Preload_Type::None);
    resources.ClearPreload(Preload_Type::Battle);
    resources.ClearAsyncList();
    msSceneManager::Instance().ChangeScene(changeSceneType, isShowLoading);
}

void msGameSceneManager::SetLoginStep(E_LoginStep step) {
    _loginStep = step;
    _loginDelay = 0.1f;
}

void msGameSceneManager::Update() {
    _loginDelay -= Time::FixedDelta;
    if (_loginStep == E_LoginStep::ChangeScene) {
        if (_loginDelay > 0) return;
        // Only the record changes here: no load starts, and PrevGameScene keeps its value.
        CurGameScene = E_GAME_SCENE_TYPE::Scene_Main;
    }
    // Reached by every step except a ChangeScene whose delay still runs, so Wait also becomes
    // Done.
    _loginStep = E_LoginStep::Done;
}

}  // namespace mivo
