#include "ui/effects/drawing.h"

#include <limits>

#include "base/per_run.h"
#include "engine/animation/strip.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/texture.h"

namespace mivo::Drawing {
namespace {

class Overlay : public Drawable {
public:
    static Overlay& Current() {
        auto& overlay = PerRun<Ref<Overlay>>();
        if (overlay) return *overlay;
        SceneObject& object = SceneObject::Create("Drawing");
        object.KeepAcrossScenes();
        overlay = &object.AddComponent<Overlay>();
        overlay->SetOwnOrder(DrawOrder{EnumValues<DrawLayer>().back(), std::numeric_limits<int>::max()});
        return *overlay;
    }

    void Add(StripPoint from, StripPoint to, const Texture& texture) {
        if (std::exchange(_frame, Time::FrameCount()) != Time::FrameCount()) _lines.clear();
        _lines.push_back({{from, to}, &texture});
    }

    void Draw(DrawList& list) override {
        if (_frame != Time::FrameCount()) return;
        const View view = View::Current();
        const Affine fromTopLeft{{1, 0}, {0, -1}, {0, view.screenSize.y}};
        list.SetLocalToWorld(view.WorldToScreen().Inverse() * fromTopLeft);
        for (const Line& line : _lines) DrawStrip(list, line.ends, {.texture = line.texture});
    }

private:
    struct Line {
        std::array<StripPoint, 2> ends;
        const Texture* texture;
    };

    std::vector<Line> _lines;
    uint64_t _frame = 0;
};

struct SoftEdge {
    static Bitmap Pixels() {
        Bitmap pixels(1, 3, {255, 255, 255, 0});
        pixels.At(0, 1).a = 255;
        return pixels;
    }

    Texture texture{Pixels()};
};

}  // namespace

const Texture& adLineTex() {
    return PerRun<SoftEdge>().texture;
}

const Texture& lineTex() {
    return Texture::White();
}

void DrawLine(Vec2 pointA, Vec2 pointB, Color color, float width, bool antiAlias) {
    if (IsAvailable) DrawLineMac(pointA, pointB, color, width, antiAlias);
}

void DrawLineWindows(Vec2 pointA, Vec2 pointB, Color color, float width, bool antiAlias) {
    const float drawn = antiAlias ? width * 3 : width;
    Overlay::Current().Add({pointA, drawn, color}, {pointB, drawn, color}, antiAlias ? adLineTex() : lineTex());
}

void DrawLineMac(Vec2 pointA, Vec2 pointB, Color color, float width, bool antiAlias) {
    if (glm::distance(pointA, pointB) > 0.01f) DrawLineWindows(pointA, pointB, color, width, antiAlias);
}

void BezierLine(Vec2 start, Vec2 startTangent, Vec2 end, Vec2 endTangent, Color color, float width, bool antiAlias,
                int segments) {
    const auto point = [&](int index) {
        return cubeBezier(start, startTangent, end, endTangent,
                          static_cast<float>(index) / static_cast<float>(segments));
    };
    for (int index = 1; index <= segments; ++index) DrawLine(point(index - 1), point(index), color, width, antiAlias);
}

Vec2 cubeBezier(Vec2 s, Vec2 st, Vec2 e, Vec2 et, float t) {
    const float r = 1 - t;
    return r * r * r * s + 3 * r * r * t * st + 3 * r * t * t * et + t * t * t * e;
}

Affine translationMatrix(Vec2 v) {
    return {.origin = v};
}

}  // namespace mivo::Drawing
