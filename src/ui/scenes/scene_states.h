// For each scene, which screens it preloads and opens.
#pragma once

#include "core/root/game_scene_type.h"
#include "core/util/simple_timer.h"

namespace mivo {

class UISceneState {
public:
    virtual ~UISceneState() = default;

    virtual E_GAME_SCENE_TYPE p_scene_type() const = 0;
    virtual void Preload() {}
    /// The scene's canvases stand by now.
    virtual void LoadSceneUI() = 0;
    virtual void Start() {}
    virtual void Update() {}
    virtual void End() {}
};

class UISceneTitleState : public UISceneState {
public:
    E_GAME_SCENE_TYPE p_scene_type() const override { return E_GAME_SCENE_TYPE::Scene_Title; }
    void LoadSceneUI() override;
};

class UISceneLoginState : public UISceneState {
public:
    E_GAME_SCENE_TYPE p_scene_type() const override { return E_GAME_SCENE_TYPE::Scene_Login; }
    void Preload() override;
    void LoadSceneUI() override;
};

class UISceneMainState : public UISceneState {
public:
    E_GAME_SCENE_TYPE p_scene_type() const override { return E_GAME_SCENE_TYPE::Scene_Main; }
    void Preload() override;
    void LoadSceneUI() override;
    /// On a small device, frees the closed popups when the heap has grown.
    void Update() override;

private:
    /// In megabytes.
    float _checkSkipMemory = 130;
    float _checktotalmemory = 0;
    msSimpleTimer _memoryChecktimer;
};

}  // namespace mivo
