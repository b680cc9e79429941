/*
 * Fills the key-to-text table from JSON files and answers lookups from it. Init must come before
 * the Info_ calls, which use the source that it makes. Whether the JSON is handed in or comes from
 * the resource manager, it ends in AddElements, which picks the language, adds the entries and
 * installs the translator. Start texts have to load first, because they clear the table that the
 * game texts add to.
 */
#include "data/text/game_text.h"

#include <nlohmann/json.hpp>

#include "base/log.h"
#include "base/strings.h"
#include "core/resources/asset_name.h"
#include "core/resources/resource_manager.h"
#include "data/player/player_info.h"
#include "data/sheet/cell_text.h"
#include "engine/assets/asset_library.h"
#include "engine/widgets/text.h"

namespace mivo {
namespace {

using namespace AssetName::GameText;

/// The player's language if the file has it at all, else English.
std::string LanguageOf(std::string_view json) {
    // Searches the raw file, so the choice holds for the whole file: an entry that lacks the
    // chosen language gets an empty text, not the English one.
    const std::string& language = msPlayerInfo::Instance()._user_language;
    return json.find(language) == std::string_view::npos ? "English" : language;
}

/// Also refreshes the texts on show.
void InstallTranslator() {
    SetTranslator([](std::string_view key) { return msGameText::Instance().GetText(key); });
}

}  // namespace

std::string msGameText::GetText(std::string_view key, bool) const {
    const auto found = _TextList.find(key);
    if (found != _TextList.end()) return found->second;
    if (!key.empty()) AssetLibrary::Current().NoteMissing("text", key);
    return std::string(key);
}

void msGameText::Init() {
    _control_gameText = std::make_unique<msSettingControl_GameText_WebDown>();
    _control_gameText->Init();
}

void msGameText::Info_LoadStartText() {
    _control_gameText->LoadStartText();
}

void msGameText::Info_LoadGameText() {
    _control_gameText->LoadGameText();
}

void msGameText::Info_LoadSpriteText() {
    _control_gameText->LoadSpriteText();
}

bool msGameText::LoadStartText(std::string_view json) {
    // Checked before Clear, so an empty input leaves the current texts in place.
    if (json.empty()) return false;
    Clear();
    std::string error;
    return AddElements(json, GAME_START_TEXT, error);
}

bool msGameText::LoadGameText(std::string_view json) {
    std::string error;
    return !json.empty() && AddElements(json, GAME_TEXT, error);
}

bool msGameText::LoadJson(std::string& error) {
    const std::string json = ResourceManager::Instance().LoadText(GAME_TEXT);
    return !json.empty() && AddElements(json, GAME_TEXT, error);
}

bool msGameText::ReloadText(std::string& error) {
    ResourceManager& resources = ResourceManager::Instance();
    // The game texts are checked first because LoadStartText clears the table; without them the
    // old texts stay.
    return !resources.LoadText(GAME_TEXT).empty() && LoadStartText(resources.LoadText(GAME_START_TEXT)) &&
           LoadJson(error);
}

bool msGameText::AddElements(std::string_view json, std::string_view fileName, std::string& error) {
    // With exceptions off, malformed JSON gives a discarded value, which is not an array and so
    // takes the same error path.
    const auto elements = nlohmann::json::parse(json, nullptr, false);
    error = elements.is_array() ? "" : fmt::format("GameText Load Error - not a JSON array({})", fileName);
    const std::string language = LanguageOf(json);
    for (auto element = elements.begin(); error.empty() && element != elements.end(); ++element) {
        // An element without a Key is stored under the empty key, so a second one counts as a
        // duplicate.
        const std::string key = MemberText(*element, "Key").value_or("");
        const std::string text = MemberText(*element, language).value_or("");
        // Turns a backslash followed by n into a real line break. A duplicate keeps the first text
        // and ends the loop.
        if (!_TextList.emplace(key, ReplaceAll(text, "\\n", "\n")).second) {
            error = fmt::format("Error Duplicate key : {}({})", fileName, key);
        }
    }
    if (!error.empty()) LogWarning("{}", error);
    // Runs after an error too, since the entries before it are already in the table.
    InstallTranslator();
    return error.empty();
}

// Walks the pattern once and never rescans an inserted argument. With "3" and "5", "{0}/{1}" gives
// "3/5", while "{7}" has no argument and is copied one character at a time.
std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> arguments) {
    std::string text;
    while (!pattern.empty()) {
        const size_t close = pattern.starts_with('{') ? pattern.find('}') : std::string_view::npos;
        const auto index =
            close == std::string_view::npos ? std::nullopt : ParseNumber<size_t>(pattern.substr(1, close - 1));
        const bool isPlaceholder = index && *index < arguments.size();
        text += isPlaceholder ? std::string_view(arguments.begin()[*index]) : pattern.substr(0, 1);
        pattern.remove_prefix(isPlaceholder ? close + 1 : 1);
    }
    return text;
}

}  // namespace mivo
