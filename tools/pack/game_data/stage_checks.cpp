/*
 * Looks for reasons why a stage could not be won. CheckStage compares mode and goal once, then
 * gives each phase its own PhaseCheck. That walks the cells, judges what depends on a block's
 * place, and counts blocks by key and by type. The checks of pairs, goal and faces then judge the
 * phase as a whole. The picture must have passed the reader's shape checks, because cells are
 * indexed by the stage's width and height.
 */
#include <algorithm>

#include "data/data_manager.h"
#include "data/fixed_keys.h"
#include "pack/game_data/checks.h"

namespace mivo::pack {
namespace {

using enum E_Block_Type;

/// The kind of block that a goal counts, for the goals that have one of their own.
const std::map<E_Clear_Type, E_Block_Type> GoalBlocks = {{E_Clear_Type::Totem, Totem},
                                                         {E_Clear_Type::Viror, Viror},
                                                         {E_Clear_Type::Balloon, Balloon},
                                                         {E_Clear_Type::Bonus, Coin}};

// Serves one phase and one Run: the counts start empty and are never reset. It holds references
// only, so what it is given must outlive it.
class PhaseCheck {
public:
    PhaseCheck(const StagePicture& stage, const PhasePicture& picture, const DataManager& data, Report& report)
        : _stage(stage), _picture(picture), _data(data), _report(report) {}

    // The cells come first, because CheckPairs and CheckGoal read the counts that CheckCell fills.
    void Run() {
        for (int y = 0; y < _stage.Height(); ++y) {
            for (int x = 0; x < _stage.Width(); ++x) CheckCell(x, y);
        }
        CheckPairs();
        CheckGoal();
        CheckFaces();
    }

private:
    /// Null for a blank, and outside the field.
    const msDataInfoBlockInfo* At(int x, int y) const {
        // Callers ask for neighbours without looking at the borders, so the range is tested before
        // the picture is indexed.
        if (x < 0 || y < 0 || x >= _stage.Width() || y >= _stage.Height()) return nullptr;
        return _data.GetDataInfo<msDataInfoBlockInfo>(_picture.phase.ListMapInfo[y][x]);
    }

    bool WillBeCleared(int x, int y) const {
        const msDataInfoBlockInfo* block = At(x, y);
        // A lock counts as going away even when its row is not marked clearable.
        return block && (block->IsClearable || block->BlockType == Lock);
    }

    bool RowsMove() const { return _picture.phase.IsMoveBlockRow || !_picture.phase.ListJustifyBlock.empty(); }

    // rowPlaces runs parallel to ListMapInfo, so y finds the line of the file that the row came
    // from.
    void FailRow(int y, std::string message) { _report.Error(_picture.rowPlaces[y], std::move(message)); }

    void CheckCell(int x, int y) {
        const int key = _picture.phase.ListMapInfo[y][x];
        if (key == block_keys::Blank) return;
        const msDataInfoBlockInfo* block = At(x, y);
        // Returning here keeps an unknown key out of the counts.
        if (!block) return FailRow(y, fmt::format("no row of BlockInfo has the key {}", key));
        const bool needsSkin = key != block_keys::DealtFace && key != block_keys::Invisible;
        if (needsSkin && !_data.GetBlockSkinInfoByBlockInfo(_data.Other_data.BlockSkinGroupKey, key)) {
            FailRow(y, fmt::format("block {} has no skin", key));
        }
        // Question and Blink blocks are counted with the dealt faces, as they can pair with them:
        // three "o" and one "?" make four, which is even. The count by type keeps them apart.
        const bool takesFace = block->BlockType == Question || block->BlockType == Blink;
        ++_keyCounts[takesFace ? block_keys::DealtFace : key];
        ++_typeCounts[block->BlockType];
        // The key carries the number of hits: the legend's "B" is VirorBase + 2, so it needs two.
        if (block->BlockType == Viror) CheckViror(x, y, key - block_keys::VirorBase);
        if (block->BlockType == Balloon) CheckBalloon(x, y);
    }

