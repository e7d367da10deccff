// The betting tables' money arithmetic as tables of cases: what a slider, a pot button, a step and a typed amount
// choose, where the slider then stands, and what a purchase buys. Every amount stays within what the player holds,
// whatever the bet, the stack or the table's limits.
#include "table/betting/BetMath.h"

#include <gtest/gtest.h>

#include <limits>

namespace orvex::betmath {
namespace {

struct SlideCase {
    Stakes stakes;
    float position;
    std::int64_t amount;
};

TEST(BetMath, TheSliderOffersWholeTableBetsFromTheLeastToAllOfTheMost) {
    const SlideCase cases[] = {
        // bet, chips, follow, pot
        {{1000, 20000, 0, 0}, 0.0f, 1000},
        {{1000, 20000, 0, 0}, 0.5f, 10000},
        {{1000, 20000, 0, 0}, 0.52f, 10000},
        // The far end is all of the most, even off the grid of table bets.
        {{1000, 20500, 0, 0}, 1.0f, 20500},
        {{1000, 20500, 2000, 0}, 1.0f, 20500},
        // Fewer chips than a table bet: all of them, wherever the slider stands.
        {{1000, 600, 0, 0}, 0.0f, 600},
        {{1000, 600, 0, 0}, 0.7f, 600},
        // A call that takes every chip leaves all of them, and nothing below zero.
        {{1000, 3000, 5000, 0}, 0.5f, 3000},
        // No table bet at all, and no chips at all.
        {{0, 5000, 0, 0}, 0.5f, 2500},
        {{1000, 0, 0, 0}, 1.0f, 0},
        // Past the ends.
        {{1000, 20000, 0, 0}, -3.0f, 1000},
        {{1000, 20000, 0, 0}, 7.0f, 20000},
        // A stack a float cannot hold to the unit.
        {{1, 123'456'789'012, 0, 0}, 1.0f, 123'456'789'012},
    };
    for (const SlideCase& c : cases) {
        const std::int64_t amount = slideAmount(c.stakes, c.position);
        EXPECT_EQ(amount, c.amount) << "bet " << c.stakes.bet << " chips " << c.stakes.chips << " at " << c.position;
        EXPECT_GE(amount, 0);
        EXPECT_LE(amount, c.stakes.chips);
    }
}

TEST(BetMath, TheSliderStandsWhereItsAmountIsAndEveryStepMovesIt) {
    const Stakes stakes{1000, 20000, 0, 0};
    EXPECT_FLOAT_EQ(sliderOf(stakes, 1000), 0);
    EXPECT_FLOAT_EQ(sliderOf(stakes, 20000), 1);
    EXPECT_FLOAT_EQ(sliderOf(stakes, 5000), 4.0f / 19.0f);
    EXPECT_FLOAT_EQ(sliderOf(stakes, -50), 0);
    EXPECT_FLOAT_EQ(sliderOf(stakes, 999'999), 1);
    // When the least and the most meet, the slider stands at its end rather than dividing by nothing.
    EXPECT_FLOAT_EQ(sliderOf({1000, 1000, 0, 0}, 1000), 1);
    EXPECT_FLOAT_EQ(sliderOf({0, 0, 0, 0}, 0), 1);
    // Each press of a step moves the amount by exactly one table bet, up and down, and stops at the ends.
    std::int64_t amount = stakes.least();
    for (int press = 1; press <= 19; ++press) {
        amount = stepAmount(stakes, amount, stakes.bet);
        EXPECT_EQ(amount, 1000 + press * 1000);
    }
    EXPECT_EQ(stepAmount(stakes, amount, stakes.bet), 20000);
    for (int press = 1; press <= 19; ++press)
        amount = stepAmount(stakes, amount, -stakes.bet);
    EXPECT_EQ(amount, 1000);
    EXPECT_EQ(stepAmount(stakes, amount, -stakes.bet), 1000);
    // The slider's place of a stepped amount gives that amount back.
    for (std::int64_t a = 1000; a <= 20000; a += 1000)
        EXPECT_EQ(slideAmount(stakes, sliderOf(stakes, a)), a) << a;
}

TEST(BetMath, ATypedAmountIsKeptInRangeAndTextThatIsNoNumberKeepsTheLastOne) {
    const Stakes stakes{1000, 20000, 2000, 0};
    EXPECT_EQ(typedAmount(stakes, 7000, 3000), 7000);
    // No less than the call and a table bet, no more than every chip.
    EXPECT_EQ(typedAmount(stakes, 500, 3000), 3000);
    EXPECT_EQ(typedAmount(stakes, 90000, 3000), 20000);
    EXPECT_EQ(typedAmount(stakes, std::nullopt, 4000), 4000);
    EXPECT_EQ(typedAmount(stakes, std::numeric_limits<std::int64_t>::max(), 3000), 20000);
}

struct PotCase {
    Stakes stakes;
    PotShare share;
    std::int64_t overBet;
    std::int64_t overCall;
};

TEST(BetMath, PotButtonsSendWhatTheyShowWithinTheStack) {
    const PotCase cases[] = {
        // bet, chips, follow, pot; share; Liêng's amount, Poker's amount
        {{1000, 100000, 2000, 10000}, {1, 1}, 12000, 10000},
        {{1000, 100000, 2000, 10000}, {1, 2}, 7000, 5000},
        {{1000, 100000, 0, 10000}, {3, 4}, 7000, 7000},
        // Less than a table bet over: Liêng raises one table bet, Poker checks or calls.
        {{1000, 100000, 0, 1500}, {1, 2}, 1000, 0},
        {{1000, 100000, 2000, 2500}, {1, 1}, 4000, 0},
        // More than the stack: no more than it.
        {{1000, 6000, 0, 50000}, {1, 1}, 6000, 6000},
        {{1000, 6000, 2000, 50000}, {1, 1}, 6000, 6000},
        // Nothing to bet with.
        {{1000, 0, 0, 50000}, {1, 1}, 0, 0},
        {{0, 5000, 0, 4000}, {1, 1}, 4000, 0},
        {{1000, 5000, 0, 4000}, {1, 0}, 1000, 0},
    };
    for (const PotCase& c : cases) {
        EXPECT_EQ(potOverBet(c.stakes, c.share), c.overBet)
            << c.stakes.pot << " x " << c.share.numerator << "/" << c.share.denominator;
        EXPECT_EQ(potOverCall(c.stakes, c.share), c.overCall)
            << c.stakes.pot << " x " << c.share.numerator << "/" << c.share.denominator;
    }
}

struct BuyCase {
    Purchase purchase;
    float position;
    std::int64_t amount;
};

TEST(BetMath, APurchaseStaysWithinTheTableAndTheBalanceAndIsNeverZeroOrUnaffordable) {
    const BuyCase cases[] = {
        // least, most, chips, balance, bet
        {{20000, 200000, 0, 1'000'000, 2000}, 0.0f, 20000},
        {{20000, 200000, 0, 1'000'000, 2000}, 0.5f, 100000},
        {{20000, 200000, 0, 1'000'000, 2000}, 1.0f, 200000},
        {{20000, 200000, 0, 1'000'000, 2000}, 0.123f, 24000},
        // The chips held already count against the table's most.
        {{20000, 200000, 150000, 1'000'000, 2000}, 1.0f, 50000},
        {{20000, 200000, 200000, 1'000'000, 2000}, 0.5f, 0},
        // No more than the balance, and nothing when it cannot reach the least.
        {{20000, 200000, 0, 90000, 2000}, 1.0f, 90000},
        {{20000, 200000, 0, 15000, 2000}, 0.0f, 0},
        {{20000, 200000, 5000, 15000, 2000}, 0.0f, 15000},
        // A table without a bet or limits.
        {{0, 0, 0, 1'000'000, 0}, 0.5f, 0},
        {{0, 10000, 0, 1'000'000, 0}, 0.25f, 2500},
    };
    for (const BuyCase& c : cases) {
        const std::int64_t amount = purchaseAmount(c.purchase, c.position);
        EXPECT_EQ(amount, c.amount) << "chips " << c.purchase.chips << " balance " << c.purchase.balance << " at "
                                    << c.position;
        EXPECT_LE(amount, c.purchase.balance);
        EXPECT_LE(c.purchase.chips + amount, std::max(c.purchase.most, c.purchase.chips));
    }
    EXPECT_FLOAT_EQ(purchaseSliderOf({20000, 200000, 0, 1'000'000, 2000}, 100000), 0.5f);
    EXPECT_FLOAT_EQ(purchaseSliderOf({0, 0, 0, 0, 0}, 100), 0);
}

} // namespace
} // namespace orvex::betmath
