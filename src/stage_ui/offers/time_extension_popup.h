// Offers more seconds, for coins or an ad, when the clock has run out; closing it loses the stage. It is opened with
// the number of the time-out (an int).
#pragma once

#include <array>

#include "data/player/packets.h"
#include "stage_ui/stage_popup.h"

namespace mivo {

class Text;

class UI_InGamePopup_TimeExtension : public StagePopup {
public:
    E_UIType p_ui_type() const override { return E_UIType::UI_InGamePopup_TimeExtension; }
    void Describe(Fields& fields) override;

protected:
    void OnAwake() override;
    void _OpenUI(const std::any& param) override;
    void _CloseWindow() override;

private:
    struct Slot {
        void Describe(Fields& fields, std::string_view name);

        Ref<UIButton> btnBuy;
        Ref<UIButton> btnAd;
        Ref<Text> txtTime;
        Ref<Text> txtAmount;
        const msDataInfoShopInfo* offer = nullptr;
        int abilityKey = 0;
    };

    static void _SetData(Slot& slot, const msDataInfoShopInfo& offer);
    void _OnHandle_BuyTime(size_t index);
    void _OnHandle_AdTime(size_t index);
    void _Proccess_BuyShop(int shopKey, int abilityKey);
    void OnBought(int abilityKey, const PacketPtr& answer, bool success);
    void OpenCoinShop() const;

    Ref<UIButton> _btnClose;
    Ref<SceneObject> _goLastChance;
    Ref<Text> _txtCoin;
    Ref<SceneObject> _goRurivuHelp;
    std::array<Slot, 2> _slots;
    int _curShowTimeExtensionPopupCount = 0;
};

}  // namespace mivo
