// Video clips as animated WebP: reading them frame by frame, and writing them.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <span>
#include <string>

struct WebPAnimDecoder;
struct WebPAnimEncoder;

namespace mivo {

/// Pixels here are RGBA, not premultiplied, top row first.
class VideoDecoder {
public:
    struct Frame {
        std::span<const std::uint8_t> pixels;  ///< Valid until the next call.
        float shownUntil;                      ///< Seconds from the start of the clip.
    };

    /// Null for bytes that are no clip, or a clip of absurd size.
    static std::unique_ptr<VideoDecoder> Open(std::string bytes);

    glm::ivec2 Size() const { return _size; }
    bool AtEnd() const;
    /// Nothing at the end, and for a damaged frame.
    std::optional<Frame> Next();
    void Rewind();

private:
    explicit VideoDecoder(std::string bytes);

    std::string _bytes;
    std::unique_ptr<WebPAnimDecoder, void (*)(WebPAnimDecoder*)> _decoder;
    glm::ivec2 _size{};
};

/// Throws std::runtime_error when it cannot go on.
class VideoEncoder {
public:
    /// `quality` runs from 0 to 100.
    VideoEncoder(glm::ivec2 size, int framesPerSecond, float quality = 80);

    void Add(std::span<const std::uint8_t> pixels);
    /// The bytes of the file.
    std::string Finish();

private:
    int Milliseconds() const { return _frames * 1000 / _framesPerSecond; }

    glm::ivec2 _size;
    int _framesPerSecond;
    float _quality;
    int _frames = 0;
    std::unique_ptr<WebPAnimEncoder, void (*)(WebPAnimEncoder*)> _encoder;
};

}  // namespace mivo
