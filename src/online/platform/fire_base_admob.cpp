/*
 * Takes a rewarded ad from request to answer and keeps the day's counts in the game's settings. A
 * request stores its callback and loads an ad, which is shown once loaded. Closing it goes through
 * the hub, which can run the routine that waits for the reward, counts the ad and answers. A
 * failed load answers false through a box instead.
 */
#include "online/platform/fire_base_admob.h"

#include <algorithm>

#include "core/settings/game_config.h"
#include "data/data_manager.h"
#include "data/text/game_text.h"
#include "online/fire_base_manager.h"
#include "online/prompts.h"
#include "services/platform/platform.h"

namespace mivo {
namespace {

// At ten million ticks a second this is 0.2 seconds, so the day is tested about five times a
// second.
constexpr std::int64_t TicksBetweenDayTests = 2'000'000;
constexpr int FramesForLateReward = 5;
/// The local date on which the counts were last written.
constexpr const char* CountsDateName = "Ad_Count_Date";

std::string Today() {
    return FormatTime(LocalTime(Clock::UtcNow()), "%F");
}

/// A day's name comes round again each year, so what stands under it counts only if it was written today.
bool CountsAreToday() {
    return GameConfig::Get(CountsDateName) == Today();
}

const msDataInfoAdmobInfo* FindPlacement(E_Ad_Type adType) {
    const auto& rows = DataManager::Instance().List_AdmobInfo;
    const auto found = std::ranges::find(rows, adType, &msDataInfoAdmobInfo::Ad_Type);
    return found == rows.end() ? nullptr : *found;
}

}  // namespace

void FireBaseAdmob::Init() {
    Platform::Current().ads->Start();
}

void FireBaseAdmob::OnUpdate(std::int64_t tick) {
    if (tick - preTick < TicksBetweenDayTests) return;
    preTick = tick;
    const WallTime now = LocalTime(Clock::UtcNow());
    // The date starts at the minimum, so the first test passes and sets the coming midnight: at
    // 15:00 on 10 March it becomes 00:00 on 11 March.
    if (now <= tommorowDate) return;
    tommorowDate = StartOfDay(now) + std::chrono::days(1);
    adCountDictionary.clear();
}

void FireBaseAdmob::RequestAd(E_Ad_Type adType, std::function<void(bool)> cb) {
    // The callback of a request still open is dropped here without being called.
    GetRewardCallback = std::move(cb);
    rewardAdType = adType;
    getRewarded = false;
    const msDataInfoAdmobInfo* placement = FindPlacement(adType);
    if (!placement) return HandleOnAdFailedToLoad();
    rewardedAd =
        Platform::Current().ads->Load(placement->Ad_Unit_ID_AOS, {.loaded = [this] { HandleOnAdLoaded(); },
                                                                  .failedToLoad = [this] { HandleOnAdFailedToLoad(); },
                                                                  .earned = [this] { HandleUserEarnedReward(); },
                                                                  .closed = [this] { HandleRewardedAdClosed(); }});
    // A request that replaces one still loading takes over its wait, which has no time-out to end it.
    if (!std::exchange(_loading, true))
        Prompts::Current().BeginWait(msPacketType::Packet_AdReward, Prompts::Waiting::Endless);
}

bool FireBaseAdmob::IsFullAdCount(E_Ad_Type adType) const {
    const msDataInfoAdmobInfo* placement = FindPlacement(adType);
    if (!placement) return false;
    // With a limit of 3, a stored 3 is full today but counts as 0 tomorrow. An unknown placement
    // is not full.
    const int count = CountsAreToday() ? GameConfig::Get<int>(CountName(adType)).value_or(0) : 0;
    return count >= placement->Ad_Limit_Count;
}

void FireBaseAdmob::HandleOnAdLoaded() {
    // The wait ends before the ad is shown, so its indicator does not stay up behind it.
    EndLoading();
    if (rewardedAd && rewardedAd->IsLoaded()) rewardedAd->Show();
}

void FireBaseAdmob::HandleOnAdFailedToLoad() {
    EndLoading();
    Prompts::Current().Tell(GameText("Text_UI_Ad_Load_Failed"), Guarded(this, [this] { Answer(false); }));
}

void FireBaseAdmob::HandleRewardedAdClosed() {
    FireBaseManager::Instance().HandleRewardedAdClosed();
}

Routine FireBaseAdmob::CoWaitForResult() {
    for (int frame = 0; frame < FramesForLateReward; ++frame) co_await NextFrame();
    // Kept in a local because the answer may request another ad, which resets the member before
    // the last line tests it.
    const bool earned = getRewarded;
    // Counted first, so that a screen which redraws itself on the answer sees this ad in the count.
    if (earned) _UpdateAdLimitCount(std::exchange(rewardAdType, E_Ad_Type::Count));
    Answer(earned);
    if (!earned) Prompts::Current().Tell(GameText("Text_UI_AD_Closed"));
}

// The day of the year is part of the name, so 1 February ends in _32, in every year.
std::string FireBaseAdmob::CountName(E_Ad_Type adType) {
    const int dayOfYear = ParseNumber<int>(FormatTime(LocalTime(Clock::UtcNow()), "%j")).value_or(0);
    return fmt::format(Limit_Format_Key, EnumName(adType), dayOfYear);
}

void FireBaseAdmob::_UpdateAdLimitCount(E_Ad_Type adType) {
    const msDataInfoAdmobInfo* placement = FindPlacement(adType);
    if (!placement || placement->Ad_Limit_Count == 0) return;
    if (!CountsAreToday()) {
        // On the first count of a day, the names for this day of the year may still hold last
        // year's numbers. They are deleted before today's date makes them valid.
        for (const E_Ad_Type other : EnumValues<E_Ad_Type>()) GameConfig::Delete(CountName(other));
        GameConfig::Set(CountsDateName, Today());
    }
    const std::string name = CountName(adType);
    adCountDictionary[adType] = GameConfig::Get<int>(name).value_or(0) + 1;
    GameConfig::Set(name, adCountDictionary[adType]);
}

void FireBaseAdmob::EndLoading() {
    // The flag pairs one end with each wait begun, so a failure before loading started ends
    // nothing.
    if (std::exchange(_loading, false)) Prompts::Current().EndWait(msPacketType::Packet_AdReward);
}

void FireBaseAdmob::Answer(bool earned) {
    // Emptied before the call, so that a callback which requests another ad can store its own.
    if (const auto callback = std::exchange(GetRewardCallback, nullptr)) callback(earned);
}

}  // namespace mivo
