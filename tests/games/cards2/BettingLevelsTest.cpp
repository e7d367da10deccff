// The levels of Liêng and Poker hands from the server's points, and the captions the showdown names them by.
#include "games/cards2/lieng/LiengRecords.h"
#include "games/cards2/poker/PokerRecords.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

TEST(BettingLevels, LiengPointsGiveTheirLevelAndOnlyNamedLevelsHaveACaption) {
    const std::pair<std::int64_t, std::int32_t> cases[] = {
        {0, 0},        {50'012, 5},   {99'999, 9},     {100'000, 10},   {129'999, 12},   {130'000, 13}, {199'999, 19},
        {200'000, 10}, {999'999, 10}, {1'000'000, 11}, {1'999'999, 11}, {2'000'000, 12}, {-5, 0},
    };
    for (const auto& [point, level] : cases)
        EXPECT_EQ(liengLevel(point), level) << point;
    for (std::int32_t level = 0; level <= 12; ++level)
        EXPECT_FALSE(liengLevelCaption(level).empty()) << level;
    // Levels 13 to 19 name no hand: nothing to show, rather than the last match's caption.
    for (std::int32_t level = 13; level <= 19; ++level)
        EXPECT_TRUE(liengLevelCaption(level).empty()) << level;
}

TEST(BettingLevels, PokerPointsGiveTheirLevelFromNoneToNine) {
    const std::pair<std::int64_t, std::int32_t> cases[] = {
        {999'999, 0},    {1'000'000, 1},  {2'999'999, 1}, {3'000'000, 2},  {5'000'000, 3},
        {7'000'000, 4},  {8'000'000, 5},  {9'000'000, 6}, {10'999'999, 6}, {11'000'000, 7},
        {12'000'000, 8}, {13'000'000, 9}, {-1, 0},
    };
    for (const auto& [point, level] : cases)
        EXPECT_EQ(pokerLevel(point), level) << point;
    EXPECT_TRUE(pokerLevelCaption(0).empty());
    EXPECT_FALSE(pokerLevelCaption(9).empty());
    EXPECT_TRUE(pokerLevelCaption(10).empty());
}

} // namespace
} // namespace orvex
