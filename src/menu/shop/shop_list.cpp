/*
 * Shows one list of offers at a time, for money or for coins, in cells that are made as needed and
 * kept for later. Both buttons and the UI_MoveShopTab message lead to _SetData, which fills the
 * cells and then swaps the buttons. The coin amount is refreshed apart from this, on opening and
 * with each UI_UpdateGoods message.
 */
#include "menu/shop/shop_list.h"

#include "core/resources/resource_manager.h"
#include "data/data_manager.h"
#include "data/player/player_info.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "menu/shop/shop_item.h"
#include "ui/widgets/scroll_rect_extension.h"
#include "ui/widgets/ui_button.h"

namespace mivo {

MIVO_COMPONENT(ShopList);

void ShopList::Describe(Fields& fields) {
    fields.Name("cell", ITEM_NAME, "template");
    fields.Child(_txtCoin, "Amount", "Coin");
    fields.Child(_scrollRect, "ShopScroll");
    fields.Link("cashButton", _btnMoveShop);
    fields.Link("coinButton", _btnMoveCoin);
}

void ShopList::_OnAwake() {
    _btnMoveShop->onClick.Add(this, [this] { _SetData(E_Shop_Type::Cash); });
    _btnMoveCoin->onClick.Add(this, [this] { _SetData(E_Shop_Type::Coin); });
}

void ShopList::_Inner_MessageBind() {
    // Each binding here needs its match in _Inner_MessageUnBind, with the same message and method.
    MessageBind(E_SyncMessage::UI_UpdateGoods, &ShopList::OnGoodsChanged);
    MessageBind(E_SyncMessage::UI_MoveShopTab, &ShopList::OnCoinsWanted);
}

void ShopList::_Inner_MessageUnBind() {
    MessageUnBind(E_SyncMessage::UI_UpdateGoods, &ShopList::OnGoodsChanged);
    MessageUnBind(E_SyncMessage::UI_MoveShopTab, &ShopList::OnCoinsWanted);
}

void ShopList::Open() {
    _SetData(E_Shop_Type::Cash);
    ShowCoins();
}

void ShopList::ShowCoins() {
    _txtCoin->SetText(msPlayerInfo::Instance().GetConvertCoinString());
}

void ShopList::_SetData(E_Shop_Type type) {
    // All cells are hidden first and then shown again from the front. With eight cells and five
    // offers, the first five are filled and the other three stay hidden.
    for (const auto& cell : _listShopItem) cell->Object().SetActive(false);
    size_t position = 0;
    for (const msDataInfoShopInfo* offer : RowsOf(DataManager::Instance().Dic_ShopInfo, type)) {
        UI_MainPopup_ShopItem& cell = CellAt(position++);
        cell.Object().SetActive(true);
        cell.SetData(offer->Key);
    }
    // Comes after the loop, since each cell sets its own height in SetData. The scroll position is
    // reset last, against the finished layout.
    UpdateLayouts();
    ScrollRect_Extension::ResetPosition(*_scrollRect);
    SetActive_MoveTabButton(type);
}

void ShopList::SetActive_MoveTabButton(E_Shop_Type type) {
    _btnMoveShop->SetActive(type != E_Shop_Type::Cash);
    _btnMoveCoin->SetActive(type != E_Shop_Type::Coin);
}

// The list grows by one cell at most, so positions must be asked for in order: one beyond the
// current size would read past the end.
UI_MainPopup_ShopItem& ShopList::CellAt(size_t position) {
    if (position == _listShopItem.size()) {
        SceneObject* cell =
            ResourceManager::Instance().LoadPrefabWithInstantiate(ITEM_NAME, &_scrollRect->content->Object());
        // Names count from 1, so the cell at position 0 ends in "_1".
        cell->SetName(fmt::format("{}_{}", ITEM_NAME, position + 1));
        _listShopItem.push_back(cell->GetComponentRef<UI_MainPopup_ShopItem>());
    }
    return *_listShopItem[position];
}

}  // namespace mivo
