/*
 * Shows the clear streak as a gauge, a gift box and the bonus of the step. Place is the way in: it
 * finds or makes the widget, and Init decides whether it is visible and sets its first look. On a
 * result that look is the previous step, and ShowRurivUtep later plays the move to the current one
 * or jumps to its end. The steps stored by Init link the two calls, so Init has to come first.
 */
#include "stage_ui/streak/streak_widget.h"

#include "core/resources/resource_manager.h"
#include "data/data_manager.h"
#include "data/player/player_info.h"
#include "engine/animation/animator.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "stage_ui/draw_order.h"
#include "stage_ui/streak/streak_steps.h"
#include "ui/sound/sound_manager.h"
#include "ui/util/ui_motion.h"

namespace mivo {
namespace {

float GaugeAt(int step) {
    // The cast avoids integer division, which would give 0 for steps 1 and 2. Step 2 fills about
    // 0.67 of the gauge.
    return static_cast<float>(step) / StreakSteps;
}

void ShowEffect(Animator* effect, E_Animation_Type state) {
    UIUtil::SetActive(effect, true);
    UIUtil::PlayAnimation(effect, state);
}

void Punch(AnyObject target) {
    UIUtil::PunchScale(target, 0.3f, 0.5f, 1, 1);
}

}  // namespace

MIVO_COMPONENT(UI_CommonRurivuHelpComponent);

UI_CommonRurivuHelpComponent* UI_CommonRurivuHelpComponent::Place(AnyObject holder, E_UIType popup, int prevStep,
                                                                  int curStep, bool isClear) {
    // This is the looser of two tests. If the streak opens at stage 10 and stage 9 was the last
    // cleared, it passes here, but Init still hides the widget.
    holder->SetActive(IsStreakOpen());
    if (!IsStreakOpen()) return nullptr;
    auto* widget = holder->GetComponentInChildren<UI_CommonRurivuHelpComponent>(true);
    if (!widget) {
        SceneObject* made =
            ResourceManager::Instance().LoadPrefabWithInstantiate("UI_CommonRurivuHelpComponent", holder);
        widget = made->GetComponent<UI_CommonRurivuHelpComponent>();
    }
    widget->Init(popup, prevStep, curStep, isClear);
    // The holder follows what Init decided, and callers get null for a hidden widget, so they need
    // not ask about its state.
    holder->SetActive(widget->IsActiveSelf());
    return widget->IsActiveSelf() ? widget : nullptr;
}

void UI_CommonRurivuHelpComponent::Describe(Fields& fields) {
    fields.Child(_txtDesc, "Text_Desc");
    fields.Child(_txtStep, "Text_Step");
    fields.Child(_imgBoxIcon, "BoxIcon");
    fields.Child(_imgItemIcon, "ItemIcon");
    fields.Child(_aniRurivuHelpSucceedEffect, "SucceedEffect");
    fields.Child(_aniRurivuHelpFailEffect, "FailEffect");
    fields.Child(_aniRurivu, "Rurivu");
    fields.Child(_sldRurivUtepSlider, "RurivUtepSlider");
    fields.Child(_goBottom, "Bottom");
    fields.Child(_goRemoveInfomation, "RemoveInfomation");
    fields.Child(_imgRemoveItem, "RemoveItem");
}

void UI_CommonRurivuHelpComponent::Init(E_UIType popup, int prevStep, int curStep, bool /*isClear*/) {
    const bool isResult = popup == E_UIType::UI_InGamePopup_Result;
    const bool isCounting = msPlayerInfo::Instance().Last_ClearStageKey >= Tuning().VirorHelpOpenStageKey;
    UIUtil::SetActive(_aniRurivuHelpSucceedEffect, false);
    UIUtil::SetActive(_aniRurivuHelpFailEffect, false);
    // A result shows the card even at step 0, since a streak may just have been lost. Elsewhere it
    // appears only if there is a step to lose.
    Object().SetActive(isCounting && (isResult || curStep > 0));
    if (!IsActiveSelf()) return;

    _prevStep = prevStep;
    _curStep = curStep;
    // A result starts from the old step because the move is still to be played; other popups show
    // the present one.
    const int shownStep = isResult ? prevStep : curStep;
    ShowStep(shownStep);
    // Step 0 hides the box, which only a result uses.
    ShowBox(isResult ? prevStep : 0, 1);
    _sldRurivUtepSlider->value(GaugeAt(shownStep));
    UIUtil::SetSprite(_imgRemoveItem, StreakIcon(curStep));
    _goBottom->SetActive(isResult);
    _goRemoveInfomation->SetActive(!isResult);
    UIUtil::PlayAnimation(_aniRurivu, isResult && curStep > 0 ? E_Animation_Type::Idle : E_Animation_Type::Play1);

    // The effects get the highest number, 7, over the box at 6 and the rest at 4.
    DrawAbove(_txtStep, 4);
    DrawAbove(_aniRurivu, 4);
    DrawAbove(_imgBoxIcon, 6);
    DrawAbove(_aniRurivuHelpSucceedEffect, 7);
    DrawAbove(_aniRurivuHelpFailEffect, 7);
}

void UI_CommonRurivuHelpComponent::ShowRurivUtep(bool isSkip, Callback onComplete) {
    // Without a move, as from 3 to 3, or on an inactive widget, the end state is shown directly.
    // The callback runs then too; the result popup relies on it to take its cover away.
    if (!isSkip && _curStep != _prevStep && IsActive()) {
        // An earlier run is stopped first, or two routines would move the same gauge and box.
        _coPlayStepAnimation.Stop();
        _coPlayStepAnimation = StartRoutine(_PlayStepAnimation(_prevStep, _curStep, std::move(onComplete)));
        return;
    }
    ShowEndState();
    if (onComplete) onComplete();
}

void UI_CommonRurivuHelpComponent::ShowStep(int step) {
    _txtStep->SetText(fmt::format("{}/{}", step, Tuning().VirorHelpMax));
    _txtDesc->SetText(StreakTitle(step));
    _txtDesc->color = StreakColor(step);
    UIUtil::SetSprite(_imgItemIcon, StreakIcon(step));
    // Step 0 has no bonus and thus no icon to show.
    UIUtil::SetActive(_imgItemIcon, step > 0);
}

void UI_CommonRurivuHelpComponent::ShowBox(int step, float scale) {
    UIUtil::SetSprite(_imgBoxIcon, step > 0 ? fmt::format("viror_giftbox_0{}", step) : "");
    UIUtil::SetActive(_imgBoxIcon, step > 0);
    _imgBoxIcon->GetTransform().SetScale(scale);
}

void UI_CommonRurivuHelpComponent::ShowEndState() {
    _sldRurivUtepSlider->value(GaugeAt(_curStep));
    // A skip can arrive while the gauge is still moving and its sound is playing.
    SoundManager::Instance().StopEFXSound(SOUND_LIST::UI_RemainTime_GaugeUp);
    ShowBox(_curStep, _curStep > 0 ? 1 : 0);
    if (_curStep > 0) ShowEffect(_aniRurivuHelpSucceedEffect, E_Animation_Type::Play1);
    ShowStep(_curStep);
}

// Plays the parts in order: the gauge runs first, the texts change once it has arrived, and then
// the box is exchanged or lost. The callback comes last, so whoever waits sees the whole move
// finished.
Routine UI_CommonRurivuHelpComponent::_PlayStepAnimation(int prevStep, int curStep, Callback onComplete) {
    co_await MoveGauge(prevStep, curStep);
    ShowStep(curStep);
    Punch(_txtStep);
    Punch(_txtDesc);
    Punch(_imgItemIcon);
    if (curStep >= prevStep) {
        co_await PlayGain(prevStep, curStep);
    } else {
        // Only the old step is needed, as a loss ends with no box.
        co_await PlayLoss(prevStep);
    }
    if (onComplete) onComplete();
}

// Moves the gauge in 50 equal ticks of 0.01 seconds, about half a second in all. From step 1 to 2
// each tick adds (2/3 - 1/3) / 50 = 1/150.
Routine UI_CommonRurivuHelpComponent::MoveGauge(int prevStep, int curStep) {
    constexpr int Ticks = 50;
    const float from = GaugeAt(prevStep);
    const float to = GaugeAt(curStep);
    SoundManager::Instance().PlayEFXSound(SOUND_LIST::UI_RemainTime_GaugeUp);
    for (int tick = 0; tick < Ticks; ++tick) {
        // A skip puts the gauge at its goal meanwhile, and it must not run on from there.
        const float next = _sldRurivUtepSlider->value() + (to - from) / Ticks;
        // The bounds are sorted because a lost streak makes `to` the smaller one, and clamp needs
        // the lower bound first.
        _sldRurivUtepSlider->value(std::clamp(next, std::min(from, to), std::max(from, to)));
        co_await Seconds(0.01);
    }
    SoundManager::Instance().StopEFXSound(SOUND_LIST::UI_RemainTime_GaugeUp);
    // Removes the rounding left by adding up the ticks.
    _sldRurivUtepSlider->value(to);
}

Routine UI_CommonRurivuHelpComponent::PlayGain(int prevStep, int curStep) {
    SoundManager::Instance().PlayEFXSound(SOUND_LIST::UI_Rurivu_Help_Succeed);
    ShowEffect(_aniRurivuHelpSucceedEffect, E_Animation_Type::Idle);
    // From step 0 there is no old box to shrink. Otherwise it shrinks for 0.4 seconds before the
    // new one grows for as long.
    if (prevStep > 0) {
        ShowBox(prevStep, 1);
        co_await ScaleBox(1, 0, 0.4f);
    }
    // The new sprite is set at scale 0, so it does not flash up at full size before it grows.
    ShowBox(curStep, 0);
    co_await ScaleBox(0, 1, 0.4f);
    ShowEffect(_aniRurivuHelpSucceedEffect, E_Animation_Type::Play1);
}

Routine UI_CommonRurivuHelpComponent::PlayLoss(int prevStep) {
    SoundManager::Instance().PlayEFXSound(SOUND_LIST::UI_Rurivu_Help_Failed);
    ShowBox(prevStep, 1);
    ShowEffect(_aniRurivuHelpFailEffect, E_Animation_Type::Idle);
    co_await ScaleBox(1, 0, 0.8f);
    UIUtil::SetActive(_imgBoxIcon, false);
}

// Scales the box by the time passed, so the duration hardly depends on the frame rate. A duration
// of 0 skips the loop and with it the division.
Routine UI_CommonRurivuHelpComponent::ScaleBox(float from, float to, float seconds) {
    for (float passed = 0; passed < seconds; passed += Time::Delta()) {
        _imgBoxIcon->GetTransform().SetScale(Lerp(from, to, passed / seconds));
        co_await NextFrame();
    }
    // The last frame of the loop is still short of the goal, since `passed` is below `seconds`
    // there.
    _imgBoxIcon->GetTransform().SetScale(to);
}

}  // namespace mivo
