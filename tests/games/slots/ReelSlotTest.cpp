/*
 * Runs spins of the line slots against a hand-written server: a test opens a scene, starts a spin,
 * delivers the reply as a message and steps the clock until the reels stop. open() has to come
 * first, since it stores the message set by which plays() recognises requests and played() builds
 * the reply. Results are read from the machine, its scene nodes, the shared UserInfo balance and
 * the socket's list of sent messages. Timing is part of what is checked, so many waits are chosen
 * to fall just before or just after the moment something changes.
 */
#include "shell/overlay/OverlayFixture.h"

#include "support/Messages.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "games/slots/ItemRoll3x3.h"
#include "games/slots/reels/Box3x5Manager.h"
#include "games/slots/reels/BoxInstantNumber.h"
#include "games/slots/reels/LKFManager.h"
#include "games/slots/reels/MiniGame3x5Manager.h"
#include "games/slots/reels/ReelHooks.h"
#include "net/ids/MainMessages.h"
#include "net/ids/ReelMessages.h"
#include "net/message/Cells.h"
#include "shell/overlay/ShellHooks.h"
#include "ui/visual/LineController.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

using testing::make;
using testing::num;
using testing::rows;

namespace W = Reels::Define2WingBar;
namespace L = Reels::MSGDefineLKF;

/// The grid of the spins below, row by row (grid row 0 on top): the middle row reads 5, 5, 5, 3, 4.
const std::initializer_list<std::int64_t> drawn = {1, 6, 7, 8, 1, 5, 5, 5, 3, 4, 6, 7, 8, 1, 6};

/// A line slot's scene, loaded from its bundles over the overlay and an open connection, with a balance.
class LineSlot : public testing::OverlayFixture {
protected:
    // The text tables are read through the mounted assets, so the bundles go in first.
    LineSlot() {
        registerReels();
        for (const char* bundle : {"asset_main", "3x5_scene", "dong200_scene", "asset_lobby"})
            assets().mount(FolderSource::open(std::string(ORVEX_SOURCE_DIR "/assets/") + bundle));
        EXPECT_EQ(loadTextTables(assets()), "");
    }

    // The balance is set before the scene loads, and the join reply follows two frames later with
    // the stakes per line; at the default first bet a spin of 25 lines costs 25 * 100 = 2'500.
    // Machine must be the component the scene holds, because the returned reference comes from its
    // static instance.
    template <class Machine>
    Machine& open(std::string_view scene, const Reels::MessageSet& messages,
                  std::vector<std::int64_t> bets = {100, 1'000, 5'000}, std::int64_t balance = 1'000'000) {
        set = &messages;
        UserInfo::Instance().setMoneyQueue(balance);
        EXPECT_TRUE(loadScene(scene));
        frames(2);
        arrives(make(set->joinAck, {{W::mJoinACK::LIST_BET, testing::codes(bets)}}));
        return *Machine::InstanceRaw();
    }

    /// The PLAY requests sent so far.
    std::vector<KxMessagePtr> plays() {
        std::vector<KxMessagePtr> found;
        for (const KxMessagePtr& sent : socket().sent)
            if (sent && sent->msgType() == set->playReq)
                found.push_back(sent);
        return found;
    }
    /// A successful PLAY reply on the drawn grid, with its won lines (line id, symbol) and the extra fields given.
    void played(std::int64_t win, std::int64_t balance, std::vector<std::vector<KxValue>> won = {},
                std::initializer_list<std::pair<const std::uint8_t, testing::Cell>> extra = {}) {
        // The W tags serve the LKF machines too; what one test needs beyond them comes through
        // `extra`, under the tags of its own machine.
        KxMessagePtr reply = make(set->playAck, {{mACKBaseParam::ERRCODE, 0},
                                                 {W::mPlayACK::LIST_RESULT, drawn},
                                                 {W::mPlayACK::MONEY_REWARD, win},
                                                 {W::mPlayACK::CURRENT_MONEY, balance},
                                                 {W::mPlayACK::LIST_LINES, rows(won)}});
        for (const auto& [tag, cell] : extra)
            reply->setAt(FieldTag::at(tag), cell.value);
        arrives(reply);
    }
    /// Steps 60 frames a second until the reels of the spin have stopped.
    static void untilStopped(const ReelSlot& machine) {
        // The bound of 15 s, 900 frames, turns a spin that never ends into a failure instead of an
        // endless loop. ASSERT_EQ returns from this helper alone, so the calling test goes on
        // after it.
        for (int i = 0; i < 60 * 15 && machine.effectRoll() > 0; ++i)
            world().frame(1.0f / 60);
        ASSERT_EQ(machine.effectRoll(), 0);
    }
    // Steps whole frames of 1/60 s for animations that have to be followed evenly. The small limit
    // absorbs the rounding left by repeated subtraction, so one second is 60 frames and not 61.
    static void steady(float seconds) {
        for (; seconds > 0.0001f; seconds -= 1.0f / 60)
            world().frame(1.0f / 60);
    }
    /// The reels whose cell of line row `row` is lit.
    static std::vector<std::int32_t> litOnRow(const ReelSlot& machine, std::int32_t row) {
        std::vector<std::int32_t> reels;
        // A reel without a cell on this row counts as unlit.
        for (std::int32_t reel = 0; reel < Reels::REELS; ++reel)
            if (const ItemRoll3x3* cell = machine.cellAt(reel, row); cell && cell->lit())
                reels.push_back(reel);
        return reels;
    }

