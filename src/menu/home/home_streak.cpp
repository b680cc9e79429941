// The card that shows the clear streak, and until that is unlocked leads to the rules.
#include <algorithm>

#include "core/settings/game_config.h"
#include "data/player/player_info.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "menu/home/home_tab.h"
#include "stage_ui/streak/streak_steps.h"
#include "ui/popups/tutorial_popup_base.h"
#include "ui/screens/ui_manager.h"
#include "ui/util/ui_util.h"
#include "ui/widgets/ui_button.h"

namespace mivo {

// Shows the clear streak on a card with two faces, one for an open streak and one for a locked
// streak. _SetRurivuHelp is the arrival's first step: it draws the card, then either opens the
// explanation, passing on the arrival's callback, or calls that callback at once. A tap on the
// card uses the same handler without a callback.
void UI_MainPanel_HomeTab::DescribeStreak(Fields& fields) {
    constexpr std::string_view Card = "RurivuHelp";
    fields.Child(_goVirorMain, "Viror", Card);
    fields.Child(_goVirorNormal, "Normal", Card);
    fields.Child(_txtNormalHelp, "Text_normalHelp", Card);
    fields.Child(_txtDescViror, "Text_Desc", Card);
    fields.Child(_imgItemViror, "ItemIcon", Card);
    fields.Child(_sldRurivUtepSlider, "RurivUtepSlider", Card);
    fields.Child(_btnRurivuHelp, "Bubble", Card);
    fields.Child(_goRurivuHelp, Card);
}

void UI_MainPanel_HomeTab::_SetRurivuHelp(const Callback& action) {
    const bool isOpen = IsStreakOpen();
    _goVirorMain->SetActive(isOpen);
    _goVirorNormal->SetActive(!isOpen);
    // Clamped, so that the title, colour, icon and slider are not asked for a step outside 0 to
    // StreakSteps.
    if (isOpen) ShowStreakStep(std::clamp(msPlayerInfo::Instance().VirorHelp_Step, 0, StreakSteps));
    isOpen && !GameConfig::Get(StreakExplainedSetting) ? _OnHandle_RurivuHelp(action) : action();
}

void UI_MainPanel_HomeTab::ShowStreakStep(int step) {
    _txtDescViror->SetText(StreakTitle(step));
    _txtDescViror->color = StreakColor(step);
    const bool hasBonus = step > 0;
    UIUtil::SetSprite(_imgItemViror, hasBonus ? StreakIcon(step) : "title_event_viror_noitem");
    _imgItemViror->GetTransform().SetScale(hasBonus ? 0.35f : 1);
    // Comes after the sprite is chosen, as the size is taken from it.
    _imgItemViror->UseSpriteSize();
    // The cast keeps the fraction; in whole numbers each step below the last would give 0.
    _sldRurivUtepSlider->value(static_cast<float>(step) / StreakSteps);
}

void UI_MainPanel_HomeTab::_OnHandle_RurivuHelp(const Callback& closed) {
    UIManager& ui = UIManager::Instance();
    // While locked, the tap leads to the rules and the callback is not used. The arrival comes
    // here only with the streak open.
    if (!IsStreakOpen()) {
        const UI_TutorialPopupBase::TutorialPopupBaseInfo info{.targetUI = E_UIType::UI_MainPanel};
        return ui.OpenUI(E_UIType::UI_CommonPopup_Tutorial, info, E_Canvas_SortOrder::Tutorial);
    }
    ui.CloseAllPopupUI();
    ui.OpenUI(E_UIType::UI_InGamePopup_RurivuHelp, closed);
}

}  // namespace mivo
