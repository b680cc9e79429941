/*
 * Converts between UTC instants and wall times, and between both and text. A wall time is the
 * instant plus its zone's offset, which NewYorkOffset and LocalOffset look up and FromWallTime
 * takes off again. Text goes through the date library in the classic locale, so the user's
 * language does not change the names of days and months. The parsers give nothing for text that
 * does not fit.
 */
#include "base/calendar.h"

#include <date/tz.h>

#include <ctime>
#include <sstream>

namespace mivo {
namespace {

using namespace std::chrono;

constexpr const char* HttpDateFormat = "%a, %d %b %Y %H:%M:%S GMT";

/// The system's zone files list the changes of clock only this far.
constexpr int LastListedYear = 2037;

// The cycle is 10227 days, exactly 1461 weeks, so weekdays match as well, and with them the
// Sundays on which the clock changes. A day in July 2040 is looked up as its twin in July 2012.
seconds NewYorkOffset(UtcTime time) {
    static const date::time_zone* const zone = date::locate_zone("America/New_York");
    // The calendar repeats every 28 years, so a later date has the offset of its twin among the listed ones.
    constexpr days Cycle{28 * 365 + 7};
    while (time >= sys_days(year(LastListedYear + 1) / 1 / 1)) time -= Cycle;
    return zone->get_info(time).offset;
}

seconds LocalOffset(UtcTime time) {
    const std::time_t unixSeconds = ToUnixSeconds(time);
    std::tm fields{};
    // The offset is in seconds east of UTC. If the system cannot convert the time, it is 0 and
    // local time equals UTC.
    return seconds(localtime_r(&unixSeconds, &fields) ? fields.tm_gmtoff : 0);
}

/// Tries the offset in force a day earlier and then the one a day later, which between them cover any change of clock.
UtcTime FromWallTime(WallTime wall, seconds (*offsetAt)(UtcTime)) {
    // Read as UTC, the wall time is wrong by the zone's offset. That is less than a day, so the
    // probes a day to either side enclose the true instant.
    const UtcTime asUtc = FromUtcWallTime(wall);
    const seconds before = offsetAt(asUtc - days(1));
    const seconds after = offsetAt(asUtc + days(1));
    // The later offset wins only if the earlier one contradicts itself and the later one does not.
    // When New York goes from -5 to -4 hours at 02:00, 03:30 fits -4 alone and becomes 07:30 UTC.
    // The skipped 02:30 fits neither, so it keeps -5 and becomes 07:30 UTC too.
    const bool isAfter = offsetAt(asUtc - before) != before && offsetAt(asUtc - after) == after;
    return asUtc - (isAfter ? after : before);
}

template <class Duration>
std::optional<UtcTime> Parse(std::string_view text, const char* format) {
    std::istringstream stream{std::string(text)};
    stream.imbue(std::locale::classic());
    date::sys_time<Duration> time;
    date::from_stream(stream, format, time);
    // Anything left after the format refuses the text. The order matters: peek can itself set the
    // fail bit at the end of the stream.
    if (stream.fail() || stream.peek() != std::istringstream::traits_type::eof()) return std::nullopt;
    return floor<milliseconds>(time);
}

}  // namespace

WallTime UtcWallTime(UtcTime time) {
    return WallTime(time.time_since_epoch());
}

WallTime NewYorkTime(UtcTime time) {
    return UtcWallTime(time + NewYorkOffset(time));
}

WallTime LocalTime(UtcTime time) {
    return UtcWallTime(time + LocalOffset(time));
}

UtcTime FromUtcWallTime(WallTime time) {
    return UtcTime(time.time_since_epoch());
}

UtcTime FromNewYorkTime(WallTime time) {
    return FromWallTime(time, NewYorkOffset);
}

UtcTime FromLocalTime(WallTime time) {
    return FromWallTime(time, LocalOffset);
}

DateFields FieldsOf(WallTime time) {
    const year_month_day date(floor<days>(time));
    const hh_mm_ss clock(time - StartOfDay(time));
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(clock.hours().count()),
            .minute = static_cast<int>(clock.minutes().count()),
            .second = static_cast<int>(clock.seconds().count()),
            .millisecond = static_cast<int>(clock.subseconds().count())};
}

std::optional<WallTime> MakeWallTime(const DateFields& fields) {
    const year_month_day date = year(fields.year) / fields.month / fields.day;
    if (!date.ok()) return std::nullopt;
    const WallTime time = local_days(date) + hours(fields.hour) + minutes(fields.minute) + seconds(fields.second) +
                          milliseconds(fields.millisecond);
    // A valid date may still carry an impossible time: hour 24 rolls over to the next day, so the
    // fields read back differ and the result is nothing.
    return FieldsOf(time) == fields ? std::optional(time) : std::nullopt;
}

WallTime StartOfDay(WallTime time) {
    // Rounding down, not toward zero, gives times before 1970 their own midnight too.
    return floor<days>(time);
}

int DayOfWeek(WallTime time) {
    return static_cast<int>(weekday(floor<days>(time)).c_encoding());
}

std::string FormatTime(WallTime time, const char* format) {
    // Cut to whole seconds, because the library prints a finer time's fraction as part of %S.
    return date::format(std::locale::classic(), format, floor<seconds>(FromUtcWallTime(time)));
}

std::optional<WallTime> ParseTime(std::string_view text, const char* format) {
    const auto time = Parse<milliseconds>(text, format);
    return time ? std::optional(UtcWallTime(*time)) : std::nullopt;
}

std::string FormatIso8601(UtcTime time) {
    if (time == floor<seconds>(time)) return FormatTime(UtcWallTime(time), "%FT%TZ");
    return date::format(std::locale::classic(), "%FT%TZ", time);
}

std::optional<UtcTime> ParseIso8601(std::string_view text) {
    // Microseconds span every four-digit year; nanoseconds would overflow. Finer digits are dropped first.
    std::string shortened(text);
    if (const std::size_t point = text.find('.'); point != text.npos) {
        const std::size_t end = std::min(text.find_first_not_of("0123456789", point + 1), text.size());
        // Six digits stay. In "12:00:00.123456789Z" the point is at 8 and the end at 18, so three
        // characters go from 15 on, and the zone remains.
        if (end > point + 7) shortened.erase(point + 7, end - point - 7);
    }
    return Parse<microseconds>(shortened, text.ends_with('Z') ? "%FT%TZ" : "%FT%T%Ez");
}

std::string FormatHttpDate(UtcTime time) {
    return FormatTime(UtcWallTime(time), HttpDateFormat);
}

std::optional<UtcTime> ParseHttpDate(std::string_view text) {
    return Parse<seconds>(text, HttpDateFormat);
}

}  // namespace mivo
