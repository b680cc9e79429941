// Sells the item that has run out, for coins or an ad; closing it resumes the stage. It is opened with the item's
// Other_InGameUseItemInfo.
#pragma once

#include <optional>

#include "data/player/packets.h"
#include "stage_ui/stage_popup.h"

namespace mivo {

class Text;

class UI_InGamePopup_Shop : public StagePopup {
public:
    E_UIType p_ui_type() const override { return E_UIType::UI_InGamePopup_Shop; }
    void Describe(Fields& fields) override;

protected:
    void OnAwake() override;
    void Inner_MessageBind() override;
    void Inner_MessageUnBind() override;
    void _OpenUI(const std::any& param) override;
    void _CloseWindow() override;

private:
    void OnGoodsChanged(const MessageSendInfo_Basic&) { ShowCoins(); }
    void ShowCoins();
    void ShowOffer(int itemKey);
    /// Nothing when there is no ad offer, or it gives no item of the stage.
    std::optional<E_Ad_Type> AdPlacement() const;
    void _OnHandle_BuyItem();
    void _OnHandle_Ad();
    void _Callback_GetAdReward(bool isEarned);
    void OnGranted(const PacketPtr& answer, bool success);

    Ref<UIButton> _btnClose;
    Ref<Text> _txtCoin;
    Ref<Image> _imgIcon;
    Ref<Text> _txtAmount;
    Ref<Text> _txtDesc;
    Ref<UIButton> _btnAd;
    Ref<UIButton> _btnBuy;
    Ref<Text> _txtSalesValue;
    const msDataInfoShopInfo* _shopInfo = nullptr;
    const msDataInfoShopInfo* _shopAdInfo = nullptr;
};

}  // namespace mivo
