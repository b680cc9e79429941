// The coins that fly to the purse.
#include "base/random.h"
#include "engine/widgets/text.h"
#include "ui/sound/sound_manager.h"
#include "ui/util/take_pooled.h"
#include "ui/util/ui_motion.h"

namespace mivo::UIUtil {
namespace {

constexpr int MostCoins = 10;
constexpr int CoinOrder = 3;

// The state of one effect, shared by the routine and the landing callbacks, so it lasts until the
// last of them lets go of it.
struct CoinFlight {
    Ref<Component> runner;
    Ref<SceneObject> start;
    Ref<SceneObject> target;
    Ref<Text> counter;
    // Read before the first punch, so that a scale caught in mid-punch never becomes the one to
    // return to.
    Vec2 targetScale;
    std::int64_t coinsBefore;
    int amount;
    int count;
    int landed = 0;
};

/// Hands the coin back to its pool however its flight ends, so that none is left hanging on a page that was hidden.
struct BorrowedCoin {
    Ref<SceneObject> object;
    ~BorrowedCoin() { DestroyGameObject(object); }
};

void Land(CoinFlight& flight) {
    // Multiplying before dividing leaves no remainder at the end: for an amount of 25 in 10 coins,
    // the third landing shows 7 and the tenth exactly 25. `count` is at least 1 here, because
    // Launch runs only inside the loop over it.
    const std::int64_t shown = std::int64_t{++flight.landed} * flight.amount / flight.count;
    StartBoomParticle(flight.target, CoinOrder);
    SoundManager::Instance().PlayEFXSound(SOUND_LIST::UI_Title_Coin_Spin_finish_effect);
    // Coins can land while an earlier punch still runs, so each punch ends by setting the noted
    // scale.
    PunchScale(flight.target, 0.05f, 0.1f, 2, 1,
               [target = flight.target, scale = flight.targetScale] { target->GetTransform().SetScale(scale); });
    if (flight.counter) flight.counter->SetText(GetThousandCommaText(flight.coinsBefore + shown));
}

void Launch(const std::shared_ptr<CoinFlight>& flight) {
    Random& random = CosmeticRandom();
    const Vec2 scatter{random.Range(-60, 60), random.Range(-60, 60)};
    SceneObject* coin = flight->target ? TakePooled("UI_MainPanel_CoinSpin", flight->start, 1, 15, scatter) : nullptr;
    // A coin that cannot be shown lands at once, so the counter still reaches the full amount.
    if (!coin) return Land(*flight);

    SetSkeletonAnimSortingOrder(coin->Find("Animation"), CoinOrder);
    // The middle control point pulls the path down and to one side; the coin does not pass through
    // it.
    const Vec2 dip = GetVectorAddValue(flight->start, random.Range(-300.f, 300.f), -300);
    // The flight's callback keeps this alive, so the coin goes back when the callback is dropped,
    // even if it was never called.
    const auto borrowed = std::make_shared<BorrowedCoin>(coin);
    MoveBezierCurve(flight->runner, coin,
                    {coin->GetTransform().Position(), dip, flight->target->GetTransform().Position()}, 1, Ease::InQuad,
                    [flight, borrowed] { Land(*flight); });
}

Routine FlyCoins(std::shared_ptr<CoinFlight> flight, Callback done) {
    if (flight->count > 0) SoundManager::Instance().PlayEFXSound(SOUND_LIST::UI_Title_Coin_Spin_effect);
    for (int i = 1; i <= flight->count; ++i) {
        Launch(flight);
        // The last pause matches the flight time of 1 second, so the text and `done` come at about
        // the last landing: 1.9 seconds for ten coins. With a count of 0 they come at once.
        const double pause = i < flight->count ? 0.1 : 1;
        co_await Seconds(pause);
    }
    ClimbUpAndFadeOutCountText("UI_MainPanel_CountText", fmt::format("+{}", flight->amount), flight->start, {0, 300}, 1,
                               300);
    if (done) done();
}

}  // namespace

void StartCoinEffect(Component* runner, AnyObject startParent, AnyObject target, Text* targetText, bool isEventReward,
                     std::int64_t totalCoin, int reserveCount, Callback callback) {
    if (!runner) return;
    // For a total of 1000 and a reserve of 25, the counter runs from 975 to 1000, or from 1000 to
    // 1025 for an event reward. Ten coins fly in both cases.
    const auto flight = std::make_shared<CoinFlight>(CoinFlight{
        .runner = runner,
        .start = ObjectOf(startParent),
        .target = ObjectOf(target),
        .counter = targetText,
        .targetScale = target ? target->GetTransform().Scale() : Vec2(1),
        .coinsBefore = isEventReward ? totalCoin : totalCoin - reserveCount,
        .amount = reserveCount,
        .count = std::min(reserveCount, MostCoins),
    });
    runner->StartRoutine(FlyCoins(flight, std::move(callback)));
}

}  // namespace mivo::UIUtil
