// The floating badge of a closed Sicbo table: its poll, the betting seconds it counts down, and the icon that
// turns while there is nothing to count, all on timed waits that let the frame loop sleep in between.
#include "shell/overlay/OverlayFixture.h"

#include "games/mini/sicbo/BoxShowTime.h"
#include "net/ids/SicboMessages.h"

#include "support/Messages.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <limits>

namespace orvex {
namespace {

namespace sicbo = SicboDefine;
using testing::make;

class SicboBadge : public testing::OverlayFixture {
protected:
    SicboBadge() {
        assets().mount(FolderSource::open(ORVEX_SOURCE_DIR "/assets/asset_main"));
        badge = &world().find("main-root")->adopt(makeScene("sicbo/badge"));
        badge->setActive(true);
        frames();
    }

    [[nodiscard]] long polls() {
        const auto types = socket().sentTypes();
        return std::ranges::count(types, std::uint16_t(sicbo::SICBO_NORMAL_START_DEFINE + sicbo::MSG_GET_INFO_REQ));
    }
    void info(STATE_SICBO state, std::int64_t seconds) {
        arrives(make(sicbo::SICBO_NORMAL_START_DEFINE + sicbo::MSG_GET_INFO_ACK,
                     {{sicbo::mGetInfoACK::STATE, state}, {sicbo::mGetInfoACK::TIME_STATE, seconds}}));
    }
    [[nodiscard]] bool counting() const { return badge->find("face/time")->activeSelf(); }
    [[nodiscard]] std::string digits() const { return badge->find("face/time")->get<Label>()->text(); }
    [[nodiscard]] float iconTurn() const { return badge->find("face/icon")->localEulerAngles().z; }

    Node* badge = nullptr;
};

TEST_F(SicboBadge, TheIconTurnsTenTimesASecondAndTheWorldSleepsBetweenItsTurns) {
    EXPECT_EQ(polls(), 1);
    EXPECT_FALSE(counting());
    const float before = iconTurn();
    const double idle = world().idleFor();
    EXPECT_GT(idle, 0) << "nothing is stepped every frame";
    EXPECT_LE(idle, 0.1);
    wait(0.15f);
    EXPECT_FLOAT_EQ(iconTurn(), before + 90);
    wait(0.2f);
    EXPECT_FLOAT_EQ(iconTurn(), before + 270);
    wait(5);
    EXPECT_EQ(polls(), 2);
}

TEST_F(SicboBadge, TheBettingSecondsCountDownAndTheIconComesBackWhenTheyRunOut) {
    info(BETTING, 5);
    EXPECT_TRUE(counting());
    EXPECT_EQ(digits(), "04");
    EXPECT_GT(world().idleFor(), 0.9) << "the count wakes the loop once a second";
    const float still = iconTurn();
    // (time waited, digits shown), halfway between the changes: the last second stands as 01 with the one
    // before it.
    for (const auto& [step, shown] : {std::pair{0.5f, "04"}, {1.0f, "03"}, {1.0f, "02"}, {1.0f, "01"}, {1.0f, "01"}}) {
        wait(step);
        EXPECT_TRUE(counting());
        EXPECT_EQ(digits(), shown);
    }
    EXPECT_FLOAT_EQ(iconTurn(), still) << "the hidden icon does not turn";
    wait(0.6f);
    EXPECT_FALSE(counting());

    // A later poll's answer counts from its own seconds; one in the balance shows the icon at once.
    info(BETTING, 20);
    EXPECT_EQ(digits(), "19");
    info(BALANCE, 10);
    EXPECT_FALSE(counting());
    wait(3);
    EXPECT_FALSE(counting());
}

TEST_F(SicboBadge, BettingSecondsPastADayCountFromADayAndNegativeOnesEndTheCount) {
    info(BETTING, std::numeric_limits<std::int64_t>::max());
    EXPECT_TRUE(counting());
    EXPECT_EQ(digits(), "86399");
    info(BETTING, std::numeric_limits<std::int64_t>::min());
    wait(0.1f);
    EXPECT_FALSE(counting());
}

} // namespace
} // namespace orvex
