/*
 * Checks that adding two 64-bit integers stops at the type's limits instead of wrapping round.
 */
#include "engine/base/Math.h"

#include <gtest/gtest.h>

#include <limits>

namespace orvex {
namespace {

TEST(Math, ASaturatingSumHoldsAtTheLimitsOf64Bits) {
    constexpr auto most = std::numeric_limits<std::int64_t>::max();
    constexpr auto least = std::numeric_limits<std::int64_t>::min();
    struct Case {
        std::int64_t a, b, sum;
    };
    // The largest and the smallest value together give -1 without touching a limit, while the
    // smallest plus -1 stays where it is.
    for (const Case& c : {Case{25'000'000, -50'000, 24'950'000}, Case{25'000'000, most, most},
                          Case{-25'000'000, least, least}, Case{most, least, -1}, Case{least, -1, least}})
        EXPECT_EQ(saturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

} // namespace
} // namespace orvex
