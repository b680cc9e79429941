// The card that shows the clear streak, and until that is unlocked leads to the rules.
#include <algorithm>
#include <array>

#include "core/settings/game_config.h"
#include "data/data_manager.h"
#include "data/player/player_info.h"
#include "data/text/game_text.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "menu/home/home_tab.h"
#include "ui/popups/tutorial_popup_base.h"
#include "ui/screens/ui_manager.h"
#include "ui/util/ui_util.h"
#include "ui/widgets/ui_button.h"

namespace mivo {
namespace {

struct StepLook {
    Color title;
    std::string_view bonusSprite;
    float bonusScale;
};

constexpr int TopStep = 3;
constexpr std::array<StepLook, TopStep + 1> StepLooks = {{
    {{1, 1, 1}, "title_event_viror_noitem", 1},
    {{0, 1, 1}, "icon_3s", 0.35f},
    {{1, 109 / 255.f, 254 / 255.f}, "icon_missile2", 0.35f},
    {{1, 104 / 255.f, 154 / 255.f}, "icon_missile4", 0.35f},
}};

bool IsStreakOpen() {
    return msPlayerInfo::Instance().Last_ClearStageKey + 1 >= Tuning().VirorHelpOpenStageKey;
}

}  // namespace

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
    if (isOpen) ShowStreakStep(std::clamp(msPlayerInfo::Instance().VirorHelp_Step, 0, TopStep));
    isOpen && !GameConfig::Get("Rurivu_Help_Opened") ? _OnHandle_RurivuHelp(action) : action();
}

void UI_MainPanel_HomeTab::ShowStreakStep(int step) {
    const StepLook& look = StepLooks[step];
    _txtDescViror->SetKey(fmt::format("Text_UI_Rurivu_Help_Step_0{}_Title", step));
    _txtDescViror->color = look.title;
    UIUtil::SetSprite(_imgItemViror, look.bonusSprite);
    _imgItemViror->GetTransform().SetScale(look.bonusScale);
    _imgItemViror->UseSpriteSize();
    _sldRurivUtepSlider->value(static_cast<float>(step) / TopStep);
}

void UI_MainPanel_HomeTab::_OnHandle_RurivuHelp(const Callback& closed) {
    UIManager& ui = UIManager::Instance();
    if (!IsStreakOpen()) {
        const UI_TutorialPopupBase::TutorialPopupBaseInfo info{.targetUI = E_UIType::UI_MainPanel};
        return ui.OpenUI(E_UIType::UI_CommonPopup_Tutorial, info, E_Canvas_SortOrder::Tutorial);
    }
    ui.CloseAllPopupUI();
    ui.OpenUI(E_UIType::UI_InGamePopup_RurivuHelp, closed);
    if (closed && !ui.GetUI(E_UIType::UI_InGamePopup_RurivuHelp)) closed();
}

}  // namespace mivo
