// The tween components for an object's position, rotation, scale and anchored position.
#pragma once

#include "ui/tweens/tween_animaton.h"

namespace mivo {

/// Goes from where the object stands to the value of `_target`, or to `_targetValue` when there is none.
template <class Value>
class TransformTween : public TweenAnimaton {
public:
    Value _startValue{0};
    Ref<Transform> _target;
    Value _targetValue{0};

    void Describe(Fields& fields) override {
        TweenAnimaton::Describe(fields);
        fields.Value("startValue", _startValue);
        fields.Link("target", _target);
        fields.Value("targetValue", _targetValue);
    }

    void SetTargetValue(Value value) { _targetValue = value; }
    void SetData() override {
        if (isStartThisObject) _startValue = Read(GetTransform());
    }
    void Reset() override {
        if (isDisableRewind) Write(_startValue);
    }

protected:
    virtual Value Read(const Transform& transform) const = 0;
    virtual void Write(Value value) = 0;

    Value Goal() const { return _target ? Read(*_target) : _targetValue; }
    Value WayToGoal() const { return Goal() - Read(GetTransform()); }
    /// Starts a tween that adds `change` to whatever the value is when it begins.
    Tween ChangeBy(Value change);
};

class TweenPosition : public TransformTween<Vec2> {
public:
    void PlayAnimation() override;

private:
    Vec2 Read(const Transform& transform) const override;
    void Write(Vec2 position) override;
};

/// In degrees, by the shorter way. It takes no notice of `delay`.
class TweenRotation : public TransformTween<float> {
public:
    void PlayAnimation() override;

private:
    float Read(const Transform& transform) const override;
    void Write(float degrees) override;
};

class TweenScale : public TransformTween<Vec2> {
public:
    void PlayAnimation() override;

protected:
    void OnEnable() override;

private:
    Vec2 Read(const Transform& transform) const override { return transform.Scale(); }
    void Write(Vec2 scale) override { GetTransform().SetScale(scale); }
};

class TweenUIPosition : public TransformTween<Vec2> {
public:
    void PlayAnimation() override;
    /// `Immediatly` only places it at `end`, with no event.
    void PlayAnimation(Vec2 start, Vec2 end, bool Immediatly);

protected:
    void OnCreate() override;

private:
    Vec2 Read(const Transform& transform) const override { return transform.AnchoredPosition(); }
    void Write(Vec2 position) override { GetTransform().SetAnchoredPosition(position); }
};

}  // namespace mivo
