// Turns a draw list into pixels, in as few calls to the graphics device as its textures allow.
#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gpu/texture_cache.h"

namespace mivo {

class Renderer {
public:
    struct Batch {
        SDL_Texture* page;
        int firstVertex, vertexCount, firstIndex, indexCount;
    };

    explicit Renderer(SDL_Renderer& device) : _device(device), _cache(device) {}

    /// The game's share of the work: loads what is new and builds the batches.
    void Prepare(const DrawList& list, Vec2 screenSize);

    /// The device's share: draws what was prepared into the back buffer.
    void Submit();
    int DrawCalls() const { return static_cast<int>(_batches.size()); }
    /// Of the last Prepare: the pictures that it met for the first time, or anew after they were let go of.
    int PicturesLoaded() const { return _cache.LoadsOfLastFrame(); }

    /// What Submit hands the device, as it hands it: each batch's indices count from its first vertex.
    std::span<const Batch> Batches() const { return _batches; }
    std::span<const DrawList::ScreenVertex> Vertices() const { return _vertices; }
    std::span<const int> Indices() const { return _indices; }

    /// The back buffer, after Submit.
    Bitmap ReadPixels() const;

private:
    void Append(const DrawList& list, const DrawList::Shape& shape);

    SDL_Renderer& _device;
    TextureCache _cache;
    Vec2 _screenSize{};
    std::vector<Batch> _batches;
    /// As the device wants them: y down, and texture positions on the page.
    std::vector<DrawList::ScreenVertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace mivo
