// Twelve shuffle attempts on the fullest board, with the board-wide reach and with a search for each pair.
#include <fmt/format.h>

#include <deque>

#include "base/random.h"
#include "bench/measures.h"
#include "puzzle/rules/deal.h"

namespace mivo::bench {
namespace {

constexpr int Attempts = 12;
constexpr int FieldWidth = 10;
constexpr int FieldHeight = 11;
constexpr int Kinds = 18;
constexpr std::uint64_t Seed = 2027;
/// Each attempt runs to its end; the pair table never stops them early.
constexpr int LastAttempt = Deal::MAX_COUNT_SETSTAGELEVEL_LOOP + 1;

/// A field of faces, with an open lane on each side.
struct FullBoard {
    FullBoard() {
        for (int kind = 0; kind < Kinds; ++kind) {
            msDataInfoBlockInfo& info = kinds.emplace_back();
            info.Key = 5000 + kind;
            info.MatchGroup = kind;
            info.BlockType = E_Block_Type::Normal;
            info.IsClearable = true;
        }
        for (Cell cell; cell.y < CellSet::Height; ++cell.y) {
            for (cell.x = 0; cell.x < CellSet::Width; ++cell.x) {
                const bool inField = cell.x >= 1 && cell.x <= FieldWidth && cell.y >= 1 && cell.y <= FieldHeight;
                if (!inField) {
                    open.Add(cell);
                    continue;
                }
                // Two of a kind in turn, so that every kind is even.
                const auto pair = static_cast<int>(blocks.size()) / 2;
                blocks.push_back({cell.x, cell.y, &kinds[pair % Kinds]});
            }
        }
    }

    std::deque<msDataInfoBlockInfo> kinds;
    CellSet open;
    std::vector<BlockInfo> blocks;
};

struct Outcome {
    std::vector<std::vector<Deal::Pair>> tables;
    std::vector<std::vector<int>> cells;
    bool operator==(const Outcome&) const = default;
};

/// Seconds for the twelve attempts, and what each left.
std::pair<double, Outcome> Shuffle(const FullBoard& board, bool bySearch, bool notes) {
    Reachability reach = bySearch ? Reachability::BySearch(board.open) : Reachability(board.open);
    Deal deal(board.blocks, reach);
    Random random(Seed);
    Outcome outcome;
    double seconds = 0;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        // A plain scan keeps nothing from one attempt to the next.
        if (bySearch) reach.Forget();
        const double start = Now();
        deal._SetStagelevel_Loop(LastAttempt, false, {.difficulty = 2}, random);
        seconds += Now() - start;
        if (!notes) continue;
        outcome.tables.push_back(deal.PairTable());
        std::vector<int>& cells = outcome.cells.emplace_back();
        for (const BlockInfo& block : deal.Blocks()) cells.push_back(block.IndexY * CellSet::Width + block.IndexX);
    }
    return {seconds, outcome};
}

/// The medians of as many turns as fit in two seconds, and no fewer than five, the two ways taking turns so that
/// both meet the same load.
std::pair<double, double> Time(const FullBoard& board) {
    std::vector<double> fast, searched;
    for (const double start = Now(); fast.size() < 5 || (Now() - start < 2 && fast.size() < 1000);) {
        fast.push_back(Shuffle(board, false, false).first);
        searched.push_back(Shuffle(board, true, false).first);
    }
    return {Percentile(fast, 0.5), Percentile(searched, 0.5)};
}

}  // namespace

Figures MeasureShuffle() {
    const FullBoard board;
    const bool same = Shuffle(board, false, true).second == Shuffle(board, true, true).second;
    const auto [fast, searched] = Time(board);
    const double speedUp = searched / fast;
    return {{
        .what = fmt::format("Twelve shuffle attempts on a full {} x {} board", FieldWidth, FieldHeight),
        .measured = fmt::format("{} ({:.0f} x faster); {}", Milliseconds(fast), speedUp,
                                same ? "the same tables and cells" : "**other tables or cells**"),
        .reference = fmt::format("{} with a search for each ordered pair", Milliseconds(searched)),
        .goal = "at least 10 x faster, with the same results",
        .reached = same && speedUp >= 10,
    }};
}

}  // namespace mivo::bench
