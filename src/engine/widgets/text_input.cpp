/*
 * Edits a text from the device's keyboard while it has the focus. A click gives the focus; a touch
 * elsewhere, Enter in a single line, disabling, or no longer being interactable takes it away and
 * raises onEditEnded. In between, OnFrame passes what was typed through Extended and Change, and
 * Show brings label, placeholder and caret up to date.
 */
#include "engine/widgets/text_input.h"

#include "base/utf8.h"
#include "engine/device/device.h"
#include "engine/widgets/raycaster.h"
#include "engine/widgets/text.h"

namespace mivo {

MIVO_COMPONENT(TextInput);

namespace {

constexpr double CaretPeriod = 1;

Text* TextNamed(SceneObject& root, std::string_view name) {
    const SceneObject* found = root.Find(name);
    return found ? found->GetComponent<Text>() : nullptr;
}

}  // namespace

void TextInput::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Link("label", _label);
    fields.Link("placeholder", _placeholder);
    fields.Value("limit", limit);
    fields.Value("singleLine", singleLine);
    fields.Value("secret", secret);
}

void TextInput::OnCreate() {
    if (!_label) _label = TextNamed(Object(), "Text");
    if (!_placeholder) _placeholder = TextNamed(Object(), "Placeholder");
    Show();
}

void TextInput::OnDisable() {
    Control::OnDisable();
    SetFocused(false);
}

void TextInput::OnClick(const PointerEvent&) {
    if (IsInteractable()) SetFocused(true);
}

void TextInput::SetFocused(bool focused) {
    // Asking for the present state does nothing, so OnDisable may call this without the focus and
    // onEditEnded is raised once for each editing.
    if (std::exchange(_focused, focused) == focused) return;
    Device::Current().SetTyping(focused);
    _lastEdit = Time::RealNow();
    Show();
    if (!focused) onEditEnded.Raise(_text);
}

void TextInput::OnFrame() {
    if (!_focused) return;
    if (!IsInteractable() || IsTouchedElsewhere()) return SetFocused(false);
    ReadKeyboard();
    Show();
}

bool TextInput::IsTouchedElsewhere() const {
    return std::ranges::any_of(Device::Current().input.Touches(), [this](const Touch& touch) {
        // Only a touch that starts in this frame counts; a finger already down may slide off
        // without ending the edit.
        if (touch.phase != TouchPhase::Began) return false;
        const SceneObject* hit = HitTest(touch.position);
        return !hit || !hit->IsWithin(Object());
    });
}

void TextInput::ReadKeyboard() {
    const Input& input = Device::Current().input;
    std::string text = Extended(_text, input.Typed());
    // Applied after the typed characters, and removes one code point, not one byte: "né" takes
    // three bytes and becomes "n".
    if (input.WasPressed(Key::Backspace) && !text.empty()) text.resize(Utf8Prefix(text, Utf8Length(text) - 1).size());
    const bool entered = input.WasPressed(Key::Enter);
    // The line break goes through Extended like any character, so the limit holds for it and a
    // single line drops it. The change comes before the focus is lost, so onEditEnded carries the
    // final text.
    Change(entered ? Extended(std::move(text), "\n") : std::move(text));
    if (entered && singleLine) SetFocused(false);
}

std::string TextInput::Extended(std::string text, std::string_view typed) const {
    // Counted in code points, with 0 or less meaning no limit: at a limit of 5, "abcd" with "xy"
    // typed becomes "abcdx".
    while (!typed.empty() && (limit <= 0 || std::cmp_less(Utf8Length(text), limit))) {
        char32_t character = PopCodePoint(typed);
        if (validator) character = validator(character);
        // Tested after the validator, which can therefore refuse a character by returning 0.
        if (character >= U' ' || (character == U'\n' && !singleLine)) AppendUtf8(text, character);
    }
    return text;
}

void TextInput::Change(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _lastEdit = Time::RealNow();
    Show();
    onChanged.Raise(_text);
}

void TextInput::Show() {
    if (_placeholder) _placeholder->SetEnabled(_text.empty() && !_focused);
    if (!_label) return;
    _label->style.markup = false;
    _label->style.wrap = !singleLine;
    // The dots, one for each code point, go only to the label, while _text keeps the real
    // characters. SetText also drops the label's key, so no translation overwrites the input.
    _label->SetText(secret ? EncodeUtf8(std::u32string(Utf8Length(_text), U'\u2022')) : _text);
    // Visible in the first half of each period since the last edit, so the caret stays on during
    // steady typing.
    _label->showsCaret = _focused && std::fmod(Time::RealNow() - _lastEdit, CaretPeriod) < CaretPeriod / 2;
}

}  // namespace mivo
