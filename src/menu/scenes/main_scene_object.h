// The main scene's driver: it preloads the screens, opens the menu, and then gives each frame to the scene's UI.
#pragma once

#include "ui/screens/ui_mono_base.h"

namespace mivo {

class MainSceneObject : public UIMonoBase {
public:
    enum class Step { Start, Preload, LoadingSceneUI, LoadingEnd, End };

protected:
    void _OnAwake() override;

private:
    static constexpr int UILOAD_FRAMECOUNT_MAX = 5;

    void OnFrame() override;
    void Begin();
    void AwaitPreload(float& progress);
    void AwaitScreens(float& progress);
    void Finish(float& progress);

    Step _step = Step::Start;
    /// What is left of the seconds in which the progress runs up to 1.
    float _loading_end_time = 1;
    int _mainSceneUILoadCount = 0;
};

}  // namespace mivo
