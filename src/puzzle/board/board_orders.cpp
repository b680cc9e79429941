// The board's messages, its abilities and the armed item.
#include "data/data_manager.h"
#include "puzzle/abilities/flight_abilities.h"
#include "puzzle/board/player_board.h"
#include "puzzle/manager/ingame_manager.h"

namespace mivo {
namespace {

using Item = E_InGameItem_Type;

/// An empty one when the message carries something else.
template <class T>
T Carried(const MessageSendInGameInfo_Basic& message) {
    // The pointer form of any_cast returns null on another type instead of throwing. The match is
    // exact: a block sent as a raw pointer is not found when a BlockRef is asked for.
    const T* object = std::any_cast<T>(&message._data_object);
    return object ? *object : T{};
}

}  // namespace

void InGamePlayerBoard::_Inner_MessageBind() {
    MessageBind(E_InGameType::InGame_PlayerBoard, &InGamePlayerBoard::BindFunction);
}

void InGamePlayerBoard::_Inner_MessageUnBind() {
    MessageUnBind(E_InGameType::InGame_PlayerBoard, &InGamePlayerBoard::BindFunction);
}

void InGamePlayerBoard::BindFunction(const MessageSendInGameInfo_Basic& ingame_info) {
    using enum E_Board_Sub_Type;
    // What the number means depends on the sub type: an ability key for ApplyAbility, an item for
    // SetActiveItemState, a goal row for MoveBalloonBlocks.
    const int number = ingame_info._data_int1;
    switch (static_cast<E_Sub_Type>(ingame_info._data_sub_type)) {
        case ApplyAbility:
            // Passes true for isInsertLog, so an ability that belongs to an item is recorded as
            // used. The board's own calls pass false.
            return _ApplyAbility(number, DataManager::Instance().GetApplyDetailInfo(number), ingame_info._data_cb, true,
                                 {.startPoint = Carried<Ref<SceneObject>>(ingame_info)});
        case FindPathAllClearableBlock: return _FindPathAllClearableBlock();
        case UpdateRemoveableBlocks: return _UpdateRemoveableBlocks();
        case AddCorrectBlocks:
            for (InGameBlockItem* block : Carried<Blocks>(ingame_info)) _AddCorrectBlock(*block);
            return;
        case AddQueueClearPairBlocks:
            // An empty batch is dropped here, which also covers a message that carries something
            // else.
            if (auto batch = Carried<PairBatch>(ingame_info); !batch.empty()) Enqueue(std::move(batch));
            return;
        case SetStagelevel: return;
        case SetCurSelectedPairBlock: _curSelectedPairBlock = Carried<InGamePairBlock>(ingame_info); return;
        case SetActiveItemState: return _SetActiveInGameItem(static_cast<Item>(number));
        case DIsconnectCurSelectedPairBlock: return DropSelectedPair();
        case CancelSelectBlock:
            // The selected pair goes only if it contains the block under the finger. The test must
            // precede the next line, which forgets that block.
            if (_curSelectedPairBlock.IsSameBlocks(_curSelectBlock)) DropSelectedPair();
            _curSelectBlock = {};
            return;
        case SetBush: return _SetBush();
        case AddVirorBlocks:
            if (InGameBlockItem* viror = Carried<BlockRef>(ingame_info)) _AddVirorBlocks(*viror);
            return;
        case MoveBalloonBlocks:
            if (InGameBlockItem* balloon = Carried<BlockRef>(ingame_info)) _MoveBalloonBlocks(*balloon, number);
            return;
    }
}

void InGamePlayerBoard::_ApplyAbility(int ability_key, AbilityDetails listApplyInfo, Callback end_cb, bool isInsertLog,
                                      AbilityArgument arg) {
    const auto* row = DataManager::Instance().GetDataInfo<msDataInfoAbilityInfo>(ability_key);
    // For a type that the map has no entry for, operator[] adds an empty one, and get() then
    // returns null.
    InGameAbility* ability = row ? _dicAbility[row->Ability_Type].get() : nullptr;
    arg.parent = &Object();
    // Points at the board's own list, not at a copy, so an ability that keeps it sees later
    // changes.
    arg.removeablePairs = &_listRemoveablePairBlock;
    if (ability) {
        ability->ApplyAbility(ability_key, listApplyInfo, std::move(end_cb), arg);
    } else if (end_cb) {
        // Nothing will run, so the callback is called directly; otherwise whoever waits for the
        // ability would wait for good.
        end_cb();
    }
    if (row && row->ItemKey != 0 && isInsertLog) InGameManager::Instance().AddUseItemDictionary(row->ItemKey);
}

void InGamePlayerBoard::_ApplyTargetDestroy(Item type, InGameBlockItem& block_item, const Callback& end_cb) {
    if (type == Item::SlingShot) {
        // The entry is filed under SlingShot_Random but must be of the aimed class. A missing
        // entry makes at() throw, and another class makes the cast throw std::bad_cast.
        dynamic_cast<InGameAbility_SlingShot_Target&>(*_dicAbility.at(E_Ability_Type::SlingShot_Random))
            .Apply_SlingTarget(block_item, end_cb, &Object(), InGameManager::Instance().GoSlingStartPoint);
    } else if (type == Item::Hammer) {
        dynamic_cast<InGameAbility_Destroy&>(*_dicAbility.at(E_Ability_Type::Destroy))
            .ApplyTargetDestroy(block_item, end_cb, E_Block_ResultEffectType::Target_Hammer);
    }
}

bool InGamePlayerBoard::IsAiming() const {
    // These two wait for the player to tap a target. Missile and SlingShot_Random are left out, as
    // _SelectBlock refuses touches while they are active.
    return _curActiveItemState == Item::Hammer || _curActiveItemState == Item::SlingShot;
}

void InGamePlayerBoard::_SetActiveInGameItem(Item type) {
    // An item that is pushed aside by another never reaches its own end, which is what the panel waits for.
    if (IsAiming() && type == Item::Hint) TellPanel(E_Panel_Sub_Type::CancelUseItem);
    // The new state is set before the pair is dropped. DropSelectedPair itself disarms a hint, so
    // with the old state still in place it would call back into this method.
    const Item before = std::exchange(_curActiveItemState, type);
    // When Hint is replaced, the full pair that it showed goes with it. Arming Hint again keeps
    // the pair.
    if (before == Item::Hint && type != Item::Hint && _curSelectedPairBlock.IsFull()) DropSelectedPair();

    MessageSendInGameInfo_Basic message(E_InGameType::InGame_SetWallEffect);
    message._data_int1 = static_cast<int>(type);
    message._data_int2 = _comboCount;
    SendMessage(message, true);
}

}  // namespace mivo
