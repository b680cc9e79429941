/*
 * Plays the victory or fail animation and lets the player tap on once the next step is known. That
 * step arrives in a SetGameResultData message as a callback, and a routine started on opening
 * waits for it before it shows the cover button. A tap then runs the callback.
 */
#include "stage_ui/result/result_banner.h"

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"
#include "stage_ui/draw_order.h"
#include "ui/sound/sound_manager.h"
#include "ui/widgets/ui_button.h"

namespace mivo {

MIVO_COMPONENT(UI_InGamePopup_ResultAnimation);

void UI_InGamePopup_ResultAnimation::Describe(Fields& fields) {
    fields.Child(_canvasCover, "Cover");
    fields.Child(_aniVictory, "Ani_Victory");
    fields.Child(_aniFail, "Ani_Fail");
    fields.Child(_btnCoverBtn, "CoverBtn");
    fields.Child(_txtTapToNext, "Text_TapToNext");
}

void UI_InGamePopup_ResultAnimation::OnAwake() {
    Tweens::Fade(*_txtTapToNext, 0, 0.8f).With(Ease::InQuad).Loop(-1, LoopKind::Yoyo);
    _btnCoverBtn->onClick.Add(this, [this] { _TabToNext(); });
}

void UI_InGamePopup_ResultAnimation::SetSortingOrder() {
    DrawAsCover(_canvasCover);
}

void UI_InGamePopup_ResultAnimation::_OpenUI(const std::any& param) {
    UI_PopupBase::_OpenUI(param);
    const bool* flag = std::any_cast<bool>(&param);
    // A param that holds no bool counts as a fail.
    const bool isClear = flag && *flag;
    TellPanel(E_Panel_Sub_Type::ChangeTopSortingLayer, isClear);
    UIUtil::SetActive(_aniVictory, isClear);
    UIUtil::SetActive(_aniFail, !isClear);
    UIUtil::PlayAnimation(isClear ? _aniVictory : _aniFail, E_Animation_Type::Play1);
    SoundManager::Instance().PlayEFXSound(isClear ? SOUND_LIST::InGame_Clear_Animation
                                                  : SOUND_LIST::InGame_Fail_Animation);
    _btnCoverBtn->SetActive(false);
    // The callback has to be sent after the opening, as one sent earlier is dropped here.
    _onComplte = nullptr;
    StartRoutine(_Co_NextStep());
}

void UI_InGamePopup_ResultAnimation::BindFunction(const MessageSendUIInfo_Basic& message) {
    if (static_cast<E_Sub_Type>(message._sub_type) != E_Sub_Type::SetGameResultData) return;
    if (const auto* action = std::any_cast<Callback>(&message._data_object)) _onComplte = *action;
}

Routine UI_InGamePopup_ResultAnimation::_Co_NextStep() {
    // The button appears after 2 seconds or when the callback arrives, whichever is later: a
    // callback at 0.5 seconds still waits until 2, one at 3 is picked up within a frame.
    co_await Seconds(2);
    while (!_onComplte) co_await NextFrame();
    _btnCoverBtn->SetActive(true);
}

void UI_InGamePopup_ResultAnimation::_TabToNext() {
    // Emptied before it runs, so further taps do nothing.
    if (const Callback action = std::exchange(_onComplte, nullptr)) action();
}

}  // namespace mivo
