#pragma once
// Holds one input to memory in proportion to its size: the allocator's hooks count the bytes live while the input
// runs, and an input whose peak passes `perByte` times its size plus a small allowance stops the run, as the
// fuzzer's own limits do. A decoder that sizes what it builds by numbers read from the input, rather than by the
// bytes that carry them, fails here on inputs of a few kilobytes.
#include <sanitizer/allocator_interface.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace proportion {

inline std::size_t live = 0, peak = 0;

inline void onMalloc(const volatile void*, std::size_t size) {
    live += size;
    if (live > peak)
        peak = live;
}
inline void onFree(const volatile void* pointer) {
    const std::size_t size = __sanitizer_get_allocated_size(const_cast<const void*>(pointer));
    live -= size < live ? size : live;
}

/// Counts from here to its end; one per input.
class Scope {
public:
    Scope(std::size_t inputSize, std::size_t perByte) : limit(inputSize * perByte + (std::size_t(1) << 20)) {
        static const bool installed = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree) != 0;
        (void)installed;
        start = live;
        peak = live;
    }
    ~Scope() {
        const std::size_t used = peak - start;
        if (used > limit) {
            std::fprintf(stderr, "==proportion== an input held %zu bytes at once, past its limit of %zu\n", used,
                         limit);
            std::abort();
        }
    }

private:
    std::size_t limit;
    std::size_t start = 0;
};

} // namespace proportion
