// Opens a level-up box, plainly or doubled by an ad. It is opened with the box's key, as an int.
#pragma once

#include "data/player/packets.h"
#include "ui/screens/ui_popup_base.h"

namespace mivo {

class Animator;
class Canvas;
class Image;
class UIButton;
class UI_MainPopup_RemainTimeEventItem;

class UI_MainPopup_LevelUpReward : public UI_PopupBase {
public:
    /// What the home page broadcasts after opening it: flies the coins that were in the box.
    using CoinFlight = std::function<void(int coins)>;

    E_UIType p_ui_type() const override { return E_UIType::UI_MainPopup_LevelUpReward; }
    void Describe(Fields& fields) override;

protected:
    void OnAwake() override;
    void Inner_MessageBind() override;
    void Inner_MessageUnBind() override;
    void SetSortingOrder() override;
    void _OpenUI(const std::any& param) override;
    void _CloseWindow() override { _ClosePopup(); }

private:
    void _SetCallback(const MessageSendInfo_Basic& message);
    void ShowChoices(bool shown);
    void _OnHandle_Receive();
    void _OnHandle_RewardAD();
    void Request(bool isAd);
    void OnGranted(const RewardRows& rows, bool doubled);
    Routine _CoRewardAnimation(RewardRows rows, bool doubled);
    void _ClosePopup();
    void ResetRewardAD();
    void TellHomePage();

    Ref<Image> _cover;
    Ref<SceneObject> _animTitleTrophy;
    Ref<Canvas> _animTitleRibbon;
    Ref<Canvas> _canvasTitleText;
    Ref<Animator> _animBox;
    Ref<Canvas> _canvasContent;
    Ref<UIButton> _btnReceive;
    Ref<UIButton> _btnOK;
    Ref<UIButton> _btnAD;
    Ref<SceneObject> _txtDesc;
    Ref<SceneObject> _goEffectParticle;
    Ref<SceneObject> _imgGetX2;
    Ref<SceneObject> _goParticleSpin;
    std::vector<Ref<UI_MainPopup_RemainTimeEventItem>> _listRewardItem;
    CoinFlight _closeCallback;
    int _levelUpRewardKey = 0;
    /// Set from the grant until the home page has been told.
    std::optional<int> _reserveCoin;
};

}  // namespace mivo
