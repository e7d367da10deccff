/*
 * Checks that Curve::parse turns semicolon-separated keys, each a time and a value with two
 * optional tangents, into a curve that Evaluate can sample, and that malformed text is refused.
 */
#include "framework/util/Curve.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

TEST(Curve, ReadsKeysAndJoinsThemSmoothly) {
    Curve line;
    ASSERT_TRUE(Curve::parse("0 0; 1 1", line));
    EXPECT_FLOAT_EQ(line.Evaluate(0.25f), 0.25f) << "keys without tangents make a straight line";
    // Outside the keys the end values hold: time -1 gives 0 and time 2 gives 1.
    EXPECT_FLOAT_EQ(line.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(line.Evaluate(2), 1);

    Curve ease;
    ASSERT_TRUE(Curve::parse("0 0 0 0; 1 1 0 0", ease));
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f) << "flat tangents ease in";
    EXPECT_FLOAT_EQ(ease.Evaluate(1), 1);

    Curve bad;
    EXPECT_FALSE(Curve::parse("0 0; 1", bad));
    EXPECT_FALSE(Curve::parse("1 0; 0 1", bad)) << "keys go in time order";
    EXPECT_FALSE(Curve::parse("0 x", bad));
    EXPECT_FLOAT_EQ(Curve().Evaluate(0.5f), 0);
}

} // namespace
} // namespace orvex
