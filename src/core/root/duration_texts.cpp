#include "core/root/global_object.h"

namespace mivo {
namespace {

using namespace std::chrono;

struct Duration {
    explicit Duration(milliseconds span)
        : day(span / 24h), hour(span / 1h % 24), minute(span / 1min % 60), second(span / 1s % 60) {}

    std::int64_t day;
    std::int64_t hour;
    std::int64_t minute;
    std::int64_t second;
};

std::string Text(std::string_view key, std::initializer_list<std::int64_t> numbers) {
    return RootConnections::Current().Text(key, numbers);
}

}  // namespace

std::string GlobalObject::GetConvertTime(milliseconds span) {
    if (span <= 0s) return "";
    const Duration parts(span);
    if (span < 1h) return Text("Text_UI_ShopItemTime_Minute", {parts.minute});
    if (span < 24h) return Text("Text_UI_ShopItemTime_Hour", {parts.hour});
    return Text("Text_UI_ShopItemTime_Day", {parts.day, parts.hour});
}

std::string GlobalObject::GetLeftTime(milliseconds span) {
    const Duration parts(std::max(span, 0ms));
    if (span < 1h) return Text("Text_UI_LeftTime_Minute", {parts.minute, parts.second});
    if (span < 24h) return Text("Text_UI_LeftTime_Hour", {parts.hour, parts.minute});
    return Text("Text_UI_LeftTime_Day", {parts.day, parts.hour, parts.minute});
}

}  // namespace mivo
