#include "engine/assets/bundle.h"
#include "fuzz_target.h"

namespace mivo {
namespace {

/// Opens a bundle, then decodes each of its assets as the game would on first use.
void OpenAndDecode(Bytes file) {
    std::optional<Bundle> bundle;
    try {
        bundle.emplace(SharedBytes::Holding(std::move(file)));
    } catch (const BundleError&) {
        return;
    }
    for (std::size_t index = 0; index < bundle->Entries().size(); ++index) {
        const Bundle::Entry& entry = bundle->Entries()[index];
        MIVO_FUZZ_REQUIRE(IsSafeFileName(entry.fileName));
        if (const AssetPtr<Asset> asset = bundle->Load(index)) {
            MIVO_FUZZ_REQUIRE(bundle->Load(entry.fileName, entry.kind) == asset);
        }
    }
    bundle->ReleaseUnused();
}

/// The first byte chooses: a whole file as it came, or one asset of some kind packed rightly, so that its bytes reach
/// the kind's decoder.
MIVO_FUZZ_TARGET(bundle) {
    const fuzz::FreshRun run;
    if (input.empty() || input[0] % 2 == 0)
        return OpenAndDecode(Bytes(input.substr(std::min<std::size_t>(1, input.size()))));
    const auto kinds = EnumValues<AssetKind>();
    const AssetKind kind = kinds[static_cast<unsigned char>(input[0]) / 2 % kinds.size()];
    const PackedAsset asset{kind, kind == AssetKind::Text ? "a.txt" : "a", Bytes(input.substr(1)), ""};
    OpenAndDecode(WriteBundle(std::span(&asset, 1)));
}

}  // namespace
}  // namespace mivo
