// Dates as people and protocols write them: time zones, ISO 8601 and HTTP dates.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/clock.h"

namespace mivo {

/// What a calendar and a clock on the wall show, somewhere. The difference of two is a duration.
using WallTime = std::chrono::local_time<std::chrono::milliseconds>;

struct DateFields {
    int year = 1970;
    int month = 1;  ///< 1 to 12
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    bool operator==(const DateFields&) const = default;
};

WallTime UtcWallTime(UtcTime time);
WallTime NewYorkTime(UtcTime time);
/// In the device's time zone.
WallTime LocalTime(UtcTime time);

UtcTime FromUtcWallTime(WallTime time);
/// An hour that comes twice or is skipped is read by the clock as it was before the change.
UtcTime FromNewYorkTime(WallTime time);
UtcTime FromLocalTime(WallTime time);

DateFields FieldsOf(WallTime time);
/// Nothing for a date or a time of day that does not exist.
std::optional<WallTime> MakeWallTime(const DateFields& fields);
WallTime StartOfDay(WallTime time);
/// Sunday is 0.
int DayOfWeek(WallTime time);

/// With the codes of strftime, in English: "%Y-%m-%d %H:%M:%S".
std::string FormatTime(WallTime time, const char* format);
/// The whole text must fit the format.
std::optional<WallTime> ParseTime(std::string_view text, const char* format);

/// "2027-01-31T12:00:00Z", with milliseconds when there are any.
std::string FormatIso8601(UtcTime time);
/// Takes a fraction of a second, and "Z" or an offset such as "+09:00".
std::optional<UtcTime> ParseIso8601(std::string_view text);

/// "Sun, 31 Jan 2027 12:00:00 GMT"
std::string FormatHttpDate(UtcTime time);
std::optional<UtcTime> ParseHttpDate(std::string_view text);

}  // namespace mivo
