// The home page's set-up, its counters and the start button's looks.
#include "menu/home/home_tab.h"

#include "core/settings/user_config.h"
#include "data/data_manager.h"
#include "data/player/player_data_stream.h"
#include "data/player/player_info.h"
#include "data/text/game_text.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "menu/event/event_widget.h"
#include "menu/main/main_panel.h"
#include "puzzle/manager/ingame_manager.h"
#include "ui/screens/ui_manager.h"
#include "ui/sound/sound_manager.h"
#include "ui/stamina/stamina_countdown.h"
#include "ui/util/ui_motion.h"
#include "ui/widgets/ui_button.h"

namespace mivo {
namespace {

// Binds the home page's widgets, fills them at each opening and keeps the coin and heart counters
// current. OpenUI leads to _UISetting, which reads the finished game from the parameter, draws the
// page and last of all starts the arrival. After a cleared game the page first shows the old
// state: _reservedCoin holds the new coins back from the counter until they have flown in. Goods
// messages redraw the counters at any time, so they respect that reserve too. The long-running
// routines sit in handles that Restart replaces. Channels are divided by 255 to give fractions
// from 0 to 1.
constexpr Color _normalColor{60 / 255.f, 145 / 255.f, 1};
constexpr Color _hardColor{176 / 255.f, 31 / 255.f, 32 / 255.f};
constexpr Color _bonusColor{209 / 255.f, 63 / 255.f, 18 / 255.f};

Color InkOf(E_Mode_Type mode) {
    return mode == E_Mode_Type::Hard ? _hardColor : mode == E_Mode_Type::Bonus ? _bonusColor : _normalColor;
}

const msDataInfoMapInfo* MapOf(int stageKey) {
    return DataManager::Instance().GetDataInfo<msDataInfoMapInfo>(stageKey);
}

// An any_cast matches the exact type alone, so the game's own pointer and the general packet
// pointer are tried in turn. The pointer form yields null instead of throwing; an empty parameter,
// or a packet of another kind, thus counts as an opening without a game.
std::shared_ptr<const GameInfoPacket> GameIn(const std::any& param) {
    if (const auto* game = std::any_cast<std::shared_ptr<GameInfoPacket>>(&param)) return *game;
    const auto* packet = std::any_cast<PacketPtr>(&param);
    return packet ? std::dynamic_pointer_cast<const GameInfoPacket>(*packet) : nullptr;
}

}  // namespace

MIVO_COMPONENT(UI_MainPanel_HomeTab);

void UI_MainPanel_HomeTab::Describe(Fields& fields) {
    fields.Child(_btnStart, "Button_Start");
    // Three fields share one name because each takes a different component: the text, its outline
    // and its shadow.
    fields.Child(_txtStage, "Text_Stage", "Button_Start");
    fields.Child(_olnTextStage, "Text_Stage", "Button_Start");
    fields.Child(_shadowTextStage, "Text_Stage", "Button_Start");
    DescribeLevelUpBox(fields);
    fields.Child(_btnStamina, "Stamina");
    // The parent's name is needed here, as Amount and Icon exist under both Stamina and Coin.
    fields.Child(_txtStamina, "Amount", "Stamina");
    fields.Child(_imgStamina, "Icon", "Stamina");
    fields.Child(_txtStaminaRefillTime, "RefillTime");
    fields.Child(_btnCoin, "Coin");
    fields.Child(_txtCoin, "Amount", "Coin");
    DescribeStreak(fields);
    fields.Child(_aniBird, "Animator_Bird");
    fields.Child(_goEffectParticle, "effect_particle");
    fields.Child(_goCoinStartPosition, "CoinStartPosition");
    fields.Child(_goStaminaEndPosition, "Icon", "Stamina");
    fields.Child(_goCoinEndPosition, "Icon", "Coin");
    fields.Child(_remainTimeEvent, "RemainTimeEvent", "Top");
}

void UI_MainPanel_HomeTab::_OnAwake() {
    _btnStart->soundNamePress(SOUND_LIST::InGame_Start_Click);
    _btnStart->onClick.Add(this, [this] { _OnHandle_Start(); });
    _btnStamina->onClick.Add(this, _OnHandle_RefillStamina);
    _btnCoin->onClick.Add(this, _OnHandle_MoveShopTab);
    _btnLevelUpBox->onClick.Add(this, [this] { _OnHandle_ReceiveLevelUpReward(); });
    _btnLevelUpReachard->onClick.Add(this, _OnHandle_ShowLevelUpRewardToast);
    // The lambda lets the default empty callback apply, which a bare function pointer would not
    // carry.
    _btnRurivuHelp->onClick.Add(this, [] { _OnHandle_RurivuHelp(); });
    _txtNormalHelp->SetKey("Text_UI_Rurivu_Help_normalHelp");
    // Hands over addresses of transforms, so the fields from Describe must be bound by now, and
    // those objects must outlive their use by the widget.
    _remainTimeEvent->Icons = {{"Coin", &_goCoinEndPosition->GetTransform()},
                               {"Stamina", &_goStaminaEndPosition->GetTransform()},
                               {"StartBtn", &_btnStart->GetTransform()}};
}

void UI_MainPanel_HomeTab::_Inner_MessageBind() {
    MessageBind(E_SyncMessage::UI_UpdateGoods, &UI_MainPanel_HomeTab::OnGoodsChanged);
    MessageBind(E_SyncMessage::UI_UpdateCurrentPage, &UI_MainPanel_HomeTab::OnPageChanged);
}

// Mirrors _Inner_MessageBind; a message bound there needs its line here.
void UI_MainPanel_HomeTab::_Inner_MessageUnBind() {
    MessageUnBind(E_SyncMessage::UI_UpdateGoods, &UI_MainPanel_HomeTab::OnGoodsChanged);
    MessageUnBind(E_SyncMessage::UI_UpdateCurrentPage, &UI_MainPanel_HomeTab::OnPageChanged);
}

void UI_MainPanel_HomeTab::OnPageChanged(const MessageSendInfo_Basic& message) {
    // A payload of any other type leaves the page unchanged.
    if (const auto* page = std::any_cast<E_Tab_Type>(&message._data_object)) CurrentPage = *page;
}

void UI_MainPanel_HomeTab::OpenUI(const std::any& param) {
    _UISetting(param);
    UIUtil::SetBackgroundResolution_Main(this);
}

void UI_MainPanel_HomeTab::OnFrame() {
    // A window can be resized at any time.
    const Vec2 size = rectTransform().Size();
    // The exchange stores the new size and yields the old one, so the fit is redone only on a
    // change. The stored size starts at 0, which makes the first laid-out frame count as one.
    if (std::exchange(_fittedSize, size) != size) UIUtil::SetBackgroundResolution_Main(this);
}

// The particles lie at 1, the box at 2, the bird and the reach text at 3; the start button's
// effect in _Co_LevelUpProduction takes 4.
void UI_MainPanel_HomeTab::SetSortingOrder() {
    UIUtil::SetSkeletonAnimSortingOrder(_aniRewardBox, 2);
    UIUtil::SetCanvasSortingOrderByUICanvas(_txtReach->GetComponent<Canvas>(), 3);
    UIUtil::SetSkeletonAnimSortingOrder(_aniBird, 3);
    UIUtil::SetParticleSortingOrder(_goEffectParticle, 1);
}

void UI_MainPanel_HomeTab::_UISetting(const std::any& param) {
    const msPlayerInfo& player = msPlayerInfo::Instance();
    SetSortingOrder();
    SoundManager::Instance().PlayBGMSound(SOUND_LIST::BGM_Lobby);
    _resultInfo = GameIn(param);
    // Reset before _UpdateGoods, which subtracts the reserve; a value left from an earlier game
    // would show too few coins.
    _totalCoin = _reservedCoin = 0;
    _UpdateGoods();
    _ShowStartBtnAnimation();

    MessageSendInfo_Basic skin(E_SyncMessage::UI_UpdateSkin);
    skin._data_int1 = player.SelectedSkinKey;
    SendMessage(skin);
    UIManager::SendUIMessage(E_UIType::UI_MainPanel, UI_MainPanel::E_Sub_Type::ShowNewSkinMark,
                             !UserConfig::Get(UserConfigKey::UI_NewSkinIcon).empty());
    UIUtil::SetActive(_imgGaugeLight, false);
    UIUtil::PlayAnimation(_aniRewardBox, E_Animation_Type::Play3);

    if (WasCleared()) {
        ShowClearedGame();
    } else {
        // Capped, so that a player who has cleared the last stage still gets a key that is in
        // range.
        _SetStageInfo(MapOf(std::min(player.Last_ClearStageKey + 1, Tuning().InGameMaxStageKey)), true);
        _SetLevelUpReward(player.Last_ClearStageKey, player.LevelUpRewardKey, false);
    }
    // Precedes the arrival, whose steps may run on at once and reach the event's turn.
    _remainTimeEvent->SetData();
    _ChangeState(E_Production_State::RurivuHelp);
}

// False both without a game and after a lost one; UpdateEvent tests _resultInfo as well to tell
// them apart.
bool UI_MainPanel_HomeTab::WasCleared() const {
    return _resultInfo && _resultInfo->stage_clear;
}

// The page looks as it did before the game; the arrival then moves it on.
void UI_MainPanel_HomeTab::ShowClearedGame() {
    const msPlayerInfo& player = msPlayerInfo::Instance();
    const int played = _resultInfo->cur_stage_key;
    // The record already includes this game. After a first clear of 12 the button stays at 12,
    // without the check for the last stage, until the arrival moves it to 13. After a replay of 5
    // it shows 13 straight away.
    const bool wasNewest = played == player.Last_ClearStageKey;
    _SetStageInfo(MapOf(wasNewest ? played : player.Last_ClearStageKey + 1), !wasNewest);

    const InGameManager* stage = InGameManager::Registered();
    // Without a registered game manager nothing is held back, and the counter shows the full sum.
    _reservedCoin = stage ? stage->GetTotalAcquiredCoin() : 0;
    _totalCoin = player.Coin();
    // With 1,000 coins, 40 of them from this game, the counter reads 960 until the flight.
    _txtCoin->SetText(UIUtil::GetThousandCommaText(_totalCoin - _reservedCoin));
}

void UI_MainPanel_HomeTab::_SetStageInfo(const msDataInfoMapInfo* map, bool isCheckMax) {
    if (isCheckMax && msPlayerInfo::Instance().MaxClear()) return _txtStage->SetText(GameText("Text_UI_MaxStageClear"));
    std::string stage;
    // A missing map, or a key without a stage text, leaves the button as it was.
    if (!map || !DataManager::Instance().ConvertMapKeyToStageStepText(map->Key, stage)) return;

    // The mode's number is part of both the text key and the sprite name: mode 1 gives
    // Text_Common_Stage_1 and title_level_btn_01.
    const int mode = static_cast<int>(map->Mode_Type);
    _txtStage->SetText(GameText(fmt::format("Text_Common_Stage_{}", mode), stage));
    _olnTextStage->color = _shadowTextStage->color = InkOf(map->Mode_Type);
    UIUtil::SetSprite(_btnStart->GetComponent<Image>(), fmt::format("title_level_btn_0{}", mode));
}

void UI_MainPanel_HomeTab::StartCoinEffect(int reserveCoin, bool isEventReward, Callback callback) {
    const std::int64_t coins = msPlayerInfo::Instance().Coin();
    // Coins of a game are already in the player's sum, so the counter steps back first: 500 with
    // 40 reserved starts at 460. An event's reward is not in the sum yet, so nothing is taken off.
    if (!isEventReward) _txtCoin->SetText(UIUtil::GetThousandCommaText(coins - reserveCoin));
    UIUtil::StartCoinEffect(this, _goCoinStartPosition, _goCoinEndPosition, _txtCoin, isEventReward, coins, reserveCoin,
                            std::move(callback));
}

void UI_MainPanel_HomeTab::_UpdateGoods() {
    // Subtracts the reserve so that a goods message during the flight does not give the new sum
    // away.
    _txtCoin->SetText(UIUtil::GetThousandCommaText(msPlayerInfo::Instance().Coin() - _reservedCoin));
    Restart(_coUpdateStamina, _Co_UpdateStamina());
}

Routine UI_MainPanel_HomeTab::_Co_UpdateStamina() {
    // Created once per run, so a change in the player's hearts reaches the display through a
    // restart from _UpdateGoods.
    const StaminaCountdown countdown;
    UIUtil::SetSprite(_imgStamina, countdown.IsUnlimited() ? "icon_heart_unlimited" : "icon_heart");
    _txtStamina->SetText(countdown.IsUnlimited() ? "" : countdown.CountText());
    // The wait comes before the request, whose answer starts this anew and may come at once.
    do {
        _txtStaminaRefillTime->SetText(countdown.TimeText());
        co_await NextFrame();
    } while (!countdown.IsDue());
    PlayerData().UpdateStamina({});
}

void UI_MainPanel_HomeTab::_ShowStartBtnAnimation() {
    _btnStart->GetTransform().SetScale(1);
    Restart(_coStartBtnAnimation, PulseStartButton());
}

Routine UI_MainPanel_HomeTab::PulseStartButton() {
    while (true) {
        co_await Seconds(3);
        // The opposite signs widen the button while they flatten it.
        Tweens::PunchScale(_btnStart->GetTransform(), {0.05f, -0.05f}, 1, 3, 1);
    }
}

void UI_MainPanel_HomeTab::Restart(RoutineHandle& slot, Routine routine) {
    // Stopped first, so that two routines of one slot never drive the same widget. The old one
    // goes no further, and a callback it had yet to call is dropped.
    slot.Stop();
    slot = StartRoutine(std::move(routine));
}

}  // namespace mivo
