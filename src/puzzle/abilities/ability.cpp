/*
 * Makes the ability object for a type and gives it what all abilities share. A new object knows no
 * board: SetData must run before ApplyAbility, since abilities follow those pointers without
 * checking them. ApplyAbility is the public entry, which settles the callback and then calls the
 * virtual _ApplyAbility of the concrete type.
 */
#include "puzzle/abilities/ability.h"

#include "puzzle/abilities/create_ability.h"
#include "puzzle/abilities/flight_abilities.h"
#include "puzzle/abilities/instant_abilities.h"

namespace mivo {

std::unique_ptr<InGameAbility> InGameAbility::Create(E_Ability_Type type) {
    switch (type) {
        case E_Ability_Type::Create: return std::make_unique<InGameAbility_Create>();
        case E_Ability_Type::Destroy: return std::make_unique<InGameAbility_Destroy>();
        case E_Ability_Type::Time: return std::make_unique<InGameAbility_Time>();
        case E_Ability_Type::Hint: return std::make_unique<InGameAbility_Hint>();
        case E_Ability_Type::Hammer: return std::make_unique<InGameAbility_Hammer>();
        case E_Ability_Type::Missile: return std::make_unique<InGameAbility_Missile>();
        case E_Ability_Type::SlingShot: return std::make_unique<InGameAbility_SlingShot>();
        case E_Ability_Type::SlingShot_Random: return std::make_unique<InGameAbility_SlingShot_Target>();
        case E_Ability_Type::Viror: return std::make_unique<InGameAbility_Viror>();
        case E_Ability_Type::Balloon: return std::make_unique<InGameAbility_Balloon>();
        case E_Ability_Type::Coin: return std::make_unique<InGameAbility_Coin>();
        // Callers must expect null here, for any type without a case above.
        default: return nullptr;
    }
}

void InGameAbility::SetData(const Grid<BlockRef>& lstBlock, const msDataInfoMapInfo& mapData,
                            const MapInfo_Phase& phaseData, const Blocks& lstClearableBlock) {
    // Only addresses are kept, so the map and phase data must outlive this object as the grid
    // does. Later changes to the grid or the list are seen without another call.
    _lstBlock = &lstBlock;
    _mapData = &mapData;
    _phaseData = &phaseData;
    _listClearableBlock = &lstClearableBlock;
}

void InGameAbility::ApplyAbility(int ability_key, AbilityDetails listApplyInfo, Callback cb,
                                 const AbilityArgument& arg) {
    // An empty callback becomes one that does nothing, so that implementations can call or store
    // it without a test.
    if (!cb) cb = [] {};
    _ApplyAbility(ability_key, listApplyInfo, cb, arg);
}

void ArmBoard(E_InGameItem_Type item) {
    TellBoard(E_Board_Sub_Type::SetActiveItemState, static_cast<int>(item));
}

}  // namespace mivo
