/*
 * Plays the 3x3 slot as a mini-game in the overlay with hand-written replies, and checks that
 * however a spin ends, the machine is free again and the balance is right. A test normally calls
 * joined() to bring the stakes, then pairs spin() with played() and waits for the reels. The
 * request goes out at once, but the stake is taken and the reels turn only when the reply comes,
 * and the win is held back in UserInfo until they stop. Hence the repeated checks that the hold is
 * zero, the touch block is down and the spin button is enabled.
 */
#include "shell/overlay/OverlayFixture.h"

#include "support/Messages.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "framework/util/reel/NimoParallax.h"
#include "games/slots/ItemRoll3x3.h"
#include "games/slots/roll3x3/Roll3x3Hooks.h"
#include "games/slots/roll3x3/Roll3x3Manager.h"
#include "net/ids/MainMessages.h"
#include "shell/minigames/TopGameLayer.h"
#include "shell/widgets/CountLabel.h"
#include "ui/widgets/NimoFrameCache.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using namespace Roll3x3;

// Wraps each number in its own KxObject inside a new vector, the shape of a list field in a reply.
// An empty list gives an empty vector, not null, and played() tells the two apart.
KxValue numbers(std::initializer_list<std::int64_t> values) {
    auto list = std::make_shared<KxVector>();
    for (const std::int64_t n : values)
        list->push(KxObject::fromNumber(n));
    return list;
}

// Builds a vector of vectors, one inner vector for each won line; lines({}) is a reply without
// wins.
KxValue lines(std::initializer_list<std::initializer_list<std::int64_t>> rows) {
    auto list = std::make_shared<KxVector>();
    for (const auto& row : rows)
        list->push(numbers(row));
    return list;
}

using testing::make;

/// The grid of the spins below, row by row, then the two factors; each reel shows three different symbols.
constexpr std::array<std::int64_t, 11> drawn = {4, 5, 6, 7, 7, 7, 8, 9, 10, 1, 2};

