// The game's way from one scene to the next: it ends the old scene's UI, empties its caches and starts the load.
#pragma once

#include "core/components/singleton.h"
#include "core/root/game_scene_type.h"

namespace mivo {

MIVO_ENUM(E_LoginStep, Wait, ChangeScene, Done);

class msGameSceneManager : public Singleton<msGameSceneManager> {
public:
    void ChangeScene(E_GAME_SCENE_TYPE changeSceneType, bool isShowLoading);

    E_LoginStep LoginStep() const { return _loginStep; }
    void SetLoginStep(E_LoginStep step);
    /// Moves the login step on by one fixed step.
    void Update();

    /// The last switch made through this class. A return to the title that goes straight to msSceneManager is not one.
    E_GAME_SCENE_TYPE PrevGameScene = E_GAME_SCENE_TYPE::Scene_Title;
    E_GAME_SCENE_TYPE CurGameScene = E_GAME_SCENE_TYPE::Scene_Title;
    E_GAME_SCENE_TYPE CurAddScene = E_GAME_SCENE_TYPE::Count;

private:
    E_LoginStep _loginStep = E_LoginStep::Wait;
    float _loginDelay = 0;
};

}  // namespace mivo
