// Charging a game's spare seconds into the gauge, and paying each step that they reach.
#include "data/player/player_data_stream.h"
#include "data/player/player_info.h"
#include "engine/scene/frame_time.h"
#include "menu/event/event_rules.h"
#include "menu/event/event_widget.h"
#include "menu/home/home_tab.h"
#include "ui/screens/ui_manager.h"
#include "ui/sound/sound_manager.h"
#include "ui/util/ui_motion.h"

namespace mivo {

using Widget = UI_MainPanel_RemainTimeEvent;

// The clocks fly first and the climb starts after they have landed. The callback runs at the very
// end, so whatever the caller has waiting stays behind the reward popups too.
Routine Widget::_Co_UpdateRemainTimeEvent_Guage(Callback callback) {
    co_await _Co_ChargeClockEffect();
    int points = EventProgress().cumulativeTime;
    const msPlayerInfo& player = msPlayerInfo::Instance();
    const auto charge = std::make_shared<Charge>(
        Charge{EventProgress(), points + player.RemainTime, false, player.StartRemainTimeEventTime});
    SoundManager::Instance().PlayEFXSound(SOUND_LIST::UI_RemainTime_GaugeUp);

    // One point a turn. With 40 points saved, 50 waiting and a goal of 60, total starts at 90. At
    // 60 the reward is shown, total falls to 30 and points to 0, and the loop ends at 30 points if
    // the next goal is higher.
    while (points < charge->total) {
        const Step* step = RowOf(charge->progress);
        _UpdateRemainTimeEvent_Guage(++points, step->AchievementConditions);
        if (points >= step->AchievementConditions) {
            // Showing comes before paying, because PayStep forgets the kept draw. The other way
            // round, the popup would draw again and could show something else than was granted.
            co_await PresentReward(step);
            charge->total -= std::exchange(points, 0);
            charge->progress = StepAfter(charge->progress);
            PayStep(*step, charge);
            co_await _UpdateNextRewardIconEffect(RowOf(charge->progress));
            SoundManager::Instance().PlayEFXSound(SOUND_LIST::UI_RemainTime_GaugeUp);
        }
        // The pause grows with _guageUpdateSpeed, so a larger value makes the gauge climb more
        // slowly.
        co_await Seconds(Time::Delta() * _guageUpdateSpeed);
    }

    // Set before the writes below. A reward write that completes later then saves these final
    // points and, seeing isOver, leaves the waiting points at 0.
    charge->progress.cumulativeTime = points;
    charge->isOver = true;
    _UpdateEventGroupAndStep(false, charge->progress, {});
    WriteWaitingPoints(0);
    SoundManager::Instance().StopEFXSound(SOUND_LIST::UI_RemainTime_GaugeUp);
    callback();
}

Routine Widget::PresentReward(const Step* step) {
    UIUtil::StartBoomParticle(_remainTimeEventReward, 20);
    RemoveRewardIcon();
    SoundManager::Instance().StopEFXSound(SOUND_LIST::UI_RemainTime_GaugeUp);
    // Cleared before the popup opens, since the loop below waits for its callback to set it again.
    // With coins to fly, done is handed to the home page's coin effect instead of being called
    // here.
    _isCompleteEffect = false;
    const Callback done = Guarded(this, [this] { _isCompleteEffect = true; });
    _OnHandle_RemainTimeEventPopupWithCallback_Reward(*step, [home = _homeTab, done](int coins) {
        coins > 0 && home ? home->StartCoinEffect(coins, true, done) : done();
    });
    while (!_isCompleteEffect) co_await NextFrame();
}

// The charge is shared because its loop moves on while the reward is being written: beginNextStep
// saves the progress as it stands when that write completes.
void Widget::PayStep(const Step& paid, const std::shared_ptr<Charge>& charge) {
    const auto beginNextStep = [this, charge](bool) {
        // The deadline is read from the player's record, so the new countdown starts after this
        // write.
        _UpdateEventGroupAndStep(true, charge->progress, Guarded(this, [this, charge](bool) {
                                     _UpdateRemainTimeEvent_TimeOut(*RowOf(charge->progress));
                                 }));
        // Should the game be closed now, the next arrival goes on from here.
        if (!charge->isOver) WriteWaitingPoints(charge->total);
    };
    const RewardRows rewards = TakeRewardOf(paid);
    if (!rewards.empty()) {
        _ReceiveEventRewards(rewards, paid.RewardKey, fmt::format("event-{}-{}", paid.Key, charge->startedAt),
                             Guarded(this, beginNextStep));
    }
}

void Widget::_OnHandle_RemainTimeEventPopupWithCallback_Reward(const Step& eventInfo,
                                                               std::function<void(int)> effectEnd) {
    // The popup casts its parameter to Request, so exactly that type has to be passed. The step
    // travels as a pointer to its row.
    UIManager::Instance().OpenUI(E_UIType::UI_MainPopup_RemainTimeEvent_Reward,
                                 UI_MainPopup_RemainTimeEventReward::Request{&eventInfo, Icons, std::move(effectEnd)});
}

void Widget::_ReceiveEventRewards(const RewardRows& rewards, int rewardKey, std::string receipt, OnWritten onComplete) {
    const auto packet = std::make_shared<RewardInfoPacket>();
    // The drawn rows go along with the key, so that the packet holds what the popup showed.
    packet->list_RewardGroup = rewards;
    packet->receipt = std::move(receipt);
    PlayerData().ReceiveReward(rewardKey, msReward_Reason::Packet_RemainTimeEvent, packet,
                               [onComplete](const PacketPtr&, bool success) { onComplete(success); });
}

}  // namespace mivo
