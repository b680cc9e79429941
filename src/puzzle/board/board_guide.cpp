// The help of the first stages: why a pair failed, and a nudge toward one that would not.
#include "base/random.h"
#include "data/text/game_text.h"
#include "engine/widgets/canvas.h"
#include "puzzle/board/player_board.h"
#include "puzzle/visuals/path_line.h"

namespace mivo {
namespace {

/// Among the blocks' own orders, so that a failed line shows where it runs into them.
constexpr int FailedLineOrder = 25;

void SetLineOrder(int order) {
    if (Canvas* canvas = UIManager::Instance().GetCanvas(E_Canvas_SortOrder::IngameVectorLine)) canvas->SetOrder(order);
}

/// How easy a pair is to see: bare faces, then question blocks, then blink blocks, then the rest.
E_Block_Type HintRank(const InGamePairBlock& pair) {
    // The rank is the enum value itself, so the order of E_Block_Type decides which pair counts as
    // easier. The first block stands for the whole pair.
    const BlockInfo& first = pair.Pair_block1->BlockInfo;
    if (first.Sub_BlockInfoData) return first.Sub_BlockInfoData->BlockType;
    return first.Type() == E_Block_Type::Normal ? E_Block_Type::Normal : E_Block_Type::None;
}

// Needs at least one pair, since the result of min_element is dereferenced; Co_AutoHint checks
// this first. The list is taken by value, so thinning it out leaves the board's open pairs intact.
void BounceEasiest(std::vector<InGamePairBlock> pairs) {
    const E_Block_Type easiest = HintRank(*std::ranges::min_element(pairs, {}, HintRank));
    std::erase_if(pairs, [&](const InGamePairBlock& pair) { return HintRank(pair) != easiest; });
    CosmeticRandom().Pick(pairs).BounceObject();
}

}  // namespace

void InGamePlayerBoard::MarkMismatch(const InGamePairBlock& pair, std::string_view textKey) {
    // Remembered so that ClearMisMatch can find the marked blocks again on the next touch.
    _mismatchedBlocks = pair.Members();
    for (InGameBlockItem* block : _mismatchedBlocks) block->SetGuideSide(true);
    UIManager::Instance().ShowToastMessage(GameText(textKey), {}, 4, 2, -400);
}

void InGamePlayerBoard::MismatchingBlockDrawLine(const InGamePairBlock& pair) {
    const Cell size{_lstGameBlock.Width(), _lstGameBlock.Height()};
    // The failed route replaces the corners of the last search, because DrawLine reads them from
    // _que_wayPoint. This has to come before the drawing.
    _que_wayPoint = FindFailedPath(OpenCells(), size, pair.Pair_block1->Index(), pair.Pair_block2->Index());
    const bool hasTooManyTurns = _que_wayPoint.size() >= 2;
    MarkMismatch(pair, hasTooManyTurns ? "Text_UI_Guide_Popup_01" : "Text_UI_Guide_Popup_02");
    for (InGameBlockItem* block : _mismatchedBlocks) block->SetSortingOrder(block_order::Mismatched);
    SetLineOrder(FailedLineOrder);
    // Captures the pair by value and goes through its members: by the time this runs, a new touch
    // may have emptied _mismatchedBlocks.
    const auto restoreOrders = [pair] {
        for (InGameBlockItem* block : pair.Members()) block->SetSortingToBase();
        SetLineOrder(static_cast<int>(E_Canvas_SortOrder::IngameVectorLine));
    };
    DrawLine(pair, restoreOrders, hasTooManyTurns ? E_Matched_Type::OverPath : E_Matched_Type::NoPath);
}

void InGamePlayerBoard::MismatchingBlockSetBlockSide(const InGamePairBlock& pair) {
    MarkMismatch(pair, "Text_UI_Guide_Popup_03");
    pair.Pair_block2->SetGuideX(true);
    pair.ShakeObject();
}

void InGamePlayerBoard::ClearMisMatch() {
    // The list is emptied as it is read, so a repeated call finds no blocks to unmark. Both marks
    // are taken off whichever kind of refusal set them.
    for (InGameBlockItem* block : std::exchange(_mismatchedBlocks, {})) {
        block->SetGuideSide(false);
        block->SetGuideX(false);
    }
    UIManager::Instance().CloseWindow(E_UIType::UI_CommonPopup_ToastMessageBox);
    _wayPointLine->RemoveLine();
}

void InGamePlayerBoard::StartAutoHint() {
    // An earlier routine is stopped first, so that two never bounce pairs side by side. Off the
    // guide stages nothing is started.
    StopAutoHint();
    if (IsGuideStage()) _co_AutoHint = StartRoutine(Co_AutoHint());
}

Routine InGamePlayerBoard::Co_AutoHint() {
    for (_curAutoHintTime = 0;;) {
        co_await NextFrame();
        // Idle time does not build up while no pair is open, and BounceEasiest never gets an empty
        // list.
        if (_listRemoveablePairBlock.empty()) continue;
        _curAutoHintTime += Time::Delta();
        if (_curAutoHintTime <= WAIT_AUTOHINT_TIME) continue;
        // Subtracting instead of zeroing keeps the overshoot: at 5.02 seconds the pair bounces and
        // 0.02 counts toward the next hint. A matched pair sets the time back to zero in
        // TestSelectedPair.
        _curAutoHintTime -= WAIT_AUTOHINT_TIME;
        BounceEasiest(_listRemoveablePairBlock);
    }
}

}  // namespace mivo
