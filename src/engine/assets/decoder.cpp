/*
 * Keeps one decoder for each kind of asset and runs it on packed bytes, turning its exceptions and
 * nulls into a warning and a null.
 */
#include "engine/assets/decoder.h"

#include <map>

#include "base/log.h"

namespace mivo {
namespace {

// Filled before main and never changed afterwards.
std::map<AssetKind, AssetDecoder>& Decoders() {
    // Built on first use, so registrations that run before main find it in whatever order they
    // come.
    static std::map<AssetKind, AssetDecoder> decoders;
    return decoders;
}

}  // namespace

bool RegisterAssetDecoder(AssetKind kind, AssetDecoder decoder) {
    // The first decoder of a kind stays; a second gives false.
    return Decoders().emplace(kind, decoder).second;
}

std::shared_ptr<Asset> DecodeAsset(AssetKind kind, const AssetData& data) {
    try {
        // A kind without a decoder throws here too.
        std::shared_ptr<Asset> asset = Decoders().at(kind)(data);
        if (!asset) throw std::runtime_error("its bytes make no sense");
        asset->SetName(std::string(data.name));
        return asset;
    } catch (const std::exception& error) {
        LogWarning("The {} {} cannot be read: {}", AssetNoun(kind), data.name, error.what());
        return nullptr;
    }
}

}  // namespace mivo
