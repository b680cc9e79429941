// Building a phase's board, and taking it down.
#include <stdexcept>

#include "data/data_manager.h"
#include "data/player/player_info.h"
#include "puzzle/blocks/block_grid.h"
#include "puzzle/board/player_board.h"
#include "puzzle/rules/phase_layout.h"
#include "puzzle/visuals/flights.h"
#include "puzzle/visuals/instances.h"
#include "puzzle/visuals/path_line.h"
#include "ui/util/ui_util.h"

namespace mivo {
namespace {

constexpr float BackdropMargin = 14;
constexpr float WidestBackdrop = 704;

}  // namespace

MIVO_COMPONENT(InGamePlayerBoard);

void InGamePlayerBoard::Describe(Fields& fields) {
    fields.Link("grid", _grid);
    fields.Link("wayPointLine", _wayPointLine);
    fields.Link("backdrop", _backdrop);
    fields.Value("blockSize", _blockSize);
}

// A press selects the block at that point; the release tries the match and needs no position.
void InGamePlayerBoard::_OnAwake() {
    MessageBind_AddTouchEvent(true, [this](Vec2 pos) { _SelectBlock(pos); });
    MessageBind_AddTouchEvent(false, [this](Vec2) { _MatchBlock(); });
    _maxGuideStage = Tuning().InGameRuleGuideStageKey;
}

// Keeps a pointer to the map data, which therefore has to outlive its use by the board. Phases
// count from 1, and a map without phases builds nothing.
void InGamePlayerBoard::InitMapData(const msDataInfoMapInfo& map_data) {
    _mapData = &map_data;
    _curStageKey = map_data.Key;
    _max_phase_count = map_data.PhaseCount;
    _cur_phase = 1;
    _comboHoldingTime = Tuning().InGameComboHoldingTime;
    if (_max_phase_count >= 1) _SetData(1);
}

// Each step builds on the one before: the grid is sized before it takes blocks, the abilities
// receive the finished blocks, and the goal is counted over them last. A phase that is not found
// ends the call before anything is built.
void InGamePlayerBoard::_SetData(int cur_phase) {
    _mapPhaseData = _mapData->GetPhaseData(cur_phase);
    if (!_mapPhaseData) return;
    const int skinGroup = msPlayerInfo::Instance().CurBlockSkinGroup;
    const auto faces = DataManager::Instance().GetUseShuffleNormalList(skinGroup, *_mapData, *_mapPhaseData);
    const Grid<BlockInfo> cells = LayOutPhase(*_mapData, *_mapPhaseData, faces);
    _SetBoardScale(cells);
    _CreateMapAndBlocks(cells);
    _SetStagelevel_Loop(0, true);
    _SetBush();
    _SetInMapDataInstantiateAbility();
    TellPanel(E_Panel_Sub_Type::UpdateGoal, _GetGoalCount());
}

void InGamePlayerBoard::_SetBoardScale(const Grid<BlockInfo>& cells) {
    const float scale = BoardScale(cells, *_mapPhaseData);
    GetTransform().SetScale(scale);
    _grid->_size = _blockSize;
    _grid->_spacing = Vec2(1);
    _grid->_rowCount = cells.Width();
    _grid->MaxCount = cells.Width() * cells.Height();
    // BackdropSize asks the grid for its bounds, so the grid's fields are filled first. Dividing
    // by the scale cancels the board's own: a width of 600 at scale 0.5 is set as 1200.
    _backdrop->SetSize(BackdropSize() / scale);
}

void InGamePlayerBoard::_CreateMapAndBlocks(const Grid<BlockInfo>& cells) {
    _lstGameBlock = Grid<BlockRef>(cells.Width(), cells.Height());
    for (const BlockInfo& cell : cells) {
        InGameBlockItem& block = _CreateBlock();
        _lstGameBlock[cell.Index()] = &block;
        block.SetData(cell, cell.Sub_Key());
        // Comes after SetData, because the sorting reads the block's new kind.
        _AddCorrectBlock(block);
    }
}

InGameBlockItem& InGamePlayerBoard::_CreateBlock() {
    auto* block = TakeFromPool<InGameBlockItem>("InGameBlockItem", _grid->Object(), {5, 50, MAX_WIDTH * MAX_HEIGHT});
    // Stops here because the rest of the board uses its blocks without checking for null.
    if (!block) throw std::runtime_error("The game's content has no blocks to build a board from.");
    return *block;
}

// Blank blocks go into neither collection. The clearable list is what IsGoalReached measures on
// maps that want everything cleared, so a block in the wrong collection would change when the
// phase ends.
void InGamePlayerBoard::_AddCorrectBlock(InGameBlockItem& block) {
    if (IsBlankBlock(block.BlockInfo)) return;
    (block.IsClearable() ? _listClearableBlock : _dicImpossibleClearBlock[block.BlockInfo.Type()]).push_back(&block);
}

// An ability is created once and kept for later phases, but gets the new blocks and phase data
// each time. Types for which Create gives nothing are passed over.
void InGamePlayerBoard::_SetInMapDataInstantiateAbility() {
    for (const E_Ability_Type type : EnumValues<E_Ability_Type>()) {
        auto& ability = _dicAbility[type];
        if (!ability) ability = InGameAbility::Create(type);
        if (ability) ability->SetData(_lstGameBlock, *_mapData, *_mapPhaseData, _listClearableBlock);
    }
}

// Sent for a phase without bushes too, with the flag false, so that listeners hear of every change
// of phase.
void InGamePlayerBoard::_SetBush() const {
    const MapInfo_Phase* phase = _mapPhaseData;
    MessageSendInGameInfo_Basic message(E_InGameType::InGame_SetBush);
    message._data_bool1 =
        phase && (phase->IsTopBushed || phase->IsBottomBushed || phase->IsLeftBushed || phase->IsRightBushed);
    message._data_object = phase;
    SendMessage(message, true);
}

// Also stops the board's routines and ends the combo. ReleasePhase by itself does neither, which
// lets _Co_ClearMap call it between two phases and carry on.
void InGamePlayerBoard::ClearMap() {
    StopAllRoutines();
    ReleasePhase();
    _comboPlayTime = 0;
    _ResetCombo();
}

// Takes away what was made for the phase and then empties each list and selection that refers to
// it, so that the next _SetData starts with nothing left over.
void InGamePlayerBoard::ReleasePhase() {
    ClearMisMatch();
    _grid->StopAllRoutines();
    for (auto* line : Object().GetComponentsInChildren<InGameConnectedLine>()) UIUtil::DestroyGameObject(line);
    for (auto* flight : Object().GetComponentsInChildren<InGameFlight>()) UIUtil::DestroyGameObject(flight);
    for (const BlockRef& block : _lstGameBlock) UIUtil::DestroyGameObject(block);
    _lstGameBlock = {};
    // Collects the children anew, to keep the grid's list in step with the blocks just taken away.
    _grid->SetGrid(true);
    _listClearableBlock.clear();
    _listRemoveablePairBlock.clear();
    _dicImpossibleClearBlock.clear();
    _queClearPairBlocks.clear();
    _que_wayPoint.clear();
    _lastCorners.clear();
    _linesOnShow = 0;
    _curSelectBlock = {};
    // Only emptied, not deselected, since its blocks have been taken down by now.
    _curSelectedPairBlock.DisconnectPairBlocks();
    // Count stands for no item in use.
    _curActiveItemState = E_InGameItem_Type::Count;
}

Vec2 InGamePlayerBoard::CellPosition(Cell cell) const {
    return _grid->CellPosition(cell);
}

Rect InGamePlayerBoard::Bounds() const {
    return _grid->Bounds();
}

// Adds the margin on both sides, then limits the width alone: bounds of 700 by 500 give 728 by
// 528, which becomes 704 by 528.
Vec2 InGamePlayerBoard::BackdropSize() const {
    const Vec2 size = Bounds().Size() + 2 * BackdropMargin;
    return {std::min(size.x, WidestBackdrop), size.y};
}

bool InGamePlayerBoard::IsBusy() const {
    return IsClearing() || _grid->IsMoving() || IsBlockAnimationing();
}

}  // namespace mivo
