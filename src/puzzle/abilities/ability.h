// What an item, a combo or a special block does to the board. The board keeps one object for each type of ability.
#pragma once

#include <optional>
#include <span>

#include "puzzle/blocks/pair_block.h"

namespace mivo {

using AbilityDetails = std::span<const InGameAbilityDetailInfo>;

/// What some abilities need beyond their details. One that lacks its part does nothing.
struct AbilityArgument {
    /// For missiles and stones: what they fly under, and from where.
    Ref<SceneObject> parent;
    Ref<SceneObject> startPoint;
    /// The viror that is hit, or the balloon that rises and its goal row.
    BlockRef block;
    std::optional<int> goalY;
    /// For a hint: the board's pair table.
    const std::vector<InGamePairBlock>* removeablePairs = nullptr;
};

class InGameAbility {
public:
    virtual ~InGameAbility() = default;

    /// Null for the types that do nothing on the board.
    static std::unique_ptr<InGameAbility> Create(E_Ability_Type type);

    /// The grid and the list are the board's own, and outlive this.
    void SetData(const Grid<BlockRef>& lstBlock, const msDataInfoMapInfo& mapData, const MapInfo_Phase& phaseData,
                 const Blocks& lstClearableBlock);
    /// `cb` may be empty. It also runs when there is nothing to act on, so that whoever waits for it is let go.
    void ApplyAbility(int ability_key, AbilityDetails listApplyInfo, Callback cb, const AbilityArgument& arg);

protected:
    /// `cb` is never empty.
    virtual void _ApplyAbility(int ability_key, AbilityDetails listApplyInfo, const Callback& cb,
                               const AbilityArgument& arg) = 0;

    const Grid<BlockRef>* _lstBlock = nullptr;
    const msDataInfoMapInfo* _mapData = nullptr;
    const MapInfo_Phase* _phaseData = nullptr;
    const Blocks* _listClearableBlock = nullptr;
};

/// Count disarms the board.
void ArmBoard(E_InGameItem_Type item);

}  // namespace mivo
