/*
 * Times successive log messages, adds an object's path to a message and draws short-lived lines.
 * The last reading is state of the run, so a new run counts from 0 again. ShowLine gives each Line
 * an object of its own, which the line's routine destroys when its time is up.
 */
#include "core/debug/debug.h"

#include "base/clock.h"
#include "base/per_run.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"

namespace mivo::Debug {
namespace {

struct LastReading {
    double seconds = 0;
};

class Line : public Drawable {
public:
    Line(Vec2 start, Vec2 end, Color color) : _start(start), _end(end), _color(color) {}

    void Draw(DrawList& list) override {
        // A line without length has no direction, and normalising it would divide by zero.
        if (_start == _end) return;
        const Vec2 along = glm::normalize(_end - _start);
        const Vec2 side(-along.y, along.x);
        // `side` has length 1, so the line is two units thick: from (0, 0) to (10, 0) it covers y
        // from -1 to 1.
        const Vertex corners[] = {{_start - side}, {_end - side}, {_end + side}, {_start + side}};
        list.Quad(nullptr, corners, {.color = _color});
    }

    Routine Linger(float seconds) {
        co_await Seconds(seconds);
        Object().Destroy();
    }

private:
    Vec2 _start;
    Vec2 _end;
    Color _color;
};

}  // namespace

std::string TimeTaken() {
    const double now = Clock::Monotonic();
    const double taken = now - std::exchange(PerRun<LastReading>().seconds, now);
    return fmt::format("{}({:.2f}sec) ", taken >= 0.5 ? "<<<OutofTime>>>" : "", taken);
}

std::string InContext(std::string_view message, const SceneObject* context) {
    return context ? fmt::format("{} ({})", message, context->Path()) : std::string(message);
}

void ShowLine(Vec2 start, Vec2 end, Color color, float duration) {
    const auto line = std::make_shared<Line>(start, end, color);
    SceneObject::Create("DebugLine").Attach(line);
    line->SetOwnOrder(DrawOrder{.layer = EnumValues<DrawLayer>().back(), .order = INT16_MAX});
    line->StartRoutine(line->Linger(duration));
}

}  // namespace mivo::Debug
