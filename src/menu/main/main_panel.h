// The main menu: five pages side by side in a pager, over a row of tabs.
#pragma once

#include <vector>

#include "menu/main/main_menu_tab.h"
#include "ui/screens/ui_base.h"

namespace mivo {

class Image;
class UI_ScrollRect;

/// It is opened with nothing or, after a stage, with the game's GameInfoPacket as a PacketPtr.
class UI_MainPanel : public UIBase {
public:
    using E_Tab_Type = UI_MainPanel_MainMenuTab::E_Tab_Type;
    /// MoveTab carries a page's number, and the two after it a bool.
    MIVO_MEMBER_ENUM(E_Sub_Type, SetLevelUpReward, MoveTab, ShowNewSkinMark, SetScroll);

    E_UIType p_ui_type() const override { return E_UIType::UI_MainPanel; }
    void Describe(Fields& fields) override;

    E_Tab_Type CurrentPage() const { return _currentPage; }
    /// Broadcasts UI_UpdateCurrentPage. It does not move the pager.
    void CurrentPage(E_Tab_Type page);
    void OnSelectionPageChangedEvent(int index);

protected:
    void _OnAwake() override;
    void _OpenUI(const std::any& param) override;
    void BindFunction(const MessageSendUIInfo_Basic& ui_info) override;

private:
    /// The heights of a tab's icon.
    static constexpr float ON_POS_Y = 28;
    static constexpr float OFF_POS_Y = 5;

    void OpenPages(const std::any& param);
    void _SetTabButton(int index);
    void ShowTabIcon(int tab, bool isSelected);
    void MoveTab(int index);
    void ShowNewSkinMark(bool isShown);

    Ref<SceneObject> _homeTab;
    Ref<SceneObject> _skinTab;
    Ref<SceneObject> _shopTab;
    Ref<SceneObject> _rankingTab;
    Ref<SceneObject> _optionTab;
    Ref<UI_ScrollRect> _scrollRect;
    // These three are in the order of the pages.
    std::vector<Ref<SceneObject>> _goMainMenuTabButtons;
    std::vector<Ref<Image>> _imgMainMenuTabButtonImages;
    std::vector<Ref<SceneObject>> _goMainMenuTabButtonImageTexts;
    E_Tab_Type _currentPage = E_Tab_Type::Home;
};

}  // namespace mivo
