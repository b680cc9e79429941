/*
 * Adds up malloc's bytes in use, in its arenas and in separately mapped blocks.
 */
#include "engine/device/memory.h"

#include <malloc.h>

namespace mivo {

float HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<float>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

}  // namespace mivo
