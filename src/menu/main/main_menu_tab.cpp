/*
 * A click on the button and a direct call to ChangeThisTab take the same path: the tab's page
 * type, cast to a number, goes to the pager's GoToPage.
 */
#include "menu/main/main_menu_tab.h"

#include "menu/main/horizontal_scroll_snap.h"
#include "ui/widgets/ui_button.h"

namespace mivo {

MIVO_COMPONENT(UI_MainPanel_MainMenuTab);

void UI_MainPanel_MainMenuTab::Describe(Fields& fields) {
    fields.Link("pager", _hss);
    fields.Value("page", _tabType);
}

void UI_MainPanel_MainMenuTab::_OnAwake() {
    Object().GetComponentRef<UIButton>()->onClick.Add(this, [this] { _OnHandle_ChnageTab(); });
}

void UI_MainPanel_MainMenuTab::ChangeThisTab() {
    _hss->GoToPage(static_cast<int>(_tabType));
}

}  // namespace mivo
