/*
 * Moves missiles and slingshot stones from a start point to a block. Init aims and hides the
 * flight and starts a routine; that routine waits out its delay, marks the target and measures
 * both ends. Fly then asks the subclass for a pose in each frame until enough of the way is done.
 * SetStartPoint has to come before Measure, or the flight starts from the origin.
 */
#include "puzzle/visuals/flights.h"

#include <cmath>

#include "base/random.h"
#include "core/root/global_object.h"
#include "ui/sound/sound_manager.h"
#include "ui/util/ui_util.h"

namespace mivo {
namespace {

constexpr int FlightOrder = 100;
/// What a flight would take if it did not speed up.
constexpr float LaunchDuration = 1.3f;

/// From 0 to 180.
float DegreesFromUp(Vec2 direction) {
    // The arguments are x before y, so straight up gives 0 and both left and right give 90. The
    // side is lost here and has to be put back by the caller's sign.
    return glm::degrees(std::abs(std::atan2(direction.x, direction.y)));
}

}  // namespace

MIVO_COMPONENT(InGameMissileItem);
MIVO_COMPONENT(InGameSlingShotItem);

void InGameFlight::Describe(Fields& fields) {
    fields.Child(_goMain, "Main");
}

void InGameFlight::Aim(InGameBlockItem& target) {
    _targetBlock = &target;
    UIUtil::SetSkeletonAnimSortingOrder(_goMain, FlightOrder, false);
    _goMain->SetActive(false);
}

void InGameFlight::MarkTarget(E_Block_ResultEffectType type) const {
    if (_targetBlock) _targetBlock->SetSelected(true, type);
}

// Runs after the delay, so a block that moved in the meantime is hit where it is now. If the
// target is gone, the flight ends where it began.
void InGameFlight::Measure() {
    _startPoint = _startToPoint ? _startToPoint->GetTransform().Position() : Vec2(0);
    _endPoint = _targetBlock ? _targetBlock->GetTransform().Position() : _startPoint;
}

/// It moves in every frame, not in fixed steps, which would judder on a display of any other rate.
Routine InGameFlight::Fly(float arrival, Callback onComplete) {
    const GlobalObject& root = GlobalObject::p_Instance();
    const double startTime = root.p_time();
    GetTransform().SetPosition(_startPoint);
    _goMain->SetActive(true);
    // The planned duration shrinks while time runs, which is what speeds the flight up. The ramp
    // falls from 10 to 1 in 0.09 seconds, and from then on the duration loses two seconds per
    // second. With short frames a full flight thus lands after about 0.48 seconds instead of 1.3.
    for (float duration = LaunchDuration, ramp = 10;;) {
        // A long frame can push the duration to zero or below; that counts as arrived.
        const float progress = duration > 0 ? Clamp01(static_cast<float>(root.p_time() - startTime) / duration) : 1;
        const Pose pose = PoseAt(progress);
        GetTransform().SetPosition(pose.position);
        GetTransform().SetRotation(pose.rotation);
        if (progress >= arrival) break;
        ramp -= 100 * root.p_delta_time();
        duration -= 2 * root.p_delta_time() / std::max(1.f, ramp);
        co_await NextFrame();
    }
    if (onComplete) onComplete();
    UIUtil::DestroyGameObject(this);
}

void InGameMissileItem::Init(InGameBlockItem& target, E_Block_ResultEffectType type, float delayTime,
                             Callback onComplete) {
    Aim(target);
    StartRoutine(_Co_Animation(type, delayTime, std::move(onComplete)));
}

// The way point is never above the target. With a random value of 0.5, an end at 200 gives 100,
// while an end at -200 gives the lower of -100 and -200, which is -200.
Vec2 InGameMissileItem::_RandomWayPoint(Vec2, Vec2 end) {
    const float x = CosmeticRandom().Range(-150.f, 300.f);
    return {x, std::min(end.y * CosmeticRandom().Value(), end.y)};
}

Routine InGameMissileItem::_Co_Animation(E_Block_ResultEffectType type, float delayTime, Callback onComplete) {
    co_await Seconds(delayTime);
    SoundManager::Instance().PlayEFXSound(SOUND_LIST::InGame_Use_Missile);
    MarkTarget(type);
    Measure();
    _wayPoint = _RandomWayPoint(_startPoint, _endPoint);
    Routine flight = Fly(0.95f, onComplete);
    co_await std::move(flight);
}

// A quadratic Bézier curve, found by blending twice: halfway along, the pose is a quarter start,
// half way point and a quarter end. The line from `behind` to `ahead` is the tangent there, so it
// also serves as the heading. Left turns are positive, right turns negative.
InGameFlight::Pose InGameMissileItem::PoseAt(float progress) const {
    const Vec2 behind = Lerp(_startPoint, _wayPoint, progress);
    const Vec2 ahead = Lerp(_wayPoint, _endPoint, progress);
    const Vec2 heading = ahead - behind;
    return {Lerp(behind, ahead, progress), DegreesFromUp(heading) * (heading.x < 0 ? 1 : -1)};
}

void InGameSlingShotItem::Init(InGameBlockItem& target, E_Block_ResultEffectType type, float delayTime,
                               bool isFirstShot, Callback onComplete) {
    Aim(target);
    StartRoutine(_Co_Animation(type, delayTime, isFirstShot, std::move(onComplete)));
}

Routine InGameSlingShotItem::_Co_Animation(E_Block_ResultEffectType type, float delayTime, bool isFirstShot,
                                           Callback onComplete) {
    if (isFirstShot) SoundManager::Instance().PlayEFXSound(SOUND_LIST::InGame_Use_Missile);
    MarkTarget(type);
    co_await Seconds(delayTime);
    Measure();
    Routine flight = Fly(1, onComplete);
    co_await std::move(flight);
}

InGameFlight::Pose InGameSlingShotItem::PoseAt(float progress) const {
    const Vec2 position = Lerp(_startPoint, _endPoint, progress);
    return {position, -DegreesFromUp(_endPoint - position)};
}

}  // namespace mivo
