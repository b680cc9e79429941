/*
 * Fills one cell of a shop with an offer and carries its purchase through. SetData blanks the
 * cell, looks the offer up and picks the single or the multi layout by the number of rewards, then
 * shows the price. A click asks for confirmation first. An offer with a product id then goes
 * through the store before the rewards are asked for, while one without goes straight to the
 * player's data. Both ways end in BuyShop, whose answer is told in a message box.
 */
#include "menu/shop/shop_item.h"

#include "base/strings.h"
#include "core/root/global_object.h"
#include "data/data_manager.h"
#include "data/player/player_data_stream.h"
#include "data/text/game_text.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "online/fire_base_manager.h"
#include "online/platform/purchasing_manager.h"
#include "ui/screens/ui_manager.h"
#include "ui/util/ui_util.h"
#include "ui/widgets/ui_button.h"

namespace mivo {

MIVO_COMPONENT(UI_MainPopup_ShopItem);

namespace {

// Unlimited stamina is measured in time, so its value is written as a duration; everything else is
// a plain number. The item table is asked only for item rewards, and a key that it does not know
// also falls back to the number.
std::string AmountOf(const msDataInfoRewardGroupInfo& reward) {
    const auto* item =
        reward.RewardType == E_RewardType::Item ? DataManager::Instance().GetItemInfo(reward.RewardKey) : nullptr;
    const bool isDuration = item && item->ItemType == E_Item_Type::Stamina_Unlimited;
    return isDuration ? GlobalObject::GetConvertTime(reward.Value) : std::to_string(reward.Value);
}

UI_MainPopup_ShopItem::ShopRewardItem RewardItemOn(SceneObject& cell) {
    return {UIUtil::FindComponent<Image>(cell, "Icon"), UIUtil::FindComponent<Text>(cell, "Amount")};
}

// The prefix is put before the amount, so "x" with a value of 3 reads "x3".
void ShowReward(SceneObject& cell, const msDataInfoRewardGroupInfo& reward, std::string_view prefix) {
    const auto item = RewardItemOn(cell);
    item.SetActive(true);
    UIUtil::SetSprite(item.imgIcon, reward.Icon);
    item.txtAmount->SetText(fmt::format("{}{}", prefix, AmountOf(reward)));
}

// Tells of a success or of a lack of coins. Other failures pass without a box, including one that
// comes with no answer at all, which is why the pointer is tested before its error is read.
void TellOutcome(const PacketPtr& answer, bool success) {
    UIManager& ui = UIManager::Instance();
    if (success) {
        ui.ShowSystemMessage(GameText("Text_Shop_Purchse_Complete"), E_MessageBoxType::OK);
    } else if (answer && answer->ERROR == packet_error::TooFewCoins) {
        // Closing this box sends UI_MoveShopTab, to which ShopList responds by showing the offers
        // for money.
        ui.ShowSystemMessage(GameText("Text_Shop_Guide_Purchase"), E_MessageBoxType::OK, [](E_MessageBox_ConfirmType) {
            SendMessage(MessageSendInfo_Basic(E_SyncMessage::UI_MoveShopTab));
        });
    }
}

}  // namespace

void UI_MainPopup_ShopItem::ShopRewardItem::SetActive(bool isActive) const {
    UIUtil::SetActive(UIUtil::FindParentObject(imgIcon), isActive);
}

void UI_MainPopup_ShopItem::Describe(Fields& fields) {
    fields.Child(_imgIcon_Single, "Icon_Single", "Single");
    fields.Child(_imgIcon_Multi, "Icon_Multi", "Multi");
    fields.Child(_goSingle, "Single", "Items");
    fields.Child(_txtSingleName, "Name_Single", "Single");
    fields.Child(_txtCoinAmount, "Amount", "Button_CoinBuy");
    fields.Child(_btnCoinBuy, "Button_CoinBuy", "Button_Buy");
    fields.Child(_goMulti, "Multi", "Items");
    fields.Child(_txtMultiName, "Name_Multi", "Multi");
    fields.Child(_txtCashAmount, "Amount", "Button_CashBuy");
    fields.Child(_btnCashBuy, "Button_CashBuy", "Button_Buy");
    fields.Link("singleReward", _singleRewardItem);
    fields.Link("multiRewards", _listMultiRewardItem);
}

void UI_MainPopup_ShopItem::_OnAwake() {
    // Both buttons share one handler, since the product id and not the button decides later how
    // the offer is paid.
    for (UIButton* button : {_btnCoinBuy, _btnCashBuy}) button->onClick.Add(this, [this] { _OnHandle_Buy(); });
}

// Clearing comes first because the list uses its cells again: each early return below then leaves
// a blank cell with hidden buttons and not the previous offer.
void UI_MainPopup_ShopItem::SetData(int shopKey) {
    Clear();
    _shopKey = shopKey;
    const DataManager& data = DataManager::Instance();
    const auto* offer = data.GetDataInfo<msDataInfoShopInfo>(shopKey);
    if (!offer) return;
    if (offer->CashType == E_Cash_Type::Cash) {
        const auto* product = data.GetDataInfo<msDataInfoPurchaseInfo>(offer->PurchaseId);
        // With no product to pay for, the offer would be handed out for nothing.
        if (!product || product->Aos_Billing_Code.empty()) return;
        // Set for offers in money only. ShowPrice reads it for the store's price, so it has to be
        // known before that call.
        _productId = product->Aos_Billing_Code;
    }
    _rewardKey = offer->RewardKey;
    const RewardRows rewards = data.GetReceiveRewardByRewardKey(_rewardKey);
    // Only a count of exactly one takes the single layout. An empty list goes to the multi layout,
    // where each reward cell is then hidden.
    rewards.size() == 1 ? ShowSingle(*offer, *rewards.front()) : ShowMulti(*offer, rewards);
    ShowPrice(*offer);
}

void UI_MainPopup_ShopItem::Clear() {
    // Pay goes by this id, so one left over from an earlier offer would send a coin offer to the
    // store.
    _productId.clear();
    for (AnyObject part : std::initializer_list<AnyObject>{_goSingle, _goMulti, _btnCoinBuy, _btnCashBuy}) {
        part->SetActive(false);
    }
    // The height goes to zero while the width stays, so a blank cell has no height. ShowLayout
    // gives it a height again.
    rectTransform().SetSize({rectTransform().Size().x, 0});
}

void UI_MainPopup_ShopItem::ShowSingle(const msDataInfoShopInfo& offer, const msDataInfoRewardGroupInfo& reward) {
    ShowLayout(*_goSingle);
    UIUtil::SetSprite(_imgIcon_Single, offer.Icon);
    _txtSingleName->SetText(ToUpper(offer.Name));
    ShowReward(*_singleRewardItem, reward, "x");
}

void UI_MainPopup_ShopItem::ShowMulti(const msDataInfoShopInfo& offer, const RewardRows& rewards) {
    ShowLayout(*_goMulti);
    UIUtil::SetSprite(_imgIcon_Multi, offer.Icon);
    _txtMultiName->SetText(ToUpper(offer.Name));
    // Runs over the cells and not the rewards, so leftovers of an earlier offer are hidden: with
    // four cells and two rewards, the last two go. Rewards beyond the last cell are not drawn, so
    // the layout needs as many cells as the largest bundle.
    for (size_t i = 0; i < _listMultiRewardItem.size(); ++i) {
        SceneObject& cell = *_listMultiRewardItem[i];
        i < rewards.size() ? ShowReward(cell, *rewards[i], "") : RewardItemOn(cell).SetActive(false);
    }
}

void UI_MainPopup_ShopItem::ShowLayout(SceneObject& layout) {
    layout.SetActive(true);
    // The cell takes over the height of the layout it shows, because the two layouts may differ;
    // the list must lay itself out again afterwards.
    rectTransform().SetSize({rectTransform().Size().x, layout.GetTransform().Size().y});
}

// Each button shows for its own kind of payment, so a kind that is neither coins nor cash shows
// none. The text of the hidden button is left as it was.
void UI_MainPopup_ShopItem::ShowPrice(const msDataInfoShopInfo& offer) {
    _btnCoinBuy->SetActive(offer.CashType == E_Cash_Type::Coin);
    _btnCashBuy->SetActive(offer.CashType == E_Cash_Type::Cash);
    if (offer.CashType == E_Cash_Type::Coin) {
        _txtCoinAmount->SetText(offer.GetConvertSalesValue());
    } else {
        _txtCashAmount->SetText(PurchasingManager::Instance().GetSalesAmount(_productId));
    }
}

void UI_MainPopup_ShopItem::_OnHandle_Buy() {
    UIManager::Instance().ShowSystemMessage(GameText("Text_Shop_Purchase"), E_MessageBoxType::OKCANCEL,
                                            [key = _shopKey, product = _productId](E_MessageBox_ConfirmType answer) {
                                                if (answer == E_MessageBox_ConfirmType::OK) Pay(key, product);
                                            });
}

// An empty product id means that no store is involved. Otherwise the rewards are asked for only in
// the callback for a completed payment, and a failed purchase grants nothing and shows no message
// from here.
void UI_MainPopup_ShopItem::Pay(int shopKey, const std::string& productId) {
    if (productId.empty()) return _OnHandle_NoPurchaseBuy(shopKey);
    const auto paid = [shopKey, productId] {
        _OnHandle_NoPurchaseBuy(shopKey);
        FireBaseManager::Instance().Analytics.SendSaleHistoryLog(productId, shopKey);
    };
    PurchasingManager::Instance().BuyProductID(productId, paid, [](PurchaseFailure) {});
}

void UI_MainPopup_ShopItem::_OnHandle_NoPurchaseBuy(int shopKey) {
    PlayerData().BuyShop(shopKey, TellOutcome);
}

}  // namespace mivo
