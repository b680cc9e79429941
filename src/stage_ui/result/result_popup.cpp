/*
 * Plays the end of a stage and then offers the ways on. Opening stores the answer, picks the clear
 * or fail layout, places the streak card and leaves the rest to _Init. A clear runs from title to
 * stars to the coin lines, a failure shows the broken heart, and both end in the streak's move and
 * EndAnimation. While _isAnimationing is set, closing and retrying are refused, and a tap on the
 * cover button jumps to the final state.
 */
#include "stage_ui/result/result_popup.h"

#include "core/resources/resource_manager.h"
#include "data/data_manager.h"
#include "data/player/player_info.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"
#include "puzzle/manager/ingame_manager.h"
#include "stage_ui/draw_order.h"
#include "stage_ui/streak/streak_widget.h"
#include "ui/sound/sound_manager.h"
#include "ui/util/ui_motion.h"
#include "ui/widgets/ui_button.h"

namespace mivo {

MIVO_COMPONENT(UI_InGamePopup_Result);

void UI_InGamePopup_Result::Describe(Fields& fields) {
    StagePopup::Describe(fields);
    fields.Child(_canvasCover, "Cover");
    fields.Child(_aniClearTitle, "ClearTitle");
    fields.Child(_animFail, "FailRibbon");
    fields.Child(_animFailStamina, "FailStamina");
    fields.Child(_txtFailInfo, "Text", "FailInfo");
    fields.Child(_goRurivuHelp, "RurivuHelp");
    fields.Child(_btnClose, "Button_Close");
    fields.Child(_btnFailRetry, "Button_FailRetry");
    fields.Child(_btnNext, "Button_Next");
    fields.Child(_btnCoverBtn, "CoverBtn");
    fields.Child(_lines[0].caption, "Text_ClearScore");
    fields.Child(_lines[0].value, "Text_ClearScoreValue");
    fields.Child(_lines[1].caption, "Text_ComboScore");
    fields.Child(_lines[1].value, "Text_ComboScoreValue");
    fields.Child(_lines[2].caption, "TotalScore");
    fields.Child(_lines[2].value, "Text_TotalScoreValue");
    fields.Link("clearParts", _goClear);
    fields.Link("failParts", _goFail);
    fields.Link("ribbons", _resultRibbons);
    fields.Link("stars", _resultParticlePosition);
}

void UI_InGamePopup_Result::OnAwake() {
    // The handler calls the virtual _CloseWindow, so this button and Button_Next both reach the
    // override below, which also goes to the lobby.
    CloseOnClick(*_btnClose);
    _btnNext->onClick.Add(this, [this] { _OnHandle_Next(); });
    _btnFailRetry->onClick.Add(this, [this] { _OnHandle_Retry(); });
    _btnCoverBtn->onClick.Add(this, [this] { _TabToSkip(); });
}

void UI_InGamePopup_Result::SetSortingOrder() {
    DrawAsCover(_canvasCover);
}

void UI_InGamePopup_Result::SetBackground(int mode) {
    StagePopup::SetBackground(mode);
    // Ribbons are indexed by the mode's number: mode 1 shows the second and hides the others. A
    // number past the list hides them all.
    for (int i = 0; i < std::ssize(_resultRibbons); ++i) UIUtil::SetActive(_resultRibbons[i], i == mode);
}

void UI_InGamePopup_Result::_OpenUI(const std::any& param) {
    StagePopup::_OpenUI(param);
    // The pointer form of any_cast gives null instead of throwing when the popup was opened with
    // nothing or with another type.
    const auto* answer = std::any_cast<PacketPtr>(&param);
    _packet = answer ? PacketAs<GameInfoPacket>(*answer) : nullptr;
    // Without an answer this is false, so the fail layout also serves the game that was not saved.
    _isClear = _packet && _packet->stage_clear;
    for (SceneObject* part : _goClear) part->SetActive(_isClear);
    for (SceneObject* part : _goFail) part->SetActive(!_isClear);
    UIUtil::SetActive(_animFail, false);
    UIUtil::SetActive(_animFailStamina, false);
    _txtFailInfo->SetKey(_packet ? "Text_UI_Result_FailInfo" : "Text_UI_Result_NotSaved");
    _goRurivuHelp->SetActive(false);
    // Null when the streak has nothing to show; ShowStreak and _TabToSkip both test for that.
    _rurivuHelp = _packet ? UI_CommonRurivuHelpComponent::Place(_goRurivuHelp, p_ui_type(), _packet->prevRurivUtep,
                                                                _packet->curRurivUtep, _isClear)
                          : nullptr;
    // Comes last because the routines started there read _packet, _isClear and _rurivuHelp.
    _Init();
}

void UI_InGamePopup_Result::_Init() {
    StopAllRoutines();
    // Clears the flag and hides the cover before the early returns below, so that the buttons work
    // when no animation starts.
    EndAnimation();
    const InGameManager& stage = InGameManager::Instance();
    _lines[0].coins = stage.acquiredLevelClearCoin + stage.acquiredCoinBlockCoin;
    _lines[1].coins = stage.acquiredComboBonusCoin;
    _lines[2].coins = stage.GetTotalAcquiredCoin();

    // With no answer the heart appears at once, without a routine, and the popup can be closed
    // straight away.
    if (!_packet) return ShowBrokenHeart();
    std::string stageText;
    if (!DataManager::Instance().ConvertMapKeyToStageStepText(_packet->cur_stage_key, stageText)) return;
    // Set before the routine starts, since the cover appears only 0.3 seconds into a clear or 0.2
    // into a failure. Until then a tap can neither skip nor close.
    _isAnimationing = true;
    StartRoutine(_isClear ? _Co_PlayClearAnimation() : _Co_PlayFailAnimation());
}

Routine UI_InGamePopup_Result::_Co_PlayClearAnimation() {
    // All lines start hidden, and _ShowResultCoinText brings the captions back one at a time.
    for (const CoinLine& line : _lines) {
        line.caption->SetActive(false);
        UIUtil::SetActive(line.value, false);
    }
    UIUtil::PlayAnimation(_aniClearTitle, E_Animation_Type::Play1);
    SoundManager::Instance().PlayEFXSound(SOUND_LIST::InGame_Clear_success);
    co_await Seconds(0.3);
    _btnCoverBtn->SetActive(true);
    ShowStars();
    co_await Seconds(0.7);
    // Starts the first line one second in (0.3 + 0.7). This routine then ends, and the rest is
    // driven by the callbacks of the counting.
    _ShowResultCoinText(0);
}

void UI_InGamePopup_Result::ShowStars() {
    for (SceneObject* anchor : _resultParticlePosition) {
        SceneObject* stars =
            ResourceManager::Instance().LoadPrefabWithInstantiatePool("Particle_Star4", anchor, 1, 1, 5);
        // A prefab that could not be made costs only the stars at this anchor.
        if (!stars) continue;
        stars->GetTransform().SetLocalPosition(Vec2(0));
        stars->GetTransform().SetScale(1);
        DrawAbove(stars, 10);
    }
}

// Shows one line and passes itself on as the callback of its counting, so the calls run 0, 1, 2
// and then 3, which equals the size and moves on to the streak.
void UI_InGamePopup_Result::_ShowResultCoinText(size_t index) {
    if (index == _lines.size()) return ShowStreak();
    const CoinLine& line = _lines[index];
    // A line of 0 coins makes no sound but still takes its turn, or the chain would stop there.
    if (line.coins > 0) SoundManager::Instance().PlayEFXSound(SOUND_LIST::InGame_Clear_success_score);
    line.caption->SetActive(true);
    // The caption may be a group without a Text of its own; it then appears without the fade.
    if (Text* caption = line.caption->GetComponent<Text>()) {
        caption->color.a = 0;
        Tweens::Fade(*caption, 1, 0.3f);
    }
    UIUtil::ClimbUpInt(this, line.value, "+", 30, 0.5f, 0, line.coins, [=, this] { _ShowResultCoinText(index + 1); });
}

Routine UI_InGamePopup_Result::_Co_PlayFailAnimation() {
    co_await Seconds(0.2);
    _btnCoverBtn->SetActive(true);
    SoundManager::Instance().PlayEFXSound(SOUND_LIST::InGame_Result_Fail);
    ShowBrokenHeart();
    SoundManager::Instance().PlayEFXSound(SOUND_LIST::InGame_Fail_heart_break);
    co_await Seconds(0.5);
    // Reached 0.7 seconds after the start (0.2 + 0.5).
    ShowStreak();
}

void UI_InGamePopup_Result::ShowBrokenHeart() {
    UIUtil::SetActive(_animFail, true);
    UIUtil::SetActive(_animFailStamina, true);
}

void UI_InGamePopup_Result::ShowStreak() {
    // Without a card there is nothing to wait for. Otherwise the cover stays up until the card
    // reports that its move is over.
    if (!_rurivuHelp) return EndAnimation();
    _rurivuHelp->ShowRurivUtep(false, Guarded(this, [this] { EndAnimation(); }));
}

// Running this twice does no harm, as it only sets the flag and the cover to their resting state.
void UI_InGamePopup_Result::EndAnimation() {
    _isAnimationing = false;
    _btnCoverBtn->SetActive(false);
}

// Writes the state that the animation would have reached: every line visible with its full sum,
// and the streak at its current step.
void UI_InGamePopup_Result::_TabToSkip() {
    StopAllRoutines();
    for (const CoinLine& line : _lines) {
        line.caption->SetActive(true);
        UIUtil::SetActive(line.value, true);
        line.value->SetText(fmt::format("+{}", line.coins));
    }
    // No callback is passed, because EndAnimation follows directly.
    if (_rurivuHelp) _rurivuHelp->ShowRurivUtep(true);
    EndAnimation();
}

void UI_InGamePopup_Result::_CloseWindow() {
    if (_isAnimationing || !IsActive()) return;
    // First, so that the popups which the home page opens on arrival stack up from the bottom.
    StagePopup::_CloseWindow();
    TellPanel(E_Panel_Sub_Type::HidePanelAction);
    // The answer goes along to the lobby, and is null if the game was not saved.
    InGameManager::Instance().ChangeLobby(false, PacketPtr(_packet));
}

void UI_InGamePopup_Result::_OnHandle_Retry() {
    if (_isAnimationing) return;
    // Stamina is asked for only after a failure. If it is short, the refill popup opens and gets
    // Replay as its callback.
    if (_isClear || msPlayerInfo::Instance().IsEnougthStamina()) return Replay();
    UIManager::Instance().OpenUI(E_UIType::UI_CommonPopup_RefillStamina, Callback(Guarded(this, [this] { Replay(); })));
}

void UI_InGamePopup_Result::Replay() {
    InGameManager::Instance().ReplayGame(Guarded(this, [this](bool isAccepted) {
        // The base version is called on purpose: this class's own _CloseWindow would also lead to
        // the lobby. A refused replay leaves the popup open.
        if (isAccepted) StagePopup::_CloseWindow();
    }));
}

}  // namespace mivo
