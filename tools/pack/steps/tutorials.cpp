// tutorials/: JSON files that ship as they are, under the built-in folder "Text".
#include <nlohmann/json.hpp>

#include "pack/context.h"

namespace mivo::pack {
namespace {

void PackTutorials(Context& context) {
    for (const SourceFile& file : context.Files("tutorials", ".json")) {
        try {
            const std::string compact = nlohmann::json::parse(file.text).dump();
            context.AddAsset(file, "tutorials",
                             {AssetKind::Text, file.path.filename(), compact, "Text/" + file.Name()});
        } catch (const nlohmann::json::parse_error& mistake) {
            context.Error(file.AtOffset(static_cast<std::ptrdiff_t>(mistake.byte) - 1), mistake.what());
        }
    }
}

}  // namespace

MIVO_PACK_STEP(Make, PackTutorials);

}  // namespace mivo::pack
