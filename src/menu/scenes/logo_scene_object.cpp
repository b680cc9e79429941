// The first scene's driver: it readies the screens and the resources, and passes on to the title.
#include "core/resources/resource_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "ui/scenes/game_scene_manager.h"
#include "ui/screens/ui_manager.h"

namespace mivo {

class LogoSceneObject : public UIMonoBase {
public:
    void Describe(Fields& fields) override {
        fields.Link("animator", _animator);
        fields.Link("sound", _audioSource);
        fields.Value("nextSceneTime", _nextSceneTime);
    }

protected:
    void OnEnable() override {
        _nextScenePlayTime = 0;
        _isNextLoading = false;
    }

    void OnFirstFrame() override {
        UIManager::Instance().Init();
        ResourceManager::Instance().Init();
    }

private:
    void OnFrame() override {
        _nextScenePlayTime += Time::Delta();
        if (_nextScenePlayTime < _nextSceneTime || std::exchange(_isNextLoading, true)) return;
        msGameSceneManager::Instance().ChangeScene(E_GAME_SCENE_TYPE::Scene_Title, false);
    }

    // These two play by themselves.
    Ref<Animator> _animator;
    Ref<SoundSource> _audioSource;
    float _nextSceneTime = 0.01f;
    float _nextScenePlayTime = 0;
    bool _isNextLoading = false;
};

MIVO_COMPONENT(LogoSceneObject);

}  // namespace mivo
