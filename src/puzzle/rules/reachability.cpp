/*
 * Finds the blocks within two turns by spreading whole rows of bits, or by one FindPath search per
 * cell. ReachedFrom calls SeenFrom for each straight segment and turns the open cells seen into
 * the next corners. From keeps each answer until Forget is called.
 */
#include "puzzle/rules/reachability.h"

#include "puzzle/rules/path_search.h"

namespace mivo {
namespace {

// Two turns make three straight segments.
constexpr int Segments = 3;
constexpr unsigned WholeRow = (1 << CellSet::Width) - 1;

/// Spreads both ways through the open cells of one row, doubling its stride, and then one cell further.
unsigned SeenAlongRow(unsigned from, unsigned open) {
    unsigned rightward = from, leftward = from, openRight = open, openLeft = open;
    for (int stride = 1; stride < CellSet::Width; stride *= 2) {
        rightward |= openRight & rightward << stride;
        leftward |= openLeft & leftward >> stride;
        // Keeps the cells that end a run of open cells long enough for the doubled stride, so no
        // block is jumped.
        openRight &= openRight << stride;
        openLeft &= openLeft >> stride;
    }
    // The extra cell takes in the block that stops the run. From bit 2 with bits 3 and 4 open,
    // this gives bits 1, 3, 4 and 5.
    return (rightward << 1 | leftward >> 1) & WholeRow;
}

/// All that lies in a straight line from those cells, up to and including the first block.
CellSet SeenFrom(const CellSet& from, const CellSet& open) {
    CellSet seen;
    unsigned downward = 0, upward = 0;
    for (int y = 0, mirrored = CellSet::Height - 1; y < CellSet::Height; ++y, --mirrored) {
        if (from.rows[y] != 0) seen.rows[y] |= SeenAlongRow(from.rows[y], open.rows[y]);
        // Read before `downward` takes in this row, so a cell does not see itself.
        seen.rows[y] |= downward;
        seen.rows[mirrored] |= upward;
        downward = (downward & open.rows[y]) | from.rows[y];
        upward = (upward & open.rows[mirrored]) | from.rows[mirrored];
    }
    return seen;
}

CellSet ReachedFrom(Cell start, const CellSet& open) {
    CellSet corners, seen;
    corners.Add(start);
    for (int segment = 0; segment < Segments; ++segment) {
        seen = SeenFrom(corners, open);
        const CellSet before = corners;
        for (int y = 0; y < CellSet::Height; ++y) corners.rows[y] |= seen.rows[y] & open.rows[y];
        // Without a new corner, another segment would see the same cells.
        if (corners.rows == before.rows) break;
    }
    for (int y = 0; y < CellSet::Height; ++y) seen.rows[y] &= ~open.rows[y];
    // The start can be seen back from a corner in its own line.
    seen.Remove(start);
    return seen;
}

CellSet SearchedFrom(Cell start, const CellSet& open) {
    CellSet reached;
    for (Cell end; end.y < CellSet::Height; ++end.y) {
        for (end.x = 0; end.x < CellSet::Width; ++end.x) {
            if (!open.Has(end) && end != start && FindPath(open, start, end)) reached.Add(end);
        }
    }
    return reached;
}

}  // namespace

Reachability Reachability::BySearch(const CellSet& open) {
    Reachability reach(open);
    reach._bySearch = true;
    return reach;
}

// `start` must lie on the largest board. The reference points into the cache, so it changes if the
// cell is worked out anew.
const CellSet& Reachability::From(Cell start) {
    CellSet& reached = _from[start.y][start.x];
    if (!_known.Has(start)) reached = _bySearch ? SearchedFrom(start, _open) : ReachedFrom(start, _open);
    _known.Add(start);
    return reached;
}

}  // namespace mivo
