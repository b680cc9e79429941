// The clocks that fly into the gauge, and the icon of the next reward.
#include "base/random.h"
#include "core/resources/resource_manager.h"
#include "data/player/player_info.h"
#include "engine/animation/tweens.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "menu/event/event_rules.h"
#include "menu/event/event_widget.h"
#include "menu/home/home_tab.h"
#include "menu/rewards/reward_cell.h"
#include "ui/sound/sound_manager.h"
#include "ui/util/ui_motion.h"

namespace mivo {
namespace {

using Widget = UI_MainPanel_RemainTimeEvent;

// Caps the stream: 4 waiting seconds send 4 small clocks, 37 send 10, and 0 send none.
constexpr int MostSmallClocks = 10;
// The resting scale of the picture within the reward icon.
constexpr float RewardIconScale = 0.275f;

void Play(SOUND_LIST sound) {
    SoundManager::Instance().PlayEFXSound(sound);
}

/// From its resting size, however many punches overlap.
void Punch(SceneObject& target, float punch, float seconds, int vibrato) {
    // A punch still running would otherwise go on changing the scale that is set here, and the
    // next one would start from a swollen size.
    KillTweensOf(target.GetTransform());
    target.GetTransform().SetScale(1);
    UIUtil::PunchScale(target, punch, seconds, vibrato);
}

/// Sets out sideways and arrives from below.
Routine Swoop(Component* runner, Ref<SceneObject> object, Vec2 from, Vec2 to, float seconds, Ease ease) {
    // Without an object there is no flight to wait for, and the caller goes straight on.
    if (!object) co_return;
    // Shared, so that the callback still has a flag to set if this routine's frame is gone by
    // then.
    const auto arrived = std::make_shared<bool>(false);
    // The middle point takes the target's x and the start's y: from (0, 0) to (100, 200) the curve
    // bends towards (100, 0).
    UIUtil::MoveBezierCurve(runner, object, {from, {to.x, from.y}, to}, seconds, ease, [arrived] { *arrived = true; });
    while (!*arrived) co_await NextFrame();
}

void GiveBack(SceneObject* pooled) {
    // Tweens are stopped before the object is handed back, so that none goes on moving or scaling
    // it afterwards.
    if (pooled) KillTweensOf(pooled->GetTransform());
    UIUtil::DestroyGameObject(pooled);
}

}  // namespace

// Runs in sequence: the cover, the big clock, the stream of small ones, then the big clock's own
// flight. It returns once that has landed, which is when the gauge may start to climb.
Routine Widget::_Co_ChargeClockEffect() {
    co_await NextFrame();
    RaiseCover();
    co_await Seconds(_effectDelay);

    Play(SOUND_LIST::UI_RemainTime_Effect);
    _eventEffect->GetTransform().SetPosition(Vec2(0));
    const Ref clock =
        UIUtil::ElasticInstantiate(_remainClock, _eventEffect, _effectSize_Start, _effectSize_Clock, 0.5f);
    UIUtil::SetCanvasSortingOrderByUICanvas(UIUtil::FindComponent<Canvas>(clock, "effect_particle"), 11);
    UIUtil::SetCanvasSortingOrderByUICanvas(UIUtil::FindComponent<Canvas>(clock, "Image_Clock"), 14);
    co_await Seconds(_effectDelay);

    const Ref target = _guage->Find("TimerIcon");
    // Launches are 0.1 s apart and a small clock flies for 1 s. With 10 of them the last leaves at
    // about 0.9 s and lands at 1.9 s, while the big clock leaves at 1.0 s and lands at 1.8 s,
    // almost together with it.
    for (int left = std::min(msPlayerInfo::Instance().RemainTime, MostSmallClocks); left > 0; --left) {
        LaunchSmallClock(*target);
        co_await Seconds(0.1);
    }
    // The scaling is given 1 s but the flight takes 0.8 s, so GiveBack ends a tween that is still
    // under way.
    UIUtil::ChangeScale(clock, 1, 1);
    co_await Swoop(this, clock, Vec2(0), target->GetTransform().Position(), 0.8f, Ease::InQuad);
    GiveBack(clock);
    OnBigClockLanded(*target);
}

void Widget::RaiseCover() {
    _cover->GetTransform().SetSize(_homeTab->GetTransform().Size());
    _cover->GetTransform().SetPosition(Vec2(0));
    // The orders stack the scene: cover 10, the big clock's particles 11, gauge and small clocks
    // 12, big clock 14. The gauge gets a canvas for this, which OnBigClockLanded takes away again.
    UIUtil::SetCanvasSortingOrderByUICanvas(_cover->GetComponent<Canvas>(), 10);
    UIUtil::SetCanvasSortingOrderByUICanvas(&_guage->GetOrAddComponent<Canvas>(), 12);
    UIUtil::SetCanvasSortingOrderByUICanvas(_pool->GetComponent<Canvas>(), 12);
    _cover->SetActive(true);
    UIUtil::FadeInOut(_cover, 0.88f, 0.5f);
}

void Widget::LaunchSmallClock(SceneObject& target) {
    const Ref clock =
        ResourceManager::Instance().LoadPrefabWithInstantiatePool("UI_MainPanel_ClockMini", _pool, 1, 1, 15);
    // A clock that could not be had is skipped; the stream goes on with the next.
    if (!clock) return;
    Random& random = CosmeticRandom();
    clock->GetTransform().SetLocalPosition({random.Range(-60.f, 60.f), random.Range(-60.f, 60.f)});
    const Vec2 to = target.GetTransform().Position();
    const Vec2 bend = to + Vec2(random.Range(-80.f, 0.f), -300);
    // The start is read after the scatter of up to 60 units each way has been applied, so the
    // curve begins where the clock stands. The random bend keeps the paths apart.
    UIUtil::MoveBezierCurve(this, clock, {clock->GetTransform().Position(), bend, to}, 1, Ease::InQuad,
                            [clock, target = Ref(&target)] {
                                Punch(*target, 0.2f, 0.1f, 2);
                                GiveBack(clock);
                            });
    CallAfter("Dash", 0.3, [] { Play(SOUND_LIST::UI_RemainTime_Dash); });
}

void Widget::OnBigClockLanded(SceneObject& target) {
    Play(SOUND_LIST::UI_RemainTime_Time_Arrive);
    Punch(target, 0.3f, 0.5f, 10);
    UIUtil::StartBoomParticle(target, 20);
    // The gauge loses its canvas when the fade is over, not before, or it would drop behind the
    // cover while that is still visible. The fade is not waited for, so the climb begins during
    // it.
    UIUtil::FadeInOut(_cover, 0, 0.5f, Guarded(this, [this] {
                          _cover->SetActive(false);
                          UIUtil::DestroyObject(_guage->GetComponent<Canvas>());
                      }));
    const std::string points = std::to_string(msPlayerInfo::Instance().RemainTime);
    UIUtil::ClimbUpAndFadeOutCountText("UI_MainPanel_CountText", points, target, Vec2(0), 1.5f, 100);
}

void Widget::RemoveRewardIcon() {
    // The member is emptied in the same step, so a second removal does not touch an icon already
    // given back. PresentReward removes the icon, and SpawnRewardIcon does so again before making
    // the next.
    GiveBack(std::exchange(_rewardIcon, nullptr));
}

/// Gives the icon's picture.
SceneObject* Widget::SpawnRewardIcon(const Step& step, float seconds) {
    RemoveRewardIcon();
    _rewardIcon =
        UIUtil::ElasticInstantiate("UI_MainPopup_RemainTimeEventItem2", _remainTimeEventReward, 0.5f, 1, seconds);
    auto* picture = UIUtil::FindComponent<Image>(_rewardIcon, "Image_RewardIcon");
    auto* amount = UIUtil::FindComponent<Text>(_rewardIcon, "Text_Amount");
    // RewardOf keeps its draw, so the icon already shows the reward that the popup will present
    // and PayStep will grant.
    if (picture && amount) ShowRewardSummary(RewardOf(step), *picture, *amount);
    return UIUtil::ObjectOf(picture);
}

void Widget::_SetRemainTimeEvent_RewardIcon(const Step& step) {
    // Puts the picture at its resting scale at once; _UpdateNextRewardIconEffect shrinks it there
    // from full size.
    if (SceneObject* picture = SpawnRewardIcon(step, 0.2f)) picture->GetTransform().SetScale(RewardIconScale);
}

Routine Widget::_UpdateNextRewardIconEffect(const Step* step) {
    // The gauge is emptied against the new goal before the new icon comes in.
    _UpdateRemainTimeEvent_Guage(0, step->AchievementConditions);
    if (SceneObject* picture = SpawnRewardIcon(*step, 0.275f)) {
        picture->GetTransform().SetScale(1);
        UIUtil::ChangeScale(picture, RewardIconScale, 1, Ease::InQuint);
    }
    const Ref amount = UIUtil::FindChild(_rewardIcon, "Text_Amount");
    // The amount is hidden for the flight and comes back on arrival.
    UIUtil::SetActive(amount, false);
    // Above the page that it crosses.
    UIUtil::SetCanvasSortingOrderByUICanvas(&_remainTimeEventReward->GetOrAddComponent<Canvas>(), 12);
    co_await Swoop(this, _rewardIcon, Vec2(0), _remainTimeEventReward->GetTransform().Position(), 1, Ease::InQuint);
    // The canvas stays on the reward slot but stops overriding the order, so the icon falls back
    // into the page's own layering.
    _remainTimeEventReward->GetOrAddComponent<Canvas>().SetOverridesOrder(false);
    UIUtil::SetActive(amount, true);
    Play(SOUND_LIST::UI_RemainTime_Effect);
    UIUtil::StartBoomParticle(_remainTimeEventReward, 20);
}

}  // namespace mivo
