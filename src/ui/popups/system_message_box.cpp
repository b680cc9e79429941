/*
 * Fits one box to each kind of message by a table of four buttons. Each row names a button, its
 * text, the message type that shows it and whether it confirms. Opening sets the labels and shows
 * the matching buttons, and a waiting box has its text rewritten in each frame.
 */
#include "ui/popups/system_message_box.h"

#include "base/clock.h"
#include "data/text/game_text.h"
#include "engine/widgets/text.h"
#include "ui/util/ui_util.h"
#include "ui/widgets/ui_button.h"

namespace mivo {
namespace {

struct ChoiceKind {
    std::string_view button;
    std::string_view textKey;
    /// For when the texts have not been loaded.
    std::string_view fallback;
    E_MessageBoxType shownIn;
    bool confirms;
};

// The rows are matched to _choices by index, so both must keep the same length and order.
constexpr std::array<ChoiceKind, 4> ChoiceKinds = {{
    {"Button_OK", "Text_Common_Ok", "OK", E_MessageBoxType::OK, true},
    {"Button_Cancel", "Text_Common_Cancel", "CANCEL", E_MessageBoxType::CANCEL, false},
    {"Button_Yes", "Text_Common_Yes", "YES", E_MessageBoxType::OKCANCEL, true},
    {"Button_No", "Text_Common_No", "NO", E_MessageBoxType::OKCANCEL, false},
}};

}  // namespace

MIVO_COMPONENT(UI_CommonPopup_SystemMessageBox);

void UI_CommonPopup_SystemMessageBox::Describe(Fields& fields) {
    UI_CommonPopup_MessageBox::Describe(fields);
    fields.Child(_btnCover, "Button_Cover");
    for (size_t i = 0; i < _choices.size(); ++i) {
        fields.Child(_choices[i].button, ChoiceKinds[i].button);
        fields.Child(_choices[i].label, "Text", ChoiceKinds[i].button);
    }
}

void UI_CommonPopup_SystemMessageBox::OnAwake() {
    _btnCover->onClick.Add(this, [this] { OnHandle_Close(); });
    for (size_t i = 0; i < _choices.size(); ++i) {
        // The index is captured by value, because the handler runs long after the loop has ended.
        _choices[i].button->onClick.Add(this,
                                        [this, i] { ChoiceKinds[i].confirms ? OnHandle_OK() : OnHandle_Cancel(); });
    }
}

void UI_CommonPopup_SystemMessageBox::_OpenUI(const std::any& param) {
    // This must come first: it stores the message whose type and cover setting are read below.
    UI_CommonPopup_MessageBox::_OpenUI(param);
    _btnCover->SetInteractable(_messageInfo.isCoverClose);
    for (size_t i = 0; i < _choices.size(); ++i) {
        const ChoiceKind& kind = ChoiceKinds[i];
        const bool hasText = msGameText::Instance().IsHasText(kind.textKey);
        _choices[i].label->SetText(hasText ? GameText(kind.textKey) : std::string(kind.fallback));
        // The type must match exactly, so OKCANCEL shows Yes and No rather than OK and Cancel, and
        // WAIT shows none of the four.
        UIUtil::SetActive(_choices[i].button, kind.shownIn == MessageType());
    }
}

void UI_CommonPopup_SystemMessageBox::Update() {
    UI_CommonPopup_MessageBox::Update();
    if (MessageType() != E_MessageBoxType::WAIT) return;
    // One to five dots follow the clock: a second count ending in 3 gives four dots, one ending in
    // 5 gives one. Starting from the stored message keeps the dots from piling up.
    _txtMessage->SetText(_messageInfo.message + std::string(1 + ToUnixSeconds(Clock::UtcNow()) % 5, '.'));
}

}  // namespace mivo
