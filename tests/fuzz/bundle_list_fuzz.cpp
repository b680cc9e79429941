#include "base/files.h"
#include "core/resources/bundles/bundle_list.h"
#include "fuzz_target.h"

namespace mivo {
namespace {

MIVO_FUZZ_TARGET(bundle_list) {
    const std::optional<msBundleInfoList> list = ParseBundleList(input);
    if (!list) return;
    // Every name that the game will make a path of stays inside its folder.
    for (const msBundleInfo& bundle : list->_bundle_info_list) {
        MIVO_FUZZ_REQUIRE(IsSafeFileName(bundle._bundle_name));
        MIVO_FUZZ_REQUIRE(bundle._file_size >= 0);
        for (const std::string& asset : bundle._asset_names) MIVO_FUZZ_REQUIRE(IsSafeFileName(asset));
    }
    for (const msTextBundleInfo& file : list->_text_bundle_info_list) {
        MIVO_FUZZ_REQUIRE(IsSafeFileName(file._bundle_name));
        MIVO_FUZZ_REQUIRE(file._file_size >= 0);
    }
    // What was read is written back as it reads.
    const Bytes written = WriteBundleList(*list);
    const std::optional<msBundleInfoList> again = ParseBundleList(written);
    MIVO_FUZZ_REQUIRE(again && WriteBundleList(*again) == written);
}

}  // namespace
}  // namespace mivo