/// The 3x3 machine made from its own bundle into the mini-game root, over the overlay and an open connection, and
/// opened with a balance of 100.000.
class Slot3x3 : public testing::OverlayFixture {
protected:
    // The root scene has to exist before TopGameLayer is asked for its instance, and the game's
    // bundle is registered under its id before showGame() opens it. The final wait gives the
    // machine time to appear before a test reaches for machine().
    Slot3x3() {
        registerRoll3x3();
        assets().mount(FolderSource::open(ORVEX_SOURCE_DIR "/assets/asset_main"));
        auto root = makeScene("gametop");
        world().addRoot(std::move(root));
        frames();
        TopGameLayer::Instance().addGameID(GAME_ID, FolderSource::open(ORVEX_SOURCE_DIR "/assets/3x3_assets"));
        UserInfo::Instance().setMoneyQueue(100'000);
        TopGameLayer::Instance().showGame(GAME_ID);
        wait(0.5f);
    }

    static Roll3x3Manager& machine() { return *Roll3x3Manager::InstanceRaw(); }
    // Asks for the state in the scene, so a block under a hidden parent counts as down.
    static bool blocked() { return machine().blockTouch->activeInScene(); }
    static bool spinEnabled() { return machine().btnRoll->isEnabled(); }

    // The list is indexed by the current bet, which starts at 0, so a spin costs 100 unless a test
    // picks another index.
    void joined() { arrives(make(MSG_JOIN_ACK, {{mJoinACK::LIST_QUICK_BET, numbers({100, 1'000, 10'000})}})); }
    // The frames after the start let the request reach the socket, where playsSent() counts it.
    void spin() {
        machine().startRoll();
        frames();
    }
    /// A successful play reply with the drawn grid, paying `reward` and leaving `balance`.
    void played(std::int64_t reward, std::int64_t balance, KxValue won = lines({}), KxValue result = {}) {
        arrives(
            make(MSG_PLAY_ACK, {{mACKBaseParam::ERRCODE, KxObject::fromNumber(0)},
                                {mPlayACK::LIST_RESULT, result ? result : numbers({4, 5, 6, 7, 7, 7, 8, 9, 10, 1, 2})},
                                {mPlayACK::MONEY_REWARD, KxObject::fromNumber(reward)},
                                {mPlayACK::CURRENT_MONEY, KxObject::fromNumber(balance)},
                                {mPlayACK::LIST_LINES, won},
                                {mPlayACK::IS_BIG_BINGO, KxObject::fromNumber(0)},
                                {mPlayACK::IS_BIG_WIN, KxObject::fromNumber(0)}}));
    }
    std::size_t playsSent() {
        std::size_t count = 0;
        for (const KxMessagePtr& sent : socket().sent)
            count += sent->msgType() == MSG_PLAY_REQ;
        return count;
    }
    /// The symbols the stopped reels show, in the reply's order (row by row), then the factors.
    static std::vector<std::int64_t> shown() {
        std::vector<std::int64_t> symbols;
        // A missing cell or skin gives -1, which no drawn symbol equals, so the comparison fails
        // instead of crashing.
        const auto frame = [](ItemRoll3x3* cell) -> std::int64_t {
            return cell && cell->_skinItem ? cell->_skinItem->getFrameIndex() : -1;
        };
        // Rows run in the outer loop to match the reply: its second entry, 5, is reel 1 on row 0,
        // not reel 0 on row 1.
        for (std::int32_t row = 0; row < ROWS; ++row)
            for (std::int32_t reel = 0; reel < REELS; ++reel)
                symbols.push_back(frame(machine().cellAt(reel, row)));
        for (std::int32_t k = 0; k < FACTORS; ++k)
            symbols.push_back(frame(machine().factorCell(k)));
        return symbols;
    }
    // True as long as at least one reel still rolls, so a false result means that all of them have
    // stopped.
    static bool turning() {
        for (const Ref<NimoParallax>& reel : machine().mainRolls)
            if (reel->Rolling())
                return true;
        return false;
    }
};

TEST_F(Slot3x3, ASpinBeforeTheStakesAreKnownSendsNothingAndLeavesTheMachineFree) {
    // With no stakes the spin must be dropped completely: a waiting state or touch block left
    // behind would stop the second spin below.
    spin();
    EXPECT_EQ(playsSent(), 0u);
    EXPECT_FALSE(blocked());
    EXPECT_FALSE(machine().WaitingRoll());
    joined();
    spin();
    EXPECT_EQ(playsSent(), 1u) << "the stakes came: the spin goes out";
}

TEST_F(Slot3x3, AStakeChosenByIndexWaitsForTheFundsAndAChipsTapDoesNot) {
    joined();
    machine().betIndexInt(2);
    EXPECT_EQ(machine().CurrentBet(), 0) << "no funds yet: the index stays";
    // The tap arrives as a position whose first part is the index, and it goes round the check on
    // the funds.
    machine().betIndex(Pos{1, 0});
    EXPECT_EQ(machine().CurrentBet(), 1) << "a chip's tap changes it all the same";
    arrives(make(Roll3x3::MSG_GET_INFO_ACK, {{Roll3x3::mGetInfoACK::BINGO_FUND, numbers({5'000, 50'000, 500'000})}}));
    machine().betIndexInt(2);
    EXPECT_EQ(machine().CurrentBet(), 2);
    // The label shows the fund of the chosen stake: index 2 of the list is 500'000.
    EXPECT_EQ(machine().lblBingo->node().get<Label>()->text(), "500.000");
}

TEST_F(Slot3x3, TheReelsStopOnTheReplysSymbolsWhetherItComesAtOnceOrLate) {
    joined();
    const std::vector<std::int64_t> expected(drawn.begin(), drawn.end());
    // The late round keeps the request open for 3 s; the reels must stand still all that time,
    // then run and stop on the same symbols as with an instant reply.
    for (const float late : {0.0f, 3.0f}) {
        SCOPED_TRACE(late);
        spin();
        wait(late);
        EXPECT_FALSE(turning()) << "the reels wait for the reply";
        played(0, 99'900);
        wait(0.6f);
        EXPECT_TRUE(turning());
        wait(8);
        EXPECT_FALSE(turning());
        EXPECT_EQ(shown(), expected);
        EXPECT_TRUE(spinEnabled());
    }
}

TEST_F(Slot3x3, TheBalanceLosesTheStakeOnTheReplyAndGainsTheWinOnlyWhenTheReelsStop) {
    joined();
    UserInfo& user = UserInfo::Instance();
    spin();
    // The server's figure is 100'000 - 100 + 500 = 100'400. The line {1, 1, 1} names row 1 on each
    // reel, the row that reads 7, 7, 7.
    played(500, 100'400, lines({{1, 1, 1}}));
    EXPECT_EQ(user.Money(), 99'900) << "the stake goes at once";
    wait(3);
    EXPECT_EQ(user.Money(), 99'900) << "the win waits for the reels";
    wait(5);
    EXPECT_EQ(user.Money(), 100'400);
    // A hold that stayed above zero would keep later balances from showing.
    EXPECT_EQ(user.DelayUpdateMoney(), 0);
    ASSERT_EQ(machine().CurrentLines().size(), 1u);
    EXPECT_TRUE(machine().cellAt(0, 1)->lit() && machine().cellAt(1, 1)->lit() && machine().cellAt(2, 1)->lit());
    EXPECT_FALSE(machine().cellAt(0, 0)->lit());
}

TEST_F(Slot3x3, ASecondOrUnaskedReplyTakesNoSecondStakeAndTheBalanceFollowsTheServer) {
    joined();
    UserInfo& user = UserInfo::Instance();
    spin();
    played(0, 99'900);
    // The second answer names a lower balance, so a stake taken twice would show as 99'800.
    played(0, 99'800); // the same spin answered twice
    EXPECT_EQ(user.Money(), 99'900) << "one stake for one spin";
    wait(8);
    EXPECT_FALSE(turning());
    EXPECT_EQ(user.Money(), 99'900);
    EXPECT_EQ(user.DelayUpdateMoney(), 0) << "no hold is left behind";

    // With no spin waiting, the reply must not start the reels, yet its balance is taken over
    // without a hold.
    played(0, 99'700); // no spin asked for this one
    wait(1);
    EXPECT_FALSE(turning());
    EXPECT_EQ(user.Money(), 99'700);
    EXPECT_EQ(user.DelayUpdateMoney(), 0);
    EXPECT_TRUE(spinEnabled());
}

TEST_F(Slot3x3, ARewardBeyondThirtyTwoBitsIsPaidWhole) {
    joined();
    // Above the 4'294'967'295 that 32 unsigned bits can hold; cut to 32 bits it would become
    // 705'032'704.
    constexpr std::int64_t huge = 5'000'000'000;
    spin();
    played(huge, 100'000 - 100 + huge, lines({{1, 1, 1}}));
    EXPECT_EQ(machine().MoneyWin(), huge);
    wait(8);
    EXPECT_EQ(UserInfo::Instance().Money(), 100'000 - 100 + huge);
    EXPECT_EQ(machine().node().find("machine/win/label")->get<Label>()->text(), "+5.000.000.000");
}

TEST_F(Slot3x3, AMalformedResultStillStopsTheReelsAndFreesTheMachine) {
    joined();
    // A result of the wrong length, then lines that are no vector.
    for (const auto& [result, won] : {std::pair(numbers({1, 2, 3}), lines({})),
                                      std::pair(numbers({4, 5, 6, 7, 7, 7, 8, 9, 10, 1, 2}), numbers({1, 1, 1}))}) {
        spin();
        played(300, 100'200, won, result);
        wait(8);
        EXPECT_FALSE(turning());
        EXPECT_FALSE(blocked());
        EXPECT_TRUE(spinEnabled());
        EXPECT_EQ(UserInfo::Instance().Money(), 100'200) << "the server's balance settles the spin";
        EXPECT_EQ(UserInfo::Instance().DelayUpdateMoney(), 0);
    }
}

TEST_F(Slot3x3, HiddenInMidSpinItGivesItsHoldBackAndComesBackReady) {
    joined();
    Node& overlay = machine().node();
    // Hidden while the request is out, and hidden while the reels turn.
    for (const bool replied : {false, true}) {
        SCOPED_TRACE(replied);
        spin();
        if (replied)
            played(200, 100'100);
        wait(0.3f);
        overlay.setActive(false);
        frames();
        EXPECT_EQ(UserInfo::Instance().DelayUpdateMoney(), 0);
        if (replied) {
            EXPECT_EQ(UserInfo::Instance().Money(), 100'100) << "the queued balance shows at once";
        }
        overlay.setActive(true);
        wait(8);
        EXPECT_FALSE(turning());
        EXPECT_FALSE(blocked());
        EXPECT_TRUE(spinEnabled());
        EXPECT_TRUE(machine().btnClose->isEnabled());
        EXPECT_EQ(UserInfo::Instance().Money(), replied ? 100'100 : 100'000) << "the win is not paid twice";
        if (replied) {
            EXPECT_EQ(shown(), std::vector<std::int64_t>(drawn.begin(), drawn.end()));
        }
        // Gives the next round the same balance that its reply will report.
        UserInfo::Instance().setMoneyQueue(100'100);
    }
    // The rounds above have already sent requests, so only the difference counts.
    const std::size_t before = playsSent();
    spin();
    EXPECT_EQ(playsSent(), before + 1) << "and it spins again";
}

TEST_F(Slot3x3, AutoSpinsThatRunOutOfMoneyLiftTheTouchBlock) {
    joined();
    machine().turnAutoToogle(true);
    spin();
    // The 50 left are below the lowest stake of 100, so the next auto spin cannot be paid.
    played(0, 50);
    // The reels stop after about 7 s; the next auto spin is due 2 s later and finds too little money.
    wait(10.5f);
    EXPECT_FALSE(machine().IsAuto());
    EXPECT_FALSE(blocked());
    EXPECT_TRUE(machine().boxToast->activeInScene());
    EXPECT_EQ(playsSent(), 1u);
    EXPECT_TRUE(spinEnabled());
}

TEST_F(Slot3x3, ARefusalShowsTheServersTextAndFreesTheMachine) {
    joined();
    spin();
    // The code is not zero and the reply has neither grid nor balance. As the stake is taken only
    // with a successful reply, there is nothing to give back.
    arrives(make(MSG_PLAY_ACK, {{mACKBaseParam::ERRCODE, KxObject::fromNumber(3)},
                                {mACKBaseParam::ERRDES, KxObject::fromString("Hệ thống đang bận")}}));
    wait(1);
    EXPECT_EQ(text("toast/label"), "Hệ thống đang bận");
    EXPECT_FALSE(blocked());
    EXPECT_TRUE(spinEnabled());
    EXPECT_EQ(UserInfo::Instance().Money(), 100'000);
}

} // namespace
} // namespace orvex