    // Points at the set given to open(), which must outlive the test; null until then, while
    // plays() and played() both dereference it.
    const Reels::MessageSet* set = nullptr;
};

TEST_F(LineSlot, TheStakeOfASpinIsTheBetTimesTheLinesInSixtyFourBits) {
    // 25 lines at 100.000.000 a line is 2.500.000.000: past what 32 bits hold.
    auto& machine = open<Box3x5Manager>("3x5", Reels::GMini2WingsBarMsg, {100'000'000}, 3'000'000'000);
    EXPECT_EQ(machine.spinStake(), 2'500'000'000);
    EXPECT_EQ(machine._labelBetted->text(), "2.500.000.000");
    machine.startRoll();
    frames();
    // The stake leaves the balance with the request, before any reply: 3'000'000'000 -
    // 2'500'000'000 = 500'000'000.
    EXPECT_EQ(UserInfo::Instance().Money(), 500'000'000);
    EXPECT_EQ(plays().size(), 1u);
}

TEST_F(LineSlot, ASpinIsSentAgainOnlyWhenItCertainlyDidNotLeave) {
    auto& machine = open<Box3x5Manager>("3x5", Reels::GMini2WingsBarMsg);
    machine.turnFastToogle(true);
    // The socket took none of the bytes: the spin goes again a second later, once.
    socket().refuseSends = true;
    machine.startRoll();
    frames();
    EXPECT_TRUE(plays().empty());
    socket().refuseSends = false;
    // 1.1 s is just past the pause before the second try; the further 2 s show that a request
    // which went out is not repeated.
    wait(1.1f);
    EXPECT_EQ(plays().size(), 1u);
    wait(2);
    EXPECT_EQ(plays().size(), 1u);
    // The spin costs one stake although it was tried twice: 1'000'000 - 2'500 = 997'500.
    played(0, 997'500);
    untilStopped(machine);
    // The machine has to be ready again, or the startRoll of the second half would prove nothing
    // about resending.
    wait(2.5f);
    ASSERT_TRUE(machine.isEnableRoll());

    // The link failed once the frame was written: the spin may have left, so it is not sent again.
    socket().failAfterSending = true;
    machine.startRoll();
    frames();
    socket().failAfterSending = false;
    // Long enough for a resend, which in the first half came within 1.1 s.
    wait(3);
    EXPECT_EQ(plays().size(), 2u) << "one request for each spin";
}

TEST_F(LineSlot, ABigWinWithoutABannerHoldsNoSpin) {
    // Game 772 has no bundle, so no banner: there is nothing to wait for.
    auto& machine = open<Box3x5Manager>("dong252", Reels::Slot252BarMsg);
    machine.turnFastToogle(true);
    machine.startRoll();
    frames();
    // The balance is 1'000'000 - 2'500 + 50'000 = 1'047'500, and the big-win mark is what would
    // make a machine wait for its banner.
    played(50'000, 1'047'500, {}, {{W::mPlayACK::IS_BIG_WIN, 1}});
    untilStopped(machine);
    EXPECT_LT(machine.Idle(), 1000);
    wait(2.2f);
    EXPECT_TRUE(machine.isEnableRoll()) << "the spin button is back 2 s after the stop";
}

TEST_F(LineSlot, AWonLinesCellsLightAsItsLightReachesThemAndTheLightIsUsedAgain) {
    auto& machine = open<Box3x5Manager>("3x5", Reels::GMini2WingsBarMsg);
    machine.turnFastToogle(true);
    // The second round proves the reuse: after two won lines the pool must still hold a single
    // light.
    for (int spin = 0; spin < 2; ++spin) {
        SCOPED_TRACE(spin);
        machine.startRoll();
        frames();
        // Line 0 is the middle row: 5, 5, 5 from the left pay, the 3 ends the run.
        played(1'500, 999'000, {{num(0), num(5)}});
        untilStopped(machine);
        EXPECT_TRUE(litOnRow(machine, 1).empty()) << "nothing lit before the light passes";
        // Even steps carry the light over the whole line, yet reels 3 and 4 stay dark because the
        // winning run covers only the first three cells.
        steady(1);
        EXPECT_EQ(litOnRow(machine, 1), (std::vector<std::int32_t>{0, 1, 2}));
        EXPECT_TRUE(litOnRow(machine, 0).empty());
        EXPECT_TRUE(litOnRow(machine, 2).empty());
        EXPECT_EQ(machine.TrailPool().size(), 1u) << "one light for one line, made once";
        EXPECT_FALSE(machine.TrailPool().front()->activeSelf()) << "put away at the line's end";
        // Lets this round finish, so that the next startRoll finds the machine ready.
        wait(3);
    }
}

TEST_F(LineSlot, TheLineNumbersShowTheirLineAloneWhileNoReelTurns) {
    auto& machine = open<Box3x5Manager>("3x5", Reels::GMini2WingsBarMsg);
    ItemBoxNumber* marker = world().find("3x5/machine/numbers/left0")->get<ItemBoxNumber>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->IndexLine(), 5);
    EXPECT_EQ(marker->_number->text(), "5");
    // Markers count lines from 1 while lineAt() counts from 0, so marker 5 leaves id 4 showing and
    // the other 24 lines hidden.
    marker->showLine();
    for (std::int32_t id = 0; id < 25; ++id)
        EXPECT_EQ(machine.lineAt(id)->node().activeSelf(), id == 4) << id;

    machine.startRoll();
    frames();
    ItemBoxNumber* other = world().find("3x5/machine/numbers/right0")->get<ItemBoxNumber>();
    other->showLine();
    // Had the marker been obeyed in mid-spin, the line one below its number would be active here.
    EXPECT_FALSE(machine.lineAt(other->IndexLine() - 1)->node().activeSelf()) << "not while the reels turn";
}

TEST_F(LineSlot, ThePickGameGrowsInOverAClearedCoverAndHandsBackWhenItHasGrownAway) {
    auto& machine = open<Box3x5Manager>("3x5", Reels::GMini2WingsBarMsg);
    machine.turnFastToogle(true);
    machine.startRoll();
    frames();
    // LIST_BONUS gives the prizes in the order of picking, whichever boxes the player chooses.
    played(0, 997'500, {}, {{W::mPlayACK::BONUS, 3}, {W::mPlayACK::LIST_BONUS, {100, 200, 300}}});
    untilStopped(machine);
    EXPECT_FALSE(machine.isEnableRoll()) << "the bonus waits under its cover";
    MiniGame3x5Manager& pick = *machine.bonusLayer;
    // The loop allows 3 s for the opening and stops at the first active frame, which catches the
    // scale while it is still near its start.
    for (int i = 0; i < 60 * 3 && !pick.node().activeSelf(); ++i)
        world().frame(1.0f / 60);
    ASSERT_TRUE(pick.node().activeSelf()) << "won without a line, it opens by itself";
    EXPECT_GT(pick.node().localScale().x, 1.8f);
    wait(1);
    // Within this second the scale has come down from above 1.8 to 1 and the cover has faded out
    // completely.
    EXPECT_FLOAT_EQ(pick.node().localScale().x, 1);
    EXPECT_FLOAT_EQ(machine.blockBonus->get<Panel>()->alpha(), 0);
    // Picked in this order, box 7 takes 100, box 2 takes 200 and box 4 takes 300.
    for (const std::int32_t box : {7, 2, 4})
        pick.items[std::size_t(box)]->onChoose();
    EXPECT_EQ(pick.items[7]->labelIndex->text(), "100");
    EXPECT_EQ(pick.items[4]->labelIndex->text(), "300");
    wait(1.6f);
    // The claim is the sum of the picked prizes times the BONUS value of the reply: (100 + 200 +
    // 300) * 3 = 1'800.
    EXPECT_EQ(pick.labelMoneyClaim->text(), "1.800");
    // 4.9 s after the last pick the game is still on screen, and at 5.5 s it is gone; by then the
    // cover is opaque again and the bonus is no longer pending.
    wait(3.3f);
    EXPECT_TRUE(pick.node().activeSelf()) << "still growing away";
    wait(0.6f);
    EXPECT_FALSE(pick.node().activeSelf());
    EXPECT_FLOAT_EQ(machine.blockBonus->get<Panel>()->alpha(), 1);
    EXPECT_FALSE(machine.BonusPending());
}

TEST_F(LineSlot, WonFreeSpinsSlideInAndAJackpotHoldsTheNextUntilItsBannerIsPutAway) {
    // The free-spin machine's jackpot banner, as its bundle would give it.
    Node bannerShape("bingo");
    shellHooks().gameResource = [](std::int64_t game) { return game == Reels::GAME_200 ? "dong200" : ""; };
    // Returns the address of the local node above, which therefore has to outlive every use of
    // this hook; a name other than bingo gets null.
    shellHooks().gameTemplate = [&](std::string_view, std::string_view name) -> const Node* {
        return name == "bingo" ? &bannerShape : nullptr;
    };
    auto& machine = open<LKFManager>("dong200", Reels::GMiniDozAroZezaMsg);
    machine.turnFastToogle(true);
    machine.startRoll();
    frames();
    played(500'000, 1'497'500, {}, {{L::mPlayACK::FREE_SPIN, 3}, {L::mPlayACK::IS_BIG_BINGO, 1}});
    untilStopped(machine);
    Node& popup = *machine.textFreeturn;
    ASSERT_TRUE(popup.activeSelf());
    EXPECT_EQ(machine.labelTextFreeturn->text(), "3");
    EXPECT_LT(popup.localPosition().x, -150) << "it comes in from the left";
    // The slide ends in the middle within 0.8 s, and another 1.6 s later the pop-up has been put
    // away.
    steady(0.8f);
    EXPECT_NEAR(popup.localPosition().x, 0, 1);
    steady(1.6f);
    EXPECT_FALSE(popup.activeSelf());

    EXPECT_EQ(machine.FreeSpin(), 3);
    // A free spin normally leaves about 2 s after the stop, so 6 s without a second request show
    // that the banner is what holds it.
    wait(6);
    EXPECT_EQ(plays().size(), 1u) << "the free spin waits for the banner";
    // Nothing else changes here, so the request that goes out in the next half second, marked as a
    // free spin, was released by the banner's removal.
    top().hideBingo(Reels::GAME_200);
    wait(0.5f);
    ASSERT_EQ(plays().size(), 2u);
    EXPECT_EQ(cells::number(plays().back()->getAt(L::mPlayREQ::IS_FREESPIN)), 1);
}

TEST_F(LineSlot, FreeSpinsCountDownAsTheyLeaveCostNothingAndALowerCountFromTheServerIsIgnored) {
    auto& machine = open<LKFManager>("dong200", Reels::GMiniDozAroZezaMsg);
    machine.turnFastToogle(true);
    machine.startRoll();
    frames();
    played(0, 998'000, {}, {{L::mPlayACK::FREE_SPIN, 3}});
    untilStopped(machine);
    EXPECT_EQ(machine.FreeSpin(), 3);
    // Each reply: the count the server says the player holds, the count after it, and whether the pop-up tells.
    struct Case {
        std::int64_t says, holds;
        bool told;
    };
    // Starting from 3, the first spin leaves 2 and the reply says 3: the count goes up to 3 and
    // the pop-up tells of 3 - 2 = 1 new spin. The next leaves 2, the reply says 1, which is lower,
    // so 2 stays and nothing is told. The last leaves 1, and a reply of 0 does not take it away.
    for (const Case c : {Case{3, 3, true}, Case{1, 2, false}, Case{0, 1, false}}) {
        SCOPED_TRACE(c.says);
        // Request count and balance are read before the wait, because the free spin leaves during
        // it.
        const std::size_t before = plays().size();
        const std::int64_t money = UserInfo::Instance().Money();
        wait(2.5f); // free spins leave by themselves, 2 s after a stop without lines
        ASSERT_EQ(plays().size(), before + 1);
        EXPECT_EQ(cells::number(plays().back()->getAt(L::mPlayREQ::IS_FREESPIN)), 1);
        EXPECT_EQ(UserInfo::Instance().Money(), money) << "a free spin takes no stake";
        played(0, money, {}, {{L::mPlayACK::FREE_SPIN, c.says}});
        untilStopped(machine);
        EXPECT_EQ(machine.FreeSpin(), c.holds);
        EXPECT_EQ(machine.textFreeturn->activeSelf(), c.told);
        if (c.told) {
            EXPECT_EQ(machine.labelTextFreeturn->text(), "1") << "the spins this reply brought";
        }
    }
}

TEST_F(LineSlot, TheFigureOnGame773sSpinButtonRestsWhileASpinRuns) {
    auto& machine = open<LKFManager>("dong202", Reels::GMiniDong202Msg);
    auto* figure = machine.btnRoll->node().getInChildren<SkeletonAnimation>();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->animationName(), "Idle");
    machine.startRoll();
    // The figure changes before any reply has come, so its animation follows the start of the spin
    // and not the server's answer.
    frames(2);
    EXPECT_EQ(figure->animationName(), "Rig");
    played(0, 998'000);
    untilStopped(machine);
    // The figure is back at rest once the pause of about 2 s after the stop is over.
    wait(2.2f);
    EXPECT_EQ(figure->animationName(), "Idle");
}

} // namespace
} // namespace orvex
