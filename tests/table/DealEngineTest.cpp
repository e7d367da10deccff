#include "table/TableFixture.h"

#include "table/cards/CardView.h"

#include <gmock/gmock.h>

namespace orvex::testing {
namespace {

using ::testing::ElementsAre;

class DealEngine : public TableFixture {
protected:
    /// Two players in the match on local seats 0 and 2, with hands of `hand`.
    void twoPlayers(int hand) {
        seatPlayers({player("nguoichoi1", "Minh Anh", 0, true), player("lan", "Lan", 2, true)});
        for (int i = 0; i < 4; ++i)
            seat(i).fullQuantityCard = hand;
    }
    /// The seat each card went to, in the order the cards left the pile, by the views' activation.
    std::vector<int> handSizes() const {
        std::vector<int> sizes;
        for (int i = 0; i < 4; ++i)
            sizes.push_back(int(seat(i).cards().size()));
        return sizes;
    }
};

TEST_F(DealEngine, DealsSeatAfterSeatFromTheLastPlayerUntilEveryHandIsFullThenCompletesOnce) {
    twoPlayers(2);
    manager->delayePerDeal = manager->delayePerDealAllDesk = 0.25f;
    manager->restartGame();
    manager->dealCardStart(false);
    // The deal starts at the highest seat of the match: one card there at once, then one seat a quarter second.
    wait(0.13f);
    EXPECT_THAT(handSizes(), ElementsAre(0, 0, 1, 0));
    wait(0.25f);
    EXPECT_THAT(handSizes(), ElementsAre(1, 0, 1, 0));
    wait(0.25f);
    EXPECT_THAT(handSizes(), ElementsAre(1, 0, 2, 0));
    wait(0.25f);
    EXPECT_THAT(handSizes(), ElementsAre(2, 0, 2, 0));
    EXPECT_TRUE(manager->completions.empty()) << "the last card is still in flight";
    wait(1);
    EXPECT_THAT(manager->completions, ElementsAre(false));
    // The cards landed where the seat's fan puts them.
    EXPECT_EQ(seat(0).cards()[1]->node().position(), seat(0).getPointDealCardIndex(1));
}

TEST_F(DealEngine, AnImmediateDealPlacesEveryCardInTheSameFrame) {
    twoPlayers(13);
    manager->restartGame();
    manager->dealCardStart(true);
    EXPECT_THAT(handSizes(), ElementsAre(13, 0, 13, 0));
    EXPECT_THAT(manager->completions, ElementsAre(true));
    EXPECT_EQ(seat(2).cards()[12]->node().position(), seat(2).getPointDealCardIndex(12));
}

TEST_F(DealEngine, WithNoPlayerInTheMatchTheDealEndsAtOnce) {
    seatPlayers({player("nguoichoi1", "Minh Anh", 0, false)});
    manager->restartGame();
    manager->dealCardStart(false);
    EXPECT_THAT(manager->completions, ElementsAre(true));
}

TEST_F(DealEngine, APlayerWhoLeavesInTheMiddleOfTheDealDoesNotHoldItUp) {
    // The leaver holds the start seat, and another leaves after its hand is full: both once made the deal endless.
    for (const int leaver : {2, 0}) {
        SCOPED_TRACE(leaver);
        seatPlayers({player("nguoichoi1", "Minh Anh", 0, true), player("lan", "Lan", 1, true),
                     player("binh", "Bình", 2, true)});
        for (int i = 0; i < 4; ++i)
            seat(i).fullQuantityCard = 3;
        manager->completions.clear();
        manager->delayePerDeal = manager->delayePerDealAllDesk = 0.03f;
        manager->restartGame();
        manager->dealCardStart(false);
        // The start seat leaves after its second card; seat 0 once its hand is full.
        const int cards = leaver == 2 ? 2 : 3;
        ASSERT_TRUE(until([&] { return int(seat(leaver).cards().size()) == cards; }));
        manager->removePlayer(seatedUser(leaver));
        wait(3);
        EXPECT_THAT(manager->completions, ElementsAre(false));
    }
}

TEST_F(DealEngine, ANewMatchCancelsWhatIsLeftOfTheOldDeal) {
    twoPlayers(13);
    manager->restartGame();
    manager->dealCardStart(false);
    wait(0.6f);
    manager->restartGame();
    EXPECT_THAT(handSizes(), ElementsAre(0, 0, 0, 0));
    wait(10);
    EXPECT_THAT(handSizes(), ElementsAre(0, 0, 0, 0)) << "no step of the old deal runs on";
    EXPECT_TRUE(manager->completions.empty());
    for (const auto& view : manager->pool())
        EXPECT_FALSE(view->node().activeSelf());
}

TEST_F(DealEngine, APoolThatRunsDryGrowsInsteadOfDroppingCards) {
    seatPlayers({player("nguoichoi1", "Minh Anh", 0, true), player("lan", "Lan", 1, true),
                 player("binh", "Bình", 2, true), player("an", "An", 3, true)});
    for (int i = 0; i < 4; ++i)
        seat(i).fullQuantityCard = 14;
    manager->restartGame();
    manager->dealCardStart(true);
    EXPECT_THAT(handSizes(), ElementsAre(14, 14, 14, 14));
    EXPECT_EQ(manager->pool().size(), 56u);
    EXPECT_THAT(manager->completions, ElementsAre(true));
}

TEST_F(DealEngine, TheFanIsCentredOnTheWholeHandSize) {
    CardSeat& hand = seat(0);
    hand.fullQuantityCard = 13;
    hand.DistanceCard = Vec2(30, 0);
    const auto points = hand.getSortPoint();
    ASSERT_EQ(points.size(), 13u);
    EXPECT_FLOAT_EQ(points.front().x, -180);
    EXPECT_FLOAT_EQ(points.back().x, 180);
    EXPECT_FLOAT_EQ(points[4].x, -60);
}

} // namespace
} // namespace orvex::testing
