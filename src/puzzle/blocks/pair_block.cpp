/*
 * Carries one or two blocks from their choice to their clearing. Once a pair's turn in the clear
 * queue comes, CollectBlockClear draws the ability's results, settles the effects and the sound,
 * and hands the effects to each block. UpdateClearDelayTime then counts down any delay before the
 * batch is finished. DisconnectPairBlocks empties the pair at the end, but leaves the cleared flag
 * and the drawn results as they are.
 */
#include "puzzle/blocks/pair_block.h"

#include "data/data_manager.h"
#include "ui/sound/sound_manager.h"

namespace mivo {
namespace {

using Effect = E_Block_ResultEffectType;

/// The time that a fate block's face is given to sink in, before its blocks appear.
constexpr float FateDelay = 0.5f;

// The cause of the removal goes before the kind of block: a key pair removed by the hammer gets
// the hammer's sound. None tells the caller to play nothing.
SOUND_LIST RemovalSound(Effect result, E_Block_Type type) {
    using enum SOUND_LIST;
    if (result == Effect::Target_Hint) return InGame_Use_Hint_RemoveBlock;
    if (result == Effect::Target_Hammer) return InGame_Use_Hammer_RemoveBlock;
    if (result == Effect::Target_Missile) return InGame_Use_Missile_RemoveBlock;
    if (result == Effect::Destiny_Happy) return InGame_Remove_FateSmileBlock;
    if (result == Effect::Destiny_Sad) return InGame_Remove_FateCryBlock;
    switch (type) {
        case E_Block_Type::Key: return InGame_Remove_KeyBlock;
        case E_Block_Type::Lock: return None;
        case E_Block_Type::Time: return InGame_Remove_TimeBlock;
        case E_Block_Type::Hint: return InGame_Remove_HintBlock;
        case E_Block_Type::Totem: return InGame_Remove_totemBlock;
        default: return InGame_Remove_NomalBlock;
    }
}

}  // namespace

InGamePairBlock::InGamePairBlock(InGameBlockItem* pair_block1, InGameBlockItem* pair_block2) {
    AddPairBlock(pair_block1);
    AddPairBlock(pair_block2);
}

// The first block alone decides the ability key. Each block that is added also resets the delay to
// zero.
bool InGamePairBlock::AddPairBlock(InGameBlockItem* block) {
    if (!block || IsFull() || IsSameBlocks(block)) return false;
    if (!Pair_block1) Ability_Key = block->BlockInfo.AbilityKey();
    (Pair_block1 ? Pair_block2 : Pair_block1) = block;
    SetClearDelayTime(0);
    return true;
}

bool InGamePairBlock::IsSameBlocks(const InGameBlockItem* block) const {
    return block && (block == Pair_block1 || block == Pair_block2);
}

// Builds a new list at each call, so a loop over it is not disturbed when a slot is emptied on the
// way.
Blocks InGamePairBlock::Members() const {
    Blocks members{Pair_block1, Pair_block2};
    std::erase_if(members, [](const BlockRef& block) { return !block; });
    return members;
}

void InGamePairBlock::DisconnectPairBlocks() {
    Pair_block1 = Pair_block2 = {};
    Collect_cb = {};
    IsAnimationing = false;
    Block_result_effect_type = Effect::Normal;
    Ability_Key = 0;
}

void InGamePairBlock::MatchPairBlock() const {
    for (InGameBlockItem* block : Members()) block->IsMatchCompleteAnimationing = true;
}

void InGamePairBlock::CancelSelected(const InGameBlockItem* item, bool isInit) const {
    for (InGameBlockItem* block : Members()) {
        if (block != item) block->SetSelected(false, Effect::Normal, isInit);
    }
}

void InGamePairBlock::ShakeObject() const {
    for (InGameBlockItem* block : Members()) block->PlayShakeObject();
}

void InGamePairBlock::BounceObject() const {
    for (InGameBlockItem* block : Members()) block->PlayBounceObject();
}

void InGamePairBlock::SetClearDelayTime(float time) {
    _clearDelayTime = time;
    _playClearDelayTime = 0;
    IsDelay = time != 0;
}

// A delay of 0 has run out at the first call. With 0.5 and steps of 0.2 the calls give false,
// false and then true, at 0.6.
bool InGamePairBlock::UpdateClearDelayTime(float dt) {
    _playClearDelayTime += dt;
    IsDelay = _playClearDelayTime < _clearDelayTime;
    return !IsDelay;
}

// The order matters: PrepareAbility may change the result effect that the sound depends on, and
// cb_combo has to run before the blocks are blanked. A blank first block brings neither ability
// nor sound.
void InGamePairBlock::CollectBlockClear(const std::function<void(const InGamePairBlock&)>& cb_combo) {
    // Set at the start, so that the board does not clear the pair again on the frames that its
    // delay takes up.
    _isCleared = true;
    ListApplyAbility.clear();
    std::vector<Effect> effects;
    if (Pair_block1 && !IsBlankBlock(Pair_block1->BlockInfo)) {
        effects = PrepareAbility();
        _PlaySoundRemoveBlock();
    }
    // The list never stays empty. A plain pair gets Normal, a time pair with an ability gets Time
    // alone, and the same pair under the hammer gets Time and Target_Hammer.
    if (effects.empty() || Block_result_effect_type != Effect::Normal) effects.push_back(Block_result_effect_type);
    if (cb_combo) cb_combo(*this);
    for (InGameBlockItem* block : Members()) {
        if (IsBlankBlock(block->BlockInfo)) continue;
        // Worked out while the block still has its keys, and taken off again below so that the
        // second block does not inherit it.
        effects.push_back(_GetBlockResultEffectType(*block));
        block->CollectBlockClear(effects);
        effects.pop_back();
    }
    // Runs from a copy, so the callback may replace or empty Collect_cb, as DisconnectPairBlocks
    // does, without destroying the function that is running.
    if (const Callback collected = Collect_cb) collected();
}

// A totem reports its effect even without an ability key, while time, hint and coin need one. Fate
// returns nothing, because its effect goes into Block_result_effect_type instead.
std::vector<Effect> InGamePairBlock::PrepareAbility() {
    const E_Block_Type type = Pair_block1->BlockInfo.Type();
    if (Ability_Key != 0) ListApplyAbility = DataManager::Instance().GetApplyDetailInfo(Ability_Key);
    if (type == E_Block_Type::Totem) return {Effect::Totem};
    if (Ability_Key == 0) return {};
    switch (type) {
        case E_Block_Type::Time: return {Effect::Time};
        case E_Block_Type::Hint: return {Effect::Hint};
        case E_Block_Type::Coin: return {Effect::Coin};
        case E_Block_Type::Fate: DecideFate(); return {};
        default: return {};
    }
}

// The delay applies even when nothing was drawn. Only the first result decides between happy and
// sad, and if its block is not in the data the effect stays as it was.
void InGamePairBlock::DecideFate() {
    SetClearDelayTime(FateDelay);
    if (ListApplyAbility.empty()) return;
    const auto* made = DataManager::Instance().GetDataInfo<msDataInfoBlockInfo>(ListApplyAbility[0].targetBlockKey);
    if (made) Block_result_effect_type = IsHappyFate(made->BlockType) ? Effect::Destiny_Happy : Effect::Destiny_Sad;
}

void InGamePairBlock::_PlaySoundRemoveBlock() const {
    // Cuts off the sound of the hammer's use before any removal sound, whatever caused the
    // removal.
    SoundManager::Instance().StopEFXSound(SOUND_LIST::InGame_Use_Hammer);
    const SOUND_LIST sound = RemovalSound(Block_result_effect_type, Pair_block1->BlockInfo.Type());
    if (sound != SOUND_LIST::None) SoundManager::Instance().PlayEFXSound(sound);
}

bool InGamePairBlock::_IsGimmicBlock(int key) {
    using namespace block_keys;
    // The end is excluded: a first key of 10 with a count of 3 takes in 10, 11 and 12.
    const auto among = [key](int first, int count) { return key >= first && key < first + count; };
    return key == Question || key == Blink || among(FirstKey, KeyColours) || among(FirstLock, KeyColours) ||
           among(FirstNumber, Numbers);
}

Effect InGamePairBlock::_GetBlockResultEffectType(const InGameBlockItem& block) {
    return _IsGimmicBlock(block.Key()) || _IsGimmicBlock(block.Sub_Key()) ? Effect::Gimmic2 : Effect::Gimmic1;
}

}  // namespace mivo
