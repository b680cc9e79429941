// Offers hearts for an ad or for coins. It is opened with the Callback, if any, that a refill should lead to.
#pragma once

#include "data/player/packets.h"
#include "ui/screens/ui_popup_base.h"

namespace mivo {

// Declares a popup whose overrides are called by its bases, and whose two ways to a refill meet in
// FinishRefill. The widgets are only named here, since the class holds nothing but Refs to them.
class Text;
class UIButton;

class UI_CommonPopup_RefillStamina : public UI_PopupBase {
public:
    E_UIType p_ui_type() const override { return E_UIType::UI_CommonPopup_RefillStamina; }
    void Describe(Fields& fields) override;

protected:
    void OnAwake() override;
    void Inner_MessageBind() override;
    void Inner_MessageUnBind() override;
    void _OpenUI(const std::any& param) override;

private:
    static bool _CheckCloseState();
    bool PickOffers();
    void OnGoodsChanged(const MessageSendInfo_Basic&) { _UpdateStamina(); }
    void _UpdateStamina();
    Routine CountDown();

    void _OnHandle_StaminaAD();
    void _OnHandle_StaminaRecharge();
    void OnBought(const PacketPtr& answer, bool success);
    void OfferCoinShop();
    void FinishRefill();

    Ref<UIButton> _btnClose;
    Ref<UIButton> _btnAD;
    Ref<UIButton> _btnRecharge;
    Ref<Text> _txtStamina;
    Ref<Text> _txtRefillTime;
    Ref<Text> _txtRechargeCoin;
    Callback _callback;
    // Points into the game's data and is not owned. It is null until PickOffers finds such an
    // offer, and until then the button's handler does nothing.
    const msDataInfoShopInfo* _itemAD_shopInfo = nullptr;
    const msDataInfoShopInfo* _itemRecharge_shopInfo = nullptr;
    // Kept so that the running countdown can be stopped before another starts.
    RoutineHandle _coUpdateStamina;
};

}  // namespace mivo
