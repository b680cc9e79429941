/*
 * Passes board orders to InGameManager as messages, with OrderAbility going through TellBoard.
 */
#include "puzzle/stage_messages.h"

#include "puzzle/manager/ingame_manager.h"

namespace mivo {

void TellBoard(E_Board_Sub_Type order, int number, std::any object, Callback callback) {
    InGameManager::SendMessage(E_InGameType::InGame_PlayerBoard, static_cast<int>(order), std::move(callback), number,
                               std::move(object));
}

void OrderAbility(int abilityKey, Callback onEnd, SceneObject* startPoint) {
    // The start point travels as a Ref<SceneObject>, the type a receiver must name to unpack it.
    TellBoard(E_Board_Sub_Type::ApplyAbility, abilityKey, Ref<SceneObject>(startPoint), std::move(onEnd));
}

}  // namespace mivo
