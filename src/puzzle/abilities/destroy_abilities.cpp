/*
 * Chooses blocks for the abilities that clear or point out pairs. Destroy collects pairs by block
 * key and queues them on the board, while ApplyTargetDestroy does so for one given block and a
 * random partner. Hint selects a pair and arms the board with it; the hammer and the slingshot
 * only arm it, through Arm. Disabled blocks and those in their match animation are passed over
 * when blocks are collected or partners sought.
 */
#include "puzzle/abilities/destroy_abilities.h"

#include <algorithm>

#include "base/random.h"
#include "data/data_manager.h"

namespace mivo {
namespace {

bool IsFree(const InGameBlockItem& block) {
    return !block.IsDIsable && !block.IsMatchCompleteAnimationing;
}

/// Takes pairs off the front of the list until there are `wanted`. A block with no partner ends that, or goes alone.
void TakePairs(Blocks list, size_t wanted, bool takesSingles, std::vector<InGamePairBlock>& pairs) {
    // The list was passed by value, so shuffling and erasing leave the caller's blocks alone.
    GameRandom().Shuffle(list);
    while (pairs.size() < wanted && !list.empty()) {
        const BlockRef first = list.front();
        list.erase(list.begin());
        const auto partner = std::ranges::find_if(
            list, [&](const BlockRef& other) { return IsMatchBlocks(first->BlockInfo, other->BlockInfo); });
        if (partner == list.end() && !takesSingles) return;
        // The partner is read before the erase below, which invalidates the iterator. A block that
        // goes alone has null as its second member.
        pairs.emplace_back(first, partner == list.end() ? nullptr : partner->Get());
        if (partner != list.end()) list.erase(partner);
    }
}

}  // namespace

void InGameAbility_Destroy::_ApplyAbility(int ability_key, AbilityDetails, const Callback&, const AbilityArgument&) {
    // The details are looked up by the ability's key; the ones passed in are not used.
    for (const InGameAbilityDetailInfo& detail : DataManager::Instance().GetApplyDetailInfo(ability_key)) {
        if (detail.targetBlockKey == 0) continue;
        PairBatch batch;
        for (const InGamePairBlock& pair : _CollectApplyAbilityPairBlock(detail.targetBlockKey, detail.value)) {
            batch.push_back(std::make_shared<InGamePairBlock>(pair));
        }
        // Each detail gets a batch of its own, which is sent even when it is empty.
        TellBoard(E_Board_Sub_Type::AddQueueClearPairBlocks, 0, batch);
    }
}

std::vector<InGamePairBlock> InGameAbility_Destroy::_CollectApplyAbilityPairBlock(int blockKey, int count) const {
    Blocks plain, special;
    // Key 0 draws on the clearable blocks, any other key on the whole grid. The loop runs over a
    // copy in both cases.
    for (const BlockRef& block : blockKey == 0 ? *_listClearableBlock : Blocks(_lstBlock->begin(), _lstBlock->end())) {
        if (!IsFree(*block) || (blockKey != 0 && block->Key() != blockKey)) continue;
        (IsPlainTarget(block->BlockInfo) ? plain : special).push_back(block);
    }
    // Rounded up, because a special block may go alone. With 5 blocks the most is 3: a count of 0
    // asks for all 3, 10 is cut to 3, 2 stays 2, and a negative count gives none.
    const size_t most = (plain.size() + special.size() + 1) / 2;
    const size_t wanted = count == 0 ? most : std::min(most, static_cast<size_t>(std::max(count, 0)));
    std::vector<InGamePairBlock> pairs;
    TakePairs(std::move(plain), wanted, false, pairs);
    // `wanted` is the total for both calls, so special blocks only fill what the plain ones left
    // open: if 3 are wanted and 2 plain pairs were found, at most 1 is added.
    TakePairs(std::move(special), wanted, true, pairs);
    return pairs;
}

std::optional<InGamePairBlock> InGameAbility_Destroy::PairUp(InGameBlockItem& item) const {
    Blocks others;
    std::ranges::copy_if(*_lstBlock, std::back_inserter(others), [&](const BlockRef& block) {
        // A partner needs the very same key here, which is stricter than asking IsMatchBlocks. The
        // item itself is not tested for being free.
        return block != &item && block->Key() == item.Key() && IsFree(*block);
    });
    if (others.empty()) return std::nullopt;
    return InGamePairBlock(GameRandom().Pick(others), &item);
}

void InGameAbility_Destroy::ApplyTargetDestroy(InGameBlockItem& item, const Callback& end_cb,
                                               E_Block_ResultEffectType type) const {
    std::optional<InGamePairBlock> pair = PairUp(item);
    // Without a partner nothing is queued, so the callback runs at once; otherwise it travels with
    // the pair.
    if (!pair) return end_cb();
    pair->SetBlockResultEffectType(type);
    pair->SetCollectCallBack(end_cb);
    // The queue gets a copy, so the effect type and the callback have to be set before this.
    TellBoard(E_Board_Sub_Type::AddQueueClearPairBlocks, 0, PairBatch{std::make_shared<InGamePairBlock>(*pair)});
}

void InGameAbility_Destroy::Arm(E_InGameItem_Type item, const Callback& cb) const {
    // With nothing to clear, the callback runs at once and the board stays unarmed.
    if (_listClearableBlock->empty()) return cb();
    TellBoard(E_Board_Sub_Type::DIsconnectCurSelectedPairBlock);
    ArmBoard(item);
}

void InGameAbility_Hint::_ApplyAbility(int, AbilityDetails, const Callback& cb, const AbilityArgument& arg) {
    if (_listClearableBlock->empty() || !arg.removeablePairs) return cb();
    // `removeablePairs` points to the board's own table, so the refresh has to come before the
    // loop that reads it.
    TellBoard(E_Board_Sub_Type::UpdateRemoveableBlocks);
    TellBoard(E_Board_Sub_Type::DIsconnectCurSelectedPairBlock);
    std::vector<InGamePairBlock> plain, special;
    for (const InGamePairBlock& pair : *arg.removeablePairs) {
        if (!IsFree(*pair.Pair_block1) || !IsFree(*pair.Pair_block2)) continue;
        (IsPlainTarget(pair.Pair_block1->BlockInfo) ? plain : special).push_back(pair);
    }
    // The table can hold pairs and still yield none, when each has a block that is not free.
    // Picking from an empty list is avoided here.
    if (plain.empty() && special.empty()) return cb();

    // A copy, so that the effect type and callback do not end up in the board's table. Special
    // pairs are used only when there is no plain one.
    InGamePairBlock pair = GameRandom().Pick(plain.empty() ? special : plain);
    pair.SetBlockResultEffectType(E_Block_ResultEffectType::Target_Hint);
    pair.SetCollectCallBack(cb);
    for (InGameBlockItem* block : pair.Members()) block->SetSelected(true, E_Block_ResultEffectType::Target_Hint);
    // The earlier selection was dropped above, before this pair takes its place; arming comes
    // last, when the pair is already set.
    TellBoard(E_Board_Sub_Type::SetCurSelectedPairBlock, 0, pair);
    ArmBoard(E_InGameItem_Type::Hint);
}

void InGameAbility_Hammer::_ApplyAbility(int, AbilityDetails, const Callback& cb, const AbilityArgument&) {
    Arm(E_InGameItem_Type::Hammer, cb);
}

void InGameAbility_SlingShot::_ApplyAbility(int, AbilityDetails, const Callback& cb, const AbilityArgument&) {
    Arm(E_InGameItem_Type::SlingShot, cb);
}

}  // namespace mivo
