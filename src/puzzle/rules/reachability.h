// Which blocks a cell can reach within two turns, found for the whole board at once, a row in each machine word.
#pragma once

#include "puzzle/rules/cells.h"

namespace mivo {

/// It depends on the open cells alone, so one serves for every way of shuffling the blocks among their cells.
class Reachability {
public:
    Reachability() = default;
    explicit Reachability(const CellSet& open) : _open(open) {}

    /// The same answers, each cell found by a search of its own, as a plain scan finds them: the yardstick for the
    /// board-wide way.
    static Reachability BySearch(const CellSet& open);

    /// The other cells, not open themselves, to which FindPath finds a way. Worked out when first asked for.
    const CellSet& From(Cell start);
    /// The next questions are worked out anew.
    void Forget() { _known = {}; }

private:
    CellSet _open;
    bool _bySearch = false;
    CellSet _known;
    std::array<std::array<CellSet, CellSet::Width>, CellSet::Height> _from;
};

}  // namespace mivo
