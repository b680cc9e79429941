// A text with links: <a href=name>label</a> shows the label in the link colour, and a tap on it raises the name.
#pragma once

#include <vector>

#include "engine/scene/event.h"
#include "engine/widgets/text.h"

namespace mivo {

class UI_HyperlinkText : public Text, public PressHandler {
public:
    using HrefClickEvent = Event<const std::string&>;

    struct HyperlinkInfo {
        /// The label's first and last vertex in the plain text, at four to a character.
        int startIndex = 0;
        int endIndex = 0;
        std::string name;
        /// One for each line that the label is on, in local space.
        std::vector<Rect> boxes;
    };

    UI_HyperlinkText() { style.markup = true; }

    void Describe(Fields& fields) override;
    /// Only on a link, unless it is told to catch every touch.
    bool CatchesTouch(Vec2 point) const override { return Text::CatchesTouch(point) || FindLink(point); }
    void OnClick(const PointerEvent& event) override;

    /// The text with each link turned into a coloured label. It also records the links.
    virtual std::string GetOutputText(const std::string& text);

    HrefClickEvent& onHrefClick() { return m_OnHrefClick; }
    /// A colour's name or code.
    const std::string& HyperLinkColor() const { return _hyperLinkColor; }
    void HyperLinkColor(std::string color);
    const std::string& GetHyperlinkInfo() const { return GetText(); }
    /// With their boxes as the text stands now.
    std::vector<HyperlinkInfo> Links() const;

protected:
    void OnCreate() override { OnTextChanged(); }
    void OnTextChanged() override;
    const std::string& ShownText() const override { return m_OutputText; }

private:
    std::optional<std::string> FindLink(Vec2 point) const;

    std::string m_OutputText;
    std::vector<HyperlinkInfo> m_HrefInfos;
    HrefClickEvent m_OnHrefClick;
    std::string _hyperLinkColor = "blue";
};

}  // namespace mivo
