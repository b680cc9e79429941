/*
 * Turns a length of time into localized text, choosing the wording by size and passing the numbers
 * from the largest unit down.
 */
#include "core/root/global_object.h"
#include "core/util/span_parts.h"

namespace mivo {
namespace {

using namespace std::chrono;

std::string Text(std::string_view key, std::initializer_list<std::int64_t> numbers) {
    return Connected<RootConnections>().Text(key, numbers);
}

}  // namespace

std::string GlobalObject::GetConvertTime(milliseconds span) {
    if (span <= 0s) return "";
    const SpanParts parts(span);
    // The limits are strict: exactly one hour takes the hour text and exactly 24 hours the day
    // text.
    if (span < 1h) return Text("Text_UI_ShopItemTime_Minute", {parts.minutes});
    if (span < 24h) return Text("Text_UI_ShopItemTime_Hour", {parts.hours});
    return Text("Text_UI_ShopItemTime_Day", {parts.days, parts.hours});
}

std::string GlobalObject::GetLeftTime(milliseconds span) {
    // A span that has run out counts as zero, so the countdown shows zeros in the minute text
    // instead of going blank as GetConvertTime does.
    const SpanParts parts(std::max(span, 0ms));
    if (span < 1h) return Text("Text_UI_LeftTime_Minute", {parts.minutes, parts.seconds});
    if (span < 24h) return Text("Text_UI_LeftTime_Hour", {parts.hours, parts.minutes});
    return Text("Text_UI_LeftTime_Day", {parts.days, parts.hours, parts.minutes});
}

}  // namespace mivo
