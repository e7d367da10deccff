// The bowl of a Sicbo table: how the dice are revealed, slowly, at once or by the player's hand.
#include "games/mini/sicbo/SicboFixture.h"

#include "engine/input/Collider.h"
#include "games/mini/sicbo/SicboBowl.h"

namespace orvex::sicbotest {
namespace {

TEST_F(SicboTable, WithTimeLeftTheBowlLiftsSlowlyAndWithoutItTheDiceShowAtOnce) {
    joined();
    Node& bowl = at("table/plate/bowl");
    Node& die = at("table/plate/dice/d1");
    const Vec3 rest = bowl.localPosition();
    result(100'000, 0);
    wait(1.4f);
    EXPECT_EQ(bowl.localPosition(), rest) << "the bowl stays a moment over the dice";
    EXPECT_FALSE(at("table/plate/total/label").activeSelf());
    wait(0.5f);
    EXPECT_NEAR(bowl.localPosition().x - rest.x, 400, 1) << "then slides aside";
    wait(1);
    EXPECT_TRUE(at("table/plate/total/label").activeSelf()) << "and the result shows";
    EXPECT_EQ(label("table/plate/total/label"), "15");

    // A result joined with no time for the slow lift shows at once.
    betting(501);
    wait(0.5f);
    arrives(make(SICBO_NORMAL_START_DEFINE + MSG_JOIN_ACK, {{mJoinACK::STATE, RESULT},
                                                            {mJoinACK::TIME_STATE, 4},
                                                            {mJoinACK::LIST_RESULT, {1, 2, 3}},
                                                            {mJoinACK::GAME_ID, 501}}));
    EXPECT_FALSE(bowl.activeSelf());
    EXPECT_TRUE(die.activeSelf());
    EXPECT_TRUE(at("table/plate/total/label").activeSelf());
    EXPECT_EQ(label("table/plate/total/label"), "6");
}

TEST_F(SicboTable, WithTheSlowOpenSwitchTheDiceWaitForThePlayersHand) {
    joined();
    table().turnOpenSlow();
    EXPECT_TRUE(at("table/top/nan/on").activeSelf());
    result(100'000, 0);
    Node& bowl = at("table/plate/bowl");
    EXPECT_TRUE(bowl.get<Collider>()->enabled()) << "the bowl may be dragged";
    wait(4.5f);
    EXPECT_FALSE(at("table/plate/total/label").activeSelf()) << "the result waits for the hand, up to the allowed time";
    EXPECT_EQ(table().cacheDelayUpdate(), 1);
    // Dragged past its range: the bowl goes and the dice show at once.
    bowl.setLocalPosition(bowl.localPosition() + Vec3(200, 0, 0));
    table().bowl->onResultState();
    EXPECT_FALSE(bowl.activeSelf());
    EXPECT_TRUE(at("table/plate/total/label").activeSelf());
    EXPECT_EQ(table().cacheDelayUpdate(), 0) << "the result's hold ends with the dice in sight";
}

} // namespace
} // namespace orvex::sicbotest
