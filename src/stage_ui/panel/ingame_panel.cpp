// The panel's opening, its messages and its clock.
#include "stage_ui/panel/ingame_panel.h"

#include <array>
#include <cmath>

#include "core/root/global_object.h"
#include "data/data_manager.h"
#include "data/player/player_info.h"
#include "data/text/game_text.h"
#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "puzzle/manager/ingame_manager.h"
#include "stage_ui/draw_order.h"
#include "ui/scenes/background_panel.h"
#include "ui/sound/sound_manager.h"
#include "ui/tweens/transform_tweens.h"
#include "ui/util/ui_motion.h"
#include "ui/widgets/ui_button.h"

namespace mivo {
namespace {

/// By E_Clear_Type.
constexpr std::array GoalIcons{"goal_basic_block", "goal_totem", "goal_viror", "goal_balloon", "goal_coin"};
/// By E_Mode_Type.
constexpr std::array StageTags{"pill_blue", "pill_red", "pill_gold"};

}  // namespace

MIVO_COMPONENT(UI_InGamePanel);

// A name that occurs twice, such as "Text", is told apart by the third argument, the object it
// lies under: "RemainTime" for the clock and "Goal" for the goal's number.
void UI_InGamePanel::Describe(Fields& fields) {
    fields.Child(_goTop, "Top");
    fields.Child(_txtStage, "Stage_Text");
    fields.Child(_animTimeIcon, "TimeIcon", "RemainTime");
    fields.Child(_txtRemainTime, "Text", "RemainTime");
    fields.Child(_txtGoalTitle, "GoalTitle", "GameGoal");
    fields.Child(_goalIcon, "GoalIcon", "Goal");
    fields.Child(_txtGoal, "Text", "Goal");
    fields.Child(_imgCheck, "Check", "Goal");
    fields.Child(_goPortraitAnchor, "Character", "Profile");
    fields.Child(CharacterAnim_Hand_Anchor, "CharHand");
    fields.Child(_goTimebarAnchor, "TimeBarAnchor");

    _hammer.Describe(fields, "Button_Hammer");
    _hint.Describe(fields, "Button_Hint");
    _missile.Describe(fields, "Button_Missile");
    fields.Child(_btnPause, "Button_Pause");
    fields.Child(_goStartPointToMissile, "StartPointToMissile");
    // _SetSelectedItem compares a highlight's index with the item's enum value, so the linked list
    // has to keep the order of E_InGameItem_Type.
    fields.Link("highlights", _listItemAnimator);

    fields.Child(_imgTopIngameBackground, "TopIngameBackground");
    fields.Child(_imgCharIngameBackground, "CharIngameBackground");
    fields.Child(_imgBottomIngameBackground, "BottomIngameBackground");
    fields.Child(_imgBottomSkinIngameBackground, "Background_Bottom");
    fields.Child(_imgStageTag, "StageTag");
    fields.Child(_goBonusAnimations, "BonusAnimations");

    fields.Child(_tweenReadyAnimation, "ReadyAnimation");
    fields.Child(_aniRurivuHelpAnimation, "RurivuHelpAnimation");
    fields.Child(_bgWarningTime, "Background_WarningTime");
    fields.Child(_goMiddle, "Middle");
    fields.Child(_imgComboBonus, "ComboBonus_Animation");
    fields.Child(_goFireworks, "Particle_Fireworks");
    fields.Child(_goFanfare, "Particle_Fanfare");
    fields.Child(_fanfareParticle, "particle", "Particle_Fanfare");
}

// Keeps the item counts current while the panel is bound. _Inner_MessageUnBind names the same
// message and method, so a binding added here needs its counterpart there.
void UI_InGamePanel::_Inner_MessageBind() {
    UIBase::_Inner_MessageBind();
    MessageBind(E_SyncMessage::UI_UpdateGoods, &UI_InGamePanel::OnGoodsChanged);
}

void UI_InGamePanel::_Inner_MessageUnBind() {
    UIBase::_Inner_MessageUnBind();
    MessageUnBind(E_SyncMessage::UI_UpdateGoods, &UI_InGamePanel::OnGoodsChanged);
}

void UI_InGamePanel::_OnAwake() {
    _hammer.Control().onClick.Add(this, [this] { _OnHandle_Hammer(); });
    _hint.Control().onClick.Add(this, [this] { _OnHandle_Hint(); });
    _missile.Control().onClick.Add(this, [this] { _OnHandle_Missle(); });
    _btnPause->onClick.Add(this, [this] { OnHandle_Pause(); });
    // The end of the ready animation is also a step of the stage: the board is told to set its
    // bushes before the animation is hidden.
    _tweenReadyAnimation->endEvent.Add(this, [this] {
        TellBoard(E_Board_Sub_Type::SetBush);
        UIUtil::SetActive(_tweenReadyAnimation, false);
    });
}

// Resets whatever the last stage left on the panel, since it may be opened again for a replay.
// _StartGame comes first because it sets _mapInfo, from which _UpdateItems and ShowStageLook take
// the mode. A param that holds no int counts as stage key 0.
void UI_InGamePanel::_OpenUI(const std::any& param) {
    UIBase::_OpenUI(param);
    const int* stageKey = std::any_cast<int>(&param);
    _StartGame(stageKey ? *stageKey : 0);
    // Has to be set before _UpdateItems, which decides from it which buttons are locked.
    _curlastClearStageKey = msPlayerInfo::Instance().Last_ClearStageKey;
    // Count stands for no armed item, so this also hides the highlights.
    _SetSelectedItem(E_InGameItem_Type::Count);
    _UpdateItems();
    ShowStageLook();
    DropTopBar();
    UIUtil::SetActive(_tweenReadyAnimation, false);
    UIUtil::SetActive(_aniRurivuHelpAnimation, false);
    // LiftTopBar may have put the check mark in the place of the goal's number. DropTopBar does
    // not undo that, so it is done here.
    UIUtil::SetActive(_imgCheck, false);
    UIUtil::SetActive(_txtGoal, true);
    UIUtil::SetBackgroundResolution_Sub(this, _imgBottomSkinIngameBackground);
}

void UI_InGamePanel::SetSortingOrder() {
    OrderTopBarParts();
    for (const Ref<Animator>& highlight : _listItemAnimator) DrawAbove(highlight, 1);
    DrawAbove(_tweenReadyAnimation, 10);
    DrawAbove(_aniRurivuHelpAnimation, 15);
}

// Sets _mapInfo before anything that asks IsBonusStage. When the key has no stage text, the method
// ends there and the labels, clock and combo image are not touched.
void UI_InGamePanel::_StartGame(int stageKey) {
    const DataManager& data = DataManager::Instance();
    _mapInfo = data.GetDataInfo<msDataInfoMapInfo>(stageKey);
    std::string stageText;
    if (!data.ConvertMapKeyToStageStepText(stageKey, stageText)) return;

    _txtStage->SetText(GameText("Text_Common_Stage_0", stageText));
    _txtGoalTitle->SetKey(IsBonusStage() ? "Text_UI_Ingame_Reward" : "Text_UI_Ingame_Goal");
    _goBonusAnimations->SetActive(IsBonusStage());
    // Sent for ordinary stages too, with false, so that the cover of a bonus stage does not stay
    // for the next one.
    UIManager::SendUIMessage(E_UIType::UI_BackgroundPanel, UI_BackgroundPanel::E_Sub_Type::SetBonusCoverActive,
                             IsBonusStage());
    // isInit gets past the check for an unchanged state, so the sound, the character and the icon
    // are reset even if _isBusyTime is already false.
    _SetTimeAnimation(false, true);
    // A delta of 0 writes the time but can't start the warning.
    _UpdateRemainTime(0);
    msPlayerInfo::Instance().List_IngameUseItemPacket.clear();
    ShowComboBonus(0);
}

// The mode's number picks the pictures: mode 1 gives "ingame_bg_top_1" and the tag "pill_red". The
// at() calls throw on a value past the end of their table, so a new mode or clear type needs an
// entry there.
void UI_InGamePanel::ShowStageLook() {
    if (!_mapInfo) return;
    const auto mode = static_cast<size_t>(Mode());
    UIUtil::SetSprite(_imgTopIngameBackground, fmt::format("ingame_bg_top_{}", mode));
    UIUtil::SetSprite(_imgCharIngameBackground, fmt::format("ingame_bg_char_{}", mode));
    UIUtil::SetSprite(_imgBottomIngameBackground, fmt::format("ingame_bg_bottom_{}", mode));
    UIUtil::SetSprite(_imgStageTag, StageTags.at(mode));
    UIUtil::SetSprite(_goalIcon, GoalIcons.at(static_cast<size_t>(_mapInfo->Clear_Type)));
}

// Falls back to Normal while there is no map row, so that the item buttons can still be refreshed.
E_Mode_Type UI_InGamePanel::Mode() const {
    return _mapInfo ? _mapInfo->Mode_Type : E_Mode_Type::Normal;
}

bool UI_InGamePanel::IsBonusStage() const {
    return _mapInfo && _mapInfo->Clear_Type == E_Clear_Type::Bonus;
}

// _data_int1 means something else for each sub type: an item type, a combo count, an item key, an
// ability key or the goal's count. A sub type without a case is ignored.
void UI_InGamePanel::BindFunction(const MessageSendUIInfo_Basic& message) {
    const int number = message._data_int1;
    switch (static_cast<E_Sub_Type>(message._sub_type)) {
        case E_Sub_Type::CancelUseItem: return _SetSelectedItem(E_InGameItem_Type::Count);
        case E_Sub_Type::SetUseItem: return _SetSelectedItem(static_cast<E_InGameItem_Type>(number));
        case E_Sub_Type::UpdateContinueGame: return;
        case E_Sub_Type::ActiveComboEffect: return ShowCombo(number, message._data_object);
        case E_Sub_Type::SetActiveComboBonus: return ShowComboBonus(number);
        case E_Sub_Type::SetActiveStartAnimation: return UIUtil::SetActive(_tweenReadyAnimation, message._data_bool1);
        case E_Sub_Type::ShowTimePlusEffect: return ShowTimePlus();
        case E_Sub_Type::UseTutorialItem: return UseTutorialItem(number);
        case E_Sub_Type::SetActiveStartRurivuHelp: return ShowStreakStart(message._data_bool1);
        case E_Sub_Type::UseRurivuHelpItem: return UseStreakBonus(number);
        case E_Sub_Type::UpdateGoal: return ShowGoal(number);
        case E_Sub_Type::ChangeTopSortingLayer: return LiftTopBar(message._data_bool1);
        case E_Sub_Type::HidePanelAction: return DropTopBar();
        case E_Sub_Type::CoinParticle: return UIUtil::StartBoomParticle(_goalIcon, 10);
        // Only the loop flag is cleared here. The fanfare's object stays active, and LiftTopBar
        // sets the flag again for the next win.
        case E_Sub_Type::StopFanfareParticle: _fanfareParticle->settings.loop = false; return;
    }
}

// Called by the button and by PanelStatus::Pause. It only opens the popup, which holds the stage
// itself when it opens.
void UI_InGamePanel::OnHandle_Pause() {
    InGameManager& stage = InGameManager::Instance();
    if (_curUsingItemType == E_InGameItem_Type::Missile || _curUsingItemType == E_InGameItem_Type::SlingShot) return;
    if (stage.CurState() != E_Stage_State::Playing) return;
    UIManager::Instance().OpenUI(E_UIType::UI_InGamePopup_Pause);
    stage._UpdatePopupBackgroundMode();
}

// Outside play the delta is 0, which ends the warning, for instance under the pause popup. If time
// is still short when play goes on, the warning starts afresh with its full run of sounds.
void UI_InGamePanel::OnFrame() {
    const bool isPlaying = InGameManager::Instance().CurState() == E_Stage_State::Playing;
    _UpdateRemainTime(isPlaying ? GlobalObject::p_Instance().p_delta_time() : 0);
}

// The time comes from InGameManager; deltaTime only tells whether the clock is running. Rounding
// up shows 12.1 seconds as 13 and 0.2 as 1, so 0 appears only once the time is used up.
void UI_InGamePanel::_UpdateRemainTime(float deltaTime) {
    const float remaining = InGameManager::Instance().RemainGameTime;
    _txtRemainTime->SetText(std::to_string(static_cast<int>(std::ceil(remaining))));
    _SetTimeAnimation(deltaTime != 0 && remaining <= Tuning().InGameHurryUpStartTime, false);
}

// Called on each frame, but acts only when the state flips, or else the sound and animations would
// restart every frame.
void UI_InGamePanel::_SetTimeAnimation(bool isBusy, bool isInit) {
    if (!isInit && isBusy == _isBusyTime) return;
    _isBusyTime = isBusy;
    // Stopped before a new routine takes the handle, so that two runs of the sound never overlap.
    _co_PlayWarningTimeSound.Stop();
    if (isBusy) _co_PlayWarningTimeSound = StartRoutine(_Co_PlayWarningTimeSound());
    InGameManager& stage = InGameManager::Instance();
    stage.SetHurryUpCharacterAnimation(isBusy);
    stage.PlayCharacterIdleAnimation(true);
    _bgWarningTime->SetActive(isBusy);
    UIUtil::PlayAnimation(_animTimeIcon, isBusy ? E_Animation_Type::Play1 : E_Animation_Type::Idle);
}

// Plays at 0, 1.5, 3 seconds and so on up to 9, then falls silent even if the warning is still on,
// as it is started once per flip.
Routine UI_InGamePanel::_Co_PlayWarningTimeSound() {
    constexpr int Warnings = 7;
    for (int i = 0; i < Warnings; ++i) {
        SoundManager::Instance().PlayEFXSound(SOUND_LIST::InGame_TimeAttack);
        co_await Seconds(1.5);
    }
}

}  // namespace mivo
