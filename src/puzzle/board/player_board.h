// The board of a stage. The rules are in rules/; this class applies them to the blocks and shows the outcome.
//
// A pair's way: two touches select it (board_touch), a line joins it, the clear queue blanks it (board_clearing), the
// rows move (board_moves), its ability acts (board_orders), and then the goal is checked and the open pairs are counted
// (board_pairs).
#pragma once

#include <deque>
#include <map>

#include "puzzle/abilities/ability.h"
#include "puzzle/rules/deal.h"
#include "puzzle/rules/path_search.h"
#include "puzzle/rules/row_moves.h"

namespace mivo {

class InGameBlockGrid;
class InGameWayPointLine;
enum class E_Matched_Type : int;

class InGamePlayerBoard : public InGameMonoBase {
public:
    using E_Sub_Type = E_Board_Sub_Type;
    static constexpr int MAX_WIDTH = CellSet::Width;
    static constexpr int MAX_HEIGHT = CellSet::Height;
    static constexpr int VIROR_BLOCK_BASE_INDEX = block_keys::VirorBase;
    static constexpr float WAIT_AUTOHINT_TIME = 5;

    void Describe(Fields& fields) override;
    /// Runs the combo's clock and works on the head of the clear queue.
    void OnUpdate(float dt) override;

    /// Builds the map's first phase. The map outlives the stage.
    void InitMapData(const msDataInfoMapInfo& map_data);
    /// Empties the board and calls off whatever is under way on it.
    void ClearMap();

    /// On guide stages an open pair bounces when the player has been idle.
    void StartAutoHint();
    void StopAutoHint() { _co_AutoHint.Stop(); }
    /// Takes the marks of a failed pair away.
    void ClearMisMatch();

    const Grid<BlockRef>& Cells() const { return _lstGameBlock; }
    const std::deque<PairBatch>& Que_ClearPairBlocks() const { return _queClearPairBlocks; }
    const std::vector<InGamePairBlock>& OpenPairs() const { return _listRemoveablePairBlock; }
    const InGamePairBlock& SelectedPair() const { return _curSelectedPairBlock; }
    int comboCount() const { return _comboCount; }
    /// Count while none is armed.
    E_InGameItem_Type CurActiveItemState() const { return _curActiveItemState; }
    /// What is left to do; on a bonus stage, the coins collected.
    int _GetGoalCount() const;
    /// Those of the last pair that was matched.
    const Corners& LastCorners() const { return _lastCorners; }
    /// A match, a flight or a move is under way, or the blocks are covered.
    bool IsBusy() const;
    CellSet OpenCells() const;
    Vec2 CellPosition(Cell cell) const;
    /// The cells' rectangle in the world, and the size there of the pane behind them.
    Rect Bounds() const;
    Vec2 BackdropSize() const;

protected:
    void _OnAwake() override;
    void _Inner_MessageBind() override;
    void _Inner_MessageUnBind() override;

private:
    // board_build.cpp
    void _SetData(int cur_phase);
    void _CreateMapAndBlocks(const Grid<BlockInfo>& cells);
    InGameBlockItem& _CreateBlock();
    void _AddCorrectBlock(InGameBlockItem& block);
    void _SetInMapDataInstantiateAbility();
    void _SetBoardScale(const Grid<BlockInfo>& cells);
    void _SetBush() const;
    void ReleasePhase();

    // board_touch.cpp
    void _SelectBlock(Vec2 pos);
    InGameBlockItem* BlockUnder(Vec2 pos) const;
    bool IsQueued(const InGameBlockItem& block) const;
    void _MatchBlock();
    /// True when an armed item has taken the tap.
    bool _SpecialMatchBlock(InGameBlockItem& block, bool& isClearActiveItemState);
    void TapWithHint(InGameBlockItem& block);
    void _AddSelectBlock(InGameBlockItem& block_item);
    void TestSelectedPair(InGameBlockItem& touched);
    bool _IsCheckClearCorrectBlock(const InGameBlockItem& block1, const InGameBlockItem& block2, bool& isShake);
    void _MatchingBlockDrawLine();
    void DrawLine(const InGamePairBlock& pair, Callback onComplete, E_Matched_Type type) const;
    /// Deselects the current pair. A hint that it stood for is over.
    void DropSelectedPair();
    bool IsBlockAnimationing() const;

    // board_clearing.cpp
    void Enqueue(PairBatch batch);
    /// Pairs are queued, or still behind their lines.
    bool IsClearing() const { return !_queClearPairBlocks.empty() || _linesOnShow > 0; }
    void _RemoveCorrectBlock(InGamePairBlock& pair_block);
    void _RemoveCorrectBlock(InGameBlockItem& blockItem);
    void FinishBatch();
    void _CompleteMatchBlock();
    bool IsGoalReached() const;
    Routine _Co_ClearMap();
    void _ClearAllBlock(E_Block_ResultEffectType type);

