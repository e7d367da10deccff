#include "platform/Memory.h"

#include <malloc.h>

namespace orvex {

void returnLargeBlocksToSystem() {
    // Once set, the library no longer moves it (nor the heap's trim threshold) on its own.
    constexpr int largeBlock = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
}

} // namespace orvex
