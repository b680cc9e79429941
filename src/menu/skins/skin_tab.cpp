/*
 * Keeps one cell for each skin in the data's list, matched by position. Opening the page makes the
 * missing cells and scrolls back to the start, but puts no skin in them. Filling happens apart
 * from that, whenever UI_UpdateSkin arrives, as it does after a skin item has been selected.
 */
#include "menu/skins/skin_tab.h"

#include "core/resources/resource_manager.h"
#include "data/data_manager.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "menu/skins/skin_item.h"
#include "ui/widgets/scroll_rect_extension.h"

namespace mivo {

MIVO_COMPONENT(UI_MainPanel_SkinTab);

void UI_MainPanel_SkinTab::Describe(Fields& fields) {
    fields.Child(_scrollSkin, "ScrollSkin");
}

void UI_MainPanel_SkinTab::_Inner_MessageBind() {
    MessageBind(E_SyncMessage::UI_UpdateSkin, &UI_MainPanel_SkinTab::_UpdateSkin);
}

void UI_MainPanel_SkinTab::_Inner_MessageUnBind() {
    MessageUnBind(E_SyncMessage::UI_UpdateSkin, &UI_MainPanel_SkinTab::_UpdateSkin);
}

void UI_MainPanel_SkinTab::OpenUI(const std::any&) {
    _SetSkinData();
}

void UI_MainPanel_SkinTab::_SetSkinData() {
    constexpr std::string_view CellTemplate = "UI_MainPanel_SkinItem";
    // Only the shortfall is made, so opening the page again adds nothing while the list has the
    // same length.
    while (_listSkinItem.size() < DataManager::Instance().List_SkinInfo.size()) {
        SceneObject* cell =
            ResourceManager::Instance().LoadPrefabWithInstantiate(CellTemplate, &_scrollSkin->content->Object());
        _listSkinItem.push_back(cell->GetComponentRef<UI_MainPanel_SkinItem>());
        // The cell is already counted in the size here, so the first is named with "_1".
        cell->SetName(fmt::format("{}_{}", CellTemplate, _listSkinItem.size()));
    }
    // The new cells are laid out before the scroll position is reset, so that it is set against
    // the content's full size.
    UpdateLayouts();
    ScrollRect_Extension::ResetPosition(*_scrollSkin);
}

void UI_MainPanel_SkinTab::_UpdateSkin(const MessageSendInfo_Basic&) {
    const auto& skins = DataManager::Instance().List_SkinInfo;
    // Stops at the shorter of the two lists: a message that comes before the page was first opened
    // finds no cells and does nothing. All cells are refilled, since a selection changes both the
    // old skin's mark and the new one's.
    for (size_t i = 0; i < std::min(skins.size(), _listSkinItem.size()); ++i) _listSkinItem[i]->SetData(*skins[i]);
}

}  // namespace mivo
