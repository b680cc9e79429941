#include <nlohmann/json.hpp>

#include "core/resources/resource_util.h"
#include "data/text/game_text.h"
#include "fuzz_target.h"

namespace mivo {
namespace {

/// The start texts, then the game's texts on top, as a new device downloads them and reads them in whatever encoding
/// their bytes show.
MIVO_FUZZ_TARGET(texts) {
    const fuzz::FreshRun run;
    msGameText& texts = msGameText::Instance();
    const std::size_t half = input.empty() ? 0 : static_cast<unsigned char>(input[0]) * input.size() / 256;
    const BytesView start = input.substr(std::min<std::size_t>(1, input.size()), half);
    const std::string rest = msResourceUtil::DecodeText(input.substr(std::min(input.size(), half + 1)));
    texts.Clear();
    texts.LoadStartText(start);
    texts.LoadGameText(rest);

    // Every key that a file holds as a plain text answers some text, and any of them fills its placeholders.
    const auto file = nlohmann::json::parse(rest, nullptr, false);
    if (!file.is_array()) return;
    for (const auto& element : file) {
        if (!element.is_object() || !element.contains("Key") || !element["Key"].is_string()) continue;
        const std::string key = element["Key"];
        const std::string text = texts.GetText(key);
        (void)FillPlaceholders(text, {"1", "{0}", "{1}"});
        (void)GameText(key, 1, "x", 2.5);
    }
}

}  // namespace
}  // namespace mivo
