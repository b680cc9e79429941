// Lays an object's children out in rows, centred on the world's origin.
#pragma once

#include <vector>

#include "puzzle/ingame_mono_base.h"
#include "puzzle/rules/cells.h"

namespace mivo {

class InGameGrid : public InGameMonoBase {
public:
    void Describe(Fields& fields) override;

    /// `isInit` first collects the children anew.
    virtual void SetGrid(bool isInit);

    Vec2 _size{0};
    Vec2 _spacing{0};
    /// The number of cells in a row.
    int _rowCount = 1;

protected:
    virtual void _SetChild();
    /// From the middle of a cell to that of the next, in the world.
    Vec2 Pitch() const { return _spacing + _size * GetTransform().WorldScale(); }
    /// In the world, on a grid of `count` cells. The cell may lie outside it.
    Vec2 PositionAmong(int count, Cell cell) const;

private:
    std::vector<Ref<Transform>> _lstChild;
};

}  // namespace mivo
