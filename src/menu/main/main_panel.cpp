/*
 * Keeps the tab row, the current page and the pager in step. A move starts with MoveTab, which
 * goes through a tab button to the pager; the pager then reports the page it has reached, and
 * OnSelectionPageChangedEvent stores and broadcasts it, repaints the row and does the work of
 * arriving at that page. Opening the panel opens its pages first and then paints the row for Home.
 * Other screens reach it through the messages that BindFunction sorts by sub type.
 */
#include "menu/main/main_panel.h"

#include "core/settings/user_config.h"
#include "data/player/player_info.h"
#include "engine/widgets/image.h"
#include "menu/home/home_tab.h"
#include "menu/main/horizontal_scroll_snap.h"
#include "menu/options/option_tab.h"
#include "menu/ranking/ranking_tab.h"
#include "menu/shop/shop_tab.h"
#include "menu/skins/skin_tab.h"
#include "online/fire_base_manager.h"
#include "ui/effects/click_action_wave.h"
#include "ui/scenes/background_panel.h"
#include "ui/screens/ui_manager.h"
#include "ui/util/ui_motion.h"
#include "ui/widgets/ui_scroll_rect.h"

namespace mivo {

MIVO_COMPONENT(UI_MainPanel);

void UI_MainPanel::Describe(Fields& fields) {
    constexpr std::string_view Page = "MainPanelTab";
    fields.Child(_homeTab, "UI_MainPanel_HomeTab", {}, Page);
    fields.Child(_skinTab, "UI_MainPanel_SkinTab", {}, Page);
    fields.Child(_shopTab, "UI_MainPanel_ShopTab", {}, Page);
    fields.Child(_rankingTab, "UI_MainPanel_RankingTab", {}, Page);
    fields.Child(_optionTab, "UI_MainPanel_OptionTab", {}, Page);
    fields.Child(_scrollRect, "MainMenuScroll");
    fields.Link("tabs", _goMainMenuTabButtons);
    fields.Link("tabIcons", _imgMainMenuTabButtonImages);
    fields.Link("tabLabels", _goMainMenuTabButtonImageTexts);
}

void UI_MainPanel::_OnAwake() {
    const auto pager = _scrollRect->Object().GetComponentRef<HorizontalScrollSnap>();
    // This is how the row learns of a page change, whether a swipe or a tab button caused it.
    pager->onPageChanged.Add(this, [this](int index) { OnSelectionPageChangedEvent(index); });
}

// The base's opening would ask for a tutorial, which here has to wait for the end of the home page's arrival.
void UI_MainPanel::_OpenUI(const std::any& param) {
    Object().SetActive(true);
    SetSortingOrder();
    OpenPages(param);
    // Each list is given the pager's scroll rect as its parent. A page without a UI_ScrollRect,
    // even an inactive one, is passed over.
    for (SceneObject* page : {_rankingTab, _skinTab, _optionTab, _shopTab}) {
        if (auto* list = page->GetComponentInChildren<UI_ScrollRect>(true)) list->parentScrollRect(_scrollRect);
    }
    UIManager::SendUIMessage(E_UIType::UI_BackgroundPanel, UI_BackgroundPanel::E_Sub_Type::SetActiveTitleLoading,
                             false);
    // Only repaints the row: the pager is not moved, _currentPage keeps its value and nothing is
    // broadcast.
    _SetTabButton(static_cast<int>(E_Tab_Type::Home));
}

void UI_MainPanel::OpenPages(const std::any& param) {
    _skinTab->GetComponentRef<UI_MainPanel_SkinTab>()->OpenUI(param);
    _shopTab->GetComponentRef<UI_MainPanel_ShopTab>()->OpenUI(param);
    _homeTab->GetComponentRef<UI_MainPanel_HomeTab>()->OpenUI(param);
    // The options page takes nothing from param; it reads all it shows from the player, the sound
    // manager and the device.
    _optionTab->GetComponentRef<UI_MainPanel_OptionTab>()->_UISetting();
    _rankingTab->GetComponentRef<UI_MainPanel_RankingTab>()->OpenUI(param);
}

void UI_MainPanel::BindFunction(const MessageSendUIInfo_Basic& ui_info) {
    const msPlayerInfo& player = msPlayerInfo::Instance();
    switch (static_cast<E_Sub_Type>(ui_info._sub_type)) {
        case E_Sub_Type::SetLevelUpReward:
            // The message only asks for the reward. The stage and the reward key are read from the
            // player's data, so they must be set there before it is sent.
            return _homeTab->GetComponentRef<UI_MainPanel_HomeTab>()->SetLevelUpReward(player.Last_ClearStageKey,
                                                                                       player.LevelUpRewardKey);
        case E_Sub_Type::MoveTab: return MoveTab(ui_info._data_int1);
        case E_Sub_Type::ShowNewSkinMark: return ShowNewSkinMark(ui_info._data_bool1);
        case E_Sub_Type::SetScroll: return _scrollRect->SetEnabled(ui_info._data_bool1);
    }
}

void UI_MainPanel::CurrentPage(E_Tab_Type page) {
    MessageSendInfo_Basic message(E_SyncMessage::UI_UpdateCurrentPage);
    // Stored before the message goes out, so a receiver that asks CurrentPage() gets the new page.
    message._data_object = _currentPage = page;
    SendMessage(message);
}

void UI_MainPanel::OnSelectionPageChangedEvent(int index) {
    // Has to come first, since the tests below read the _currentPage that this call sets.
    CurrentPage(static_cast<E_Tab_Type>(index));
    _SetTabButton(index);
    if (_currentPage == E_Tab_Type::Skin) {
        // The stored key goes along with the visible mark, so arriving at the skins page clears
        // both.
        UserConfig::Delete(UserConfigKey::UI_NewSkinIcon);
        ShowNewSkinMark(false);
    } else if (_currentPage == E_Tab_Type::Ranking) {
        const auto page = _rankingTab->GetComponentRef<UI_MainPanel_RankingTab>();
        // The ranking is requested again at every arrival, and the page is filled when the answer
        // calls back.
        FireBaseManager::Instance().FireStore.GetRankingInfos(
            Guarded(page, [page](bool success, const auto& ranking) { page->SetRankingData(success, ranking); }));
    }
}

void UI_MainPanel::_SetTabButton(int index) {
    // An index that matches no tab switches all the labels off. Labels and icons have a loop each,
    // so the two lists may differ in length.
    for (int tab = 0; tab < std::ssize(_goMainMenuTabButtonImageTexts); ++tab) {
        _goMainMenuTabButtonImageTexts[tab]->SetActive(tab == index);
    }
    for (int tab = 0; tab < std::ssize(_imgMainMenuTabButtonImages); ++tab) ShowTabIcon(tab, tab == index);
}

void UI_MainPanel::ShowTabIcon(int tab, bool isSelected) {
    Image& icon = *_imgMainMenuTabButtonImages[tab];
    // Tab 2 gives "title_icon_02_on" when selected and "title_icon_02_off" otherwise. The 0 is a
    // fixed part of the name, not padding.
    UIUtil::SetSprite(&icon, fmt::format("title_icon_0{}_{}", tab, isSelected ? "on" : "off"));
    Transform& place = icon.GetTransform();
    place.SetScale(isSelected ? 1 : 0.7f);
    // Only the height changes; x is read back so that the icon keeps its place in the row.
    place.SetLocalPosition({place.LocalPosition().x, isSelected ? ON_POS_Y : OFF_POS_Y});

    auto* wave = icon.GetComponent<ClickAction_Wave>();
    if (!wave) return;
    // A wobble that is still running must not end at the size that the icon had before.
    wave->originalscale(place.Scale());
    if (isSelected) wave->PlayAction(false);
}

void UI_MainPanel::MoveTab(int index) {
    if (index < 0 || index >= std::ssize(_goMainMenuTabButtons)) return;
    // The page reached is the one set on that button, so the buttons' own page types must agree
    // with their order in the list.
    _goMainMenuTabButtons[index]->GetComponentRef<UI_MainPanel_MainMenuTab>()->ChangeThisTab();
}

void UI_MainPanel::ShowNewSkinMark(bool isShown) {
    // An empty button list makes at() throw, also when the mark is only to be hidden.
    SceneObject* tab = _goMainMenuTabButtons.at(static_cast<size_t>(E_Tab_Type::Skin));
    UIUtil::SetActive(UIUtil::FindChild(tab, "New"), isShown);
    if (isShown) UIUtil::StartBoomParticle(tab, 3);
}

}  // namespace mivo
