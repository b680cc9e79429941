/*
 * Packs the sorted shapes of a DrawList into batches that share a texture page, and draws each
 * batch with one SDL call. Prepare rebuilds the batches and must come before Submit, which only
 * reads them. ReadPixels relies on the screen size that Prepare stored.
 */
#include "engine/render/gpu/renderer.h"

#include <SDL.h>

#include "base/log.h"

namespace mivo {

void Renderer::Prepare(const DrawList& list, Vec2 screenSize) {
    _screenSize = screenSize;
    // The frame that overflowed was still drawn right, only with more calls.
    if (_cache.HasOverflowed()) _cache.EmptySheet();
    _batches.clear();
    _vertices.clear();
    _indices.clear();
    for (const DrawList::Shape& shape : list.Shapes()) Append(list, shape);
    _cache.EndFrame();
}

void Renderer::Append(const DrawList& list, const DrawList::Shape& shape) {
    const TextureCache::Place place = _cache.Locate(*shape.texture, shape.shrink, shape.gray);
    if (!place.page || shape.indexCount == 0) return;
    // Only the last batch may grow, since joining an earlier one would change the drawing order.
    // Pages A, B, A make three batches.
    if (_batches.empty() || _batches.back().page != place.page) {
        _batches.push_back({place.page, static_cast<int>(_vertices.size()), 0, static_cast<int>(_indices.size()), 0});
    }
    Batch& batch = _batches.back();
    for (const int index : list.Indices().subspan(shape.firstIndex, shape.indexCount)) {
        // Indices count from the batch's first vertex, so vertexCount may grow only after this
        // loop. With 4 vertices already there, index 0 becomes 4.
        _indices.push_back(batch.vertexCount + index);
    }
    for (DrawList::ScreenVertex vertex : list.Vertices().subspan(shape.firstVertex, shape.vertexCount)) {
        // The list measures y from the bottom, SDL from the top.
        vertex.position.y = _screenSize.y - vertex.position.y;
        // Clamping keeps a shape from sampling outside its own place on the page.
        vertex.uv = place.uvOrigin + glm::clamp(vertex.uv, 0.f, 1.f) * place.uvSpan;
        _vertices.push_back(vertex);
    }
    batch.vertexCount += shape.vertexCount;
    batch.indexCount += shape.indexCount;
}

void Renderer::Submit() {
    SDL_SetRenderDrawColor(&_device, 0, 0, 0, 255);
    SDL_RenderClear(&_device);
    for (const Batch& batch : _batches) {
        const DrawList::ScreenVertex& first = _vertices[batch.firstVertex];
        constexpr int Stride = sizeof first;
        // Position, colour and uv are interleaved in one array, so all three share a stride. A
        // refused batch is logged and the rest are still drawn.
        if (SDL_RenderGeometryRaw(&_device, batch.page, &first.position.x, Stride,
                                  reinterpret_cast<const SDL_Color*>(first.color), Stride, &first.uv.x, Stride,
                                  batch.vertexCount, &_indices[batch.firstIndex], batch.indexCount, sizeof(int)) != 0) {
            LogError("A batch was refused: {}", SDL_GetError());
        }
    }
}

Bitmap Renderer::ReadPixels() const {
    Bitmap picture(static_cast<int>(_screenSize.x), static_cast<int>(_screenSize.y));
    const SDL_Rect area{0, 0, picture.width, picture.height};
    SDL_RenderReadPixels(&_device, &area, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                         picture.width * static_cast<int>(sizeof(Pixel)));
    for (Pixel& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

}  // namespace mivo
