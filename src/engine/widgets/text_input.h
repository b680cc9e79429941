// A field that takes the keyboard when it is tapped, and gives it back at Enter or at a touch elsewhere.
#pragma once

#include <functional>
#include <string>

#include "engine/widgets/control.h"

namespace mivo {

class Text;

class TextInput : public Control {
public:
    /// In characters; 0 for no limit.
    int limit = 0;
    /// Otherwise Enter begins a new line.
    bool singleLine = true;
    /// Shows a dot for each character.
    bool secret = false;
    /// Gives the character to take in place of the one offered, or 0 to drop it.
    std::function<char32_t(char32_t)> validator;

    Event<const std::string&> onChanged;
    Event<const std::string&> onEditEnded;

    void Describe(Fields& fields) override;
    void OnClick(const PointerEvent& event) override;

    const std::string& GetText() const { return _text; }
    /// The limit and the validator apply as they do to typing.
    void SetText(std::string_view text) { Change(Extended({}, text)); }

    bool IsFocused() const { return _focused; }
    void SetFocused(bool focused);

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    std::string Extended(std::string text, std::string_view typed) const;
    void Change(std::string text);
    void Show();
    void ReadKeyboard();
    bool IsTouchedElsewhere() const;

    std::string _text;
    Ref<Text> _label;
    Ref<Text> _placeholder;
    bool _focused = false;
    double _lastEdit = 0;
};

}  // namespace mivo
