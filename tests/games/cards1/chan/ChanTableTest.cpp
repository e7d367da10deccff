// The Chắn table manager: a join in mid-match and the result of a match.
#include "games/cards1/chan/ChanTableFixture.h"

#include <chrono>

namespace orvex::chantest {
namespace {

using namespace ChanMessage;

// Codes 5, 14, 5, 23, 7 must come out as 5, 5, 14, 23, 7: the second five moves up beside the
// first, and 14 and 23, which lie 9 and 18 above 5, stay ahead of the 7. No frame is stepped after
// the join, so a deal that needed time would fail here.
TEST_F(ChanTable, JoiningInMidMatchDealsTheHandsAtOnceAndArrangesTheFan) {
    joinPlaying({5, 14, 5, 23, 7});
    EXPECT_EQ(manager->StateGame(), ChanState::STATE_GAMING);
    const auto& hand = seat(0).hand();
    ASSERT_EQ(hand.size(), 5u);
    std::vector<int> shown;
    for (const auto& card : hand)
        shown.push_back(card->info().numberCard);
    EXPECT_THAT(shown, ::testing::ElementsAre(5, 5, 14, 23, 7)) << "the pair first, then the rank group";
    EXPECT_TRUE(hand.front()->isFaceUp() && hand.front()->node().activeSelf());
    EXPECT_EQ(seat(1).hand().size(), 19u) << "another player's hand is dealt too, hidden";
    // The hand's size counts views that exist, shown or not, so visibility needs its own check.
    EXPECT_FALSE(seat(1).hand().front()->node().activeSelf());
    EXPECT_EQ(manager->pileCount(), 20);
}

// Sends four rows to a box with two labels. The first two are written in message order, and
// "gone", who has no seat and so no full name, appears under the user name.
TEST_F(ChanTable, MoreResultRowsThanLabelsAreLeftOutAndMissingSeatsShowTheUserName) {
    joinPlaying({5});
    deliver(server(END_GAME_NTF, {{mEndGameNTF::TAG_TIME_PURCHASE, number(5)},
                                  {mEndGameNTF::TAG_LIST_PURCHASE, rows({{words("binh88"), number(4000), number(1)},
                                                                         {words("gone"), number(-2000), number(1)},
                                                                         {words("hungvn"), number(0), number(1)},
                                                                         {words("an.le"), number(-2000), number(1)}})},
                                  {mEndGameNTF::TAG_LIST_BUZZ, codes({14, 0, 14})},
                                  {mEndGameNTF::TAG_BUZZ_POINT, number(4)}}));
    EXPECT_TRUE(resultBox->node().activeSelf());
    // The amount is the row's change, 4000, with a sign and a dot between thousands, not the third
    // column's 1.
    EXPECT_EQ(resultBox->_lstPlayer[0]->text(), "Bình: +4.000");
    EXPECT_EQ(resultBox->_lstPlayer[1]->text(), "gone: -2.000");
}

TEST_F(ChanTable, AHandLongerThanAnyDealKeepsItsFirstTwentyCards) {
    // A server's hand of 15,000 codes once held the table's thread for seconds.
    auto huge = std::make_shared<KxVector>();
    // The codes cycle through 0 to 29, so each occurs 500 times and the limit has to work on a
    // hand full of duplicates.
    for (int i = 0; i < 15000; ++i)
        huge->push(number(i % 30));
    // This measures real time, while `wait` advances the world's clock; the two-second bound
    // covers the join and the 25 or so frames after it.
    const auto started = std::chrono::steady_clock::now();
    joinPlaying(huge);
    wait(0.5f);
    EXPECT_EQ(seat(0).hand().size(), handLimit);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));

    // The first pick's notice carries the own hand as well.
    deliver(server(PICK_FIRST_NTF, {{mChooseFirstNTF::TAG_USERNAME_FIRST, words("nguoichoi1")},
                                    {mChooseFirstNTF::TAG_LIST_CARD, huge}}));
    wait(0.5f);
    // Stops the test on a missing record, which the next line would dereference.
    ASSERT_NE(seat(0).info(), nullptr);
    EXPECT_EQ(seat(0).info()->ListCards().size(), handLimit);
}

// The hand is arranged as 5, 5, 14, 23, 7, and the indices below refer to that order, not to the
// order sent.
TEST_F(ChanTable, TheOwnSeatOrdersItsViewsByTheHandAndFindsChosenCardsFirst) {
    joinPlaying({5, 14, 5, 23, 7});
    ChanAvatar& own = seat(0);
    const auto& hand = own.hand();
    ASSERT_EQ(hand.size(), 5u);
    // The two fives must give indices 0 and 1, so the lookup has to tell cards of equal number
    // apart.
    for (std::size_t i = 0; i < hand.size(); ++i)
        EXPECT_EQ(own.indexOfCardID(hand[i]->info()), std::int32_t(i));
    EXPECT_EQ(own.sortCardOnHand(*hand[0], *hand[3]), -1);
    EXPECT_EQ(own.sortCardOnHand(*hand[3], *hand[0]), 1);
    EXPECT_EQ(own.indexOfCardID(CardInfo{}.setID(99)), -1) << "a card the hand does not hold";
    EXPECT_EQ(seat(1).indexOfCardID(hand[0]->info()), -1) << "another seat's record has no such card";

    // Chooses the second five, so that its place in the hand and its priority disagree.
    hand[1]->setChoosed(true);
    EXPECT_EQ(ChanAvatar::sortCardPriority(*hand[1], *hand[0]), -1);
    EXPECT_EQ(ChanAvatar::sortCardPriority(*hand[0], *hand[1]), 1);
    // Neither card is chosen, so they tie although one is a 5 and the other a 14: this comparison
    // ignores the number.
    EXPECT_EQ(ChanAvatar::sortCardPriority(*hand[0], *hand[2]), 0);
    // Two fives match but one is asked for, so the result shows which of them is preferred.
    const auto fives = own.findCardWithTag(5, 1);
    ASSERT_EQ(fives.size(), 1u);
    EXPECT_EQ(fives.front(), hand[1].get()) << "the chosen five comes first";
    EXPECT_TRUE(seat(1).findCardWithTag(5, 2).empty());

    // Taking a card away keeps the others in the hand's order.
    ChanCard& gone = *hand[2];
    // Removes the 14 from the middle; the cards behind it must move down one index, leaving 5, 5,
    // 23, 7 at 0 to 3.
    own.DetachCard(gone, false);
    ASSERT_EQ(own.hand().size(), 4u);
    for (std::size_t i = 0; i < own.hand().size(); ++i)
        EXPECT_EQ(own.indexOfCardID(own.hand()[i]->info()), std::int32_t(i));

    EXPECT_FALSE(own.isAbleChiu());
    own.setIsAbleChiu(true);
    EXPECT_TRUE(own.isAbleChiu() && own.info()->isAblechiu);
    // The flag was true just before, so the false below shows that it goes with the record and is
    // not kept by the seat.
    own.setRecord(nullptr);
    own.setIsAbleChiu(true);
    EXPECT_FALSE(own.isAbleChiu()) << "no record, no effect";
}

} // namespace
} // namespace orvex::chantest
