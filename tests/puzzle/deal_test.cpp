/*
 * Compares the pair table of a Deal with one found by plain search, first on shuffled random
 * boards and then on small drawn ones. A BoardPicture supplies the blocks and the open cells, a
 * Reachability is built on those cells, and the Deal takes both. The random generators have fixed
 * seeds, so a failing board comes up again on the next run.
 */
#include "puzzle/rules/deal.h"

#include <gtest/gtest.h>

#include <set>

#include "puzzle/board_picture.h"
#include "puzzle/rules/path_search.h"

namespace mivo {
namespace {

using Pairs = std::vector<Deal::Pair>;

/// The table the slow way, with a search for each pair.
Pairs PairTableBySearch(const std::vector<BlockInfo>& blocks, const CellSet& open) {
    Pairs table;
    std::set<int> taken;
    for (int a = 0; a < std::ssize(blocks); ++a) {
        // A numbered block finds no partner while a lower number is on the board: a 3 waits for a
        // 2. Faces have order 0, and no order lies between, so they are not held back.
        const auto comesFirst = [&](const BlockInfo& other) {
            return other.Order() != 0 && other.Order() < blocks[a].Order();
        };
        if (std::ranges::any_of(blocks, comesFirst)) continue;
        for (int b = 0; b < std::ssize(blocks); ++b) {
            // A block belongs to one pair at most. Testing a inside the inner loop also stops the
            // search once a has found its partner.
            if (taken.contains(a) || taken.contains(b) || !IsMatchBlocks(blocks[a], blocks[b])) continue;
            if (!FindPath(open, blocks[a].Index(), blocks[b].Index())) continue;
            table.push_back({a, b});
            taken.insert({a, b});
        }
    }
    return table;
}

TEST(Deal, AShuffleKeepsTheBlocksAndTheCellsAndItsTableIsThatOfAPlainSearch) {
    Random random(11);
    for (int round = 0; round < 300; ++round) {
        const BoardPicture board(BoardPicture::RandomRows(random, "abcdefgh#23"));
        Reachability reach(board.open);
        Deal deal(board.blocks, reach);
        deal._SetStagelevel_Loop(0, true, {.difficulty = random.Range(1, 8)}, random);
        ASSERT_EQ(deal.PairTable(), PairTableBySearch(deal.Blocks(), board.open));

        // Faces may have gone anywhere; numbers are where they were.
        const auto census = [](const std::vector<BlockInfo>& blocks) {
            std::multiset<std::tuple<int, int, int>> entries;
            for (const BlockInfo& block : blocks)
                entries.insert({{-1, -1, block.Key()}, {block.IndexX, block.IndexY, block.Order()}});
            return entries;
        };
        ASSERT_EQ(census(deal.Blocks()), census(board.blocks));
    }
}

TEST(Deal, BringsAFaceWithinReachOfItsLike) {
    // The blocks count from the left without the rock: 0 and 1 stand before it, 2 and 3 after.
    // With no open cell, block 2 reaches just its neighbour 3, which is not of its kind.
    const BoardPicture board({"ab#ba"});
    Reachability reach(board.open);
    Deal deal(board.blocks, reach);
    EXPECT_EQ(deal.List_FindAvailableBlock(2), std::vector{3});
    EXPECT_EQ(deal.List_FindUnavailableBlock(2), (std::vector{0, 1}));
    EXPECT_EQ(deal.PairTable(), Pairs{});

    // A face that is the first of its kind is passed over, so the first "b" moves on behalf of the second.
    const BoardPicture other({"#b#", "###", "aba", "###"});
    Reachability otherReach(other.open);
    Deal helped(other.blocks, otherReach);
    // The upper "b" is block 0, shut in by rocks, and the row "aba" holds blocks 1 to 3. Block 0
    // trades faces with block 3, so blocks 2 and 3 become neighbouring "b"s and block 0 becomes an
    // "a".
    helped._SetLevelOfDetailBlock(1, 1);
    EXPECT_EQ(helped.PairTable(), (Pairs{{2, 3}}));
    EXPECT_EQ(helped.Blocks()[0].Key(), 'a');
}

TEST(Deal, GivesUpAfterTwelveShuffles) {
    const BoardPicture board({"a#a"});
    Reachability reach(board.open);
    Deal deal(board.blocks, reach);
    // The copy starts from the same state, so it can replay the draws that the shuffles should
    // make.
    Random random(3), expected = random;
    deal._SetStagelevel_Loop(0, true, {.difficulty = 1}, random);
    // Two draws are replayed for each of twelve attempts. One attempt more or fewer would leave
    // the generators out of step, which the next number shows. The rock parts the two "a"s however
    // they are shuffled.
    for (int attempt = 0; attempt < 12; ++attempt) expected.Range(0, 2), expected.Range(1, 2);
    EXPECT_EQ(random.Next(), expected.Next());
    EXPECT_EQ(deal.PairTable(), Pairs{});
}

}  // namespace
}  // namespace mivo
