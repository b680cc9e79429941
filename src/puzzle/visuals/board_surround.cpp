/*
 * Shows bushes on the closed sides of the board and a glow for the aimed items, both driven by
 * messages. Each component binds its handler and unbinds the same one. The handlers switch the
 * object on or off, fit it to the current board if there is one, and then start animations.
 */
#include "puzzle/visuals/board_surround.h"

#include "engine/animation/animator.h"
#include "puzzle/board/player_board.h"
#include "puzzle/manager/ingame_manager.h"

namespace mivo {
namespace {

// Null when there is no manager or it has no board; callers then leave the size alone.
const InGamePlayerBoard* CurrentBoard() {
    const InGameManager* manager = InGameManager::Current();
    return manager ? manager->PlayerBoard.Get() : nullptr;
}

}  // namespace

MIVO_COMPONENT(InGameBush);
MIVO_COMPONENT(InGameHammer);

void InGameBush::Describe(Fields& fields) {
    fields.Link("bushes", _listBush);
}

void InGameBush::OnDisable() {
    for (Animator* bush : _listBush) _SetActiveBush(bush, false);
}

void InGameBush::_Inner_MessageBind() {
    MessageBind(E_InGameType::InGame_SetBush, &InGameBush::_Notify_SetBushed);
}

void InGameBush::_Inner_MessageUnBind() {
    MessageUnBind(E_InGameType::InGame_SetBush, &InGameBush::_Notify_SetBushed);
}

void InGameBush::_Notify_SetBushed(const MessageSendInGameInfo_Basic& message) {
    // Clears the bushes of the previous phase, so they stay hidden if the message carries no
    // phase.
    for (Animator* bush : _listBush) _SetActiveBush(bush, false);
    Object().SetActive(message._data_bool1);
    // The cast matches the exact pointer type, const included; anything else yields null.
    const auto* sent = std::any_cast<const MapInfo_Phase*>(&message._data_object);
    if (!sent || !*sent) return;
    if (const InGamePlayerBoard* board = CurrentBoard()) GetTransform().SetSize(board->Bounds().Size());
    const MapInfo_Phase& phase = **sent;
    // Follows the order of E_Bush, and `_listBush` must be filled in that order too.
    const bool closed[] = {phase.IsTopBushed, phase.IsBottomBushed, phase.IsLeftBushed, phase.IsRightBushed};
    // Stops at the shorter of the two, so a list with fewer or more than four bushes is not
    // overrun.
    for (size_t side = 0; side < std::min(_listBush.size(), std::size(closed)); ++side) {
        _SetActiveBush(_listBush[side], closed[side]);
    }
}

void InGameBush::_SetActiveBush(Animator* animator, bool isBush) {
    UIUtil::SetActive(animator, isBush);
    if (isBush) UIUtil::PlayAnimation(animator, E_Animation_Type::Play1);
}

void InGameHammer::Describe(Fields& fields) {
    fields.Link("animators", _listAnimator);
}

void InGameHammer::OnFirstFrame() {
    UIUtil::SetSkeletonAnimsSortingOrder(this, 110, false);
}

void InGameHammer::_Inner_MessageBind() {
    MessageBind(E_InGameType::InGame_SetWallEffect, &InGameHammer::_Notify_SetHammer);
}

void InGameHammer::_Inner_MessageUnBind() {
    MessageUnBind(E_InGameType::InGame_SetWallEffect, &InGameHammer::_Notify_SetHammer);
}

void InGameHammer::_Notify_SetHammer(const MessageSendInGameInfo_Basic& message) {
    const auto item = static_cast<E_InGameItem_Type>(message._data_int1);
    const bool isSling = item == E_InGameItem_Type::SlingShot || item == E_InGameItem_Type::SlingShot_Random;
    const bool isShown = isSling || item == E_InGameItem_Type::Hammer;
    Object().SetActive(isShown);
    if (!isShown) return;
    if (const InGamePlayerBoard* board = CurrentBoard()) GetTransform().SetSize(board->BackdropSize());
    // The hammer ignores the combo and stays on Idle.
    const int combo = isSling ? message._data_int2 : 0;
    // Exact matches: a combo of 10 gives Play1, 20 gives Play2, and 15 gives Idle.
    _PlayAnimation(combo == 20   ? E_Animation_Type::Play2
                   : combo == 10 ? E_Animation_Type::Play1
                                 : E_Animation_Type::Idle);
}

void InGameHammer::_PlayAnimation(E_Animation_Type type) {
    for (Animator* animator : _listAnimator) UIUtil::PlayAnimation(animator, type);
}

}  // namespace mivo
