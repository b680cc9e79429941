// Makes the three game-text files, each from a folder of small CSV files, and declares their keys as "text".
#include <nlohmann/json.hpp>

#include "pack/csv.h"

namespace mivo::pack {
namespace {

constexpr std::string_view StartTextFile = "GameStartText.json";

std::string JoinTexts(Context& context, std::string_view folder) {
    auto texts = nlohmann::ordered_json::array();
    for (const SourceFile& file : context.Files(folder, ".csv")) {
        const Csv csv = ReadCsv(file, context.report);
        if (csv.columns != std::vector<std::string>{"Key", "ENG"}) {
            context.Error(csv.header, "the first line must be Key,ENG");
            continue;
        }
        for (const CsvRow& row : csv.rows) {
            if (row["Key"].empty()) context.Error(row.where, "the text has no key");
            context.catalogues.Declare("text", row["Key"], row.where);
            texts.push_back({{"Key", row["Key"]}, {"English", row["ENG"]}});
        }
    }
    return texts.dump();
}

void PackTexts(Context& context) {
    const std::string startTexts = JoinTexts(context, "text/start");
    // The title needs words for its errors before the host has answered.
    context.AddAsset({}, "text", {AssetKind::Text, std::string(StartTextFile), startTexts, "Text/GameStartText"});
    context.outputs.AddDataFile(std::string(StartTextFile), startTexts);
    context.outputs.AddDataFile("GameText.json", JoinTexts(context, "text/game"));
    context.outputs.AddDataFile("GameSpriteText.json", JoinTexts(context, "text/sprite"));
}

}  // namespace

MIVO_PACK_STEP(Make, PackTexts);

}  // namespace mivo::pack
