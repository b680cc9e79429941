// The home page: hearts, coins, the level-up box, the streak and the start button, and the presentations that run one
// after another whenever the menu opens.
#pragma once

#include <any>
#include <memory>
#include <optional>

#include "menu/main/main_menu_tab.h"

namespace mivo {

class Animator;
class Image;
class Slider;
class Text;
class TextOutline;
class TextShadow;
class UIButton;
class UI_MainPanel_RemainTimeEvent;
class msDataInfoMapInfo;
struct GameInfoPacket;

class UI_MainPanel_HomeTab : public UIMonoBase {
public:
    using E_Tab_Type = UI_MainPanel_MainMenuTab::E_Tab_Type;
    /// They run in this order, but for CumulativeLoginEvent, which comes second.
    MIVO_MEMBER_ENUM(E_Production_State, None, RurivuHelp, LevelClearRewardAndSkin, RemainTimeEvent,
                     CumulativeLoginEvent, GameStartButtonLevelUp, LevelUpBox, Tutorial, End);

    void Describe(Fields& fields) override;

    /// Takes the main panel's parameter.
    void OpenUI(const std::any& param);
    void SetSortingOrder();
    /// Redraws the box, and runs its gauge up from empty.
    void SetLevelUpReward(int clearStageKey, int reward_key);
    /// Flies coins to the counter. An event's reward is not yet among the player's coins; any other is.
    void StartCoinEffect(int reserveCoin, bool isEventReward, Callback callback = {});

    E_Production_State CurrentState = E_Production_State::None;
    E_Tab_Type CurrentPage = E_Tab_Type::Home;

protected:
    void _OnAwake() override;
    void _Inner_MessageBind() override;
    void _Inner_MessageUnBind() override;

private:
    // The set-up and the counters.
    void OnFrame() override;
    void DescribeLevelUpBox(Fields& fields);
    void DescribeStreak(Fields& fields);
    void _UISetting(const std::any& param);
    void ShowClearedGame();
    bool WasCleared() const;
    void _SetStageInfo(const msDataInfoMapInfo* map, bool isCheckMax);
    void OnGoodsChanged(const MessageSendInfo_Basic&) { _UpdateGoods(); }
    void OnPageChanged(const MessageSendInfo_Basic& message);
    void _UpdateGoods();
    Routine _Co_UpdateStamina();
    void _ShowStartBtnAnimation();
    Routine PulseStartButton();
    void Restart(RoutineHandle& slot, Routine routine);

    // The buttons.
    void _OnHandle_Start();
    static void _OnHandle_RefillStamina();
    static void _OnHandle_MoveShopTab();
    void _OnHandle_ReceiveLevelUpReward();
    static void _OnHandle_ShowLevelUpRewardToast();

    // The arrival.
    void _ChangeState(E_Production_State state);
    Callback Then(E_Production_State state);
    void FlyGameCoins();
    void UpdateEvent();
    Routine WatchForNewDay(Callback action);
    void ReceiveDailyLogin(Callback action);
    void _Co_LevelUpProduction();
    void _CheckTutorial();

    // The level-up box.
    /// Without a start, the gauge runs on from where it stands.
    void _SetLevelUpReward(int clearStageKey, int rewardKey, bool isAnimated, Callback callback = {},
                           std::optional<float> start = {});
    void _SetLevelUpRewardUIInformation(int clearStageKey, bool isDue);
    Routine _Co_LevelUpBoxGaugeUp(float start, float end, Callback callback);
    Routine _Co_LevelUpBoxProduction();
    void CelebrateBox();

    // The streak.
    void _SetRurivuHelp(const Callback& action);
    void ShowStreakStep(int step);
    static void _OnHandle_RurivuHelp(const Callback& closed = {});

    Ref<UIButton> _btnStart;
    Ref<Text> _txtStage;
    Ref<TextOutline> _olnTextStage;
    Ref<TextShadow> _shadowTextStage;

    Ref<SceneObject> _goLevelUpReachard;
    Ref<UIButton> _btnLevelUpReachard;
    Ref<UIButton> _btnLevelUpBox;
    Ref<Text> _txtReach;
    Ref<Text> _txtLevelReward;
    Ref<Animator> _aniRewardBox;
    Ref<Image> _imgLevelReward;
    Ref<Image> _imgGaugeLight;

    Ref<UIButton> _btnStamina;
    Ref<Text> _txtStamina;
    Ref<Image> _imgStamina;
    Ref<Text> _txtStaminaRefillTime;
    Ref<UIButton> _btnCoin;
    Ref<Text> _txtCoin;

    Ref<SceneObject> _goVirorMain;
    Ref<SceneObject> _goVirorNormal;
    Ref<Text> _txtNormalHelp;
    Ref<Text> _txtDescViror;
    Ref<Image> _imgItemViror;
    Ref<Slider> _sldRurivUtepSlider;
    Ref<UIButton> _btnRurivuHelp;
    Ref<SceneObject> _goRurivuHelp;

    Ref<Animator> _aniBird;
    Ref<SceneObject> _goEffectParticle;
    Ref<SceneObject> _goCoinStartPosition;
    Ref<SceneObject> _goStaminaEndPosition;
    Ref<SceneObject> _goCoinEndPosition;
    Ref<UI_MainPanel_RemainTimeEvent> _remainTimeEvent;

    RoutineHandle _coUpdateStamina;
    RoutineHandle _coUpdateLoginCheck;
    RoutineHandle _coStartBtnAnimation;
    RoutineHandle _coGauge;

    /// The game that the player has come back from, if any.
    std::shared_ptr<const GameInfoPacket> _resultInfo;
    /// Its coins, which the counter leaves out until they have flown in.
    int _reservedCoin = 0;
    std::int64_t _totalCoin = 0;
    Vec2 _fittedSize{0};
};

}  // namespace mivo
