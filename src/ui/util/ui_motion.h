// The motions that screens share: flights, punches, fades, count-ups and flying coins.
// Those that take a runner stop with it; the callbacks of the others are dropped with the object that moves.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "core/util/callback.h"
#include "engine/animation/ease.h"
#include "ui/util/ui_util.h"

namespace mivo {

class Text;

namespace UIUtil {

/// The point of the Bezier curve through these control points.
Vec2 BezierPoint(std::span<const Vec2> points, float t);
/// Along that curve, in the world.
void MoveBezierCurve(Component* runner, AnyObject targetObj, std::vector<Vec2> pointList, float time, Ease easeType,
                     Callback callBack = {});

/// A pooled instance that springs from one scale to the other.
SceneObject* ElasticInstantiate(std::string_view fileName, AnyObject parent, float startScale, float targetScale,
                                float duration);
void PunchScale(AnyObject target, float punch = 0.05f, float duration = 0.5f, int vibrato = 10, float elasticity = 1,
                Callback onComplete = {});
/// Fades the object's image, or else its text.
void FadeInOut(AnyObject obj, float endValue, float duration, Callback callBack = {}, Ease easeType = Ease::InQuad);
void MoveTowards(AnyObject targetObj, Vec2 destination, float duration, Ease easeType = Ease::OutQuad);
void ChangeScale(AnyObject targetObj, float scale, float duration, Ease easeType = Ease::OutQuad,
                 Callback onComplete = {});

/// Sends `maxPool` pooled instances to the destination, `speed` seconds apart; `objCallback` gets each as it arrives.
void SpawnAndGo(Component* runner, std::string spawnObj, AnyObject parent, Vec2 destination, Callback endCallback,
                std::function<void(SceneObject&)> objCallback, int maxPool = 10, float randomPos = 0,
                float duration = 1, float speed = 0.1f);

/// A pooled text that rises by `upY` as it fades.
void ClimbUpAndFadeOutCountText(std::string_view textObj, std::string_view text, AnyObject parent, Vec2 localPos,
                                float duration, float upY);
void StartBoomParticle(AnyObject parent, int sortingOrder);

/// Counts from 0, whatever `startValue` says, to `endValue` in `divide` steps.
void ClimbUpInt(Component* runner, Text* text, std::string frontText, int divide, float duration, int startValue,
                int endValue, Callback callback = {});

/// Flies up to ten coins that stand for `reserveCount`. As they land, `targetText` climbs to `totalCoin`; for an event
/// reward it climbs from there.
void StartCoinEffect(Component* runner, AnyObject startParent, AnyObject target, Text* targetText, bool isEventReward,
                     std::int64_t totalCoin, int reserveCount = 1, Callback callback = {});

}  // namespace UIUtil
}  // namespace mivo
