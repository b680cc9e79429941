/*
 * Keeps the blocks of a board in a list, and in `_blockAt` the way back from a cell to its place
 * there. Reachability says which cells a path joins; PairTable turns that into open pairs.
 * _SetStagelevel_Loop shuffles cells, counts the pairs, and has _SetLevelOfDetailBlock exchange
 * kinds when the count misses the aim. Blocks trade cells among themselves, so the open cells, and
 * with them the answers of `_reach`, stay as they were.
 */
#include "puzzle/rules/deal.h"

#include <algorithm>
#include <bitset>

#include "base/random.h"

namespace mivo {
namespace {

using BlockSet = std::bitset<CellSet::Width * CellSet::Height>;

// Both halves move together, so a cover stays with the face beneath it. Cells are untouched, and
// `_blockAt` needs no change.
void SwapKinds(BlockInfo& a, BlockInfo& b) {
    std::swap(a.BlockInfoData, b.BlockInfoData);
    std::swap(a.Sub_BlockInfoData, b.Sub_BlockInfoData);
}

}  // namespace

int LowestOrder(std::span<const BlockInfo> blocks) {
    int lowest = 0;
    for (const BlockInfo& block : blocks) {
        // While `lowest` is 0 nothing has been found yet: orders 0, 3, 2 give 3 and then 2.
        if (block.Order() != 0 && (lowest == 0 || block.Order() < lowest)) lowest = block.Order();
    }
    return lowest;
}

// `reach` is held by reference, so it must outlive the deal.
Deal::Deal(std::vector<BlockInfo> blocks, Reachability& reach) : _blocks(std::move(blocks)), _reach(reach) {
    for (int block = 0; block < std::ssize(_blocks); ++block) _blockAt[_blocks[block].Index()] = block;
}

template <class Visit>
void Deal::ForEachReached(int block, Visit visit) const {
    // Visits run in cell order, not list order, so callers sort the result or compare places.
    // Reached cells without a block are passed over.
    _reach.From(_blocks[block].Index()).ForEach([&](Cell cell) {
        if (_blockAt[cell] != NoBlock) visit(_blockAt[cell]);
    });
}

std::vector<int> Deal::List_FindAvailableBlock(int block) const {
    std::vector<int> available;
    ForEachReached(block, [&](int other) { available.push_back(other); });
    std::ranges::sort(available);
    return available;
}

std::vector<int> Deal::List_FindUnavailableBlock(int block) const {
    const CellSet& reached = _reach.From(_blocks[block].Index());
    std::vector<int> unavailable;
    for (int other = 0; other < std::ssize(_blocks); ++other) {
        if (other != block && !reached.Has(_blocks[other].Index())) unavailable.push_back(other);
    }
    return unavailable;
}

std::vector<Deal::Pair> Deal::PairTable() const {
    const int lowest = LowestOrder(_blocks);
    std::vector<Pair> table;
    BlockSet paired;
    for (int block = 0; block < std::ssize(_blocks); ++block) {
        if (paired[block] || _blocks[block].Order() > lowest) continue;
        int partner = NoBlock;
        ForEachReached(block, [&](int other) {
            const bool isFree = IsMatchBlocks(_blocks[block], _blocks[other]) && !paired[other];
            // Keeps the lowest place in the list, whichever cell was visited first.
            if (isFree && (partner == NoBlock || other < partner)) partner = other;
        });
        if (partner == NoBlock) continue;
        table.push_back({block, partner});
        paired.set(block).set(partner);
    }
    return table;
}

std::vector<int> Deal::Shuffleable(bool first) const {
    std::vector<int> found;
    found.reserve(_blocks.size());
    for (int block = 0; block < std::ssize(_blocks); ++block) {
        if (IsAbleShuffle(_blocks[block], first)) found.push_back(block);
    }
    return found;
}

void Deal::Shuffle(bool first, Random& random) {
    const std::vector<int> moving = Shuffleable(first);
    const auto count = static_cast<int>(moving.size());
    for (int i = 0; i < count; ++i) {
        BlockInfo& block = _blocks[moving[i]];
        // Draws from the blocks not yet settled, this one included, so a block may stay where it
        // is.
        BlockInfo& other = _blocks[moving[random.Range(i, count)]];
        // Must come before the indices change, since both entries are looked up by the old cells.
        std::swap(_blockAt[block.Index()], _blockAt[other.Index()]);
        std::swap(block.IndexX, other.IndexX);
        std::swap(block.IndexY, other.IndexY);
    }
}

// Any open pair ends the loop, even if the number aimed for is missed. Counting from 0, the passes
// run from 0 to 11, so twelve at most.
void Deal::_SetStagelevel_Loop(int curloopCount, bool first, Aim aim, Random& random) {
    for (;; ++curloopCount, first = false) {
        if (aim.movesBlocks) Shuffle(first, random);
        auto openPairs = static_cast<int>(PairTable().size());
        if (openPairs != aim.difficulty) {
            // With 3 pairs open and 5 wanted, up to 3 exchanges are allowed.
            _SetLevelOfDetailBlock(std::abs(openPairs - aim.difficulty) + 1, aim.difficulty);
            openPairs = static_cast<int>(PairTable().size());
        }
        if (openPairs > 0 || curloopCount > MAX_COUNT_SETSTAGELEVEL_LOOP) return;
    }
}

void Deal::_SetLevelOfDetailBlock(int count, int difficulty) {
    const std::vector<Pair> table = PairTable();
    const bool isClose = std::abs(static_cast<int>(table.size()) - difficulty) <= 1;
    const std::vector<int> candidates = Shuffleable(false);
    BlockSet paired, used;
    for (const Pair& pair : table) paired.set(pair.first).set(pair.second);

    for (const int block : candidates) {
        if (paired[block] || used[block]) continue;
        bool isReaching = false;
        ForEachReached(block, [&](int) { isReaching = true; });
        if (!isReaching) continue;
        used.set(block);
        // Finds the first candidate of the same kind. If that is the block itself, the mark just
        // set makes the loop move on.
        const int like =
            *std::ranges::find_if(candidates, [&](int c) { return IsMatchBlocks(_blocks[block], _blocks[c]); });
        if (used[like]) continue;
        used.set(like);
        // The last of the blocks that it reaches, as List_FindAvailableBlock orders them, that may take the kind.
        int place = NoBlock;
        ForEachReached(block, [&](int c) {
            if (c > place && IsAbleShuffle(_blocks[c], false) && !used[c]) place = c;
        });
        if (place != NoBlock) {
            // The kind of `like` lands on a block that `block` reaches, which can open a pair.
            SwapKinds(_blocks[like], _blocks[place]);
            --count;
        }
        if (count == 0 || isClose) return;
    }
}

}  // namespace mivo
