/*
 * Packs bytes into the ".lzma" layout and unpacks them. Both directions share one loop, which
 * differs only in the liblzma function that starts it. Encoding runs the loop first and then puts
 * the 13-byte header in front of the result. Decoding must read the header first, because the raw
 * stream says nothing of its own properties or length.
 */
#include "base/compression.h"

#include <lzma.h>

#include <algorithm>
#include <stdexcept>

namespace mivo {
namespace {

constexpr std::uint32_t DictionarySize = 8 << 20;
constexpr std::uint64_t UnknownSize = UINT64_MAX;

/// Runs all the input through a coder. The output grows as it is made, so a header that lies costs no memory.
std::optional<Bytes> Code(decltype(lzma_raw_encoder) start, lzma_options_lzma options, BytesView input,
                          std::size_t maxSize) {
    const lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
    lzma_stream stream = LZMA_STREAM_INIT;
    // Frees the coder on each way out, also when starting it failed.
    const std::unique_ptr<lzma_stream, decltype(&lzma_end)> closer(&stream, lzma_end);
    lzma_ret result = start(&stream, filters);
    stream.next_in = reinterpret_cast<const std::uint8_t*>(input.data());
    stream.avail_in = input.size();

    Bytes output;
    std::uint8_t block[1 << 16];
    // Input that is cut short leaves the coder without progress, which liblzma reports as an
    // error, so the loop ends. Options it rejects fail at the start, and the loop never runs.
    while (result == LZMA_OK) {
        stream.next_out = block;
        stream.avail_out = sizeof block;
        result = lzma_code(&stream, LZMA_FINISH);
        // Checked before the block is kept, so the output never grows past the limit.
        if (stream.total_out > maxSize) return std::nullopt;
        output.append(reinterpret_cast<const char*>(block), sizeof block - stream.avail_out);
    }
    return result == LZMA_STREAM_END ? std::optional(std::move(output)) : std::nullopt;
}

/// No match reaches back further than the data is long, so a dictionary beyond that is only wasted memory.
std::uint32_t UsefulDictionary(std::uint32_t declared, std::uint64_t dataSize) {
    // With 8 MiB declared, 100 KiB of data gets a 100 KiB dictionary, and 10 bytes get the
    // library's minimum. Comparing in 64 bits keeps a size above 4 GiB from being cut off first.
    return std::max<std::uint32_t>(LZMA_DICT_SIZE_MIN, std::min<std::uint64_t>(declared, dataSize));
}

}  // namespace

Bytes LzmaEncode(BytesView data) {
    const lzma_options_lzma options{.dict_size = UsefulDictionary(DictionarySize, data.size()),
                                    .lc = 3,
                                    .lp = 0,
                                    .pb = 2,
                                    .mode = LZMA_MODE_NORMAL,
                                    .nice_len = 128,
                                    .mf = LZMA_MF_BT4};
    const auto stream = Code(lzma_raw_encoder, options, data, SIZE_MAX);
    if (!stream) throw std::runtime_error("The LZMA encoder failed");

    ByteWriter writer;
    // Here (2 * 5 + 0) * 9 + 3 = 93. The decoder takes it apart again: 93 % 9 = 3, 93 / 9 % 5 = 0,
    // 93 / 45 = 2.
    writer.Write(static_cast<std::uint8_t>((options.pb * 5 + options.lp) * 9 + options.lc));
    writer.Write(DictionarySize);
    writer.Write<std::uint64_t>(data.size());
    writer.WriteBytes(*stream);
    return writer.Take();
}

std::optional<Bytes> LzmaDecode(BytesView data, std::size_t maxSize) {
    ByteReader reader(data);
    const std::uint32_t properties = reader.Read<std::uint8_t>();
    const auto dictionary = reader.Read<std::uint32_t>();
    const auto size = reader.Read<std::uint64_t>();
    if (!reader.Ok() || (size > maxSize && size != UnknownSize)) return std::nullopt;

    // An unknown size is the largest 64-bit number, so the minimum falls back to `maxSize`. A
    // properties byte of 225 or more gives a `pb` of 5 or more, which liblzma refuses.
    lzma_options_lzma options{.dict_size = UsefulDictionary(dictionary, std::min<std::uint64_t>(size, maxSize)),
                              .lc = properties % 9,
                              .lp = properties / 9 % 5,
                              .pb = properties / 45,
                              .ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM};
    // A raw stream need not mark its end, so the coder must be told the size. The flag above also
    // accepts a marker where the size is known.
    lzma_set_ext_size(options, size);
    return Code(lzma_raw_decoder, options, reader.ReadBytes(reader.Remaining()), maxSize);
}

}  // namespace mivo
