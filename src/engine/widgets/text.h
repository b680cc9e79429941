// Words in a layout rectangle. They are laid out again only when they, their style or the rectangle's size change.
#pragma once

#include <functional>
#include <string>

#include "engine/render/text/text_layout.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/layout.h"

namespace mivo {

/// Installs what turns a text key into words, and refreshes the texts on show. Without one a key stands for itself.
void SetTranslator(std::function<std::string(std::string_view key)> translator);

class TextOutline;
class TextShadow;

class Text : public Graphic, public HasContentSize {
public:
    TextStyle style{.fit = TextFit::Shrink};
    float outline = 0;
    Color outlineColor = TextPaint{}.outlineColor;
    Vec2 shadow{0};
    Color shadowColor = TextPaint{}.shadowColor;
    /// Draws a bar after the last character.
    bool showsCaret = false;

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

    const std::string& GetText() const { return _text; }
    /// Shows these very words, and forgets the key.
    void SetText(std::string_view text);
    /// Shows the translation of the key, which is looked up again whenever the text is enabled.
    void SetKey(std::string_view key);
    void Translate();

    /// The width of the longest line when nothing wraps, and the height when wrapped to the present width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    Vec2 ContentSize() const override { return {PreferredWidth(), PreferredHeight()}; }

    /// The letters as they are drawn, measured from the corner of Box().
    const TextLayout& Letters() const;
    /// The target of the link at a point in local space; empty when there is none.
    std::string_view LinkAt(Vec2 point) const;

protected:
    void OnEnable() override { Translate(); }
    virtual void OnTextChanged() {}
    /// What is laid out. It may change only with the text.
    virtual const std::string& ShownText() const { return _text; }

    /// The room for the letters in local space, and the style they are set in. An object with no width has no edge
    /// to wrap or shrink at.
    const Rect& Box() const { return GetTransform().LocalRect(); }
    TextStyle StyleInBox() const;
    void ForgetLayout() const { _cache = {}; }

private:
    friend class TextOutline;
    friend class TextShadow;

    struct Cache {
        TextStyle style;
        Vec2 size{0};
        std::optional<TextLayout> letters;
        std::optional<float> width;
        std::optional<float> height;
    };

    void Change(std::string_view text);
    Cache& FreshCache() const;
    TextPaint GetTextPaint() const;

    std::string _text;
    std::string _key;
    Ref<TextOutline> _outlineEffect;
    Ref<TextShadow> _shadowEffect;
    mutable Cache _cache;
};

/// The outline of the text on its object, as a component that can be bound, faded and switched by itself.
class TextOutline : public Component {
public:
    float width = 3;
    Color color = TextPaint{}.outlineColor;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
};

/// The same for the shadow.
class TextShadow : public Component {
public:
    Vec2 offset{0, -3};
    Color color = TextPaint{}.shadowColor;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
};

}  // namespace mivo
