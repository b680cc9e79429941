// The clear streak's card. On a result it shows how the streak moved; elsewhere, what giving up would lose.
#pragma once

#include "core/components/mono_base.h"
#include "core/messages/ui_type.h"
#include "core/util/callback.h"
#include "ui/util/ui_util.h"

namespace mivo {

class Slider;
class Text;

class UI_CommonRurivuHelpComponent : public MonoBase {
public:
    /// Initialises the widget under `holder`, which is made at the first call. The holder is hidden, so that it takes
    /// no room, and the result is null, when there is nothing to show.
    static UI_CommonRurivuHelpComponent* Place(AnyObject holder, E_UIType popup, int prevStep, int curStep,
                                               bool isClear);

    void Describe(Fields& fields) override;

    void Init(E_UIType popup, int prevStep, int curStep, bool isClear);
    /// Plays the move from the previous step to the current one. `onComplete` also runs when there is none to play.
    void ShowRurivUtep(bool isSkip, Callback onComplete = {});

private:
    void ShowStep(int step);
    void ShowBox(int step, float scale);
    void ShowEndState();
    Routine _PlayStepAnimation(int prevStep, int curStep, Callback onComplete);
    Routine MoveGauge(int prevStep, int curStep);
    Routine PlayGain(int prevStep, int curStep);
    Routine PlayLoss(int prevStep);
    Routine ScaleBox(float from, float to, float seconds);

    Ref<Text> _txtDesc;
    Ref<Text> _txtStep;
    Ref<Image> _imgBoxIcon;
    Ref<Image> _imgItemIcon;
    Ref<Animator> _aniRurivuHelpSucceedEffect;
    Ref<Animator> _aniRurivuHelpFailEffect;
    Ref<Animator> _aniRurivu;
    Ref<Slider> _sldRurivUtepSlider;
    Ref<SceneObject> _goBottom;
    Ref<SceneObject> _goRemoveInfomation;
    Ref<Image> _imgRemoveItem;
    int _prevStep = 0;
    int _curStep = 0;
    RoutineHandle _coPlayStepAnimation;
};

}  // namespace mivo
