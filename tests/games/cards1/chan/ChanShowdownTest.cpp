// The cards a Chắn table shows once a match is decided: the winning hand's fan and what was left of the draw pile.
#include "games/cards1/chan/ChanTableFixture.h"

namespace orvex::chantest {
namespace {

using namespace ChanMessage;

// The call brings the winning hand and the left cards together, but only the hand is visible at
// first. Both sets hang under the same node, so the test tells them apart by whether they are
// active and later by their codes.
TEST_F(ChanTable, TheWinningHandFansOverTheDrawPileAndTheLeftCardsShowInARowOnATap) {
    joinPlaying({5, 14, 5, 23, 7}, "binh88");
    deliver(server(CALL_BUZZ_NTF, {{mCallBuzzNTF::TAG_WINNER, words("binh88")},
                                   {mCallBuzzNTF::TAG_TIME, number(20)},
                                   {mCallBuzzNTF::TAG_LIST_CARD_BUZZ, codes({3, 12, 3})},
                                   {mCallBuzzNTF::TAG_LIST_CARD_DESK_LEFT, codes({8, 9, 10})}}));
    ASSERT_EQ(manager->StateGame(), ChanState::STATE_BUZZING);
    ASSERT_EQ(showdown->winningCards(), 3u);
    // Lets the cards finish moving to the fan; their positions are final only after that.
    wait(0.6f);
    const Vec3 pile = manager->_anchorStartDealCard->position();
    std::vector<ChanCard*> fan;
    for (Node* child : showdown->attachMentCardResult->children())
        if (auto* card = child->get<ChanCard>(); card && child->activeSelf())
            fan.push_back(card);
    ASSERT_EQ(fan.size(), 3u) << "the left cards wait hidden";
    for (ChanCard* card : fan) {
        EXPECT_NEAR(glm::length(card->node().position() - pile), 100, 0.5f) << "on the fan's circle";
        EXPECT_TRUE(card->isFaceUp());
    }
    // The first and last card must mirror each other about the pile, which relies on the children
    // being in fan order.
    EXPECT_NEAR(fan[0]->node().position().x - pile.x, -(fan[2]->node().position().x - pile.x), 0.5f)
        << "the fan is even about the pile";

    deliver(server(END_GAME_NTF, {{mEndGameNTF::TAG_TIME_PURCHASE, number(30)},
                                  {mEndGameNTF::TAG_LIST_CARD_DESK_LEFT, codes({8, 9, 10})}}));
    // The same call works as a switch: the first one lays out the left cards, the second one
    // further down hides them and their background again.
    manager->progressTakeCard();
    wait(0.4f);
    ASSERT_TRUE(showdown->pileShown());
    std::vector<float> xs;
    // The winning hand is 3, 12, 3, so the codes 8 to 10 pick out the left cards alone.
    for (Node* child : showdown->attachMentCardResult->children())
        if (auto* card = child->get<ChanCard>();
            card && child->activeSelf() && card->info().numberCard >= 8 && card->info().numberCard <= 10) {
            xs.push_back(child->position().x - pile.x);
            EXPECT_NEAR(child->position().y - pile.y, 80, 0.5f);
        }
    // Sorted because the order of the children need not be left to right. Three cards 35 apart,
    // centred on the pile, stand at -35, 0 and 35.
    std::sort(xs.begin(), xs.end());
    ASSERT_EQ(xs.size(), 3u);
    EXPECT_NEAR(xs[0], -35, 0.5f);
    EXPECT_NEAR(xs[1], 0, 0.5f);
    EXPECT_NEAR(xs[2], 35, 0.5f);
    const Widget& back = *showdown->bgNoc->get<Widget>();
    EXPECT_TRUE(showdown->bgNoc->activeSelf());
    // Three cards give 3 * 35 + 20 = 125 in width; the height is 180 * 0.75 = 135 plus the same
    // 20, so 155.
    EXPECT_EQ(back.size(), Vec2(3 * 35 + 20, std::floor(180 * 0.75f) + 20)) << "the row and a margin";
    manager->progressTakeCard();
    EXPECT_FALSE(showdown->pileShown());
    EXPECT_FALSE(showdown->bgNoc->activeSelf());
}

// The end notice has no list of left cards. With no cards the size is the margin alone, 20 by 20,
// without the height of a card.
TEST_F(ChanTable, AnEmptyLeftPileShowsItsBackgroundAlone) {
    joinPlaying({5});
    deliver(server(END_GAME_NTF, {{mEndGameNTF::TAG_TIME_PURCHASE, number(30)}}));
    manager->progressTakeCard();
    EXPECT_EQ(showdown->bgNoc->get<Widget>()->size(), Vec2(20, 20));
}

} // namespace
} // namespace orvex::chantest
