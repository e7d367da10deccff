// The rules of the coin-bowl table: the gates a result lights, the trend counts, the ring's length, the amount a
// tap stakes and the bets a rebet repeats.
#include "games/mini/xocdia/XocDiaRules.h"

#include <gtest/gtest.h>

namespace orvex::xocdia {
namespace {

// The six flags run in gate order: odd, even, exactly none, exactly four, exactly one, exactly
// three. Two has no exact gate, so a count of 2 lights the even flag alone; a count outside 0 to 4
// lights nothing, not even its parity.
TEST(XocDiaRules, EachCountLightsItsParityAndItsExactGate) {
    using Lit = std::array<bool, 6>;
    const std::pair<int, Lit> cases[] = {
        {0, {false, true, true, false, false, false}},
        {1, {true, false, false, false, true, false}},
        {2, {false, true, false, false, false, false}},
        {3, {true, false, false, false, false, true}},
        {4, {false, true, false, true, false, false}},
        {5, {}},
        {-1, {}},
    };
    for (const auto& [count, lit] : cases)
        EXPECT_EQ(winningGates(count), lit) << count;
}

TEST(XocDiaRules, OnlyFourCoinsOfZeroOrOneAreAResult) {
    EXPECT_EQ(coinsOf({1, 0, 1, 1}), (Coins{1, 0, 1, 1}));
    EXPECT_EQ(countOf(*coinsOf({1, 0, 1, 1})), 3);
    EXPECT_EQ(coinsOf({1, 0, 1}), std::nullopt);
    EXPECT_EQ(coinsOf({1, 0, 1, 1, 0}), std::nullopt);
    EXPECT_EQ(coinsOf({1, 0, 2, 1}), std::nullopt);
    EXPECT_EQ(coinsOf({1, 0, -1, 1}), std::nullopt);
}

TEST(XocDiaRules, TrendsCountEachRowIntoItsClasses) {
    // All seven sums go into one tally: 0, 2 and 4 make chan 3, 1 and 3 make le 2, and 2 has no
    // class of its own. The sums 7 and -2 must leave the tally as it was.
    TrendCounts counts;
    for (const std::int64_t sum : {0, 1, 2, 3, 4, 7, -2})
        countRow(counts, sum);
    EXPECT_EQ(counts, (TrendCounts{.chan = 3, .le = 2, .zero = 1, .four = 1, .one = 1, .three = 1}));
}

TEST(XocDiaRules, TheRingLengthIsAPositiveNumberOrSixty) {
    // The whole field has to be a number, so "12a" is not read as 12, and "9999" falls back as
    // well because the length has an upper limit too.
    const std::pair<std::string_view, float> cases[] = {{"30", 30}, {"60", 60},  {"", 60},     {"0", 60},
                                                        {"-5", 60}, {"12a", 60}, {"9999", 60}, {"Thành công", 60}};
    for (const auto& [field, seconds] : cases)
        EXPECT_EQ(ringSeconds(field), seconds) << field;
}

TEST(XocDiaRules, ATapStakesTheChipCutToTheBalance) {
    EXPECT_EQ(betAmount(5'000'000, 1'200'000), 1'200'000);
    EXPECT_EQ(betAmount(10'000, 1'200'000), 10'000);
    EXPECT_EQ(betAmount(5'000'000, 0), std::nullopt);
    EXPECT_EQ(betAmount(0, 1'200'000), std::nullopt) << "no chip chosen";
}

TEST(XocDiaRules, ARebetRepeatsTheLastStakesInGateOrder) {
    const Gates last{10'000, 0, 0, 20'000, 0, 0};
    using Bets = std::vector<std::pair<std::int32_t, std::int64_t>>;
    EXPECT_EQ(rebetPlan(last, 1, 30'000).first, (Bets{{0, 10'000}, {3, 20'000}}));
    // Doubled, the stakes cost 20,000 + 40,000 = 60,000, which the balance just covers. With one
    // less the whole plan is refused; the bets that would still fit are not sent alone.
    EXPECT_EQ(rebetPlan(last, 2, 60'000).first, (Bets{{0, 20'000}, {3, 40'000}}));
    EXPECT_EQ(rebetPlan(last, 2, 59'999).second, RebetRefusal::NotEnoughMoney);
    EXPECT_TRUE(rebetPlan(last, 2, 59'999).first.empty());
    EXPECT_EQ(rebetPlan(std::nullopt, 1, 1'000'000).second, RebetRefusal::NoLastMatch);
    const auto spent = rebetPlan(Gates{}, 1, 0);
    EXPECT_TRUE(spent.first.empty());
    EXPECT_EQ(spent.second, std::nullopt) << "a spent list sends nothing and says nothing";
}

} // namespace
} // namespace orvex::xocdia
