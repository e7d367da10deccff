// The Chắn table manager: a join in mid-match and the result of a match.
#include "games/cards1/chan/ChanTableFixture.h"

#include <chrono>

namespace orvex::chantest {
namespace {

using namespace ChanMessage;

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
    EXPECT_FALSE(seat(1).hand().front()->node().activeSelf());
    EXPECT_EQ(manager->pileCount(), 20);
}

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
    EXPECT_EQ(resultBox->_lstPlayer[0]->text(), "Bình: +4.000");
    EXPECT_EQ(resultBox->_lstPlayer[1]->text(), "gone: -2.000");
}

TEST_F(ChanTable, AHandLongerThanAnyDealKeepsItsFirstTwentyCards) {
    // A server's hand of 15,000 codes once held the table's thread for seconds.
    auto huge = std::make_shared<KxVector>();
    for (int i = 0; i < 15000; ++i)
        huge->push(number(i % 30));
    const auto started = std::chrono::steady_clock::now();
    joinPlaying(huge);
    wait(0.5f);
    EXPECT_EQ(seat(0).hand().size(), handLimit);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));

    // The first pick's notice carries the own hand as well.
    deliver(server(PICK_FIRST_NTF, {{mChooseFirstNTF::TAG_USERNAME_FIRST, words("nguoichoi1")},
                                    {mChooseFirstNTF::TAG_LIST_CARD, huge}}));
    wait(0.5f);
    ASSERT_NE(seat(0).info(), nullptr);
    EXPECT_EQ(seat(0).info()->ListCards().size(), handLimit);
}

} // namespace
} // namespace orvex::chantest
