// The pictures of a kind of block, in the skins that the player has chosen.
#pragma once

#include <string_view>

namespace mivo {

class SpriteRenderer;
class msDataInfoBlockSkinInfo;

/// Null for a kind that shows nothing.
const msDataInfoBlockSkinInfo* BlockSkinOf(int blockKey);

/// An empty name shows nothing.
void ShowSprite(SpriteRenderer& renderer, std::string_view name);

}  // namespace mivo
