// One offer in a shop's list, and its purchase.
#pragma once

#include <string>
#include <vector>

#include "data/player/packets.h"
#include "ui/screens/ui_mono_base.h"

namespace mivo {

class Image;
class Text;
class UIButton;

class UI_MainPopup_ShopItem : public UIMonoBase {
public:
    /// One of the things that the offer gives.
    struct ShopRewardItem {
        Ref<Image> imgIcon;
        Ref<Text> txtAmount;

        /// The picture and the amount share a parent, so that a row of them closes up.
        void SetActive(bool isActive) const;
    };

    void Describe(Fields& fields) override;
    /// An offer that is unknown, or that the store has no product for, leaves the cell blank with nothing to buy.
    void SetData(int shopKey);

protected:
    void _OnAwake() override;

private:
    void Clear();
    void ShowSingle(const msDataInfoShopInfo& offer, const msDataInfoRewardGroupInfo& reward);
    void ShowMulti(const msDataInfoShopInfo& offer, const RewardRows& rewards);
    void ShowLayout(SceneObject& layout);
    void ShowPrice(const msDataInfoShopInfo& offer);

    // A purchase outlasts what the cell shows, so it carries its offer along.
    void _OnHandle_Buy();
    static void Pay(int shopKey, const std::string& productId);
    static void _OnHandle_NoPurchaseBuy(int shopKey);

    Ref<Image> _imgIcon_Single;
    Ref<Image> _imgIcon_Multi;
    Ref<SceneObject> _goSingle;
    Ref<Text> _txtSingleName;
    Ref<Text> _txtCoinAmount;
    Ref<UIButton> _btnCoinBuy;
    Ref<SceneObject> _goMulti;
    Ref<Text> _txtMultiName;
    Ref<Text> _txtCashAmount;
    Ref<UIButton> _btnCashBuy;
    Ref<SceneObject> _singleRewardItem;
    std::vector<Ref<SceneObject>> _listMultiRewardItem;
    int _shopKey = 0;
    int _rewardKey = 0;
    /// Empty unless it is paid for in money.
    std::string _productId;
};

}  // namespace mivo
