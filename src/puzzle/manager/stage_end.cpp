// The ways out of a stage: time up, the result, another try, and giving up.
#include <cmath>

#include "data/data_manager.h"
#include "data/player/player_data_stream.h"
#include "data/player/player_info.h"
#include "data/text/game_text.h"
#include "online/fire_base_manager.h"
#include "online/platform/notification_manager.h"
#include "puzzle/board/player_board.h"
#include "puzzle/manager/ingame_manager.h"

namespace mivo {
namespace {

// Logs the coins together with both of the player's balances as they stand at the time of the
// call.
void ReportCoins(int coins, E_Log_RSN reason) {
    const msPlayerInfo& player = msPlayerInfo::Instance();
    FireBaseManager::Instance().Analytics.SendMoneyLog(0, coins, player.Charge_coin, player.Free_coin,
                                                       std::string(EnumName(reason)), player.UserId);
}

}  // namespace

void InGameManager::Proccess_FailGame() {
    // Leaves Playing first, so that OnFrame does not find the clock at 0 again in the next frame.
    PauseGame();
    TellBoard(E_Board_Sub_Type::CancelSelectBlock);
    // Counts before it compares. With a limit of 2, the first and second time-outs open the popup
    // with 1 and 2, and the third makes 3 and ends the stage.
    if (++_curShowTimeExtensionPopupCount > Tuning().InGameAbleTimeExtensionCount) return EndGame();
    UIManager::Instance().OpenUI(E_UIType::UI_InGamePopup_TimeExtension, _curShowTimeExtensionPopupCount);
    _UpdatePopupBackgroundMode();
}

void InGameManager::EndGame() {
    // Lets a stage end once: a second call finds GameOver and sends no second result. Pause is let
    // through, since Proccess_FailGame comes from there.
    if (_curState == E_State::Ready || _curState == E_State::GameOver) return;
    // OnFrame leaves exactly 0 at a time-out, so time left means that the stage ended before it. A
    // bonus stage counts as won either way.
    const bool isClear = mapInfo_ClearType() == E_Clear_Type::Bonus || RemainGameTime > 0;
    // Must come before GameResult, whose coin total includes this reward. After a loss it keeps
    // the 0 set by GameStart.
    if (isClear)
        acquiredLevelClearCoin =
            DataManager::Instance().GetRewardValuebyLevelClearRewardKey(Tuning().LevelClearRewardKey);
    _SetCurrentState(E_State::GameOver);
    PlayCharacterIdleAnimation(true);
    UIManager::Instance().OpenUI(E_UIType::UI_InGamePopup_ResultAnimation, isClear);
    const bool isEventOpen = msPlayerInfo::Instance().Last_ClearStageKey >= Tuning().RemainTimeEventOpenStageKey;
    // Part of a second counts as a whole one: 12.2 s left is sent as 13. Before the event opens, 0
    // is sent.
    const int remainTime = isEventOpen ? static_cast<int>(std::ceil(RemainGameTime)) : 0;
    // The success flag is not passed on, so a refusal also leads to OnResult and the result popup.
    PlayerData().GameResult(
        _curStageKey, isClear, remainTime, GetTotalAcquiredCoin(),
        Guarded(this, [this, isClear](const PacketPtr& packet, bool) { OnResult(packet, isClear); }));
}

void InGameManager::OnResult(const PacketPtr& packet, bool isClear) {
    // Only handed over here; the result popup opens when the banner runs it.
    const Callback showResult = Guarded(this, [this, packet] {
        UIManager::Instance().CloseWindow(E_UIType::UI_InGamePopup_ResultAnimation);
        UIManager::Instance().OpenUI(E_UIType::UI_InGamePopup_Result, packet);
        _UpdatePopupBackgroundMode();
        TellPanel(E_Panel_Sub_Type::StopFanfareParticle);
    });
    UIManager::SendUIMessage(E_UIType::UI_InGamePopup_ResultAnimation, E_ResultAnimation_Sub_Type::SetGameResultData,
                             showResult);
    ReportPlayEnd(isClear ? "WIN" : "LOSE", std::ceil(RemainGameTime));
    ReportCoins(acquiredLevelClearCoin, E_Log_RSN::GET_LEVEL_CLEAR);
    ReportCoins(acquiredComboBonusCoin, E_Log_RSN::GET_COMBO_CUMULATIVE);
    PlayUniqueId = "null";
    NotificationManager::Instance().RegistNotifications();
}

void InGameManager::ReportPlayEnd(const std::string& outcome, float remainTime) {
    FireBaseManager::Instance().Analytics.SendPlayEndLog(_curStageKey, outcome, remainTime,
                                                         _curShowTimeExtensionPopupCount > 0,
                                                         {_useItemDictionary.begin(), _useItemDictionary.end()});
    // GameStart does not reset these counts, so they are cleared here to keep them out of the next
    // play's log.
    _useItemDictionary.clear();
}

void InGameManager::TellRefusal(const PacketPtr& packet) {
    // A missing packet gets the general refusal text.
    const bool lacksHearts = packet && packet->ERROR == packet_error::NoStamina;
    UIManager::Instance().ShowSystemMessage(
        GameText(lacksHearts ? "Text_UI_Ingame_NoHearts" : "Text_UI_Ingame_Refused"), E_MessageBoxType::OK);
}

void InGameManager::ReplayGame(std::function<void(bool)> onAnswer) {
    TellPanel(E_Panel_Sub_Type::HidePanelAction);
    const auto answered = [this, onAnswer](const PacketPtr& packet, bool success) {
        if (onAnswer) onAnswer(success);
        if (!success) return TellRefusal(packet);
        // Must come before GameStart, which resets the clock and the popup count that this report
        // reads.
        ReportPlayEnd("EXIT", RemainGameTime);
        GameStart(_curStageKey, false);
    };
    PlayerData().GameStart(_curStageKey, Guarded(this, answered));
}

void InGameManager::ChangeLobby(bool isPause, std::any mainPanelParam, std::function<void(bool)> onAnswer) {
    const auto answered = [this, isPause, mainPanelParam, onAnswer](const PacketPtr& packet, bool success) {
        if (onAnswer) onAnswer(success);
        if (!success) return TellRefusal(packet);
        _ChangeLobby(mainPanelParam);
        if (!isPause) return;
        ReportPlayEnd("EXIT", RemainGameTime);
        PlayUniqueId.clear();
        NotificationManager::Instance().RegistNotifications();
    };
    // Giving up is sent as a loss with no time and no coins, and waits for the answer. Otherwise
    // nothing is asked, and the same steps run at once as if granted.
    isPause ? PlayerData().GameResult(_curStageKey, false, 0, 0, Guarded(this, answered)) : answered(nullptr, true);
}

void InGameManager::_ChangeLobby(const std::any& mainPanelParam) {
    // A start routine that is still waiting would otherwise reach _GameStart and set Playing in
    // the lobby.
    StopAllRoutines();
    // Normally cleared by _GameStart, which a stopped routine no longer reaches.
    IsPlayingStartAniamtion = false;
    PlayerBoard->ClearMap();
    _SetCurrentState(E_State::Ready);
    HideStageObjects();
    UIManager::Instance().OpenUI(E_UIType::UI_MainPanel, mainPanelParam, E_Canvas_SortOrder::BaseUI);
}

}  // namespace mivo
