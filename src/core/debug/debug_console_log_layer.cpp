#include "core/debug/debug_console_log_layer.h"

#include "base/utf8.h"
#include "core/root/sync_context.h"
#include "engine/animation/tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"

namespace mivo {
namespace {

constexpr Color Red{1, 0, 0};
constexpr Color Grey{0.5f, 0.5f, 0.5f};
constexpr float RecolorSeconds = 1;

std::string_view LabelOf(LogLevel level) {
    switch (level) {
        case LogLevel::Error: return "<color=red>Error</color>";
        case LogLevel::Exception: return "<color=purple>Exception</color>";
        case LogLevel::Warning: return "<color=orange>Warning</color>";
        case LogLevel::Info: break;
    }
    return "-";
}

}  // namespace

MIVO_COMPONENT(DebugConsoleLogLayer);

void DebugConsoleLogLayer::Describe(Fields& fields) {
    fields.Child(content, "Scroll/Viewport/log");
    fields.Child(scrollRect, "Scroll");
    fields.Child(scrollToBottom, "buttons/ScrollToBottom");
    fields.Child(_clear, "buttons/Clear");
}

void DebugConsoleLogLayer::Initialize(SceneObject& tabButton) {
    tab = &tabButton;
    scrollToBottom->onChanged.Add(this, [this](bool) { Follow(); });
    _clear->onClick.Add(this, [this] { OnClickClear(); });
    // Queued even on the main thread: the notice may come from the middle of drawing, when nothing may change.
    _listener.emplace([self = Ref(this)](LogLevel level, std::string_view message) {
        SyncContext::Post([self, level, text = std::string(message)] {
            if (self) self->Append(level, text);
        });
    });
}

void DebugConsoleLogLayer::OnEnable() {
    Follow();
}

void DebugConsoleLogLayer::Append(LogLevel level, const std::string& message) {
    // The last line of an entry is for a stack trace, which our log does not carry.
    logString += fmt::format("[<b>{0}</b>] {1}\n\n{2}\n", LabelOf(level), message, "");
    if (const std::size_t length = Utf8Length(logString); length > StringLength) {
        logString.erase(0, Utf8Prefix(logString, length - StringLength / 2).size());
    }
    content->SetText(logString);
    Follow();
    if (!warning && (level == LogLevel::Error || level == LogLevel::Warning)) SetWarning(true);
}

void DebugConsoleLogLayer::OnClickClear() {
    logString.clear();
    content->SetText(logString);
    SetWarning(false);
}

void DebugConsoleLogLayer::Follow() {
    if (IsRunning() && scrollToBottom->IsOn()) StartRoutine(ScrollToBottom());
}

Routine DebugConsoleLogLayer::ScrollToBottom() {
    // By then the text has been laid out at its new height.
    co_await NextFrame();
    scrollRect->SetVerticalFraction(0);
}

void DebugConsoleLogLayer::SetWarning(bool isWarning) {
    warning = isWarning;
    Image* image = tab->GetComponent<Image>();
    if (!image) return;
    _tabColor.Kill();
    // The alpha is the console's, which shows by it which tab is open.
    const auto recolor = [image](Color color) { image->color = color.WithAlpha(image->color.a); };
    _tabColor = Tweens::Value<Color>(*image, image->color, warning ? Red : Grey, RecolorSeconds, recolor);
}

}  // namespace mivo
