/*
 * Shows words that are either set directly or looked up from a key, and measures and lays them out
 * only on demand. SetText, SetKey and Translate end in Change, which drops the layout when the
 * words differ. The preferred sizes and Letters are then filled in one by one in a cache that
 * FreshCache checks against the present style and box. Draw joins the letters with a paint made
 * afresh from colours and effects.
 */
#include "engine/widgets/text.h"

#include "base/per_run.h"
#include "engine/scene/world.h"

namespace mivo {

MIVO_COMPONENT(Text);
MIVO_COMPONENT(TextOutline);
MIVO_COMPONENT(TextShadow);

namespace {

struct Translator {
    std::function<std::string(std::string_view)> translate;
};

// The weights add up to 1, so white stays white, while pure red becomes a gray of 0.3. Alpha is
// kept, so a faded text stays as faded.
Color Grayed(Color color) {
    const float brightness = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    return {brightness, brightness, brightness, color.a};
}

}  // namespace

void SetTranslator(std::function<std::string(std::string_view)> translator) {
    // Stored before the loop, because Translate reads it from there.
    PerRun<Translator>().translate = std::move(translator);
    for (Text* text : World::Current().FindAll<Text>()) text->Translate();
}

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Name("key", _key, "text");
    fields.Value("text", _text);
    fields.Value("size", style.size);
    fields.Value("align", style.align);
    fields.Value("wrap", style.wrap);
    fields.Value("fit", style.fit);
    fields.Value("minSize", style.minSize);
    fields.Value("lineSpacing", style.lineSpacing);
    fields.Value("markup", style.markup);
    fields.Value("outline", outline);
    fields.Value("outlineColor", outlineColor);
    fields.Value("shadow", shadow);
    fields.Value("shadowColor", shadowColor);
}

void Text::SetText(std::string_view text) {
    _key.clear();
    Change(text);
}

void Text::SetKey(std::string_view key) {
    _key = key;
    // Translate does nothing without a key, so the old words have to be cleared here.
    if (_key.empty()) Change({});
    Translate();
}

void Text::Translate() {
    if (_key.empty()) return;
    const auto& translate = PerRun<Translator>().translate;
    Change(translate ? translate(_key) : _key);
}

void Text::Change(std::string_view text) {
    // Translate runs at each enabling; the same words again cost no new layout and no
    // OnTextChanged.
    if (_text == text) return;
    _text = text;
    // Before OnTextChanged, so that an override that measures the text gets the new words' size.
    ForgetLayout();
    OnTextChanged();
}

TextStyle Text::StyleInBox() const {
    TextStyle used = style;
    const Vec2 size = Box().Size();
    if (size.x <= 0) used.wrap = false;
    if (size.x <= 0 || size.y <= 0) used.fit = TextFit::Overflow;
    return used;
}

Text::Cache& Text::FreshCache() const {
    // A new style voids everything. A new size voids the height and the letters but keeps the
    // width, which is measured without regard to the box.
    if (_cache.style != style) _cache = {.style = style};
    if (const Vec2 size = Box().Size(); _cache.size != size) {
        _cache = {.style = style, .size = size, .width = _cache.width};
    }
    return _cache;
}

float Text::PreferredWidth() const {
    // Rounded up, so that a box of just this size neither wraps nor shrinks the text.
    auto& width = FreshCache().width;
    if (!width) width = std::ceil(PreferredTextSize(ShownText(), style).x);
    return *width;
}

float Text::PreferredHeight() const {
    auto& height = FreshCache().height;
    // Uses the style as the box allows it, unlike the width: wrapping decides the number of lines.
    if (!height) height = std::ceil(PreferredTextSize(ShownText(), StyleInBox(), Box().Size().x).y);
    return *height;
}

const TextLayout& Text::Letters() const {
    auto& letters = FreshCache().letters;
    // The reference handed out points into the cache, so it must not be kept across a change of
    // words, style or size.
    if (!letters) letters.emplace(ShownText(), StyleInBox(), Box().Size());
    return *letters;
}

std::string_view Text::LinkAt(Vec2 point) const {
    const TextLayout::Link* link = Letters().LinkAt(point - Box().min);
    return link ? std::string_view(link->target) : std::string_view();
}

TextPaint Text::GetTextPaint() const {
    TextPaint paint{.color = color * tint,
                    .outline = outline,
                    .outlineColor = outlineColor,
                    .shadow = shadow,
                    .shadowColor = shadowColor};
    // While enabled, an effect component replaces the text's own fields; switched off, it lets
    // them show again. That is checked at each call, so the components only need to register
    // themselves in OnEnable.
    if (_outlineEffect && _outlineEffect->IsEnabled()) {
        paint.outline = _outlineEffect->width;
        paint.outlineColor = _outlineEffect->color;
    }
    if (_shadowEffect && _shadowEffect->IsEnabled()) {
        paint.shadow = _shadowEffect->offset;
        paint.shadowColor = _shadowEffect->color;
    }
    // Comes last, so that colours taken from the effects turn gray as well.
    if (IsGray()) {
        for (Color* part : {&paint.color, &paint.outlineColor, &paint.shadowColor}) *part = Grayed(*part);
    }
    return paint;
}

void Text::Draw(DrawList& list) {
    if (!_text.empty()) Letters().Draw(list, Box().min, GetTextPaint());
    if (!showsCaret) return;
    const Vec2 size{style.size / 12, style.size};
    // Also drawn for an empty text, at the end of its empty layout. A size of 36 gives a bar 3
    // wide and 36 tall, shifted 3 to the right of that end.
    list.Quad(nullptr, Rect::Around(Box().min + Letters().End() + Vec2(size.x, 0), size), GetPaint());
}

void TextOutline::Describe(Fields& fields) {
    fields.Value("width", width);
    fields.Value("color", color);
}

void TextOutline::OnEnable() {
    if (Text* text = GetComponent<Text>()) text->_outlineEffect = this;
}

void TextShadow::Describe(Fields& fields) {
    fields.Value("offset", offset);
    fields.Value("color", color);
}

void TextShadow::OnEnable() {
    if (Text* text = GetComponent<Text>()) text->_shadowEffect = this;
}

}  // namespace mivo
