/*
 * Offers more of one item during a stage, for coins or for an ad. _OpenUI looks up both offers by
 * the slot's keys and keeps them; the buttons work from these two pointers, either of which may be
 * null. Buying goes through a question and BuyShop, the ad through RequestAd and ReceiveReward,
 * and both end in OnGranted, which closes the popup on success.
 */
#include "stage_ui/offers/item_shop_popup.h"

#include "data/data_manager.h"
#include "data/player/player_data_stream.h"
#include "data/player/player_info.h"
#include "data/text/game_text.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "puzzle/manager/ingame_manager.h"
#include "stage_ui/offers/coin_shop.h"
#include "ui/connections.h"
#include "ui/widgets/ui_button.h"

namespace mivo {
namespace {

void OfferCoins() {
    AskForCoinShop([] { UIManager::Instance().OpenUI(E_UIType::UI_MainPopup_Shop); });
}

}  // namespace

MIVO_COMPONENT(UI_InGamePopup_Shop);

void UI_InGamePopup_Shop::Describe(Fields& fields) {
    StagePopup::Describe(fields);
    fields.Child(_btnClose, "Button_Close");
    fields.Child(_txtCoin, "Text", "Coin");
    fields.Child(_imgIcon, "Icon", "Item");
    fields.Child(_txtAmount, "Amount", "Item");
    fields.Child(_txtDesc, "Text_Desc");
    fields.Child(_btnAd, "Button_Ad");
    fields.Child(_btnBuy, "Button_Buy");
    fields.Child(_txtSalesValue, "Text", "Button_Buy");
}

void UI_InGamePopup_Shop::OnAwake() {
    CloseOnClick(*_btnClose);
    _btnAd->onClick.Add(this, [this] { _OnHandle_Ad(); });
    _btnBuy->onClick.Add(this, [this] { _OnHandle_BuyItem(); });
}

void UI_InGamePopup_Shop::Inner_MessageBind() {
    StagePopup::Inner_MessageBind();
    // Keeps the balance on show current while the popup is bound, as coins can change without it
    // being reopened.
    MessageBind(E_SyncMessage::UI_UpdateGoods, &UI_InGamePopup_Shop::OnGoodsChanged);
}

void UI_InGamePopup_Shop::Inner_MessageUnBind() {
    StagePopup::Inner_MessageUnBind();
    MessageUnBind(E_SyncMessage::UI_UpdateGoods, &UI_InGamePopup_Shop::OnGoodsChanged);
}

void UI_InGamePopup_Shop::_OpenUI(const std::any& param) {
    StagePopup::_OpenUI(param);
    // The pointer form of any_cast gives null for a wrong type instead of throwing. There is
    // nothing to sell then, so the popup closes by its own path.
    const auto* slot = std::any_cast<Other_InGameUseItemInfo>(&param);
    if (!slot) return _CloseWindow();
    _shopInfo = DataManager::Instance().GetDataInfo<msDataInfoShopInfo>(slot->ingame_shop_key);
    _shopAdInfo = DataManager::Instance().GetDataInfo<msDataInfoShopInfo>(slot->ingame_ad_shop_key);
    ShowCoins();
    if (_shopInfo) ShowOffer(slot->item_key);
    const std::optional<E_Ad_Type> placement = AdPlacement();
    // The button is hidden for an item without a placement, and once the placement's count is
    // full. The count is looked up only when there is a placement.
    _btnAd->SetActive(placement && !Connected<RewardedAds>().IsFullAdCount(*placement));
}

void UI_InGamePopup_Shop::ShowCoins() {
    _txtCoin->SetText(msPlayerInfo::Instance().GetConvertCoinString());
}

void UI_InGamePopup_Shop::ShowOffer(int itemKey) {
    const DataManager& data = DataManager::Instance();
    const RewardRows rows = data.GetReceiveRewardByRewardKey(_shopInfo->RewardKey);
    if (rows.empty()) return;
    UIUtil::SetSprite(_imgIcon, _shopInfo->Icon);
    _txtSalesValue->SetText(_shopInfo->GetConvertSalesValue());
    _txtAmount->SetText(fmt::format("x{}", rows.front()->Value));
    if (const msDataInfoItemInfo* item = data.GetItemInfo(itemKey)) _txtDesc->SetKey(item->Desc);
}

std::optional<E_Ad_Type> UI_InGamePopup_Shop::AdPlacement() const {
    if (!_shopAdInfo) return std::nullopt;
    // The first item granted decides the placement; an offer that grants no item counts as None
    // and gets none.
    const auto items = DataManager::Instance().GetItemInfoByRewardKey(_shopAdInfo->RewardKey);
    switch (items.empty() ? E_Item_Type::None : items.front()->ItemType) {
        case E_Item_Type::Missile: return E_Ad_Type::IngameItem_Missile;
        case E_Item_Type::Hint: return E_Ad_Type::IngameItem_Hint;
        case E_Item_Type::Hammer: return E_Ad_Type::IngameItem_Hammer;
        default: return std::nullopt;
    }
}

void UI_InGamePopup_Shop::_OnHandle_BuyItem() {
    if (!_shopInfo) return;
    // An equal balance is enough: at a price of 100, 100 coins lead on to the purchase question
    // and 99 to the coin shop's.
    if (msPlayerInfo::Instance().Coin() < _shopInfo->SalesValue) return OfferCoins();
    const auto granted = Guarded(this, [this](const PacketPtr& answer, bool success) { OnGranted(answer, success); });
    // The key is copied into the handler, so that OK buys the offer that was asked about, whatever
    // _shopInfo points to by then.
    UIManager::Instance().ShowSystemMessage(GameText("Text_Shop_Purchase"), E_MessageBoxType::OKCANCEL,
                                            [key = _shopInfo->Key, granted](E_MessageBox_ConfirmType answer) {
                                                if (answer == E_MessageBox_ConfirmType::OK)
                                                    PlayerData().BuyShop(key, granted);
                                            });
}

void UI_InGamePopup_Shop::_OnHandle_Ad() {
    const std::optional<E_Ad_Type> placement = AdPlacement();
    if (!placement) return;
    Connected<RewardedAds>().RequestAd(*placement,
                                       Guarded(this, [this](bool earned) { _Callback_GetAdReward(earned); }));
}

void UI_InGamePopup_Shop::_Callback_GetAdReward(bool isEarned) {
    if (!isEarned) return;
    // The reward is claimed as a shop purchase: the packet names the ad offer, and the reason
    // given is Packet_BuyShop.
    const auto packet = std::make_shared<ShopInfoPacket>();
    packet->shop_key = _shopAdInfo->Key;
    PlayerData().ReceiveReward(_shopAdInfo->RewardKey, msReward_Reason::Packet_BuyShop, packet,
                               Guarded(this, [this](const PacketPtr& answer, bool ok) { OnGranted(answer, ok); }));
}

void UI_InGamePopup_Shop::OnGranted(const PacketPtr& answer, bool success) {
    if (success) return _CloseWindow();
    // The request can still be refused for want of coins after the check on the click has passed.
    // After other failures the popup just stays open.
    if (answer && answer->ERROR == packet_error::TooFewCoins) OfferCoins();
}

void UI_InGamePopup_Shop::_CloseWindow() {
    // A close that comes when the popup is already gone must not continue the game again.
    if (!IsActive()) return;
    InGameManager::Instance().ContinueGame();
    StagePopup::_CloseWindow();
}

}  // namespace mivo
