// The countdown of a Sicbo table: the seconds of each state, shown where the state shows them, and the ring's
// burst as the betting closes.
#include "games/mini/sicbo/SicboFixture.h"

namespace orvex::sicbotest {
namespace {

int rings(const Node& plate) {
    int count = 0;
    for (const Node* child : plate.children())
        count += child->name() == "ring";
    return count;
}

TEST_F(SicboTable, TheSecondsShowInTheMiddleWhileBettingAndUnderThePlateForTheResult) {
    joined();
    wait(0.5f);
    EXPECT_TRUE(at("table/plate/seconds").activeSelf());
    EXPECT_EQ(label("table/plate/seconds"), "29");
    EXPECT_FALSE(at("table/plate/clock").activeSelf());

    Node& plate = at("table/plate");
    ASSERT_EQ(rings(plate), 1);
    arrives(make(SICBO_NORMAL_START_DEFINE + MSG_CHANGE_STATE_NTF,
                 {{mChangeStateNTF::STATE, BALANCE}, {mChangeStateNTF::TIME_STATE, 4}}));
    EXPECT_EQ(rings(plate), 2) << "the ring bursts as the betting closes";
    wait(1);
    EXPECT_EQ(rings(plate), 1) << "and the burst goes";
    EXPECT_EQ(label("table/plate/seconds"), "2");

    result(100'000, 0);
    wait(1.1f);
    EXPECT_FALSE(at("table/plate/seconds").activeSelf());
    EXPECT_TRUE(at("table/plate/clock").activeSelf());
    EXPECT_EQ(label("table/plate/clock/label"), "00:10");
}

} // namespace
} // namespace orvex::sicbotest
