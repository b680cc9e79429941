// A file's bytes, which the system brings into memory only as they are touched.
#pragma once

#include <memory>

#include "base/files.h"

namespace mivo {

struct SharedBytes {
    BytesView bytes;
    std::shared_ptr<const void> owner;

    static SharedBytes Holding(Bytes bytes);
};

/// No bytes when the file is missing, unreadable or empty. The file may be replaced or removed meanwhile, but must not
/// be changed in place.
SharedBytes MapFile(const Path& path);

}  // namespace mivo
