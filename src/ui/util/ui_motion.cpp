/*
 * Runs the shared motions in two ways: curve flights, swarms and count-ups are routines on a
 * runner, and the others are tweens on the object that moves. A call that lacks its runner or
 * target does nothing, and then its callback is not called either. Pooled instances arrive with
 * only their position set, so the motions set the scale and colours they depend on.
 * ClimbUpAndFadeOutCountText gives its instance back itself, while ElasticInstantiate and
 * SpawnAndGo hand theirs to the caller.
 */
#include "ui/util/ui_motion.h"

#include "base/random.h"
#include "engine/animation/tweens.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/util/take_pooled.h"

namespace mivo::UIUtil {
namespace {

struct Swarm {
    std::string spawnObj;
    Ref<SceneObject> parent;
    Vec2 destination;
    Callback endCallback;
    std::function<void(SceneObject&)> objCallback;
    // Both the number of instances sent and the limit given to the pool.
    int maxPool;
    float randomPos;
    float duration;
    float speed;
};

// The arguments are taken by value because the routine outlives the call that started it. If the
// target goes away in mid-flight the loop ends, and `arrived` is still called.
Routine FlyAlong(Ref<SceneObject> target, std::vector<Vec2> points, float seconds, Ease ease, Callback arrived) {
    for (float t = 0; target;) {
        // A time of 0 or less goes straight to the end. Otherwise the clamp makes `t` reach
        // exactly 1, so a long frame cannot overshoot the curve.
        t = seconds > 0 ? std::min(1.f, t + Time::Delta() / seconds) : 1;
        target->GetTransform().SetPosition(BezierPoint(points, Eased(ease, t)));
        // Leaving before the wait calls `arrived` in the same frame as the last position.
        if (t >= 1) break;
        co_await NextFrame();
    }
    if (arrived) arrived();
}

void SpawnOne(const Swarm& swarm) {
    const float x = CosmeticRandom().Range(-swarm.randomPos, swarm.randomPos);
    SceneObject* object = TakePooled(swarm.spawnObj, swarm.parent, 1, swarm.maxPool, {x, 0});
    // An instance that the pool cannot give is left out, but Spawn still waits its turn and calls
    // the end callback.
    if (!object) return;
    ChangeScale(object, 1, swarm.duration, Ease::OutCubic);
    Tweens::Move(object->GetTransform(), swarm.destination, swarm.duration)
        .With(Ease::InExpo)
        .OnComplete([object, arrived = swarm.objCallback] {
            if (arrived) arrived(*object);
        });
}

Routine Spawn(Swarm swarm) {
    for (int i = 1; i <= swarm.maxPool; ++i) {
        SpawnOne(swarm);
        // The last pause is a whole flight, so the end callback does not come before the last
        // instance has had time to arrive. The defaults give 9 * 0.1 + 1 = 1.9 seconds.
        const float pause = i < swarm.maxPool ? swarm.speed : swarm.duration;
        co_await Seconds(pause);
    }
    if (swarm.endCallback) swarm.endCallback();
}

Routine CountUp(Ref<Text> text, std::string frontText, int steps, float seconds, int endValue, Callback done) {
    SetActive(text, true);
    for (int i = 1; i <= steps; ++i) {
        // For an end value of 5 in 10 steps this shows 0, 1, 1, 2, 2, 3, 3, 4, 4, 5. The product
        // is taken in 64 bits so that a large end value does not overflow.
        const std::int64_t value = std::int64_t{endValue} * i / steps;
        if (text) text->SetText(frontText + std::to_string(value));
        // A positive end value is reached at the last step, and leaving here saves the wait after
        // it. An end value of 0 never leaves early and takes the full time.
        if (value >= endValue && value > 0) break;
        co_await Seconds(seconds / steps);
    }
    if (done) done();
}

}  // namespace

// Blends neighbouring points until one is left: 0, 10 and 40 at t = 0.5 become 5 and 25, then 15.
// The inner loop must run upwards, as each blend needs a right-hand neighbour that this round has
// not yet overwritten. An empty span makes `at` throw.
Vec2 BezierPoint(std::span<const Vec2> points, float t) {
    std::vector<Vec2> level(points.begin(), points.end());
    for (size_t count = level.size(); count > 1; --count) {
        for (size_t i = 0; i + 1 < count; ++i) level[i] = Lerp(level[i], level[i + 1], t);
    }
    return level.at(0);
}

void MoveBezierCurve(Component* runner, AnyObject targetObj, std::vector<Vec2> pointList, float time, Ease easeType,
                     Callback callBack) {
    if (!runner || !targetObj || pointList.size() < 2) return;
    runner->StartRoutine(FlyAlong(ObjectOf(targetObj), std::move(pointList), time, easeType, std::move(callBack)));
}

SceneObject* ElasticInstantiate(std::string_view fileName, AnyObject parent, float startScale, float targetScale,
                                float duration) {
    SceneObject* object = TakePooled(fileName, parent, 1, 15);
    if (object) object->GetTransform().SetScale(startScale);
    // ChangeScale ignores a null object, so an empty pool needs no check here and the caller
    // simply gets null.
    ChangeScale(object, targetScale, duration, Ease::OutElastic);
    return object;
}

void PunchScale(AnyObject target, float punch, float duration, int vibrato, float elasticity, Callback onComplete) {
    if (!target) return;
    Tweens::PunchScale(target->GetTransform(), Vec2(punch), duration, vibrato, elasticity)
        .OnComplete(std::move(onComplete));
}

void FadeInOut(AnyObject obj, float endValue, float duration, Callback callBack, Ease easeType) {
    if (!obj) return;
    Graphic* graphic = obj->GetComponent<Image>();
    if (!graphic) graphic = obj->GetComponent<Text>();
    // An object with neither an image nor a text gets no tween, and its callback is never called.
    if (graphic) Tweens::Fade(*graphic, endValue, duration).With(easeType).OnComplete(std::move(callBack));
}

void MoveTowards(AnyObject targetObj, Vec2 destination, float duration, Ease easeType) {
    if (targetObj) Tweens::Move(targetObj->GetTransform(), destination, duration).With(easeType);
}

void ChangeScale(AnyObject targetObj, float scale, float duration, Ease easeType, Callback onComplete) {
    if (!targetObj) return;
    Tweens::Scale(targetObj->GetTransform(), Vec2(scale), duration).With(easeType).OnComplete(std::move(onComplete));
}

void SpawnAndGo(Component* runner, std::string spawnObj, AnyObject parent, Vec2 destination, Callback endCallback,
                std::function<void(SceneObject&)> objCallback, int maxPool, float randomPos, float duration,
                float speed) {
    if (!runner) return;
    runner->StartRoutine(Spawn({std::move(spawnObj), ObjectOf(parent), destination, std::move(endCallback),
                                std::move(objCallback), maxPool, randomPos, duration, speed}));
}

void ClimbUpAndFadeOutCountText(std::string_view textObj, std::string_view text, AnyObject parent, Vec2 localPos,
                                float duration, float upY) {
    SceneObject* object = TakePooled(textObj, parent, 0, 100, localPos);
    Text* label = object ? object->GetComponent<Text>() : nullptr;
    // An instance without a text goes straight back to the pool, since nothing later would return
    // it.
    if (!label) return DestroyGameObject(object);

    Transform& transform = object->GetTransform();
    // A reused instance still has the faded colour of its last flight, so its look is set afresh
    // before it is shown.
    transform.SetScale(1);
    label->SetText(text);
    label->color = {};
    label->style.size = 55;
    if (auto* outline = object->GetComponent<TextOutline>()) {
        const Color shade{0, 0, 0, 0.5f};
        // FadeInOut reaches only the text's own colour, so the outline gets a tween of its own,
        // starting from half-transparent black.
        outline->color = shade;
        const auto show = [outline](Color color) { outline->color = color; };
        Tweens::Value(*outline, shade, shade.WithAlpha(0), duration, show).With(Ease::InQuad);
    }
    // The rise is set to 2 seconds whatever `duration` is. With a fade of 1 second it is stopped
    // about halfway, near 150 of an `upY` of 300.
    const Tween rise = Tweens::Move(transform, transform.Position() + Vec2(0, upY), 2).With(Ease::Linear);
    // The label found above guarantees a graphic to fade, so this callback, which returns the
    // instance, has a tween to hang on.
    FadeInOut(object, 0, duration, [rise, object] {
        // The rise may outlast the fade, and must not carry off the pool's next tenant.
        rise.Kill();
        DestroyGameObject(object);
    });
}

void StartBoomParticle(AnyObject parent, int sortingOrder) {
    SceneObject* boom = TakePooled("Particle_Boom3", parent, 0, 100);
    if (!boom) return;
    boom->GetTransform().SetScale(1);
    SceneObject* particles = boom->Find("particle");
    // The order is set before the particles are switched on, so they do not first appear in the
    // wrong layer.
    SetParticleSortingOrder(particles, sortingOrder);
    SetActive(particles, true);
}

void ClimbUpInt(Component* runner, Text* text, std::string frontText, int divide, float duration, int /*startValue*/,
                int endValue, Callback callback) {
    if (!runner) return;
    // At least one step is needed, because CountUp divides by the number of steps.
    runner->StartRoutine(
        CountUp(text, std::move(frontText), std::max(divide, 1), duration, endValue, std::move(callback)));
}

}  // namespace mivo::UIUtil
