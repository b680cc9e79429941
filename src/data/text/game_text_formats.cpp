// The game text's helpers: the scratch text, the checks of names, and the forms of times and numbers.
#include <algorithm>
#include <array>

#include "base/strings.h"
#include "base/utf8.h"
#include "core/util/span_parts.h"
#include "data/service_type.h"
#include "data/text/game_text.h"

namespace mivo {
namespace {

using namespace std::chrono_literals;

// The Hangul syllables stand in one unbroken block from here to LastHangul, so the distance from
// this code point tells how a syllable is built. GetWordWithPostPosition relies on that.
constexpr char32_t FirstHangul = 0xAC00;
constexpr char32_t LastHangul = 0xD7A3;
/// Hangul syllables run through every final consonant in turn, beginning with none.
constexpr char32_t HangulFinals = 28;

bool IsHangul(char32_t c) {
    return c >= FirstHangul && c <= LastHangul;
}

// Hiragana and Katakana lie in the first range, common ideographs in the second; both ends count.
bool IsKanaOrKanji(char32_t c) {
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FCF);
}

bool IsLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsLetterOrDigit(char32_t c) {
    return IsLetter(c) || (c >= '0' && c <= '9');
}

// Korean and Japanese services accept ASCII letters and digits plus their own script, so a space
// or a punctuation mark is refused there. Under another language every character passes, and
// IsFilterName then refuses only an empty name.
bool IsAllowedInName(char32_t c) {
    switch (msGameServiceType::LANGUAGE_TYPE()) {
        case E_LANGUAGE_TYPE::KOR: return IsLetterOrDigit(c) || IsHangul(c);
        case E_LANGUAGE_TYPE::JPN: return IsLetterOrDigit(c) || IsKanaOrKanji(c);
        default: return true;
    }
}

// A negative span counts as zero. The added half second makes whole seconds come out rounded
// rather than cut: 1600 ms becomes 2100 ms and shows as 2 seconds.
SpanParts RoundedParts(msGameText::Span span) {
    return SpanParts(std::max(span, 0ms) + 500ms);
}

WallTime Now() {
    return LocalTime(Clock::UtcNow());
}

std::string WithValue(const std::string& key, int value) {
    return ReplaceAll(GameText(key), "{Value}", std::to_string(value));
}

}  // namespace

// There is one scratch text for the whole instance, so this overwrites whatever an earlier caller
// left there. The references that Replace and Append return point at that same text and change
// with it.
void msGameText::SetText(std::string_view key) {
    Instance()._temp_text = GameText(key);
}

void msGameText::Reset() {
    Instance()._temp_text.clear();
}

// Stores its result back, so after one SetText several placeholders can be filled by calls in a
// row.
const std::string& msGameText::Replace(std::string_view from, std::string_view to) {
    return Instance()._temp_text = ReplaceAll(p_temp_text(), from, to);
}

const std::string& msGameText::Replace(std::string_view key, std::string_view from, std::string_view to) {
    SetText(key);
    return Replace(from, to);
}

const std::string& msGameText::Append(std::string_view text) {
    return Instance()._temp_text += text;
}

int msGameText::Length() {
    return static_cast<int>(Utf8Length(p_temp_text()));
}

const std::string& msGameText::p_temp_text() {
    return Instance()._temp_text;
}

// True means that the name is refused: it is empty or has at least one character that the
// service's language does not allow.
bool msGameText::IsFilterName(std::string_view name) {
    return name.empty() || !std::ranges::all_of(DecodeUtf8(name), IsAllowedInName);
}

// Goes through bytes, not characters. That is enough, since the bytes of a multi-byte UTF-8
// character all lie outside ASCII and fail the check. An empty text passes.
bool msGameText::IsEnglishOrNumber(std::string_view text) {
    return std::ranges::all_of(text, IsLetterOrDigit);
}

bool msGameText::IsAlphabet(std::string_view text) {
    return text.size() == 1 && IsLetter(text[0]);
}

// Gives a moment on the same local clock that Now() reads, so the overloads taking `until` can
// subtract one from the other.
WallTime msGameText::ConvertRemainTime(int seconds) {
    return Now() + std::chrono::seconds(seconds);
}

// From one day up the span is written in words, of which GetTimeString keeps days and hours;
// anything shorter becomes a clock reading.
std::string msGameText::GetTimeStringMulti(Span span, bool otherUnits) {
    const SpanParts parts(span);
    if (parts.days <= 0) return GetTimeShortString(span);
    return GetTimeString("{Day}{Hours}{Minutes}{Seconds}", parts.days, parts.hours, parts.minutes, parts.seconds,
                         otherUnits);
}

