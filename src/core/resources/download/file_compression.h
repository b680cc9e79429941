// Reads and writes ".compress" files, which hold one ".lzma" stream.
#pragma once

#include "base/compression.h"
#include "base/files.h"

namespace mivo::FileCompression {

/// Empty for data that is cut short, corrupt or claims an absurd size.
inline std::optional<Bytes> Decompress(BytesView data) {
    return LzmaDecode(data);
}

/// Compresses the target file, followed by `data_bytes`, into the output file. False when either file fails.
inline bool _Compress(const Path& target_path, const Path& output_path, BytesView data_bytes) {
    std::optional<Bytes> content = ReadFile(target_path);
    return content && WriteFileAtomically(output_path, LzmaEncode(content->append(data_bytes)));
}

}  // namespace mivo::FileCompression
