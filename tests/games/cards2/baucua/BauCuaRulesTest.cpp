// The rules of a Bầu cua table as plain functions: the chip a tap bets, the repeats, the chip map and the dice.
#include "games/cards2/baucua/BauCuaRules.h"

#include <gtest/gtest.h>

namespace orvex::baucua {
namespace {

// Plain calls with numbers and small message values check the table's decisions without a scene:
// how much a tap may stake, whether a repeat can be paid, and which server lists may be read. Bad
// input is expected to give an empty value or a refusal.
KxValue num(std::int64_t value) {
    return KxObject::fromNumber(value);
}

// The chip is the multiplier times 1,000 and the gate's limit is maxBet times 1,000. With 45,000
// of 50,000 staked, a chip of 10,000 shrinks to 5,000; a balance of 3,000 shrinks a chip of 5,000
// likewise. A gate exactly at its limit is full, one beyond it gives Nothing.
TEST(BauCuaRules, ATapBetsTheChipWithinTheGateLimit) {
    struct Case {
        std::int64_t balance;
        std::int32_t multiplier, maxBet;
        std::int64_t own;
        BetChoice::Kind kind;
        std::int64_t amount;
    };
    // A table bet of 1,000.
    const Case cases[] = {
        {1000000, 10, 50, 0, BetChoice::Send, 10000},
        {1000000, 10, 50, 45000, BetChoice::Send, 5000},
        {1000000, 10, 50, 50000, BetChoice::GateFull, 0},
        {3000, 5, 50, 0, BetChoice::Send, 3000},
        {1000000, 1, -1, 0, BetChoice::Nothing, 0},
        {1000000, 1, 0, 0, BetChoice::GateFull, 0},
        {0, 1, 50, 0, BetChoice::NoMoney, 0},
        {1000000, 1, 50, 60000, BetChoice::Nothing, 0},
    };
    for (const Case& each : cases) {
        const BetChoice choice = chooseBet(1000, each.multiplier, each.balance, each.maxBet, each.own);
        EXPECT_EQ(choice.kind, each.kind) << each.balance << " " << each.own;
        EXPECT_EQ(choice.amount, each.amount) << each.balance << " " << each.own;
    }
}

// Doubling 10,000 and 20,000 costs 60,000. One coin less sends no bet at all, not a part of them.
TEST(BauCuaRules, ARepeatDoublesEveryStakeOrNeedsTheMoneyForAll) {
    const Stakes last{0, 10000, 0, 0, 20000, 0};
    const RebetPlan twice = planRebet(last, 2, 60000);
    ASSERT_EQ(twice.kind, RebetPlan::Send);
    EXPECT_EQ(twice.bets, (std::vector<std::pair<std::int32_t, std::int64_t>>{{1, 20000}, {4, 40000}}));
    EXPECT_EQ(planRebet(last, 2, 59999).kind, RebetPlan::NoMoney);
    EXPECT_EQ(planRebet(std::nullopt, 1, 1000000).kind, RebetPlan::NoPrevious);
}

TEST(BauCuaRules, TheChipMapAndTheDiceAreReadOnlyWhereTheyFit) {
    auto gates = std::make_shared<KxVector>();
    for (int g = 0; g < 8; ++g) {
        auto chips = std::make_shared<KxTable>();
        chips->setAt(0, 0, num(1000));
        chips->setAt(0, 1, num(g));
        chips->setAt(1, 0, num(5000));
        chips->setAt(1, 1, num(1));
        gates->push(chips);
    }
    // Each gate sums chip times count: gate 2 holds 1,000 × 2 + 5,000 = 7,000. The last two of the
    // eight are dropped.
    EXPECT_EQ(gateTotals(gates), (Stakes{5000, 6000, 7000, 8000, 9000, 10000}));
    EXPECT_EQ(gateTotals(num(3)), Stakes{});

    auto vector = [](std::initializer_list<std::int64_t> faces) {
        auto made = std::make_shared<KxVector>();
        for (const std::int64_t face : faces)
            made->push(num(face));
        return made;
    };
    EXPECT_EQ(readDice(vector({5, 0, 3})), (Dice{5, 0, 3}));
    EXPECT_EQ(readDice(vector({5, 6, 3})), std::nullopt);
    EXPECT_EQ(readDice(vector({-1, 0, 3})), std::nullopt);
    EXPECT_EQ(readDice(vector({1, 2})), std::nullopt);
    EXPECT_EQ(gateOf(6), std::nullopt);
}

} // namespace
} // namespace orvex::baucua