    void CheckViror(int x, int y, int hits) {
        // Adds up four yes-or-no answers. In a corner two neighbours lie outside the field, so a
        // viror there can get two hits at most.
        const int neighbours =
            WillBeCleared(x - 1, y) + WillBeCleared(x + 1, y) + WillBeCleared(x, y - 1) + WillBeCleared(x, y + 1);
        if (neighbours < hits) FailRow(y, fmt::format("a viror needs {} hits from {} neighbours", hits, neighbours));
    }

    /// A balloon rises only when the block just above it is cleared.
    void CheckBalloon(int x, int y) {
        // The nearest block must exist, which rules out the top row. Higher cells may be blank,
        // but a block among them that never goes away fails the column.
        bool free = WillBeCleared(x, y - 1);
        for (int above = 0; above < y; ++above) free = free && (!At(x, above) || WillBeCleared(x, above));
        if (!free) FailRow(y, "a balloon needs a block right above it, and only blocks that can be cleared over that");
    }

    void CheckPairs() {
        for (const auto& [key, count] : _keyCounts) {
            const auto& block = *_data.GetDataInfo<msDataInfoBlockInfo>(key);
            // Clearable blocks go in pairs, so an odd count would leave one over.
            if (block.IsClearable && count % 2 != 0) {
                const std::string kind = key == block_keys::DealtFace
                                             ? "dealt faces (o, ? and *)"
                                             : fmt::format("block {} ({})", key, EnumName(block.BlockType));
                _report.Error(_picture.where, fmt::format("an odd count of {}: {}", kind, count));
            }
            // Keys and locks are numbered in the same order: the lock FirstLock + 1 needs the key
            // FirstKey + 1.
            if (block.BlockType == Lock && !_keyCounts.contains(key - block_keys::FirstLock + block_keys::FirstKey)) {
                _report.Error(_picture.where, fmt::format("lock {} has no key", key));
            }
        }
    }

    void CheckGoal() {
        for (const auto& [goal, type] : GoalBlocks) {
            // Fine when both sides are true or both false. So a phase must hold the blocks of the
            // stage's goal, and a Coin under another goal is a mistake too.
            if ((goal == _stage.goal) == _typeCounts.contains(type)) continue;
            _report.Error(_picture.where,
                          fmt::format("{} blocks and the goal {} need each other", EnumName(type), EnumName(goal)));
        }
        if (_typeCounts.empty()) _report.Error(_picture.where, "the phase has no blocks");
        if (RowsMove() && (_typeCounts.contains(Viror) || _typeCounts.contains(Balloon))) {
            _report.Error(_picture.where, "rows that move can strand a viror or a balloon");
        }
    }

    void CheckFaces() {
        const auto& skins = RowsOf(_data.Dic_NormalBlockSkinInfo, _data.Other_data.BlockSkinGroupKey);
        std::ptrdiff_t faces = 0;
        for (const int group : _stage.groups) {
            const auto count = std::ranges::count(skins, group, &msDataInfoBlockSkinInfo::BlockGroup);
            if (count == 0) _report.Error(_stage.where, fmt::format("there are no faces of group {}", group));
            faces += count;
        }
        // Pairs is the number from the "faces" setting, the different faces the phase asks for.
        // Groups with 9 and 11 faces allow up to 20.
        if (faces < _picture.phase.Pairs) {
            _report.Error(_picture.where, fmt::format("the stage's groups have only {} faces", faces));
        }
    }

    const StagePicture& _stage;
    const PhasePicture& _picture;
    const DataManager& _data;
    Report& _report;
    std::map<int, int> _keyCounts;
    std::map<E_Block_Type, int> _typeCounts;
};

}  // namespace

void CheckStage(const StagePicture& stage, const DataManager& data, Report& report) {
    // True when just one of the two is Bonus.
    if ((stage.mode == E_Mode_Type::Bonus) != (stage.goal == E_Clear_Type::Bonus)) {
        report.Error(stage.where, "the mode Bonus and the goal Bonus need each other");
    }
    for (const PhasePicture& picture : stage.phases) PhaseCheck(stage, picture, data, report).Run();
}

}  // namespace mivo::pack
