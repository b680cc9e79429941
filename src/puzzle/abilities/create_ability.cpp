/*
 * Fills blank cells with new pairs of blocks. For each entry, _ApplyCreate chooses the faces,
 * takes random cells from Vacancies, deals the faces out two at a time and has Announce play the
 * effects and tell the board. The callback runs once, after the last entry, even when nothing was
 * created.
 */
#include "puzzle/abilities/create_ability.h"

#include "base/random.h"
#include "data/data_manager.h"
#include "data/player/player_info.h"
#include "puzzle/blocks/block_grid.h"
#include "puzzle/visuals/instances.h"
#include "ui/sound/sound_manager.h"
#include "ui/util/ui_util.h"

namespace mivo {

void InGameAbility_Create::_ApplyAbility(int, AbilityDetails listApplyInfo, const Callback& cb,
                                         const AbilityArgument&) {
    for (const auto& [blockKey, count] : listApplyInfo) {
        if (blockKey == 0 || count == 0) continue;
        TellBoard(E_Board_Sub_Type::DIsconnectCurSelectedPairBlock);
        if (const auto* kind = DataManager::Instance().GetDataInfo<msDataInfoBlockInfo>(blockKey))
            _ApplyCreate(*kind, count);
    }
    cb();
}

void InGameAbility_Create::_ApplyCreate(const msDataInfoBlockInfo& kind, int count) const {
    const bool isCover = kind.BlockType == E_Block_Type::Question || kind.BlockType == E_Block_Type::Blink;
    Rows<msDataInfoBlockInfo> faces{&kind};
    // Question and Blink blocks only cover a face, so they draw from the same normal faces as
    // Normal blocks, and the cover's key is passed along as SetData's second argument. A block of
    // another type is its own face.
    if (isCover || kind.BlockType == E_Block_Type::Normal) {
        const int skinGroup = msPlayerInfo::Instance().CurBlockSkinGroup;
        faces = DataManager::Instance().GetUseShuffleNormalList(skinGroup, *_mapData, *_phaseData);
    }
    Blocks created = Vacancies();
    GameRandom().Shuffle(created);
    // `count` is in pairs, and the size stays even so that no block is left without a partner.
    // With 7 vacancies and a count of 5, the clamp gives 3 pairs, hence 6 blocks. The shuffle
    // before the cut makes the choice of cells random.
    created.resize(2 * std::clamp<int>(count, 0, created.size() / 2));
    // With no faces, the remainder in the loop below would divide by zero.
    if (created.empty() || faces.empty()) return;

    for (size_t dealt = 0; InGameBlockItem * block : created) {
        // Halving the counter gives each face to two blocks in a row: with 3 faces the indices run
        // 0, 0, 1, 1, 2, 2 and then start over at 0.
        block->SetData(faces[dealt++ / 2 % faces.size()]->Key, isCover ? kind.Key : 0);
        // A balloon that flew out of this cell has taken the cell's object along.
        block->Object().GetComponentInParents<InGameBlockGrid>()->Place(*block);
        block->PlayBlockAnimation(E_Stage_State::Playing);
    }
    Announce(created, IsHappyFate(kind.BlockType));
}

Blocks InGameAbility_Create::Vacancies() const {
    Blocks vacancies;
    for (const BlockRef& block : *_lstBlock) {
        const auto [x, y] = block->Index();
        // On a grid 10 wide, x runs from 1 to 8; columns 0 and 9 never receive a block.
        const bool isInside = x >= 1 && x <= _lstBlock->Width() - 2 && y >= 1 && y <= _lstBlock->Height() - 2;
        if (isInside && IsBlankBlock(block->BlockInfo)) vacancies.push_back(block);
    }
    return vacancies;
}

// The sound plays once for the whole group, the effect once on each block.
void InGameAbility_Create::Announce(const Blocks& created, bool isHappy) {
    SoundManager::Instance().PlayEFXSound(isHappy ? SOUND_LIST::InGame_Create_FateSmileBlock
                                                  : SOUND_LIST::InGame_Create_FateCryBlock);
    for (InGameBlockItem* block : created) {
        SceneObject* effect =
            PlayEffectAt(isHappy ? "InGameBlockEffect_Destiny4" : "InGameBlockEffect_Destiny5", block->GetTransform());
        UIUtil::SetSkeletonAnimSortingOrder(effect, 0);
    }
    TellBoard(E_Board_Sub_Type::AddCorrectBlocks, 0, created);
    TellBoard(E_Board_Sub_Type::FindPathAllClearableBlock);
    TellBoard(E_Board_Sub_Type::UpdateRemoveableBlocks);
}

}  // namespace mivo
