// What the shop page and the shop popup have in common: the offers, the switch between the two lists, and the purse.
#pragma once

#include <string>
#include <vector>

#include "data/game_enums.h"
#include "ui/screens/ui_mono_base.h"

namespace mivo {

class ScrollView;
class Text;
class UIButton;
class UI_MainPopup_ShopItem;

class ShopList : public UIMonoBase {
public:
    void Describe(Fields& fields) override;
    /// Shows the offers for money, and the coins held.
    void Open();

protected:
    void _OnAwake() override;
    void _Inner_MessageBind() override;
    void _Inner_MessageUnBind() override;

private:
    void OnGoodsChanged(const MessageSendInfo_Basic&) { ShowCoins(); }
    void OnCoinsWanted(const MessageSendInfo_Basic&) { _SetData(E_Shop_Type::Cash); }
    void ShowCoins();
    void _SetData(E_Shop_Type type);
    void SetActive_MoveTabButton(E_Shop_Type type);
    UI_MainPopup_ShopItem& CellAt(size_t position);

    /// The cells' template.
    std::string ITEM_NAME;
    Ref<Text> _txtCoin;
    Ref<ScrollView> _scrollRect;
    /// Each covers its tab's lit look, and so is hidden while its own list shows.
    Ref<UIButton> _btnMoveShop;
    Ref<UIButton> _btnMoveCoin;
    std::vector<Ref<UI_MainPopup_ShopItem>> _listShopItem;
};

}  // namespace mivo
