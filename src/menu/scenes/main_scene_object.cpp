/*
 * Opens the main scene over several frames, one step per frame, and does nothing until the scene
 * manager is registered and reports the change of scene as done. The steps run strictly forward
 * from Start to End, and the middle three write the scene manager's own CurrentProgress through a
 * reference. Only at End does the frame go to the scene's UI.
 */
#include "menu/scenes/main_scene_object.h"

#include "core/resources/resource_manager.h"
#include "ui/scenes/loading_manager.h"
#include "ui/scenes/scene_manager.h"
#include "ui/screens/ui_manager.h"

namespace mivo {

MIVO_COMPONENT(MainSceneObject);

void MainSceneObject::_OnAwake() {
    Time::SetScale(1);
}

void MainSceneObject::OnFrame() {
    msSceneManager* scenes = msSceneManager::Registered();
    if (!scenes || !scenes->IsDoneChangeScene()) return;
    switch (_step) {
        case Step::Start: return Begin();
        case Step::Preload: return AwaitPreload(scenes->CurrentProgress);
        case Step::LoadingSceneUI: return AwaitScreens(scenes->CurrentProgress);
        case Step::LoadingEnd: return Finish(scenes->CurrentProgress);
        case Step::End: return UIManager::Instance().UpdateSceneUI();
    }
}

void MainSceneObject::Begin() {
    UIManager::Instance().ChangeUIScene(E_GAME_SCENE_TYPE::Scene_Main);
    UIManager::Instance().PreloadSceneUI();
    ResourceManager::Instance().StartPreLoad();
    _step = Step::Preload;
}

void MainSceneObject::AwaitPreload(float& progress) {
    const ResourceManager& resources = ResourceManager::Instance();
    progress = Lerp(msSceneManager::Change_Scene_Progress, msSceneManager::SHOW_PROGRESS, resources._progress);
    // The setup below runs once, in the frame that finds the preload complete, because the step
    // changes with it.
    if (!resources.IsPreloadComplete()) return;
    _mainSceneUILoadCount = 0;
    _loading_end_time = msSceneManager::SHOW_TIME;
    UIManager::Instance().PreloadSceneUI();
    UIManager::Instance().StartSceneUI();
    _step = Step::LoadingSceneUI;
}

void MainSceneObject::AwaitScreens(float& progress) {
    progress += 0.005f;
    // The count is raised before the test, so with a maximum of 5 the sixth frame moves on.
    if (++_mainSceneUILoadCount > UILOAD_FRAMECOUNT_MAX) _step = Step::LoadingEnd;
}

void MainSceneObject::Finish(float& progress) {
    _loading_end_time -= Time::Delta();
    // The gap to 1 shrinks by the time left: at 0.9 with 0.5 seconds left, progress becomes 0.95.
    // With a second or more left the factor is 1 and progress stands still; at zero or below it is
    // exactly 1, so the step must end.
    progress = 1 + (progress - 1) * Clamp01(_loading_end_time);
    if (progress < 1) return;
    _step = Step::End;
    LoadingManager::Instance().EndLoading();
    UIManager::Instance().LoadSceneUI();
}

}  // namespace mivo
