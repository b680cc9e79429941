// The console's layer with two counters for the size of a board.
#pragma once

#include "core/debug/debug_console.h"

namespace mivo {

class Text;

class DebugConsoleBoardSetting : public DebugConsoleLayer {
public:
    void Describe(Fields& fields) override;

    /// Each adds to its counter, which stays between 3 and 11.
    void ResizeBoardX(int x);
    void ResizeBoardY(int y);
    /// Shows the counters as they are.
    void ResetBoard();

protected:
    void OnCreate() override;

private:
    void OnClick(std::string_view button, std::function<void()> action);

    int boardX = 5;
    int boardY = 5;
    Ref<Text> labelX;
    Ref<Text> labelY;
};

}  // namespace mivo
