// Packs the list that gives effects their ids, and checks the templates that it names.
#include "base/strings.h"
#include "pack/context.h"

namespace mivo::pack {
namespace {

void PackEffectList(Context& context) {
    constexpr size_t HeadingLines = 2;
    constexpr size_t FileNameColumn = 2;
    const auto file = context.File("templates/effects/EffectList.txt");
    if (!file) return;
    const auto lines = Split(file->text, '\n');
    for (size_t index = HeadingLines; index < lines.size(); ++index) {
        const auto cells = Split(lines[index], ',');
        if (cells.size() <= FileNameColumn) continue;
        context.catalogues.Require(AssetNoun(AssetKind::Template), Trim(cells[FileNameColumn]),
                                   file->At(static_cast<int>(index) + 1));
    }
    context.AddAsset(*file, "templates", {AssetKind::Text, file->path.filename().string(), file->text});
}

}  // namespace

MIVO_PACK_STEP(Make, PackEffectList);

}  // namespace mivo::pack
