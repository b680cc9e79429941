// Puts the board's blocks, which are its children, where their cells are, and moves them there when those change.
#pragma once

#include "engine/animation/ease.h"
#include "puzzle/blocks/block_item.h"
#include "puzzle/blocks/ingame_grid.h"

namespace mivo {

class InGameBlockGrid : public InGameGrid {
public:
    void SetGrid(bool isInit) override;
    /// Slides every block to its cell.
    void GridMoveAnimation(Callback onComplete = {});
    /// Lifts one balloon to a row; -1 is above the board.
    void GridMoveAnimationForBalloon(int goalY, Ease easeType, InGameBlockItem& targetBlock, Callback onComplete);

    Vec2 CellPosition(Cell cell) const { return PositionAmong(MaxCount, cell); }
    /// The world rectangle of all the cells.
    Rect Bounds() const;
    void Place(InGameBlockItem& block) const { block.GetTransform().SetPosition(CellPosition(block.Index())); }
    bool IsMoving() const;

    /// How many of its children are in use.
    int MaxCount = 0;

protected:
    void _SetChild() override;

private:
    Routine Slide(Blocks moving, Callback onComplete);
    /// True when the block is there.
    bool StepTowardCell(InGameBlockItem& block) const;
    Routine Lift(BlockRef balloon, Vec2 target, Ease ease, Callback onComplete);

    Blocks _lstBlock;
    std::vector<RoutineHandle> _slides;
};

}  // namespace mivo
