// Every text that the player reads, by key.
#pragma once

#include <fmt/format.h>

#include <chrono>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/calendar.h"
#include "core/components/singleton.h"
#include "data/text/text_source.h"

namespace mivo {

class msGameText : public Singleton<msGameText> {
public:
    using Span = std::chrono::milliseconds;

    /// The key itself when it has no text; it is then noted as missing.
    std::string GetText(std::string_view key, bool unused = false) const;
    bool IsHasText(std::string_view key) const { return _TextList.contains(key); }

    /// Empties the table and makes the source of its files.
    void Init();
    /// Each asks for one file, and may be repeated after a failure, which is in the downloader's error key. The
    /// built-in start texts serve from the first call until the fetched ones arrive.
    void Info_LoadStartText();
    void Info_LoadGameText();
    void Info_LoadSpriteText();
    bool LoadCompleteStartText() const { return _control_gameText && _control_gameText->StartTextLoadComplete; }
    bool LoadCompleteGameText() const { return _control_gameText && _control_gameText->GameTextLoadComplete; }
    bool LoadCompleteSpriteText() const { return _control_gameText && _control_gameText->SpriteTextLoadComplete; }

    /// From a JSON array of {"Key", one member for each language}. The start texts replace the table; the others
    /// add to it. A key that is there already stops the file.
    bool LoadStartText(std::string_view json);
    bool LoadGameText(std::string_view json);
    /// The same from the files that the resource manager holds.
    bool LoadJson(std::string& error);
    bool ReloadText(std::string& error);
    void Clear() { _TextList.clear(); }

    // A scratch text that all callers share.
    static void SetText(std::string_view key);
    static void Reset();
    static const std::string& Replace(std::string_view from, std::string_view to);
    static const std::string& Replace(std::string_view key, std::string_view from, std::string_view to);
    static const std::string& Append(std::string_view text);
    static int Length();
    static const std::string& p_temp_text();

    /// True when the name is refused: it is empty, or has a character foreign to the game's language.
    static bool IsFilterName(std::string_view name);
    static bool IsEnglishOrNumber(std::string_view text);
    /// Exactly one ASCII letter.
    static bool IsAlphabet(std::string_view text);

    // Times are the device's local time.
    static WallTime ConvertRemainTime(int seconds);
    /// With units when the span has a whole day, else as GetTimeShortString.
    static std::string GetTimeStringMulti(Span span, bool otherUnits = false);
    /// Fills "{Day}", "{Hours}", "{Minutes}" and "{Seconds}", showing at most two units.
    static std::string GetTimeString(std::string_view pattern, int days, int hours, int minutes, int seconds,
                                     bool otherUnits = false);
    /// "01:02:03", without whole days.
    static std::string GetTimeShortString(Span span);
    static std::string GetTimeShortString(WallTime until);
    /// "25:2:3", days counted as hours.
    static std::string GetTimeShortString2(Span span);
    static std::string GetTimeShortString2(WallTime until);
    /// The largest unit alone.
    static std::string GetOnePartTimeString(WallTime until);
    /// "1,500"
    static std::string GetNumberComma(std::int64_t number);
    static std::string GetDateYMDW();
    /// Sunday is 1.
    static std::string GetWeek(int day);
    /// Appends the Korean particle that suits the word: `first` after a final consonant.
    static std::string GetWordWithPostPosition(std::string_view word, std::string_view first, std::string_view second);

private:
    bool AddElements(std::string_view json, std::string_view fileName, std::string& error);

    std::map<std::string, std::string, std::less<>> _TextList;
    std::string _temp_text;
    std::unique_ptr<msControl_GameText> _control_gameText;
};

/// Puts the arguments in place of "{0}", "{1}", ... Any other brace stays, so no text can make it fail.
std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> arguments);

/// The text of a key with its placeholders filled: GameText("Text_Common_Stage_0", 12).
template <class... Args>
std::string GameText(std::string_view key, const Args&... args) {
    return FillPlaceholders(msGameText::Instance().GetText(key), {fmt::to_string(args)...});
}

}  // namespace mivo
