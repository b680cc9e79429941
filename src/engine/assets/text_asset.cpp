/*
 * Registers a decoder that copies the bytes, so the asset needs no owner.
 */
#include "engine/assets/text_asset.h"

#include "engine/assets/decoder.h"

namespace mivo {

MIVO_ASSET(TextAsset);

std::shared_ptr<TextAsset> TextAsset::Decode(const AssetData& data) {
    return std::make_shared<TextAsset>(Bytes(data.bytes));
}

}  // namespace mivo
