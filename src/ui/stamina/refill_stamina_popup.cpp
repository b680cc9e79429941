/*
 * Runs the popup that refills hearts for an ad or for coins. Opening it stores the callback, picks
 * the two offers and starts a countdown, which each UI_UpdateGoods message replaces by a new one.
 * The ad and the purchase are answered later through callbacks, and a success on either way ends
 * in FinishRefill. The popup also closes by itself once there is nothing left to refill.
 */
#include "ui/stamina/refill_stamina_popup.h"

#include "data/data_manager.h"
#include "data/player/player_data_stream.h"
#include "data/player/player_info.h"
#include "data/text/game_text.h"
#include "engine/widgets/text.h"
#include "ui/connections.h"
#include "ui/screens/ui_manager.h"
#include "ui/stamina/stamina_countdown.h"
#include "ui/util/ui_util.h"
#include "ui/widgets/ui_button.h"

namespace mivo {

MIVO_COMPONENT(UI_CommonPopup_RefillStamina);

void UI_CommonPopup_RefillStamina::Describe(Fields& fields) {
    fields.Child(_btnClose, "Button_Close");
    fields.Child(_btnAD, "Button_AD");
    fields.Child(_btnRecharge, "Button_Recharge");
    fields.Child(_txtStamina, "Text", "Stamina");
    fields.Child(_txtRefillTime, "Text_RefillTime");
    fields.Child(_txtRechargeCoin, "Amount", "Button_Recharge");
}

// The buttons can be used here, since OnCreate binds the children before it reaches this hook.
void UI_CommonPopup_RefillStamina::OnAwake() {
    _btnClose->onClick.Add(this, [this] { _CloseWindow(); });
    _btnAD->onClick.Add(this, [this] { _OnHandle_StaminaAD(); });
    _btnRecharge->onClick.Add(this, [this] { _OnHandle_StaminaRecharge(); });
}

void UI_CommonPopup_RefillStamina::Inner_MessageBind() {
    MessageBind(E_SyncMessage::UI_UpdateGoods, &UI_CommonPopup_RefillStamina::OnGoodsChanged);
}

void UI_CommonPopup_RefillStamina::Inner_MessageUnBind() {
    // Has to mirror Inner_MessageBind: a handler added there must be taken off here.
    MessageUnBind(E_SyncMessage::UI_UpdateGoods, &UI_CommonPopup_RefillStamina::OnGoodsChanged);
}

void UI_CommonPopup_RefillStamina::_OpenUI(const std::any& param) {
    // The base goes first, because _UpdateStamina does nothing until the popup is active.
    UI_PopupBase::_OpenUI(param);
    const auto* action = std::any_cast<Callback>(&param);
    // A param of another type, or none, gives an empty callback. This also clears one left from an
    // earlier opening.
    _callback = action ? *action : Callback();
    if (!PickOffers()) return;
    UIUtil::SetActive(_btnAD, !Connected<RewardedAds>().IsFullAdCount(E_Ad_Type::Stamina));
    _UpdateStamina();
}

bool UI_CommonPopup_RefillStamina::PickOffers() {
    const DataManager& data = DataManager::Instance();
    const auto& offers = RowsOf(data.Dic_ShopInfo, E_Shop_Type::Stamina);
    if (offers.size() < 2) return false;
    for (const msDataInfoShopInfo* offer : offers) {
        if (!data.GetDataInfo<msDataInfoRewardInfo>(offer->RewardKey)) return false;
        // Whatever is not paid by an ad is taken as the coin offer. Of several offers of one kind,
        // the last is kept.
        if (offer->CashType == E_Cash_Type::Ad) {
            _itemAD_shopInfo = offer;
        } else {
            _itemRecharge_shopInfo = offer;
            _txtRechargeCoin->SetText(offer->GetConvertSalesValue());
        }
    }
    return true;
}

bool UI_CommonPopup_RefillStamina::_CheckCloseState() {
    const msPlayerInfo& player = msPlayerInfo::Instance();
    return player.StaminaUnlimitedInfo.endTime != 0 || player.Stamina >= Tuning().StaminaMax;
}

void UI_CommonPopup_RefillStamina::_UpdateStamina() {
    if (!IsActive()) return;
    if (_CheckCloseState()) return _CloseWindow();
    // Stopped before the next one starts, or two countdowns would write to the same labels. A new
    // one is needed because CountDown works on the state it took at its start.
    _coUpdateStamina.Stop();
    _coUpdateStamina = StartRoutine(CountDown());
}

Routine UI_CommonPopup_RefillStamina::CountDown() {
    const StaminaCountdown countdown;
    _txtStamina->SetText(countdown.CountText());
    // This looks at the player's present state, not at the countdown's copy, so the popup also
    // closes when hearts arrive from elsewhere.
    while (!_CheckCloseState()) {
        _txtRefillTime->SetText(countdown.TimeText());
        co_await NextFrame();
        // Elsewhere the home page does the asking.
        if (countdown.IsDue() && UIManager::Instance().Cur_open_ui() == E_UIType::UI_InGamePanel) {
            PlayerData().UpdateStamina({});
            // The countdown would stay due and ask again in every frame, so it ends here. The next
            // UI_UpdateGoods starts another.
            co_return;
        }
    }
    _CloseWindow();
}

void UI_CommonPopup_RefillStamina::_OnHandle_StaminaAD() {
    if (!_itemAD_shopInfo) return;
    const auto granted = Guarded(this, [this](const PacketPtr&, bool success) {
        if (success) FinishRefill();
    });
    // The offer is captured by itself and not read through the popup, so an earned reward is
    // requested even if the popup has gone by then.
    Connected<RewardedAds>().RequestAd(E_Ad_Type::Stamina, [offer = _itemAD_shopInfo, granted](bool earned) {
        if (!earned) return;
        const auto packet = std::make_shared<ShopInfoPacket>();
        packet->shop_key = offer->Key;
        PlayerData().ReceiveReward(offer->RewardKey, msReward_Reason::Packet_BuyShop, packet, granted);
    });
}

void UI_CommonPopup_RefillStamina::_OnHandle_StaminaRecharge() {
    if (!_itemRecharge_shopInfo) return;
    const auto bought = Guarded(this, [this](const PacketPtr& answer, bool success) { OnBought(answer, success); });
    UIManager::Instance().ShowSystemMessage(
        GameText("Text_Shop_Purchase"), E_MessageBoxType::OKCANCEL,
        [key = _itemRecharge_shopInfo->Key, bought](E_MessageBox_ConfirmType answer) {
            // The key was copied when the question was put, so the answer buys the offer that was
            // shown.
            if (answer == E_MessageBox_ConfirmType::OK) PlayerData().BuyShop(key, bought);
        });
}

void UI_CommonPopup_RefillStamina::OnBought(const PacketPtr& answer, bool success) {
    if (success) {
        // The callback and the closing wait until the player has confirmed this message.
        UIManager::Instance().ShowSystemMessage(GameText("Text_Shop_Purchse_Complete"), E_MessageBoxType::OK,
                                                Guarded(this, [this](E_MessageBox_ConfirmType) { FinishRefill(); }));
    } else if (answer && answer->ERROR == packet_error::TooFewCoins) {
        OfferCoinShop();
    }
}

void UI_CommonPopup_RefillStamina::OfferCoinShop() {
    const auto answered = Guarded(this, [this](E_MessageBox_ConfirmType answer) {
        UIManager& ui = UIManager::Instance();
        // Both popups close whatever the answer is; OK only adds the shop. The stored callback is
        // not run, as nothing was refilled.
        ui.CloseWindow(E_UIType::UI_InGamePopup_GameOver);
        if (answer == E_MessageBox_ConfirmType::OK) ui.OpenUI(E_UIType::UI_MainPopup_Shop);
        _CloseWindow();
    });
    UIManager::Instance().ShowSystemMessage(GameText("Text_Shop_Guide_Purchase"), E_MessageBoxType::OKCANCEL, answered);
}

void UI_CommonPopup_RefillStamina::FinishRefill() {
    // Taken out before it runs, so that a second finish finds it empty and the action cannot
    // happen twice for one opening.
    if (const Callback action = std::exchange(_callback, nullptr)) action();
    _CloseWindow();
}

}  // namespace mivo
