// What the panel celebrates: combos, extra time, the streak's gift and the end of the stage.
#include <fmt/format.h>

#include "core/resources/resource_manager.h"
#include "data/player/player_info.h"
#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/tweens.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "puzzle/blocks/block_item.h"
#include "stage_ui/draw_order.h"
#include "stage_ui/panel/combo_badge.h"
#include "stage_ui/panel/ingame_panel.h"
#include "stage_ui/streak/streak_steps.h"
#include "ui/sound/sound_manager.h"
#include "ui/widgets/ui_button.h"

namespace mivo {

// An unchanged count returns early, so the number pulses only when it really changes.
void UI_InGamePanel::ShowGoal(int count) {
    const std::string text = std::to_string(count);
    if (text == _txtGoal->GetText()) return;
    _txtGoal->SetText(text);
    Transform& number = _txtGoal->GetTransform();
    // A tween still running from the last change would go on setting the scale against the new
    // pulse.
    KillTweensOf(number);
    number.SetScale(1.25f);
    Tweens::Scale(number, Vec2(1), 0.25f);
}

// The message's object has to hold a Ref to the block item. With another type or an empty Ref, no
// badge is shown.
void UI_InGamePanel::ShowCombo(int count, const std::any& block) {
    const auto* item = std::any_cast<Ref<InGameBlockItem>>(&block);
    if (!item || !*item) return;
    SceneObject* badge =
        ResourceManager::Instance().LoadPrefabWithInstantiatePool("UI_InGameCombo", _goMiddle, 1, 1, 10);
    if (!badge) return;
    badge->SetActive(true);
    badge->GetComponent<UI_InGameCombo>()->SetData(count, **item);
}

// Only a count of exactly 10 or 20 has a picture, "combo_bonus_10" or "combo_bonus_20". Any other
// count hides the image, so 11 takes it away again and callers pass 0 to clear it.
void UI_InGamePanel::ShowComboBonus(int count) {
    const bool isBonus = count == 10 || count == 20;
    if (isBonus) UIUtil::SetSprite(_imgComboBonus, fmt::format("combo_bonus_{}", count));
    UIUtil::SetActive(_imgComboBonus, isBonus);
}

void UI_InGamePanel::ShowTimePlus() {
    SceneObject* effect =
        ResourceManager::Instance().LoadPrefabWithInstantiatePool("UI_InGameTimePlus", _goTimebarAnchor, 1, 1, 3);
    if (!effect) return;
    // Position and scale are set on each use, so nothing that an earlier use left on the object
    // carries over.
    effect->GetTransform().SetLocalPosition(Vec2(0));
    effect->GetTransform().SetScale(1);
    DrawAbove(effect, 5);
}

void UI_InGamePanel::ShowStreakStart(bool isShown) {
    SoundManager::Instance().PlayEFXSound(SOUND_LIST::InGame_Rurivu_Help);
    UIUtil::SetActive(_aniRurivuHelpAnimation, isShown);
    const int step = msPlayerInfo::Instance().VirorHelp_Step;
    // Steps count from 1 and animations from 0, so step 1 plays the animation with value 0. A step
    // out of range keeps the animation and text as they were.
    if (step >= 1 && step <= StreakSteps) {
        UIUtil::PlayAnimation(_aniRurivuHelpAnimation, static_cast<E_Animation_Type>(step - 1));
        UIUtil::SetGameText(_aniRurivuHelpAnimation, "Text_Gift", StreakTitle(step));
    }
    StartRoutine(EndStreakStart());
}

// Plays the reward's sound after 1 second and hides the gift at 1.8 seconds.
Routine UI_InGamePanel::EndStreakStart() {
    co_await Seconds(1);
    SoundManager::Instance().PlayEFXSound(SOUND_LIST::InGame_Rurivu_Help_reward_get);
    co_await Seconds(0.8);
    UIUtil::SetActive(_aniRurivuHelpAnimation, false);
}

// Raises the top bar for the result; the result banner asks for it as it opens. The pause button
// stays hidden until DropTopBar. The clock icon and stage tag are ordered again after the bar, as
// they are there.
void UI_InGamePanel::LiftTopBar(bool isClear) {
    DrawAbove(_goTop, 400);
    OrderTopBarParts();
    DrawAbove(_goFireworks, 10);
    DrawAbove(_goFanfare, 401);
    // StopFanfareParticle may have turned the loop off after an earlier win.
    if (isClear) _fanfareParticle->settings.loop = true;
    _goFireworks->SetActive(isClear);
    _goFanfare->SetActive(isClear);
    _btnPause->SetActive(false);
    ShowComboBonus(0);
    UIUtil::SetSprite(_imgCheck, isClear ? "ingame_goal_check_1" : "ingame_goal_check_2");
    // A bonus stage keeps its number, while other stages show one of the two marks in its place.
    UIUtil::SetActive(_imgCheck, !IsBonusStage());
    UIUtil::SetActive(_txtGoal, IsBonusStage());
}

// Undoes the order, effects and hidden button of LiftTopBar. It also runs on each opening, when
// the bar may never have been lifted and may have no canvas to switch off.
void UI_InGamePanel::DropTopBar() {
    // Not destroyed, which would take until the end of the frame: a replay may open the panel before that.
    if (Canvas* canvas = _goTop->GetComponent<Canvas>()) canvas->SetOverridesOrder(false);
    OrderTopBarParts();
    _goFireworks->SetActive(false);
    _goFanfare->SetActive(false);
    _btnPause->SetActive(true);
}

void UI_InGamePanel::OrderTopBarParts() {
    DrawAbove(_animTimeIcon, 1);
    DrawAbove(_imgStageTag, 2);
}

}  // namespace mivo
