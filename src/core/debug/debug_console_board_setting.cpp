/*
 * Lets four buttons step two counters and shows the values in two labels. OnCreate wires the
 * buttons and then calls ResetBoard, so the labels start out right. Each resize clamps its own
 * counter and refreshes both labels through the same method.
 */
#include "core/debug/debug_console_board_setting.h"

#include <algorithm>

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

namespace mivo {
namespace {

constexpr int SmallestSide = 3;
constexpr int LargestSide = 11;

}  // namespace

MIVO_COMPONENT(DebugConsoleBoardSetting);

void DebugConsoleBoardSetting::Describe(Fields& fields) {
    fields.Child(labelX, "x");
    fields.Child(labelY, "y");
}

void DebugConsoleBoardSetting::OnCreate() {
    OnClick("Narrower", [this] { ResizeBoardX(-1); });
    OnClick("Wider", [this] { ResizeBoardX(1); });
    OnClick("Shorter", [this] { ResizeBoardY(-1); });
    OnClick("Taller", [this] { ResizeBoardY(1); });
    ResetBoard();
}

// A button that is not found, or an object without a Button, is passed over without an error.
void DebugConsoleBoardSetting::OnClick(std::string_view button, std::function<void()> action) {
    const SceneObject* object = Object().Find(button);
    if (Button* found = object ? object->GetComponent<Button>() : nullptr) found->onClick.Add(this, std::move(action));
}

void DebugConsoleBoardSetting::ResizeBoardX(int x) {
    // At 11 a step of 1 gives 12, which is clamped back to 11.
    boardX = std::clamp(boardX + x, SmallestSide, LargestSide);
    ResetBoard();
}

void DebugConsoleBoardSetting::ResizeBoardY(int y) {
    boardY = std::clamp(boardY + y, SmallestSide, LargestSide);
    ResetBoard();
}

void DebugConsoleBoardSetting::ResetBoard() {
    labelX->SetText(std::to_string(boardX));
    labelY->SetText(std::to_string(boardY));
}

}  // namespace mivo
