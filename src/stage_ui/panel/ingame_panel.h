// The screen over the board: the stage's clock, goal, items and pause button. It is opened with the stage's key (an
// int), and is driven by messages from then on.
#pragma once

#include <vector>

#include "puzzle/connections.h"
#include "puzzle/stage_messages.h"
#include "stage_ui/panel/item_button.h"
#include "ui/screens/ui_base.h"

namespace mivo {

class Animator;
class ParticleSystem;
class TweenScale;
class msDataInfoMapInfo;

class UI_InGamePanel : public UIBase, public StagePanelAnchors {
public:
    using E_Sub_Type = E_Panel_Sub_Type;

    E_UIType p_ui_type() const override { return E_UIType::UI_InGamePanel; }
    void Describe(Fields& fields) override;
    SceneObject* PortraitAnchor() const override { return _goPortraitAnchor; }
    SceneObject* HandAnchor() const override { return CharacterAnim_Hand_Anchor; }

    /// Does nothing unless the stage is being played, and no missile or stone is on its way.
    void OnHandle_Pause();

protected:
    void _Inner_MessageBind() override;
    void _Inner_MessageUnBind() override;
    void _OnAwake() override;
    void _OpenUI(const std::any& param) override;
    void SetSortingOrder() override;
    void BindFunction(const MessageSendUIInfo_Basic& message) override;

private:
    // ingame_panel.cpp
    void OnFrame() override;
    void _StartGame(int stageKey);
    void ShowStageLook();
    E_Mode_Type Mode() const;
    bool IsBonusStage() const;
    void _UpdateRemainTime(float deltaTime);
    void _SetTimeAnimation(bool isBusy, bool isInit);
    Routine _Co_PlayWarningTimeSound();

    // ingame_panel_items.cpp
    void OnGoodsChanged(const MessageSendInfo_Basic&) { _UpdateItems(); }
    void _UpdateItems();
    bool _IsAbleUseItem() const;
    void _OnHandle_Hammer() { UseItem(_hammer); }
    void _OnHandle_Hint() { UseItem(_hint); }
    void _OnHandle_Missle() { UseItem(_missile); }
    void UseItem(const ItemButton& button);
    void StartItem(const Other_InGameUseItemInfo& slot);
    void UseTutorialItem(int itemKey);
    void UseStreakBonus(int abilityKey);
    void _SetSelectedItem(E_InGameItem_Type type);
    void OrderFromPanel(int abilityKey, SceneObject* startPoint);

    // ingame_panel_effects.cpp
    void ShowGoal(int count);
    void ShowCombo(int count, const std::any& block);
    void ShowComboBonus(int count);
    void ShowTimePlus();
    void ShowStreakStart(bool isShown);
    Routine EndStreakStart();
    void LiftTopBar(bool isClear);
    void DropTopBar();
    void OrderTopBarParts();

    Ref<SceneObject> _goTop;
    Ref<Text> _txtStage;
    Ref<Animator> _animTimeIcon;
    Ref<Text> _txtRemainTime;
    Ref<Text> _txtGoalTitle;
    Ref<Image> _goalIcon;
    Ref<Text> _txtGoal;
    Ref<Image> _imgCheck;
    Ref<SceneObject> _goPortraitAnchor;
    Ref<SceneObject> CharacterAnim_Hand_Anchor;
    Ref<SceneObject> _goTimebarAnchor;

    ItemButton _hammer{E_InGameItem_Type::Hammer};
    ItemButton _hint{E_InGameItem_Type::Hint};
    ItemButton _missile{E_InGameItem_Type::Missile};
    Ref<UIButton> _btnPause;
    Ref<SceneObject> _goStartPointToMissile;
    /// The highlight of each armed item, by E_InGameItem_Type.
    std::vector<Ref<Animator>> _listItemAnimator;

    Ref<Image> _imgTopIngameBackground;
    Ref<Image> _imgCharIngameBackground;
    Ref<Image> _imgBottomIngameBackground;
    Ref<Image> _imgBottomSkinIngameBackground;
    Ref<Image> _imgStageTag;
    Ref<SceneObject> _goBonusAnimations;

    Ref<TweenScale> _tweenReadyAnimation;
    Ref<Animator> _aniRurivuHelpAnimation;
    Ref<SceneObject> _bgWarningTime;
    Ref<SceneObject> _goMiddle;
    Ref<Image> _imgComboBonus;
    Ref<SceneObject> _goFireworks;
    Ref<SceneObject> _goFanfare;
    Ref<ParticleSystem> _fanfareParticle;

    const msDataInfoMapInfo* _mapInfo = nullptr;
    E_InGameItem_Type _curUsingItemType = E_InGameItem_Type::Count;
    /// As of the stage's start, so that winning it unlocks no button behind the result.
    int _curlastClearStageKey = 0;
    bool _isBusyTime = false;
    RoutineHandle _co_PlayWarningTimeSound;
};

}  // namespace mivo
