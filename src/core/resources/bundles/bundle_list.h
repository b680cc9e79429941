// The bundle list: which bundles and data files a folder of content holds, and its binary form.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "engine/assets/bundle_version.h"

namespace mivo {

inline constexpr std::string_view BundleListFileName = "BundleInfoList.compress";

struct msBundleInfo {
    std::string _bundle_name;
    /// The base address to read it from. This and the two flags are not in the file: the plan fills them in.
    std::string _url;
    BundleVersion _version;
    std::int64_t _file_size = 0;
    bool _is_streaming = false;
    bool _is_download = false;
    std::vector<std::string> _asset_names;
};

/// A data file on the content host, named without its extension.
struct msTextBundleInfo {
    std::string _bundle_name;
    std::string _version;
    std::int64_t _file_size = 0;
};

struct msBundleAssetList {
    std::string bundleName;
    std::vector<std::string> AssetNames;
};

struct msBundleInfoList {
    std::vector<msBundleInfo> _bundle_info_list;
    std::vector<msTextBundleInfo> _text_bundle_info_list;

    const msTextBundleInfo* FindDataFile(std::string_view name) const;
};

/// Reads the list from its bytes, already decompressed. Empty when it is cut short, claims more than it holds or names
/// a file that would lie outside its folder.
std::optional<msBundleInfoList> ParseBundleList(BytesView bytes);

Bytes WriteBundleList(const msBundleInfoList& list);

}  // namespace mivo
