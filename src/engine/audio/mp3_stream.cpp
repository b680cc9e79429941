/*
 * Feeds an MP3 held in memory to mpg123 through a pair of reader callbacks and gives out floats in
 * the mix's format. The constructor sets the options and the format before it opens the handle,
 * and Read and Rewind then move that one handle along.
 */
#include "engine/audio/mp3_stream.h"

#include <mpg123.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "engine/audio/sound_clip.h"

namespace mivo {
namespace {

struct MemoryFile {
    BytesView bytes;
    std::size_t at = 0;
};

ssize_t ReadMemory(void* handle, void* into, std::size_t size) {
    auto& file = *static_cast<MemoryFile*>(handle);
    // Near the end fewer bytes are copied, and 0 tells the library that the file is over.
    const std::size_t count = file.bytes.copy(static_cast<char*>(into), size, file.at);
    file.at += count;
    return static_cast<ssize_t>(count);
}

off_t SeekMemory(void* handle, off_t offset, int whence) {
    auto& file = *static_cast<MemoryFile*>(handle);
    const std::size_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? file.at : file.bytes.size();
    const off_t target = static_cast<off_t>(origin) + offset;
    // Stopping exactly at the end is allowed; anything beyond is refused, so the copy in
    // ReadMemory always starts within the bytes.
    if (target < 0 || target > std::ssize(file.bytes)) return -1;
    file.at = static_cast<std::size_t>(target);
    return target;
}

}  // namespace

// The library keeps a pointer to the file, so both live together on the heap. The handle is
// declared last and is therefore deleted first.
struct Mp3Stream::Decoder {
    MemoryFile file;
    std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> handle{mpg123_new(nullptr, nullptr), mpg123_delete};
};

Mp3Stream::Mp3Stream(BytesView mp3) : _decoder(std::make_unique<Decoder>()) {
    _decoder->file.bytes = mp3;
    mpg123_handle* handle = _decoder->handle.get();
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    // With one format to choose from, the decoder itself converts a file of another rate or of one channel.
    mpg123_format_none(handle);
    mpg123_format(handle, MixRate, MPG123_STEREO, MPG123_ENC_FLOAT_32);
    mpg123_replace_reader_handle(handle, ReadMemory, SeekMemory, nullptr);
    // Asking for the format parses the start of the stream, and spares the first read from
    // returning a change of format instead of samples.
    if (mpg123_open_handle(handle, &_decoder->file) != MPG123_OK ||
        mpg123_getformat(handle, nullptr, nullptr, nullptr) != MPG123_OK) {
        throw std::runtime_error("it is not an MP3 file");
    }
}

Mp3Stream::~Mp3Stream() = default;

std::int64_t Mp3Stream::Frames() const {
    // An unknown length comes back negative and counts as 0.
    return std::max<std::int64_t>(0, mpg123_length(_decoder->handle.get()));
}

std::size_t Mp3Stream::Read(std::span<float> samples) {
    std::size_t bytes = 0;
    mpg123_read(_decoder->handle.get(), samples.data(), samples.size_bytes(), &bytes);
    // 4096 bytes are 1024 samples, or 512 stereo frames.
    return bytes / sizeof(float);
}

void Mp3Stream::Rewind() {
    mpg123_seek(_decoder->handle.get(), 0, SEEK_SET);
}

}  // namespace mivo
