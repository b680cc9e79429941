// Loads a scene, behind the cover if asked, and reports how far it has got.
#pragma once

#include "core/components/singleton_mono.h"
#include "core/root/game_scene_type.h"

namespace mivo {

class msSceneManager : public SingletonMono<msSceneManager> {
public:
    /// The progress that a scene object reaches with its preloads, and the seconds in which it goes on to 1.
    static constexpr float SHOW_PROGRESS = 0.75f;
    static constexpr float SHOW_TIME = 1;
    /// The load's own share of the progress.
    static constexpr float Change_Scene_Progress = 0.2f;

    void ChangeScene(E_GAME_SCENE_TYPE type, bool isShowLoading);
    /// The title never has to wait.
    bool IsDoneChangeScene() const;

    /// From 0 to 1; the scene objects carry it on after the load.
    float CurrentProgress = 0;
    float Battle_StageLoadProgress = 0;
    bool IsDoneLoadingStageScene = false;

private:
    Routine Load(E_GAME_SCENE_TYPE type, bool isShowLoading);

    bool isDoneChangeScene = false;
};

}  // namespace mivo
