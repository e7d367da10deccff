// The strip of a Sicbo table's recent results: the newest in front with its jackpot mark, and a strip that came
// empty staying empty.
#include "games/mini/sicbo/SicboFixture.h"

namespace orvex::sicbotest {
namespace {

TEST_F(SicboTable, ARevealedResultGoesInFrontWithItsJackpotMarkAndTheStripKeepsItsLength) {
    joined();
    // The faces add up to 6, which is side 1, and the jackpot money sets the mark. No match id is
    // sent, so the "500" of the new entry comes from the match the table is already in.
    arrives(make(SICBO_NORMAL_START_DEFINE + MSG_CHANGE_STATE_NTF, {{mChangeStateNTF::STATE, RESULT},
                                                                    {mChangeStateNTF::TIME_STATE, 2},
                                                                    {mChangeStateNTF::LIST_RESULT, {1, 2, 3}},
                                                                    {mChangeStateNTF::TAG_MONEY_BINGO, 5'000'000}}));
    wait(0.5f);
    const auto& list = table().cacheResults();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].id, "500");
    EXPECT_EQ(list[0].result, 1) << "6 is Xỉu";
    EXPECT_EQ(list[0].isbingo, 1);
    // The strip held 499 and 498 before; 498 is the one that left.
    EXPECT_EQ(list[1].id, "499") << "the oldest went out";
    EXPECT_TRUE(at("table/strip/dots/r0/star").activeSelf());
    EXPECT_FALSE(at("table/strip/dots/r1/star").activeSelf());
}

TEST_F(SicboTable, AStripThatCameEmptyStaysEmpty) {
    // This join reply carries no recent results. The strip keeps the length it came with, here 0,
    // so even a fully revealed result adds no entry and no dot.
    arrives(make(SICBO_NORMAL_START_DEFINE + MSG_JOIN_ACK,
                 {{mJoinACK::STATE, BETTING}, {mJoinACK::TIME_STATE, 30}, {mJoinACK::GAME_ID, 500}}));
    result(100'000, 0);
    wait(3);
    EXPECT_TRUE(table().cacheResults().empty());
    EXPECT_EQ(at("table/strip/dots").childCount(), 0u);
}

} // namespace
} // namespace orvex::sicbotest
