#include "framework/util/extensions/ArrayExtension.h"

#include <limits>

namespace orvex {

int ArrayExtension::findIndex(std::span<const std::string> array, std::string_view v) {
    for (std::size_t i = 0; i < array.size(); ++i)
        if (array[i] == v)
            return int(i);
    return 0;
}

std::int32_t ArrayExtension::ClosestTo(std::span<const std::int32_t> sequence, std::int32_t target) {
    std::int32_t best = std::numeric_limits<std::int32_t>::max();
    std::int64_t bestDistance = std::numeric_limits<std::int64_t>::max();
    for (const std::int32_t element : sequence) {
        const std::int64_t distance = std::int64_t(element) - target;
        const std::int64_t size = distance < 0 ? -distance : distance;
        if (size < bestDistance) {
            bestDistance = size;
            best = element;
        }
    }
    return best;
}

} // namespace orvex
