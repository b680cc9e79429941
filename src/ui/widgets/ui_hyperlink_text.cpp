/*
 * Turns link tags into coloured labels for display and finds which label a tap hit. Each change of
 * text or colour rebuilds the shown text and the link records together; the boxes are not stored
 * but laid out from the written text whenever they are asked for. Both the touch test and the
 * click go through FindLink.
 */
#include "ui/widgets/ui_hyperlink_text.h"

#include <regex>

#include "base/utf8.h"

namespace mivo {

MIVO_COMPONENT(UI_HyperlinkText);

namespace {

constexpr int VerticesPerCharacter = 4;

int VertexCount(std::string_view text) {
    return static_cast<int>(Utf8Length(text)) * VerticesPerCharacter;
}

}  // namespace

void UI_HyperlinkText::Describe(Fields& fields) {
    Text::Describe(fields);
    fields.Value("linkColor", _hyperLinkColor);
}

void UI_HyperlinkText::HyperLinkColor(std::string color) {
    _hyperLinkColor = std::move(color);
    // The colour is written into the shown text, so that has to be built again.
    OnTextChanged();
}

void UI_HyperlinkText::OnTextChanged() {
    m_OutputText = GetOutputText(GetText());
    ForgetLayout();
}

std::string UI_HyperlinkText::GetOutputText(const std::string& text) {
    static const std::regex s_HrefRegex(R"(<a href=([^>\n\s]+)>([\s\S]*?)(</a>))");
    m_HrefInfos.clear();
    std::string shown;
    int vertices = 0;
    auto rest = text.begin();
    for (std::smatch match; std::regex_search(rest, text.end(), match, s_HrefRegex); rest = match[0].second) {
        // Only visible characters count, not the tags. With "Go " before a link labelled "here",
        // start is 3 * 4 = 12 and the last vertex is 12 + 16 - 1 = 27. An empty label ends one
        // below its start.
        const int start = vertices + VertexCount(match.prefix().str());
        vertices = start + VertexCount(match.str(2));
        m_HrefInfos.push_back({.startIndex = start, .endIndex = vertices - 1, .name = match.str(1)});
        shown += fmt::format("{}<color={}>{}</color>", match.prefix().str(), _hyperLinkColor, match.str(2));
    }
    return shown.append(rest, text.end());
}

std::vector<UI_HyperlinkText::HyperlinkInfo> UI_HyperlinkText::Links() const {
    // The text as written sets to the same lines as the one shown, and in it the layout sees the links.
    const TextLayout written(GetText(), StyleInBox(), Box().Size());
    std::vector<HyperlinkInfo> links = m_HrefInfos;
    // Links are paired by their order in the text; the smaller count keeps both indexes in range.
    for (size_t i = 0; i < std::min(links.size(), written.Links().size()); ++i) {
        for (const Rect& box : written.Links()[i].boxes) {
            // Layout boxes are relative to the text box's corner, so its minimum is added to reach
            // local space.
            links[i].boxes.push_back({Box().min + box.min, Box().min + box.max});
        }
    }
    return links;
}

std::optional<std::string> UI_HyperlinkText::FindLink(Vec2 point) const {
    for (const HyperlinkInfo& link : Links()) {
        if (std::ranges::any_of(link.boxes, [&](const Rect& box) { return box.Contains(point); })) return link.name;
    }
    return std::nullopt;
}

void UI_HyperlinkText::OnClick(const PointerEvent& event) {
    if (const auto name = FindLink(event.PositionIn(GetTransform()))) m_OnHrefClick.Raise(*name);
}

}  // namespace mivo
