// The arrival: the presentations of the home page, each of which waits for the one before.
#include "core/resources/resource_manager.h"
#include "core/root/global_object.h"
#include "data/data_manager.h"
#include "data/player/player_data_stream.h"
#include "data/player/player_info.h"
#include "menu/event/event_widget.h"
#include "menu/home/home_rules.h"
#include "menu/home/home_tab.h"
#include "menu/main/main_panel.h"
#include "stage_ui/tutorial/tutorial_manager.h"
#include "ui/screens/ui_manager.h"
#include "ui/sound/sound_manager.h"
#include "ui/util/ui_util.h"
#include "ui/widgets/ui_button.h"

namespace mivo {
namespace {

using State = UI_MainPanel_HomeTab::E_Production_State;

// Plays the home page's opening presentations as a chain of states. _ChangeState starts the
// presentation of a state and gives it a callback from Then, which enters the next state once the
// presentation is over. A step with nothing to show passes straight on, so several states can go
// by within one call. _UISetting sets the chain off at RurivuHelp, where touch is blocked;
// Tutorial gives touch back but holds swiping until End. A new step must therefore call its
// callback on each path, or the page stays locked.
void AllowSwiping(bool isAllowed) {
    UIManager::SendUIMessage(E_UIType::UI_MainPanel, UI_MainPanel::E_Sub_Type::SetScroll, isAllowed);
}

// The stored reading is unpacked without a shift of zone, so both sides are New York wall times
// and only their dates count. Received at 23:50 and asked at 00:05, the login is due after fifteen
// minutes.
bool IsDailyLoginDue() {
    // The receipt is stored as what the clock in New York read.
    const WallTime received = UtcWallTime(UnpackDate(msPlayerInfo::Instance().CumulativeLogin.receivedTime));
    return IsNewDay(received, GlobalObject::p_Instance().p_NewYorkNow());
}

}  // namespace

void UI_MainPanel_HomeTab::_ChangeState(State state) {
    CurrentState = state;
    switch (state) {
        case State::None: return;
        case State::RurivuHelp:
            UIUtil::DisableTouchScreen(true);
            return _SetRurivuHelp(Then(State::CumulativeLoginEvent));
        case State::CumulativeLoginEvent:
            return Restart(_coUpdateLoginCheck, WatchForNewDay(Then(State::LevelClearRewardAndSkin)));
        case State::LevelClearRewardAndSkin: return FlyGameCoins();
        case State::RemainTimeEvent: return UpdateEvent();
        case State::GameStartButtonLevelUp:
            // Despite its prefix this is a plain call: it starts its effects and returns, and the
            // level-up box follows without waiting for them.
            if (_resultInfo) _Co_LevelUpProduction();
            return _ChangeState(State::LevelUpBox);
        case State::LevelUpBox:
            // Without a game the gauge has nothing to run up to, as _UISetting has already drawn
            // it in place.
            if (!_resultInfo) return _ChangeState(State::Tutorial);
            StartRoutine(_Co_LevelUpBoxProduction());
            return;
        case State::Tutorial:
            UIUtil::DisableTouchScreen(false);
            AllowSwiping(false);
            return _CheckTutorial();
        case State::End: return AllowSwiping(true);
    }
}

Callback UI_MainPanel_HomeTab::Then(State state) {
    return Guarded(this, [this, state] { _ChangeState(state); });
}

// It goes on watching after the arrival, for a player who is still here at midnight.
Routine UI_MainPanel_HomeTab::WatchForNewDay(Callback action) {
    // Below the opening stage the arrival goes on at once and the watch ends, so midnight is not
    // looked for until the menu opens again.
    if (msPlayerInfo::Instance().Last_ClearStageKey < Tuning().CumulativeLoginEventOpenStageKey) co_return action();
    while (true) {
        co_await Seconds(0.5);
        const bool isAwaited = CurrentState == State::CumulativeLoginEvent;
        // A day that turns under an open popup, or in the middle of another presentation, is
        // noticed on a later round.
        if (UIManager::Instance().CurFocusPopup() || !(isAwaited || CurrentState == State::End)) continue;
        // The watch ends here, and the calendar receives the same action whether the login was
        // found during the arrival or after End.
        if (IsDailyLoginDue()) co_return ReceiveDailyLogin(action);
        // The action moves CurrentState on, so it is not called again on the next round; the loop
        // then idles until End.
        if (isAwaited) action();
    }
}

void UI_MainPanel_HomeTab::ReceiveDailyLogin(Callback action) {
    PlayerData().UpdateCumulativeLogin(Guarded(this, [action](const PacketPtr& answer, bool) {
        constexpr E_UIType Calendar = E_UIType::UI_MainPopup_CumulativeLogin;
        const auto login = PacketAs<CumulativeLoginPacket>(answer);
        MessageSendUIInfo_Basic opening(Calendar);
        // An answer that is no login packet gives key 0, and the calendar still opens, because it
        // carries the action that continues the arrival.
        opening._data_int1 = login ? login->reward_key : 0;
        opening._data_object = action;
        SoundManager::Instance().PlayEFXSound(SOUND_LIST::UI_Common_Click);
        UIManager::Instance().OpenUI(Calendar, opening);
    }));
}

void UI_MainPanel_HomeTab::FlyGameCoins() {
    if (!WasCleared()) return _ChangeState(State::RemainTimeEvent);
    // The flight stops with this page, so it cannot outlive it.
    StartCoinEffect(_reservedCoin, false, [this] {
        // Cleared before the next state, so that any later redraw of the counter shows the full
        // sum.
        _reservedCoin = 0;
        _ChangeState(State::RemainTimeEvent);
    });
}

void UI_MainPanel_HomeTab::UpdateEvent() {
    const Callback next = Then(State::GameStartButtonLevelUp);
    // A lost game skips the event. An opening without any game does not, since a start or a reset
    // may be waiting for its turn.
    if (_resultInfo && !WasCleared()) return next();
    _remainTimeEvent->UpdateRemainTimeEvent(next);
}

void UI_MainPanel_HomeTab::_Co_LevelUpProduction() {
    const int cleared = msPlayerInfo::Instance().Last_ClearStageKey;
    // Only a newly cleared stage moves the button on. With 12 as the last cleared, a game on 12
    // brings up 13, while a replay of 5 changes nothing.
    if (_resultInfo->cur_stage_key != cleared) return;
    SceneObject* effect =
        ResourceManager::Instance().LoadPrefabWithInstantiatePool("UI_Button_Y04_Effect", &_btnStart->Object());
    if (effect) {
        effect->GetTransform().SetLocalPosition(Vec2(0));
        effect->GetTransform().SetScale(1);
        UIUtil::SetParticleSortingOrder(effect, 4);
    }
    _SetStageInfo(DataManager::Instance().GetDataInfo<msDataInfoMapInfo>(cleared + 1), true);
    _btnStart->PlayActionAnimation();
    SoundManager::Instance().PlayEFXSound(SOUND_LIST::UI_LevelUp);
}

void UI_MainPanel_HomeTab::_CheckTutorial() {
    using enum E_Tutorial_Codition_Type;
    // The second check starts from the first one's callback, so the two tutorials cannot overlap,
    // and the stage is read only then.
    TutorialManager::Instance().CheckTutorial(E_OPEN_UI, E_UIType::UI_MainPanel, 0, [end = Then(State::End)] {
        const int nextStage = msPlayerInfo::Instance().Last_ClearStageKey + 1;
        TutorialManager::Instance().CheckTutorial(E_SELECT_STAGE, E_UIType::UI_MainPanel, nextStage, end);
    });
}

}  // namespace mivo
