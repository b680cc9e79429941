/*
 * Takes text apart into numbers or tokens, and hashes it. Both GetSplitList overloads go through
 * AppendNumbers and differ in number type and filter. The list functions append, so what the
 * caller already had stays.
 */
#include "core/util/string_expension.h"

#include <algorithm>

#include "base/bytes.h"
#include "base/utf8.h"

namespace mivo::string_Expension {
namespace {

template <class Number, class Filter>
bool AppendNumbers(std::string_view text, char separator, std::vector<Number>& numbers, Filter wanted) {
    for (const std::string_view piece : Split(text, separator)) {
        const std::optional<Number> number = ParseWrittenNumber<Number>(piece);
        // Numbers before the bad piece stay in the list: "1,2,x,4" leaves 1 and 2. The XML list
        // reader relies on this.
        if (!number) return false;
        if (wanted(*number)) numbers.push_back(*number);
    }
    return true;
}

}  // namespace

bool GetSplitList(std::string_view strString, char seperator, std::vector<float>& split_list) {
    return AppendNumbers(strString, seperator, split_list, [](float) { return true; });
}

bool GetSplitList(std::string_view strString, char seperator, std::vector<int>& split_list) {
    return AppendNumbers(strString, seperator, split_list, [](int number) { return number > 0; });
}

void ReadSubStringByTab(std::string_view strString, std::vector<std::string>& strList) {
    constexpr std::string_view Separator = "\t,";
    while (true) {
        const std::size_t end = strString.find(Separator);
        // For "a\tb\t,c" the pieces are "ab" and "c". An empty text still appends one empty piece.
        std::erase(strList.emplace_back(strString.substr(0, end)), '\t');
        if (end == strString.npos) return;
        strString.remove_prefix(end + Separator.size());
    }
}

// In `go "a b" x` token 1 is `a b`, without its quotes. Two blanks in a row enclose an empty
// token, which also takes a number.
std::string GetStrParam(std::string_view strOrg, int iIndex) {
    std::string token;
    int index = 0;
    bool quoted = false;
    for (const char c : strOrg) {
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            ++index;
        } else if (index == iIndex) {
            token += c;
        }
    }
    return token;
}

std::string ConvertString(std::span<const char> strParam) {
    return {strParam.begin(), std::ranges::find(strParam, '\0')};
}

std::uint32_t Hash(std::string_view this_string) {
    const Bytes units = Utf8ToUtf16(this_string);
    std::uint32_t hash = 0;
    for (ByteReader reader(units); reader.Remaining() > 0;) {
        // Mixes in a whole 16-bit unit at a time, so the result differs from a hash of the UTF-8
        // bytes. The sums rely on unsigned wrap-around.
        hash += reader.Read<std::uint16_t>();
        hash += hash << 10;
        hash ^= hash >> 6;
    }
    hash += hash << 3;
    hash ^= hash >> 11;
    return hash + (hash << 15);
}

}  // namespace mivo::string_Expension
