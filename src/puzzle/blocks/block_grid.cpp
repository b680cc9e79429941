/*
 * Keeps a list of the child blocks in use and sets their positions from the cell indices in their
 * records. A change of cell is applied at once or slid frame by frame in a coroutine, and a
 * balloon's lift runs in one whose handle the balloon holds. Blocks already on their way out are
 * passed over when the grid is set or a slide starts.
 */
#include "puzzle/blocks/block_grid.h"

#include <algorithm>

#include "core/root/global_object.h"
#include "engine/animation/smooth_damp.h"

namespace mivo {
namespace {

// Compared with a squared distance, so a block counts as arrived within about 0.39 of its cell.
constexpr float ArrivedSquared = 0.15f;
constexpr float BalloonSpeed = 400;

}  // namespace

MIVO_COMPONENT(InGameBlockGrid);

// Takes the children in order up to MaxCount, which must be set beforehand, and switches off the
// blocks beyond it. The first child without a block ends the scan.
void InGameBlockGrid::_SetChild() {
    _lstBlock.clear();
    for (SceneObject* child : Object().Children()) {
        auto* block = child->GetComponent<InGameBlockItem>();
        if (!block) break;
        const bool isUsed = std::ssize(_lstBlock) < MaxCount;
        child->SetActive(isUsed);
        if (isUsed) _lstBlock.emplace_back(block);
    }
}

void InGameBlockGrid::SetGrid(bool isInit) {
    if (isInit) _SetChild();
    for (InGameBlockItem* block : _lstBlock) {
        // One that is leaving finishes that where it was cleared.
        if (block && !block->IsLeaving()) Place(*block);
    }
}

Rect InGameBlockGrid::Bounds() const {
    // Relies on a layout centred on the origin. With the first cell's centre at (-300, 400) and a
    // pitch of 100 each way, the rectangle is 700 by 900.
    const Vec2 topLeft = CellPosition({0, 0});
    return Rect::Around(Vec2(0), glm::abs(topLeft) * 2.f + Pitch());
}

bool InGameBlockGrid::IsMoving() const {
    const auto isRising = [](const BlockRef& block) { return block && block->BalloonCoroutine.IsRunning(); };
    return std::ranges::any_of(_slides, &RoutineHandle::IsRunning) || std::ranges::any_of(_lstBlock, isRising);
}

void InGameBlockGrid::GridMoveAnimation(Callback onComplete) {
    Blocks moving;
    for (InGameBlockItem* block : _lstBlock) {
        if (!block || block->IsLeaving()) continue;
        IsBlankBlock(block->BlockInfo) ? Place(*block) : moving.push_back(block);
    }
    std::erase_if(_slides, [](const RoutineHandle& slide) { return !slide.IsRunning(); });
    _slides.push_back(StartRoutine(Slide(std::move(moving), std::move(onComplete))));
}

Routine InGameBlockGrid::Slide(Blocks moving, Callback onComplete) {
    for (;;) {
        bool haveArrived = true;
        // With &= each block takes its step even when an earlier one has not arrived; && would
        // hold it back. A block destroyed meanwhile counts as arrived.
        for (InGameBlockItem* block : moving) haveArrived &= !block || StepTowardCell(*block);
        if (haveArrived) break;
        co_await EndOfFrame();
    }
    // Closes the small gap that ArrivedSquared allows.
    SetGrid(false);
    for (InGameBlockItem* block : moving) {
        if (block) block->SetSortingToBase();
    }
    if (onComplete) onComplete();
}

bool InGameBlockGrid::StepTowardCell(InGameBlockItem& block) const {
    const float dt = GlobalObject::p_Instance().p_delta_time();
    const Vec2 target = CellPosition(block.Index());
    Vec2 velocity(0);
    const Vec2 position = SmoothDamp(block.GetTransform().Position(), target, velocity, 2 * dt, dt);
    block.GetTransform().SetPosition(position);
    return glm::dot(target - position, target - position) <= ArrivedSquared;
}

void InGameBlockGrid::GridMoveAnimationForBalloon(int goalY, Ease easeType, InGameBlockItem& targetBlock,
                                                  Callback onComplete) {
    targetBlock.BalloonCoroutine.Stop();
    const Vec2 target = CellPosition({targetBlock.IndexX(), goalY});
    targetBlock.BalloonCoroutine = StartRoutine(Lift(&targetBlock, target, easeType, std::move(onComplete)));
}

Routine InGameBlockGrid::Lift(BlockRef balloon, Vec2 target, Ease ease, Callback onComplete) {
    const Vec2 origin = balloon->GetTransform().Position();
    const float distance = glm::distance(origin, target);
    for (float flown = 0;;) {
        flown += GlobalObject::p_Instance().p_delta_time() * BalloonSpeed;
        // A distance of 0 gives 1 here without a division by zero; with 100 flown of 200 the
        // progress is 0.5.
        const float progress = flown >= distance ? 1 : flown / distance;
        balloon->GetTransform().SetPosition(Lerp(origin, target, Clamp01(Eased(ease, progress))));
        if (progress == 1) break;
        co_await EndOfFrame();
        // The balloon may be destroyed during the wait; the lift then ends without calling
        // onComplete.
        if (!balloon) co_return;
    }
    balloon->SetSortingToBase();
    if (onComplete) onComplete();
}

}  // namespace mivo
