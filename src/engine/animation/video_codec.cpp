#include "engine/animation/video_codec.h"

#include <webp/decode.h>
#include <webp/demux.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include <stdexcept>

namespace mivo {
namespace {

constexpr int LongestSide = 4096;

size_t ByteCount(glm::ivec2 size) {
    return static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4;
}

void Require(bool holds, const char* otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

}  // namespace

VideoDecoder::VideoDecoder(std::string bytes) : _bytes(std::move(bytes)), _decoder(nullptr, WebPAnimDecoderDelete) {
    const WebPData data{reinterpret_cast<const std::uint8_t*>(_bytes.data()), _bytes.size()};
    // The size is read first because making the decoder allocates whole frames.
    if (!WebPGetInfo(data.bytes, data.size, &_size.x, &_size.y)) return;
    if (_size.x <= LongestSide && _size.y <= LongestSide) _decoder.reset(WebPAnimDecoderNew(&data, nullptr));
}

std::unique_ptr<VideoDecoder> VideoDecoder::Open(std::string bytes) {
    std::unique_ptr<VideoDecoder> clip(new VideoDecoder(std::move(bytes)));
    if (!clip->_decoder) return nullptr;
    return clip;
}

bool VideoDecoder::AtEnd() const {
    return !WebPAnimDecoderHasMoreFrames(_decoder.get());
}

std::optional<VideoDecoder::Frame> VideoDecoder::Next() {
    std::uint8_t* pixels = nullptr;
    int milliseconds = 0;
    if (!WebPAnimDecoderGetNext(_decoder.get(), &pixels, &milliseconds)) return std::nullopt;
    return Frame{{pixels, ByteCount(_size)}, static_cast<float>(milliseconds) / 1000};
}

void VideoDecoder::Rewind() {
    WebPAnimDecoderReset(_decoder.get());
}

VideoEncoder::VideoEncoder(glm::ivec2 size, int framesPerSecond, float quality)
    : _size(size),
      _framesPerSecond(framesPerSecond),
      _quality(quality),
      _encoder(WebPAnimEncoderNew(size.x, size.y, nullptr), WebPAnimEncoderDelete) {
    Require(_encoder && framesPerSecond > 0, "a clip needs a size and a frame rate");
}

void VideoEncoder::Add(std::span<const std::uint8_t> pixels) {
    Require(pixels.size() == ByteCount(_size), "the frame is not of the clip's size");
    WebPConfig config;
    WebPPicture picture;
    Require(WebPConfigPreset(&config, WEBP_PRESET_DRAWING, _quality) && WebPPictureInit(&picture), "libwebp is unfit");
    picture.use_argb = 1;
    picture.width = _size.x;
    picture.height = _size.y;
    const bool added = WebPPictureImportRGBA(&picture, pixels.data(), _size.x * 4) &&
                       WebPAnimEncoderAdd(_encoder.get(), &picture, Milliseconds(), &config);
    WebPPictureFree(&picture);
    Require(added, "the frame could not be encoded");
    ++_frames;
}

std::string VideoEncoder::Finish() {
    WebPData data{};
    Require(WebPAnimEncoderAdd(_encoder.get(), nullptr, Milliseconds(), nullptr) &&
                WebPAnimEncoderAssemble(_encoder.get(), &data),
            "the clip could not be assembled");
    std::string bytes(reinterpret_cast<const char*>(data.bytes), data.size);
    WebPDataClear(&data);
    return bytes;
}

}  // namespace mivo
