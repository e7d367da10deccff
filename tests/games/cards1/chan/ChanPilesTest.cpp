// The five piles of a Chắn table: the pile deal, the two picks and the resets that stop them.
#include "games/cards1/chan/ChanTableFixture.h"

namespace orvex::chantest {
namespace {

using namespace ChanMessage;

TEST_F(ChanTable, ThePileDealGoesCardByCardAndThePlacesThenJoinThePiles) {
    startPicking();
    wait(1);
    // The first half-deck has left a card at each place of its row; the second waits a pass; no pile shows yet.
    EXPECT_GE(cardsOnPlaces(), 3);
    EXPECT_LE(cardsOnPlaces(), 5);
    EXPECT_EQ(cardsUnder(*piles->posDealMid2[0]), 0);
    EXPECT_GT(cardsUnder(*piles->dock1), 40);
    for (const Ref<Node>& pile : piles->docks5)
        EXPECT_FALSE(pile->activeSelf());
    ASSERT_TRUE(waitUntil([&] { return piles->docks5[0]->activeSelf(); }));
    EXPECT_GT(cardsOnPlaces(), 0) << "the places join the piles in a move";
    wait(0.6f);
    // Four cards a place in the first row and three in the second, joined into piles with four more each; the
    // half-decks are back on the draw pile with nothing left on them.
    for (const Ref<Node>& pile : piles->docks5) {
        EXPECT_TRUE(pile->activeSelf());
        EXPECT_EQ(cardsUnder(*pile), 11);
        EXPECT_EQ(pile->childNamed("glow")->get<Widget>()->alpha(), 1) << "the own player picks";
    }
    EXPECT_EQ(cardsOnPlaces(), 0);
    EXPECT_EQ(cardsUnder(*piles->dock1) + cardsUnder(*piles->dock2), 0);
    EXPECT_EQ(piles->dock1->position(), manager->_anchorStartDealCard->position());
}

TEST_F(ChanTable, APickDuringThePileDealFindsThePilesAndAResetStopsWhatWasPending) {
    startPicking();
    wait(1.5);
    // The notice comes while the half-decks still go round: the piles are laid whole at once.
    deliver(server(PICK_DESK_NTF, {{mChooseDeskNTF::TAG_DESK_ID, number(2)}, {mChooseDeskNTF::TAG_TIME, number(8)}}));
    EXPECT_EQ(manager->pilesInPlay().size(), 4u);
    for (const auto& pile : manager->pilesInPlay()) {
        EXPECT_TRUE(pile->activeSelf());
        EXPECT_EQ(cardsUnder(*pile), 11);
    }
    EXPECT_EQ(cardsOnPlaces(), 0);
    EXPECT_EQ(cardsUnder(*piles->dock1) + cardsUnder(*piles->dock2), 0);
    // What the deal had left to do stays undone: no card lands on a place later.
    wait(0.2f);
    EXPECT_EQ(cardsOnPlaces(), 0);
    // A reset before the pick animation ends: no state change follows, and the piles are whole again.
    NmEventManager::TriggerEvent(ChanChangeStateEvent(ChanState::WAIT_START, false));
    wait(2);
    EXPECT_EQ(manager->StateGame(), ChanState::WAIT_START);
    for (int i = 0; i < 5; ++i) {
        Node& pile = *piles->docks5[std::size_t(i)];
        EXPECT_EQ(pile.localScale(), Vec3(1));
        EXPECT_EQ(pile.localPosition(), Vec3(float(120 * i - 240), 0, 0));
        EXPECT_EQ(cardsUnder(pile), 0);
    }
    EXPECT_EQ(manager->freeCards(), 150u);
}

TEST_F(ChanTable, AResetInTheMiddleOfTheDealPutsThePlacesBackAndStopsTheDeal) {
    startPicking();
    ASSERT_TRUE(waitUntil([&] { return piles->docks5[0]->activeSelf(); }));
    // The places are joining the piles.
    const Vec3 home = piles->posDealMid2[2]->localPosition();
    wait(0.2f);
    EXPECT_NE(piles->posDealMid2[2]->localPosition(), home);
    NmEventManager::TriggerEvent(ChanChangeStateEvent(ChanState::WAIT_START, false));
    EXPECT_EQ(piles->posDealMid2[2]->localPosition(), Vec3(-200, -100, 0));
    wait(3);
    EXPECT_EQ(cardsOnPlaces(), 0);
    EXPECT_EQ(manager->freeCards(), 150u);
    for (const Ref<Node>& pile : piles->docks5)
        EXPECT_FALSE(pile->activeSelf());
}

TEST_F(ChanTable, AfterTheFirstPickThePilesGoRoundTheDrawPileAndThenToTheSeats) {
    joinPlaying({5}, "nguoichoi1", 0);
    deliver(server(START_GAME_NTF,
                   {{mStartGameNTF::TAG_PLAYER_TURN, words("nguoichoi1")}, {mStartGameNTF::TAG_TIME, number(10)}}));
    wait(8);
    deliver(server(PICK_DESK_NTF, {{mChooseDeskNTF::TAG_DESK_ID, number(2)}, {mChooseDeskNTF::TAG_TIME, number(8)}}));
    wait(0.5f);
    const Vec3 pivot = manager->_anchorStartDealCard->position();
    Node& pile = *manager->pilesInPlay()[0];
    const float radius = glm::length(pile.position() - pivot);
    deliver(server(PICK_FIRST_NTF, {{mChooseFirstNTF::TAG_DESK_ID, number(0)},
                                    {mChooseFirstNTF::TAG_USERNAME_FIRST, words("nguoichoi1")},
                                    {mChooseFirstNTF::TAG_CARD, number(5)},
                                    {mChooseFirstNTF::TAG_LIST_CARD, codes({5, 14})},
                                    {mChooseFirstNTF::TAG_TIME, number(15)}}));
    const Vec3 before = pile.position();
    wait(0.25f);
    EXPECT_NEAR(glm::length(pile.position() - pivot), radius, 1.0f) << "half way round, as far from the draw pile";
    EXPECT_GT(glm::length(pile.position() - before), 20.0f);
    wait(0.8f);
    EXPECT_NEAR(glm::length(pile.position() - seat(0).node().position()), 0, 1.0f);
}

} // namespace
} // namespace orvex::chantest
