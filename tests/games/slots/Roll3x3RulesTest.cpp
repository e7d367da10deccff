/*
 * Checks the parsing of the 3x3 slot's results and won lines, and the reel timings of the slot
 * machines, without a scene or a server. Both parsers give an empty optional for input that does
 * not fit, so a caller can tell a refused reply from one that won nothing.
 */
#include "games/slots/roll3x3/Roll3x3Rules.h"
#include "games/slots/SlotMachine.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

KxValue vectorOf(std::initializer_list<KxValue> items) {
    auto list = std::make_shared<KxVector>();
    for (const KxValue& item : items)
        list->push(item);
    return list;
}

KxValue line(std::int64_t a, std::int64_t b, std::int64_t c) {
    return vectorOf({KxObject::fromNumber(a), KxObject::fromNumber(b), KxObject::fromNumber(c)});
}

// The grid is indexed by reel first, then row, so entry n of the first nine goes to reel n % 3 and
// row n / 3: entry 7 lands on reel 1, row 2. The last two entries are the factors.
TEST(Roll3x3Rules, ResultEntriesRunRowByRowAcrossTheReels) {
    const auto result = roll3x3Result({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->grid[0][0], 0); // reel 0, row 0
    EXPECT_EQ(result->grid[2][0], 2); // reel 2, row 0
    EXPECT_EQ(result->grid[0][1], 3); // reel 0, row 1
    EXPECT_EQ(result->grid[1][2], 7); // reel 1, row 2
    EXPECT_EQ(result->factors[0], 9);
    EXPECT_EQ(result->factors[1], 10);
}

TEST(Roll3x3Rules, AResultThatDoesNotFitIsRefused) {
    EXPECT_FALSE(roll3x3Result({}));
    // Ten entries are one short of the 9 cells and 2 factors; below, the length is right but a
    // negative symbol refuses the whole result.
    EXPECT_FALSE(roll3x3Result({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_FALSE(roll3x3Result({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1}));
}

TEST(Roll3x3Rules, LinesGiveTheRowOnEachReelAndRefuseRowsOffTheGrid) {
    const auto lines = roll3x3Lines(vectorOf({line(0, 1, 2), line(1, 1, 1)}));
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 2u);
    EXPECT_EQ((*lines)[0], (Roll3x3Line{0, 1, 2}));
    // No lines is a valid answer: the optional is set and its list is empty.
    EXPECT_TRUE(roll3x3Lines(vectorOf({}))->empty());
    // A row the server got wrong must never index a reel's cells.
    EXPECT_FALSE(roll3x3Lines(vectorOf({line(0, 3, 1)})));
    // Valid rows are 0 to 2, so both neighbours, 3 and -1, are tried.
    EXPECT_FALSE(roll3x3Lines(vectorOf({line(0, -1, 1)})));
    EXPECT_FALSE(roll3x3Lines(vectorOf({KxObject::fromNumber(4)})));
    EXPECT_FALSE(roll3x3Lines(KxObject::fromString("0,1,2")));
}

TEST(SlotMachine, FastModeShortensTheRunAndTheStop) {
    // Fast mode cuts the second value from 3 to 0.1 and the third from 2.6 to 1; the first and
    // last stay the same.
    EXPECT_EQ(reelTimings(false), (ReelTimings{1.0f, 3.0f, 2.6f, 1}));
    EXPECT_EQ(reelTimings(true), (ReelTimings{1.0f, 0.1f, 1.0f, 1}));
}

} // namespace
} // namespace orvex