// Shows at most two neighbouring units: days with hours, hours with minutes, or minutes with
// seconds. The unit names serve both as placeholders and as text keys, with a "2" added for the
// other set of units. For 1 day, 2 hours and 5 minutes only the day and the hours appear.
std::string msGameText::GetTimeString(std::string_view pattern, int days, int hours, int minutes, int seconds,
                                      bool otherUnits) {
    std::string text(pattern);
    // Has to come before the fills, because filling a zero day would remove the placeholder that
    // the "00:00" takes.
    if (std::max({days, hours, minutes, seconds}) <= 0) text = ReplaceAll(text, "{Day}", "00:00");
    const auto fill = [&](const std::string& unit, int value, bool followsAnother) {
        const std::string part = value > 0 ? WithValue(otherUnits ? unit + "2" : unit, value) : "";
        // A zero unit vanishes together with its placeholder. The space belongs to the later unit,
        // so none is left over when the unit before it is missing.
        text = ReplaceAll(text, "{" + unit + "}", value > 0 && followsAnother ? " " + part : part);
    };
    fill("Day", days, false);
    fill("Hours", hours, days > 0);
    fill("Minutes", days == 0 ? minutes : 0, hours > 0);
    fill("Seconds", days == 0 && hours == 0 ? seconds : 0, minutes > 0);
    return text;
}

// The hours are those within the day; whole days do not appear, unlike in GetTimeShortString2.
std::string msGameText::GetTimeShortString(Span span) {
    const SpanParts parts = RoundedParts(span);
    return fmt::format("{:02}:{:02}:{:02}", parts.hours, parts.minutes, parts.seconds);
}

std::string msGameText::GetTimeShortString(WallTime until) {
    return GetTimeShortString(until - Now());
}

// Folds days into hours and pads nothing: 1 day, 2 hours, 3 minutes and 4 seconds read 26:3:4.
std::string msGameText::GetTimeShortString2(Span span) {
    const SpanParts parts = RoundedParts(span);
    return fmt::format("{}:{}:{}", parts.days * 24 + parts.hours, parts.minutes, parts.seconds);
}

std::string msGameText::GetTimeShortString2(WallTime until) {
    return GetTimeShortString2(until - Now());
}

// Names only the largest unit above zero and drops the rest without rounding, so 1 day and 23
// hours count as 1 day.
std::string msGameText::GetOnePartTimeString(WallTime until) {
    const SpanParts parts(until - Now());
    if (parts.days > 0) return WithValue("GT_Days", parts.days);
    if (parts.hours > 0) return WithValue("GT_Hours", parts.hours);
    if (parts.minutes > 0) return WithValue("GT_Minutes", parts.minutes);
    if (parts.seconds > 0) return WithValue("GT_Seconds", parts.seconds);
    return ReplaceAll(GameText(""), "{Value}", "");
}

std::string msGameText::GetNumberComma(std::int64_t number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Works from the right, so that a comma put in does not shift the places still to come.
    // Stopping at the first digit keeps a comma from leading the number or following the minus: in
    // -123456 one goes in at 4, giving -123,456, and the next place, 1, ends the loop.
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
    return text;
}

std::string msGameText::GetDateYMDW() {
    // The clock is read once, so the date and the weekday agree even at midnight.
    const WallTime now = Now();
    const DateFields date = FieldsOf(now);
    std::string text = ReplaceAll(GameText("GT_Date"), "{Y}", std::to_string(date.year));
    text = ReplaceAll(text, "{M}", std::to_string(date.month));
    text = ReplaceAll(text, "{D}", std::to_string(date.day));
    return ReplaceAll(text, "{W}", GetWeek(DayOfWeek(now) + 1));
}

// Days count from 1 for Sunday to 7 for Saturday, which is why GetDateYMDW adds 1. Any other
// number gives an empty text.
std::string msGameText::GetWeek(int day) {
    constexpr std::array keys = {"GT_Sunday",   "GT_Monday", "GT_Tuesday", "GT_Wednesday",
                                 "GT_Thursday", "GT_Friday", "GT_Saturday"};
    return day >= 1 && day <= std::ssize(keys) ? GameText(keys[day - 1]) : "";
}

// Appends `first` when the word's last syllable ends in a consonant, else `second`. The remainder
// by 28 is the number of the final consonant, with 0 for none: U+AC00 gives 0 and takes `second`,
// U+AC01 gives 1 and takes `first`. A word that is empty or does not end in Hangul comes back
// without either.
std::string msGameText::GetWordWithPostPosition(std::string_view word, std::string_view first,
                                                std::string_view second) {
    const char32_t last = word.empty() ? 0 : DecodeUtf8(word).back();
    if (!IsHangul(last)) return std::string(word);
    return fmt::format("{}{}", word, (last - FirstHangul) % HangulFinals > 0 ? first : second);
}

}  // namespace mivo
