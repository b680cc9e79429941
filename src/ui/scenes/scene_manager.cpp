/*
 * Loads a scene in a routine that asks the loader until it accepts, follows the load frame by
 * frame, then releases unused assets and raises the done flag. ChangeScene lowers that flag before
 * the routine starts, so a result from the previous load is not taken for this one.
 */
#include "ui/scenes/scene_manager.h"

#include "core/resources/resource_manager.h"
#include "engine/assets/asset_library.h"
#include "engine/scene/scene_loader.h"
#include "ui/scenes/background_panel.h"
#include "ui/scenes/game_scene_manager.h"
#include "ui/scenes/loading_manager.h"
#include "ui/screens/ui_manager.h"

namespace mivo {

MIVO_COMPONENT(msSceneManager);

void msSceneManager::ChangeScene(E_GAME_SCENE_TYPE type, bool isShowLoading) {
    isDoneChangeScene = false;
    if (type == E_GAME_SCENE_TYPE::Scene_Title) {
        UIManager::SendUIMessage(E_UIType::UI_BackgroundPanel, UI_BackgroundPanel::E_Sub_Type::SetActiveTitleLoading,
                                 true);
    }
    StartRoutine(Load(type, isShowLoading));
}

bool msSceneManager::IsDoneChangeScene() const {
    return isDoneChangeScene || msGameSceneManager::Instance().CurGameScene == E_GAME_SCENE_TYPE::Scene_Title;
}

Routine msSceneManager::Load(E_GAME_SCENE_TYPE type, bool isShowLoading) {
    constexpr int MostAttempts = 5;
    // Started with no action and no automatic end: this class puts the cover up but does not take
    // it down.
    if (isShowLoading) LoadingManager::Instance().StartLoading({}, 1, 0, false);
    CurrentProgress = 0;

    std::shared_ptr<const SceneLoad> load;
    for (int attempt = 1; !(load = SceneLoader::Current().Load(static_cast<int>(type))); ++attempt) {
        // Up to five tries, a frame apart; after the fifth refusal the routine ends and nothing
        // below runs.
        if (attempt == MostAttempts) co_return;
        co_await NextFrame();
    }
    ResourceManager::Instance().ClearPoolList();

    while (!load->isDone) {
        // A half-finished load reports 0.5 * 0.2 = 0.1.
        CurrentProgress = load->progress * Change_Scene_Progress;
        co_await NextFrame();
    }
    CurrentProgress = Change_Scene_Progress;
    AssetLibrary::Current().ReleaseUnused();
    isDoneChangeScene = true;
}

}  // namespace mivo
