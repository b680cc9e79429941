#include "core/resources/content_paths.h"

#include "base/codecs.h"
#include "base/per_run.h"
#include "base/strings.h"
#include "engine/assets/asset_library.h"

namespace mivo {

ContentPaths& ContentPaths::Current() {
    return PerRun<ContentPaths>();
}

std::string ContentPaths::BuiltInUrl() {
    return FolderUrl(AssetLibrary::Current().BuiltInFolder());
}

std::string FolderUrl(const Path& folder) {
    // Joining the empty last part adds the closing slash.
    const Path absolute = (std::filesystem::current_path() / folder / "").lexically_normal();
    // UrlEncode escapes the separators as well, so they are put back.
    return "file://" + ReplaceAll(UrlEncode(absolute.string()), "%2F", "/");
}

}  // namespace mivo
