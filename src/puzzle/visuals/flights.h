// What is fired at blocks. Each marks its target, flies ever faster, reports its arrival and returns to its pool.
#pragma once

#include "puzzle/blocks/block_item.h"

namespace mivo {

class InGameFlight : public InGameMonoBase {
public:
    void Describe(Fields& fields) override;
    void SetStartPoint(SceneObject* go) { _startToPoint = go; }

protected:
    /// Where it is, and its turn in degrees.
    struct Pose {
        Vec2 position;
        float rotation;
    };

    void Aim(InGameBlockItem& target);
    void MarkTarget(E_Block_ResultEffectType type) const;
    /// Reads where the flight starts and ends.
    void Measure();
    /// Until that much of the way is behind it.
    Routine Fly(float arrival, Callback onComplete);
    virtual Pose PoseAt(float progress) const = 0;

    Vec2 _startPoint{0};
    Vec2 _endPoint{0};

private:
    Ref<SceneObject> _goMain;
    Ref<SceneObject> _startToPoint;
    BlockRef _targetBlock;
};

/// Flies a curve.
class InGameMissileItem : public InGameFlight {
public:
    void Init(InGameBlockItem& target, E_Block_ResultEffectType type, float delayTime, Callback onComplete);

private:
    static Vec2 _RandomWayPoint(Vec2 start, Vec2 end);
    Routine _Co_Animation(E_Block_ResultEffectType type, float delayTime, Callback onComplete);
    Pose PoseAt(float progress) const override;

    Vec2 _wayPoint{0};
};

/// A stone, which flies straight.
class InGameSlingShotItem : public InGameFlight {
public:
    void Init(InGameBlockItem& target, E_Block_ResultEffectType type, float delayTime, bool isFirstShot,
              Callback onComplete);

private:
    Routine _Co_Animation(E_Block_ResultEffectType type, float delayTime, bool isFirstShot, Callback onComplete);
    Pose PoseAt(float progress) const override;
};

}  // namespace mivo
