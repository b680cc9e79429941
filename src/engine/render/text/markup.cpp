/*
 * Reads text one code point at a time into letters that carry the style in force where they stand.
 * At a "<" the reader tries the tag as an opening one, then as a closing one; if neither accepts
 * it, the "<" becomes an ordinary letter. Open and Close only change the bold depth, the colours
 * and the current link, which Add copies into each letter.
 */
#include "engine/render/text/markup.h"

#include "base/utf8.h"
#include "engine/scene/field_types.h"

namespace mivo {
namespace {

std::optional<std::string_view> ValueAfter(std::string_view tag, std::string_view prefix) {
    if (!tag.starts_with(prefix)) return std::nullopt;
    std::string_view value = Trim(tag.substr(prefix.size()));
    // Asking for two characters keeps a lone quote from counting as both the opening and the
    // closing one.
    const bool quoted = value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<Color> ParseColor(std::string_view text) {
    constexpr std::pair<std::string_view, std::string_view> Named[] = {
        {"black", "#000"}, {"white", "#fff"}, {"red", "#f00"}, {"green", "#080"}, {"blue", "#00f"}, {"yellow", "#ff0"}};
    const auto named = std::ranges::find(Named, text, [](const auto& entry) { return entry.first; });
    return FieldType<Color>::Parse(named == std::end(Named) ? text : named->second);
}

class MarkupReader {
public:
    MarkedText Read(std::string_view text, bool readTags) {
        while (!text.empty()) {
            const size_t end = readTags && text.front() == '<' ? text.find('>') : text.npos;
            if (end != text.npos && (Open(text.substr(1, end - 1)) || Close(text.substr(1, end - 1)))) {
                text.remove_prefix(end + 1);
            } else {
                // Only one code point is taken, so after an unknown tag such as "<i>" reading
                // resumes at "i" and tags further on are still found.
                Add(PopCodePoint(text));
            }
        }
        return std::move(_result);
    }

private:
    bool Open(std::string_view tag) {
        if (tag == "b") {
            ++_boldDepth;
        } else if (const auto target = ValueAfter(tag, "a href=")) {
            // The index is taken before the target is appended, so it points at the new entry. A
            // link opened inside another replaces it.
            _link = static_cast<int>(_result.linkTargets.size());
            _result.linkTargets.emplace_back(*target);
        } else if (const auto color = ParseColor(ValueAfter(tag, "color=").value_or("none"))) {
            _colors.push_back(*color);
        } else {
            return false;
        }
        return true;
    }

    // A closing tag with nothing open is refused, and so stays visible as text.
    bool Close(std::string_view tag) {
        if (tag == "/b" && _boldDepth > 0) {
            --_boldDepth;
        } else if (tag == "/a" && _link >= 0) {
            _link = -1;
        } else if (tag == "/color" && !_colors.empty()) {
            _colors.pop_back();
        } else {
            return false;
        }
        return true;
    }

    void Add(char32_t code) {
        TextLayout::Letter letter{.code = code, .bold = _boldDepth > 0, .link = _link};
        // Without an open colour tag the letter's colour stays unset, which leaves the choice to
        // the paint at drawing time.
        if (!_colors.empty()) letter.color = _colors.back();
        _result.letters.push_back(letter);
    }

    MarkedText _result;
    std::vector<Color> _colors;
    int _boldDepth = 0;
    int _link = -1;
};

}  // namespace

MarkedText ReadMarkup(std::string_view text, bool readTags) {
    return MarkupReader().Read(text, readTags);
}

}  // namespace mivo
