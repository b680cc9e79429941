// How the clearable blocks lie on a board: which pairs are open, and the shuffle that aims for a number of them.
#pragma once

#include <span>

#include "puzzle/rules/block_info.h"
#include "puzzle/rules/reachability.h"

namespace mivo {

class Random;

/// The lowest order but 0 among the blocks; 0 when there is none. Blocks of a higher order must wait.
int LowestOrder(std::span<const BlockInfo> blocks);

/// A block is known by its place in the list, which never changes; a shuffle changes its cell, and at times its kind.
class Deal {
public:
    static constexpr int MAX_COUNT_SETSTAGELEVEL_LOOP = 10;

    struct Pair {
        int first = 0;
        int second = 0;
        bool operator==(const Pair&) const = default;
    };

    struct Aim {
        /// The number of open pairs wanted.
        int difficulty = 0;
        /// False for a stage that is played as it was drawn.
        bool movesBlocks = true;
    };

    Deal(std::vector<BlockInfo> blocks, Reachability& reach);

    const std::vector<BlockInfo>& Blocks() const { return _blocks; }

    /// The blocks that a path joins to this one, whatever their kind, in list order; and the others.
    std::vector<int> List_FindAvailableBlock(int block) const;
    std::vector<int> List_FindUnavailableBlock(int block) const;

    /// Pairs that could be cleared now, no two with a block in common: each block takes the first that is free.
    std::vector<Pair> PairTable() const;

    /// Shuffles until a pair is open or the attempts run out. With `first`, covered faces stay put in the first one.
    void _SetStagelevel_Loop(int curloopCount, bool first, Aim aim, Random& random);

    /// Brings up to `count` faces within reach of their like; one at most when the table is within one of `difficulty`.
    void _SetLevelOfDetailBlock(int count, int difficulty);

private:
    static constexpr int NoBlock = -1;

    void Shuffle(bool first, Random& random);
    std::vector<int> Shuffleable(bool first) const;
    template <class Visit>
    void ForEachReached(int block, Visit visit) const;

    std::vector<BlockInfo> _blocks;
    Grid<int> _blockAt{CellSet::Width, CellSet::Height, NoBlock};
    Reachability& _reach;
};

}  // namespace mivo
