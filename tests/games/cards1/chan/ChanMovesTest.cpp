// The moves of a Chắn match: the pool they draw views from, and what a move or a match leaves behind.
#include "games/cards1/chan/ChanTableFixture.h"

namespace orvex::chantest {
namespace {

using namespace ChanMessage;

TEST_F(ChanTable, ALongMatchNeverEmptiesThePool) {
    joinPlaying({5, 14, 5, 23, 7});
    const std::size_t free = manager->freeCards();
    // Another player puts and draws far more cards than any match has.
    for (int round = 0; round < 120; ++round) {
        deliver(server(PUT_CARD_NTF, {{mPutCardNTF::TAG_USERNAME, words("binh88")},
                                      {mPutCardNTF::TAG_CARD_ID, number(round % 27)},
                                      {mPutCardNTF::TAG_NEXT_USER, words("hungvn")},
                                      {mPutCardNTF::TAG_USER_GATE_PUT, words("binh88")},
                                      {mPutCardNTF::TAG_TIME, number(15)},
                                      {mPutCardNTF::TAG_USER_NEXT_STATE, number(1)}}));
        deliver(server(TAKE_CARD_NTF, {{mTakeCardNTF::TAG_USERNAME, words("hungvn")},
                                       {mTakeCardNTF::TAG_CARD_ID, number(round % 27)},
                                       {mTakeCardNTF::TAG_TIME, number(15)}}));
    }
    EXPECT_EQ(seat(1).gate().size(), 120u) << "every put card has a view";
    EXPECT_EQ(seat(2).gate().size(), 120u) << "every drawn card has a view";
    EXPECT_LE(manager->freeCards(), free);
}

TEST_F(ChanTable, AChanceAndTheLastCardDoNotOutliveTheirTurnOrTheMatch) {
    joinPlaying({5, 5, 5, 23, 7}, "binh88");
    deliver(server(PUT_CARD_NTF, {{mPutCardNTF::TAG_USERNAME, words("binh88")},
                                  {mPutCardNTF::TAG_CARD_ID, number(5)},
                                  {mPutCardNTF::TAG_NEXT_USER, words("hungvn")},
                                  {mPutCardNTF::TAG_USER_GATE_PUT, words("binh88")},
                                  {mPutCardNTF::TAG_TIME, number(15)}}));
    EXPECT_TRUE(manager->LastCard());
    deliver(server(CHANCE_CHIU_NTF, {{mChanceChiuNTF::TAG_TIME, number(15)}}));
    EXPECT_TRUE(manager->chiuOpen());
    // The next player drew: the chíu chance is gone.
    deliver(server(TAKE_CARD_NTF, {{mTakeCardNTF::TAG_USERNAME, words("hungvn")},
                                   {mTakeCardNTF::TAG_CARD_ID, number(8)},
                                   {mTakeCardNTF::TAG_TIME, number(15)}}));
    EXPECT_FALSE(manager->chiuOpen());
    deliver(server(CHANCE_CHIU_NTF, {{mChanceChiuNTF::TAG_TIME, number(15)}}));
    // The match ends and the table waits again: nothing of it is left.
    deliver(server(END_GAME_NTF, {{mEndGameNTF::TAG_TIME_PURCHASE, number(1)}, {mEndGameNTF::TAG_IS_DRAW, number(1)}}));
    wait(1.2f);
    EXPECT_EQ(manager->StateGame(), ChanState::WAIT_START);
    EXPECT_FALSE(manager->chiuOpen());
    EXPECT_FALSE(manager->LastCard());
    // An Ù chance at the deal is held; a reset before the deal drops it.
    deliver(server(START_GAME_NTF,
                   {{mStartGameNTF::TAG_PLAYER_TURN, words("binh88")}, {mStartGameNTF::TAG_TIME, number(10)}}));
    deliver(server(CHANCE_BUZZ_NTF, {{mChanceBuzzNTF::TAG_TIME, number(10)}}));
    EXPECT_TRUE(manager->holdsUChance());
    NmEventManager::TriggerEvent(ChanChangeStateEvent(ChanState::WAIT_START, false));
    EXPECT_FALSE(manager->holdsUChance());
}

} // namespace
} // namespace orvex::chantest
