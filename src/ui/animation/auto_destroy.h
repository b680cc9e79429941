// Components that remove a short-lived object, or give it back to its pool, each time it has had its moment.
#pragma once

#include "ui/animation/sprite_animation_event.h"

namespace mivo {

class Skeleton;

/// After `deleteTime` seconds.
class GameObjectAutoDestroy : public MonoBase {
public:
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override { StartRoutine(_Co_Delete()); }

private:
    Routine _Co_Delete();

    float _deleteTime = 0;
};

/// After the length of the clip that the skeleton `anim` plays; without that link, the first one in its branch.
class SkeletalAnimationAutoDestroy : public MonoBase {
public:
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override { StartRoutine(_Co_Delete()); }

private:
    Routine _Co_Delete();

    Ref<Skeleton> _anim;
};

/// At its animator's event "OnTrigger_End".
class SpriteAnimationAutoDestroy : public SpriteAnimationEvent {
protected:
    void OnCreate() override;
};

}  // namespace mivo
