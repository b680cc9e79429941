// The shapes of one frame. Drawables write into it in their own local space; it needs no graphics device.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/enum_names.h"
#include "engine/render/draw_state.h"
#include "engine/scene/geometry.h"

namespace mivo {

class Sprite;
class Texture;

MIVO_ENUM(Blend, Normal, Additive);

/// How a partly filled sprite grows: from an edge, or round its centre from the top.
MIVO_ENUM(FillFrom, Left, Right, Bottom, Top, Clockwise, Anticlockwise);

/// None of these breaks a batch.
struct Paint {
    Color color{1, 1, 1, 1};
    Blend blend = Blend::Normal;
    bool gray = false;
};

struct Vertex {
    Vec2 position{};
    /// (0, 0) is the texture's bottom left corner and (1, 1) its top right. Textures do not repeat.
    Vec2 uv{};
    Color color{1, 1, 1, 1};
};

class DrawList {
public:
    static constexpr Rect WholeTexture{{0, 0}, {1, 1}};

    // Shapes. A null texture is plain colour. A texture must live until the frame is drawn.

    /// `uv` may run backwards, to mirror the picture.
    void Quad(const Texture* texture, const Rect& rect, const Paint& paint, const Rect& uv = WholeTexture);

    /// Any four corners, in order round the quad.
    void Quad(const Texture* texture, std::span<const Vertex, 4> corners, const Paint& paint = {});
    void Mesh(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> triangles,
              const Paint& paint = {});

    /// The sprite stretched over the rectangle; nine-sliced when it has a border, which `borderScale` enlarges.
    void Sliced(const Sprite& sprite, const Rect& rect, const Paint& paint, float borderScale = 1);

    /// The part of the sprite that `amount` (0 to 1) uncovers. A fill from an edge keeps the nine-slicing.
    void Filled(const Sprite& sprite, const Rect& rect, FillFrom from, float amount, const Paint& paint);

    // The space that shapes are given in.

    /// From local space to window pixels. A drawable may set it, for instance to draw in world space; the next
    /// drawable gets its own again.
    const Affine& ToScreen() const { return _toScreen; }
    void SetLocalToWorld(const Affine& localToWorld);

    /// False when nothing within the local rectangle would be seen.
    bool CanShow(const Rect& rect) const { return _toScreen.Bounds(rect).Overlaps(_clip); }

    /// Window pixels to one world unit.
    float PixelsPerUnit() const { return _pixelsPerUnit; }

    // For the walk that fills the list, and the renderer that empties it.

    /// Window pixels from the bottom left; premultiplied colour.
    struct ScreenVertex {
        Vec2 position;
        Vec2 uv;
        std::uint8_t color[4];
    };

    /// Triangles that share a texture. Their indices count from the shape's first vertex.
    struct Shape {
        DrawOrder order;
        const Texture* texture;
        bool gray;
        /// How many texture pixels fall on one window pixel, along one side.
        float shrink;
        int firstVertex, vertexCount, firstIndex, indexCount;
    };

    void Reset(const Affine& worldToScreen, Vec2 screenSize);
    void BeginObject(const DrawState& state, const Affine& localToWorld);

    /// Puts the shapes into drawing order.
    void Finish();

    std::span<const Shape> Shapes() const { return _shapes; }
    std::span<const ScreenVertex> Vertices() const { return _vertices; }
    std::span<const int> Indices() const { return _indices; }

private:
    void Slice(const Sprite& sprite, const Rect& rect, const Rect& shown, const Paint& paint, float borderScale);
    void Sweep(const Sprite& sprite, const Rect& rect, float turn, const Paint& paint);
    void Clip(int firstVertex, std::span<const int> triangles);

    Affine _worldToScreen;
    Affine _toScreen;
    float _pixelsPerUnit = 1;
    Rect _screen;
    /// The current object's clip in window pixels; the whole screen when it has none.
    Rect _clip;
    DrawState _state;

    std::vector<Shape> _shapes;
    std::vector<ScreenVertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace mivo
