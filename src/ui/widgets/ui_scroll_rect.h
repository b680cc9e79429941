// The scroll view of the game's pages and lists. Inside another, it hands over a drag that starts sideways.
#pragma once

#include "engine/widgets/scroll_view.h"

namespace mivo {

class UI_GridLayoutGroup;
class UI_ScrollRect;

using UI_ScrollRectDragEvent = Event<UI_ScrollRect&>;

/// How far a finger goes, in window pixels, before the game's scroll views decide whose drag it is.
inline constexpr float ScrollDecisionDistance = 20;

class UI_ScrollRect : public ScrollView, public PressHandler {
public:
    void Describe(Fields& fields) override;
    void OnDragPossible(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(Vec2 turn) override;

    void parentScrollRect(UI_ScrollRect* parent) { _parentScrollRect = parent == this ? nullptr : parent; }
    bool IsLockDragging() const { return _isLockDragging; }
    void IsLockDragging(bool locked) { _isLockDragging = locked; }
    void SetEnableDrag(bool enabled) { SetEnabled(enabled); }
    Transform& rectTransformBase() const { return GetTransform(); }

    /// A click that was no drag.
    Event<>& onClickListener() { return _onClickListener; }
    UI_ScrollRectDragEvent& listenerBeginDrag() { return _listenerBeginDrag; }
    UI_ScrollRectDragEvent& listenerOnDrag() { return _listenerOnDrag; }
    UI_ScrollRectDragEvent& listenerEndDrag() { return _listenerEndDrag; }
    UI_ScrollRectDragEvent& listenerFrame() { return _listenerFrame; }

    // The horizontal position.

    /// The content's anchored x.
    float contentScroll() const;
    void contentScroll(float x);
    /// How much wider than the window the content is.
    float contentScrollSize() const;
    virtual float contentScrollRate() const { return _scrollRate; }
    virtual void contentScrollRate(float rate);
    /// Runs to that rate, until the player drags.
    virtual void SetAutoScrollRate(float scrollRate, bool isImmediately);
    bool isAutoScrollRate() const { return _isAutoScrollRate; }
    float autoScrollSpeedRate() const { return _autoScrollSpeedRate; }
    void autoScrollSpeedRate(float rate) { _autoScrollSpeedRate = rate; }

    /// Scrolls just far enough to show a descendant of the content; a vertical view does so at once.
    virtual void SetFocusChildObject(SceneObject& childObject, bool isImmediately);
    /// Keeps the target, or else p_followTarget, in the middle for as long as there is one.
    void SetFocusTargetObject(Transform* target, bool disableAriiveTarget, bool isImmediately);
    Transform* p_followTarget() const { return _followTarget; }
    void p_followTarget(Transform* target) { _followTarget = target; }

    /// Runs the content one frame's way under a target that keeps its place on screen; `addValue` gets the step.
    /// False when the content has reached an end.
    bool UpdateScroll(int scrollDir, Vec2& addValue, Component* target);

    // The content's size.

    virtual void UpdateContentObjectSize();
    virtual void UpdateContentObjectSize(UI_GridLayoutGroup* groupItem, int itemCount, float childPivotY,
                                         bool isUpdateGroupItem);
    virtual void ResetMovePosition();
    Vec2 defaultContentSize() const { return _defaultContentSize; }
    void defaultContentSize(Vec2 size) { _defaultContentSize = size; }
    float contentMarginHeight() const { return _contentMarginHeight; }
    void contentMarginHeight(float height) { _contentMarginHeight = height; }

    void OnClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    virtual Routine _ComputeContenScrollRate();

private:
    bool IsHandedOver() const { return _isFixedDragScrollHorizontal && _parentScrollRect; }
    void Decide(const PointerEvent& event);
    void EndParentDrag(const PointerEvent& event);
    Routine StartLateSteps();
    void RestartRoutine(Routine routine);
    void StepAutoScroll();
    Routine Follow();
    void FocusVertically(const Transform& child);
    void ResizeContent(Vec2 size, bool hasItems);

    Ref<UI_ScrollRect> _parentScrollRect;
    bool _isFixedDragScrollHorizontal = false;
    bool _isDragged = false;
    bool _isLockDragging = false;
    Event<> _onClickListener;
    float _scrollRate = 0;
    bool _isAutoScrollRate = false;
    float _autoScrollRate = 0;
    float _autoScrollSpeedRate = 1;
    Vec2 _defaultContentSize{0};
    float _contentMarginHeight = 0;
    bool _isUpdateLate = false;
    Ref<Transform> _followTarget;
    UI_ScrollRectDragEvent _listenerBeginDrag;
    UI_ScrollRectDragEvent _listenerOnDrag;
    UI_ScrollRectDragEvent _listenerEndDrag;
    UI_ScrollRectDragEvent _listenerFrame;
    /// The rate routine or the follow routine: starting one ends the other.
    RoutineHandle _positionRoutine;
    float _scrollSpeed = 600;
};

}  // namespace mivo
