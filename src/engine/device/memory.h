// How much memory the program is using.
#pragma once

namespace mivo {

/// What has been allocated and not yet freed.
float HeapMegabytes();

}  // namespace mivo
