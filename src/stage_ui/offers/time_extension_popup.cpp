/*
 * Sells more time from two slots at a time-out, or ends the game. _OpenUI takes the number of the
 * time-out, picks two offers for it and fills the slots with them. A coin purchase and a watched
 * ad both go through BuyShop to OnBought, which grants the slot's ability and continues the game.
 */
#include "stage_ui/offers/time_extension_popup.h"

#include "data/player/player_data_stream.h"
#include "data/player/player_info.h"
#include "data/text/game_text.h"
#include "engine/widgets/text.h"
#include "puzzle/manager/ingame_manager.h"
#include "stage_ui/offers/coin_shop.h"
#include "stage_ui/offers/time_offers.h"
#include "stage_ui/streak/streak_widget.h"
#include "ui/connections.h"
#include "ui/widgets/ui_button.h"

namespace mivo {

MIVO_COMPONENT(UI_InGamePopup_TimeExtension);

// Both slots have children of the same names, so each is looked up under its own parent.
void UI_InGamePopup_TimeExtension::Slot::Describe(Fields& fields, std::string_view name) {
    fields.Child(btnBuy, "Button_Buy", name);
    fields.Child(btnAd, "Button_Ad", name);
    fields.Child(txtTime, "TimeText", name);
    fields.Child(txtAmount, "Amount", name);
}

void UI_InGamePopup_TimeExtension::Describe(Fields& fields) {
    StagePopup::Describe(fields);
    fields.Child(_btnClose, "Button_Close");
    fields.Child(_goLastChance, "LastChance");
    fields.Child(_txtCoin, "Text", "Coin");
    fields.Child(_goRurivuHelp, "RurivuHelp");
    _slots[0].Describe(fields, "BuyItem1");
    _slots[1].Describe(fields, "BuyItem2");
}

void UI_InGamePopup_TimeExtension::OnAwake() {
    CloseOnClick(*_btnClose);
    for (size_t i = 0; i < _slots.size(); ++i) {
        _slots[i].btnBuy->onClick.Add(this, [this, i] { _OnHandle_BuyTime(i); });
        _slots[i].btnAd->onClick.Add(this, [this, i] { _OnHandle_AdTime(i); });
    }
}

void UI_InGamePopup_TimeExtension::_OpenUI(const std::any& param) {
    StagePopup::_OpenUI(param);
    if (const int* count = std::any_cast<int>(&param)) _curShowTimeExtensionPopupCount = *count;
    const msPlayerInfo& player = msPlayerInfo::Instance();
    // With a limit of 3, the mark shows at time-out number 3 and at no other.
    _goLastChance->SetActive(_curShowTimeExtensionPopupCount == Tuning().InGameAbleTimeExtensionCount);
    _txtCoin->SetText(player.GetConvertCoinString());
    UI_CommonRurivuHelpComponent::Place(_goRurivuHelp, p_ui_type(), 0, player.VirorHelp_Step, false);

    const auto offers = ChooseTimeOffers(RowsOf(DataManager::Instance().Dic_ShopInfo, E_Shop_Type::TimeExtension),
                                         _curShowTimeExtensionPopupCount,
                                         Connected<RewardedAds>().IsFullAdCount(E_Ad_Type::TimeExtension));
    // Without a pair the slots are left alone. One that was never filled has a null offer, which
    // both click handlers check for.
    if (!offers) return;
    for (size_t i = 0; i < _slots.size(); ++i) _SetData(_slots[i], *(*offers)[i]);
}

void UI_InGamePopup_TimeExtension::_SetData(Slot& slot, const msDataInfoShopInfo& offer) {
    // Just one of the two buttons shows: the ad's for an offer of cash type Ad, otherwise the one
    // for coins.
    const bool isAd = offer.CashType == E_Cash_Type::Ad;
    slot.offer = &offer;
    if (!isAd) slot.txtAmount->SetText(offer.GetConvertSalesValue());
    slot.btnBuy->SetActive(!isAd);
    slot.btnAd->SetActive(isAd);
    // An offer that grants no time leaves the slot's seconds and ability as they were.
    const int abilityKey = AbilityOfOffer(offer);
    if (abilityKey == 0) return;
    slot.abilityKey = abilityKey;
    if (const auto seconds = SecondsOfAbility(abilityKey)) slot.txtTime->SetText(fmt::format("+{}s", *seconds));
}

void UI_InGamePopup_TimeExtension::_OnHandle_BuyTime(size_t index) {
    const Slot& slot = _slots[index];
    if (!slot.offer) return;
    if (msPlayerInfo::Instance().Coin() >= slot.offer->SalesValue) {
        return _Proccess_BuyShop(slot.offer->Key, slot.abilityKey);
    }
    AskForCoinShop(Guarded(this, [this] { OpenCoinShop(); }));
}

void UI_InGamePopup_TimeExtension::OpenCoinShop() const {
    // The message follows once the shop has been opened, and carries the count with which this
    // popup can be opened again.
    UIManager::Instance().OpenUI(E_UIType::UI_MainPopup_Shop, true);
    UIManager::SendUIMessage(E_UIType::UI_MainPopup_Shop, E_CoinShop_Sub_Type::SetTimeExtensionCount,
                             _curShowTimeExtensionPopupCount);
}

void UI_InGamePopup_TimeExtension::_OnHandle_AdTime(size_t index) {
    const Slot& slot = _slots[index];
    // Unlike a coin purchase, an ad is refused for a slot without an ability, before the player
    // has watched it.
    if (!slot.offer || slot.abilityKey == 0) return;
    // The slot is an element of this popup's own array, so the reference lasts as long as the
    // popup does.
    Connected<RewardedAds>().RequestAd(E_Ad_Type::TimeExtension, Guarded(this, [this, &slot](bool isEarned) {
                                           if (isEarned) _Proccess_BuyShop(slot.offer->Key, slot.abilityKey);
                                       }));
}

void UI_InGamePopup_TimeExtension::_Proccess_BuyShop(int shopKey, int abilityKey) {
    // The ability is captured with the request, so the answer grants what was bought even if the
    // slot has been filled anew.
    PlayerData().BuyShop(shopKey, Guarded(this, [this, abilityKey](const PacketPtr& answer, bool success) {
                             OnBought(abilityKey, answer, success);
                         }));
}

void UI_InGamePopup_TimeExtension::OnBought(int abilityKey, const PacketPtr& answer, bool success) {
    if (!success) {
        // A failure leaves the popup open, so the player can still choose or close. Only
        // TooFewCoins has a text of its own; a missing answer gets the general one.
        const bool isShort = answer && answer->ERROR == packet_error::TooFewCoins;
        return UIManager::Instance().ShowSystemMessage(
            GameText(isShort ? "Text_Shop_Guide_Purchase" : "Text_Common_Failed"), E_MessageBoxType::OK);
    }
    // Closed while the answer was on its way: the stage has ended, and must not be taken up again.
    if (!IsActive()) return;
    // The ability is ordered before the game continues, so that play does not resume ahead of it.
    OrderAbility(abilityKey);
    TellPanel(E_Panel_Sub_Type::ShowTimePlusEffect);
    InGameManager::Instance().ContinueGame();
    // The base version closes the window without ending the game, which this class's override
    // would do.
    StagePopup::_CloseWindow();
}

void UI_InGamePopup_TimeExtension::_CloseWindow() {
    // Only an active popup may end the game: once a purchase has closed it, a late close does
    // nothing.
    if (!IsActive()) return;
    StagePopup::_CloseWindow();
    InGameManager::Instance().EndGame();
}

}  // namespace mivo
