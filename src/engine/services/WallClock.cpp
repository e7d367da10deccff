/*
 * Rounds a clock's reading down, so half a second before 1970 gives -1, not 0.
 */
#include "engine/services/WallClock.h"

namespace orvex {

std::int64_t WallClock::unixSeconds() const {
    return std::chrono::floor<std::chrono::seconds>(now().time_since_epoch()).count();
}

} // namespace orvex