    // board_combo.cpp
    static bool _IsActiveCombo(const InGamePairBlock& pairBlock);
    void _UpdateCombo(const InGamePairBlock& pairBlock);
    void _UpdateComboTime(float dt);
    void _ResetCombo();
    /// The player keeps the combo while aiming the slingshot that it has earned.
    bool IsComboHeld() const { return _comboCount == 10; }

    // board_pairs.cpp
    bool FindBlocks(const InGameBlockItem& startBlock, const InGameBlockItem& endBlock);
    bool _IsCheckThereLowerOrderValue(const InGameBlockItem& blockItem) const;
    std::vector<BlockInfo> ClearableRecords() const;
    void _FindPathAllClearableBlock() { _reach = Reachability(OpenCells()); }
    void _UpdateRemoveableBlocks();
    void _SetStagelevel_Loop(int curloopCount, bool first);
    void Reshuffle();
    Routine _Co_YieldSwapAnimation();
    void _SwapBlock(Cell src, Cell dest);

    // board_moves.cpp
    void Process_PushBlock(const PairBatch& list_pair_block, const Callback& onComplete);
    void MoveRowsUp(const Callback& onComplete);
    void _SetJustifyBlock(const InGamePairBlock& pair_block);
    void _CheckVirorBlock(const InGamePairBlock& pair_block);
    void _AddVirorBlocks(InGameBlockItem& virorBlock);
    void _CheckBalloonBlock(const InGamePairBlock& pair_block);
    void _MoveBalloonBlocks(InGameBlockItem& balloonBlock, int goalY);
    static Routine _Co_DestroyBalloonBlocks(BlockRef balloonBlock, Callback callback);
    /// The block in that cell, if it has an ability of that type.
    InGameBlockItem* BlockWithAbility(Cell cell, E_Ability_Type type) const;
    CellSet FilledCells() const;
    PlayingField Field() const { return {*_mapPhaseData, _lstGameBlock.Width(), _lstGameBlock.Height()}; }
    void UpdateScreenPositions() const;

    // board_orders.cpp
    void BindFunction(const MessageSendInGameInfo_Basic& ingame_info);
    void _ApplyAbility(int ability_key, AbilityDetails listApplyInfo, Callback end_cb, bool isInsertLog,
                       AbilityArgument arg);
    void _ApplyTargetDestroy(E_InGameItem_Type type, InGameBlockItem& block_item, const Callback& end_cb);
    void _SetActiveInGameItem(E_InGameItem_Type type);
    bool IsAiming() const;

    // board_guide.cpp
    bool IsGuideStage() const { return _curStageKey <= _maxGuideStage; }
    void MismatchingBlockDrawLine(const InGamePairBlock& pair);
    void MismatchingBlockSetBlockSide(const InGamePairBlock& pair);
    void MarkMismatch(const InGamePairBlock& pair, std::string_view textKey);
    Routine Co_AutoHint();

    Ref<InGameBlockGrid> _grid;
    Ref<InGameWayPointLine> _wayPointLine;
    Ref<Transform> _backdrop;
    Vec2 _blockSize{66, 68};

    const msDataInfoMapInfo* _mapData = nullptr;
    const MapInfo_Phase* _mapPhaseData = nullptr;
    int _curStageKey = 1;
    int _cur_phase = 1;
    int _max_phase_count = 0;
    /// A block in every cell; an empty cell has a blank one.
    Grid<BlockRef> _lstGameBlock;
    Blocks _listClearableBlock;
    std::map<E_Block_Type, Blocks> _dicImpossibleClearBlock;
    Reachability _reach;
    std::vector<InGamePairBlock> _listRemoveablePairBlock;

    /// The block under the finger.
    BlockRef _curSelectBlock;
    InGamePairBlock _curSelectedPairBlock;
    /// The corners that the last search found.
    Corners _que_wayPoint;
    Corners _lastCorners;
    int _linesOnShow = 0;
    std::deque<PairBatch> _queClearPairBlocks;
    RoutineHandle _co_clearMap;

    float _comboHoldingTime = 2;
    float _comboPlayTime = 0;
    int _comboCount = 0;

    E_InGameItem_Type _curActiveItemState = E_InGameItem_Type::Count;
    std::map<E_Ability_Type, std::unique_ptr<InGameAbility>> _dicAbility;

    int _maxGuideStage = 0;
    Blocks _mismatchedBlocks;
    RoutineHandle _co_AutoHint;
    float _curAutoHintTime = 0;
};

}  // namespace mivo
