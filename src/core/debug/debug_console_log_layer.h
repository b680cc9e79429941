// The console's layer that shows the log. It collects from the moment the console is set up, also while hidden.
#pragma once

#include <optional>
#include <string>

#include "base/log.h"
#include "core/debug/debug_console.h"

namespace mivo {

class Button;
class ScrollView;
class Text;
class Toggle;

class DebugConsoleLogLayer : public DebugConsoleLayer {
public:
    /// Past so many characters, only the last half as many are kept.
    static constexpr std::size_t StringLength = 10000;

    void Describe(Fields& fields) override;
    void Initialize(SceneObject& tabButton) override;
    void OnClickClear();

protected:
    void OnEnable() override;
    void OnDestroy() override { _listener.reset(); }

private:
    void Append(LogLevel level, const std::string& message);
    void Follow();
    Routine ScrollToBottom();
    void SetWarning(bool isWarning);

    Ref<SceneObject> tab;
    std::string logString;
    Ref<Text> content;
    Ref<ScrollView> scrollRect;
    Ref<Toggle> scrollToBottom;
    Ref<Button> _clear;
    /// An error or a warning has come since the last clearing.
    bool warning = false;
    Tween _tabColor;
    std::optional<LogListener> _listener;
};

}  // namespace mivo
