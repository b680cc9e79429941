/*
 * Fills the explanation of the streak from the player's current step, and records that it has been
 * shown. A callback given at opening is kept until _CloseWindow, which both buttons call, and runs
 * there after the base class has closed the popup.
 */
#include "stage_ui/streak/streak_help_popup.h"

#include "core/settings/game_config.h"
#include "data/player/player_info.h"
#include "data/text/game_text.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "stage_ui/streak/streak_steps.h"
#include "ui/util/ui_util.h"
#include "ui/widgets/ui_button.h"

namespace mivo {

MIVO_COMPONENT(UI_InGamePopup_RurivuHelp);

void UI_InGamePopup_RurivuHelp::Describe(Fields& fields) {
    fields.Child(_btnClose, "Button_Close");
    fields.Child(_btnOK, "Button_OK");
    fields.Child(_txtTitle, "Text_Streak");
    fields.Link("rows", _rows);
}

void UI_InGamePopup_RurivuHelp::OnAwake() {
    for (UIButton* button : {_btnClose, _btnOK}) button->onClick.Add(this, [this] { _CloseWindow(); });
}

void UI_InGamePopup_RurivuHelp::_OpenUI(const std::any& param) {
    UI_PopupBase::_OpenUI(param);
    const int current = msPlayerInfo::Instance().VirorHelp_Step;
    // Steps count from 1 and rows from 0, so step 2 marks _rows[1]. At step 0 no row is marked.
    for (int step = 1; step <= std::ssize(_rows); ++step) ShowRow(*_rows[step - 1], step, step == current);
    _txtTitle->SetText(current > 0 ? GameText("Text_UI_Rurivu_Help_Top_Step", current)
                                   : GameText("Text_UI_Rurivu_Help_Top_None"));
    // Recorded on opening, so it holds however the popup is left.
    GameConfig::Set(StreakExplainedSetting, true);
    if (const auto* action = std::any_cast<Callback>(&param)) closeCallback = *action;
}

void UI_InGamePopup_RurivuHelp::ShowRow(SceneObject& row, int step, bool isCurrent) {
    // The number ends both sprite names: the current row takes viror_step_bg2 and
    // viror_step_line2, the others end in 1.
    const int look = isCurrent ? 2 : 1;
    UIUtil::SetSprite(row.GetComponent<Image>(), fmt::format("viror_step_bg{}", look));
    UIUtil::SetSprite(UIUtil::FindComponent<Image>(row, "Line"), fmt::format("viror_step_line{}", look));
    UIUtil::SetActive(row.Find("Check"), isCurrent);
    UIUtil::SetGameText(row, "Text_Step", GameText("Text_UI_Rurivu_Help_Step", step));
}

void UI_InGamePopup_RurivuHelp::_CloseWindow() {
    UI_PopupBase::_CloseWindow();
    // The member is emptied before the call, so the action runs once and may itself set a new
    // callback by opening this popup again.
    if (const Callback action = std::exchange(closeCallback, nullptr)) action();
}

}  // namespace mivo
