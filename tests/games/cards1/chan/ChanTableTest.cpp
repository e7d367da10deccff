// The Chắn table manager: a join in mid-match and the result of a match.
#include "games/cards1/chan/ChanTableFixture.h"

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

} // namespace
} // namespace orvex::chantest
