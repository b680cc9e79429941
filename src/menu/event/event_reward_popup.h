// Presents the reward of an event step and, at a tap, flies it to its place on the home page.
#pragma once

#include <map>

#include "core/util/callback.h"
#include "data/tables/goods_tables.h"
#include "ui/screens/ui_popup_base.h"

namespace mivo {

class Canvas;
class Image;
class Text;
class UIButton;
class msDataInfoRemainTimeEventInfo;

using FlyTargets = std::map<std::string, Ref<Transform>>;

class UI_MainPopup_RemainTimeEventReward : public UI_PopupBase {
public:
    /// What it is opened with.
    struct Request {
        const msDataInfoRemainTimeEventInfo* step = nullptr;
        FlyTargets icons;
        /// Called once, with the coins that the home page is to fly.
        std::function<void(int coins)> effectEnd;
    };

    E_UIType p_ui_type() const override { return E_UIType::UI_MainPopup_RemainTimeEvent_Reward; }
    void Describe(Fields& fields) override;

protected:
    void OnAwake() override;
    void SetSortingOrder() override;
    void _OpenUI(const std::any& param) override;
    void _CloseWindow() override;

private:
    void _SetRewardInfo(const RewardRows& rows);
    void _InitEffect();
    void _EndEffect();
    void FlyTo(Transform& target);
    void Finish(int coins);

    Ref<Canvas> _reward_ribbon;
    Ref<SceneObject> _psrEffectParticle;
    Ref<Canvas> image_title;
    Ref<Canvas> _rewards;
    Ref<SceneObject> _rewards_other;
    Ref<UIButton> _btnClose;
    Ref<Image> _cover;
    Ref<Text> _txtTextGet;
    E_Item_Type _rewardType = E_Item_Type::None;
    FlyTargets _iconsPos;
    std::function<void(int)> _effectEnd;
    int _reserveCoin = 0;
    bool _collecting = false;
};

}  // namespace mivo
