// Decodes an MP3 file bit by bit, without the encoder's padding at either end, so that a loop joins exactly.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "base/bytes.h"

namespace mivo {

class Mp3Stream {
public:
    /// The bytes must outlive the stream. Throws std::runtime_error when they are no MP3 file.
    explicit Mp3Stream(BytesView mp3);
    ~Mp3Stream();

    /// The length, in frames of the mix.
    std::int64_t Frames() const;
    /// Gives interleaved samples in the mix's format, and says how many: fewer than asked for only at the end.
    std::size_t Read(std::span<float> samples);
    void Rewind();

private:
    struct Decoder;
    std::unique_ptr<Decoder> _decoder;
};

}  // namespace mivo
