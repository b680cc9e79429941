/*
 * Finds the skin entry of a block kind in the player's current skin group, and loads sprites by
 * name onto renderers. Blank and invisible kinds yield null before any lookup, so callers have to
 * check the result.
 */
#include "puzzle/blocks/block_skin.h"

#include "core/resources/resource_manager.h"
#include "data/data_manager.h"
#include "data/fixed_keys.h"
#include "data/player/player_info.h"
#include "engine/render/sprite_renderer.h"

namespace mivo {

const msDataInfoBlockSkinInfo* BlockSkinOf(int blockKey) {
    if (blockKey == block_keys::Blank || blockKey == block_keys::Invisible) return nullptr;
    return DataManager::Instance().GetBlockSkinInfoByBlockInfo(msPlayerInfo::Instance().CurBlockSkinGroup, blockKey);
}

void ShowSprite(SpriteRenderer& renderer, std::string_view name) {
    renderer.sprite = name.empty() ? nullptr : ResourceManager::Instance().Load<Sprite>(name);
}

}  // namespace mivo
