// The Liêng table as its scene builds it, over the overlay, driven by server messages: the faults of a betting
// table that a player met (a match wiped by the last result's countdown, the own controls hidden at the deal's end,
// the last match's fold showing and sounding again, a ready mark that never cleared, amounts shown that were not
// sent, purchases that could not be paid for) and the controls' layout.
#include "games/cards2/BetTableFixture.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Widget.h"
#include "games/cards2/lieng/LiengGame.h"
#include "games/cards2/lieng/LiengManager.h"
#include "net/ids/BettingMessages.h"
#include "net/ids/TableMessages.h"
#include "net/message/Cells.h"
#include "table/join/TableJoin.h"
#include "ui/sound/SoundEffects.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using ::testing::Contains;
using ::testing::Not;
using namespace bettest;

// Each test opens the table from a join snapshot, feeds it server notices in match order (start,
// turn or bet, end) and lets frames run between them, then reads the outcome from three places:
// the nodes and labels under the table's node, the manager's own state, and the requests left in
// the socket. Presses are made by calling the manager's handlers directly. Time matters
// throughout, as the deal, the result and the ready countdown all need frames to finish, so where
// a test waits is part of what it checks. Message ids are this base plus an offset from the shared
// betting or table ids.
constexpr int base = 13056;

class LiengTable : public testing::TableSceneFixture {
protected:
    // The game and the join are registered before a test can open the scene. The balance of 1 000
    // 000 is a default that a test may lower, but it has to do so before open() when the table's
    // opening depends on it.
    LiengTable() {
        registerLieng();
        TableJoin::install();
        atTable(4, {"comon_card", "lieng_assets", "lieng_scene"});
        UserInfo::Instance().setMoney(1'000'000);
        sounds = &top().node().add<HeardSounds>();
        setSoundEffects(sounds);
    }
    // The listener belongs to a node of this fixture's scene, so the global setter is given null
    // again when the test ends and no later test reaches into a scene that is gone.
    ~LiengTable() override { setSoundEffects(nullptr); }

    // The snapshot is held before the scene starts, so the table builds itself from it. A failed
    // ASSERT returns from this helper only; the test body goes on.
    void open(const KxMessagePtr& snapshot) {
        ASSERT_TRUE(openHeld("lieng", {snapshot}));
        ASSERT_NE(world().findObject<LiengManager>(), nullptr);
    }

    /// Table 101 (bet 2 000, chips 20 000 to 200 000): the own player on server seat 1 with `chips`, Bình on 2 and
    /// Hùng on 3; the wire's state 1 is the waiting table.
    static KxMessagePtr snapshot(std::int64_t chips, std::vector<std::pair<std::uint8_t, KxValue>> extra = {}) {
        // Field 0 is the result code, 0 for accepted. The player rows carry the chips in the
        // fourth column, which is the one value the tests vary for the own player.
        auto reply = notice(base + GameBaseMsg::JOIN_TABLE_ACK,
                            {{0, num(0)},
                             {mJoinTableBaseACK::STATE, num(1)},
                             {mJoinTableBaseACK::LIST_PLAYER_INFO,
                              rows({{str("nguoichoi1"), str("Minh Anh"), num(1), num(chips), num(1), num(0), str("")},
                                    {str("binh88"), str("Bình"), num(2), num(80000), num(2), num(1), str("")},
                                    {str("hungvn"), str("Hùng"), num(3), num(640000), num(3), num(0), str("")}})},
                             {mJoinTableBaseACK::TAG_BETMONEY, num(2000)},
                             {mJoinTableBaseACK::TAG_MATCH_ID, num(901)},
                             {LiengMsg::mJoinTableACK::BUY_GAMECOIN_MIN, num(20000)},
                             {LiengMsg::mJoinTableACK::BUY_GAMECOIN_MAX, num(200000)}});
        // The extras are written after the defaults, so an extra with an index already used
        // replaces that field: passing STATE 3 turns the waiting table into one in play.
        for (const auto& [index, value] : extra)
            reply->setAt(FieldTag::at(index), value);
        return reply;
    }

    // The notice only begins the deal. The state becomes GAMING once the frames of dealt() have
    // run, so a test that leaves dealt() out, or sends something before it, is acting during the
    // deal.
    void start() {
        arrives(notice(base + BettingMsg::START_GAME_NTF, {{LiengMsg::mStartGameNTF::LIST_CARD, codes({0, 14, 28})},
                                                           {LiengMsg::mStartGameNTF::TAG_MATCH_ID, num(902)}}));
    }
    void turnOf(std::string_view user) {
        arrives(notice(base + BettingMsg::DEAL_CARD_NTF,
                       {{mDealCardNTF::USER_NEXT, str(user)}, {mDealCardNTF::TIME, num(15)}}));
    }
    // `act` is what `who` has done, while `next`, the 15 seconds and `follow` describe the player
    // whose turn comes. `follow` is the price of a call for that player. Calling is offered in
    // every notice sent from here; a test that needs it withheld builds its own.
    void bet(std::string_view who, BetAct act, std::int64_t amount, std::string_view next, std::int64_t follow = 0) {
        arrives(notice(base + BettingMsg::BET_ACTION_NTF, {{mBetActionNTF::USERNAME, str(who)},
                                                           {mBetActionNTF::BET_ACT, num(act)},
                                                           {mBetActionNTF::MONEY, num(amount)},
                                                           {mBetActionNTF::NEXT_USER, str(next)},
                                                           {mBetActionNTF::TIME, num(15)},
                                                           {mBetActionNTF::FOLLOW_REQUIRE_MONEY, num(follow)},
                                                           {mBetActionNTF::ALLOW_FOLLOW, num(1)}}));
    }
    // `seconds` is how long the result stays before the table returns to waiting. The own player
    // loses 4 000 and Bình wins the same, so the own seat shows the losing mark.
    void end(std::int64_t seconds) {
        arrives(notice(base + BettingMsg::END_GAME_NTF,
                       {{mEndGameNTF::TIME_PURCHASE, num(seconds)},
                        {mEndGameNTF::LIST_PLAYER_CARDS,
                         rows({{str("nguoichoi1"), codes({0, 14, 28}), num(150'000), num(150'000)},
                               {str("binh88"), codes({1, 2, 3}), num(1'500'000), num(1'500'000)}})},
                        {mEndGameNTF::LIST_PURCHASE, rows({{str("nguoichoi1"), num(-4000), num(16000)},
                                                           {str("binh88"), num(4000), num(84000)}})}}));
    }
    // 400 frames of 0.01 s make 4 s of scene time, enough for the whole deal. Small steps let the
    // timers of the deal fire one after another as they would in play.
    static void dealt() {
        for (int i = 0; i < 400; ++i)
            world().frame(0.01f);
    }

    // The manager is looked up afresh on each call and dereferenced unchecked, so open() must have
    // succeeded first.
    static LiengManager& table() { return *world().findObject<LiengManager>(); }
    static BetState state() { return table().state(); }
    // Local seats are counted from the own player: the own server seat 1 is local 0 and Bình's
    // server seat 2 is local 1.
    static LiengAvatar& seat(int local) { return *table().seatAt(local); }
    // A node counts as shown only if its parents are active too. A path that finds no node reads
    // as not shown, so an EXPECT_FALSE on a mistyped path passes as well; a path is best proved by
    // an EXPECT_TRUE somewhere.
    static bool shownInTable(std::string_view path) {
        const Node* node = table().node().find(path);
        return node && node->activeInScene();
    }
    // The answer "(none)" keeps a missing node or label apart from a label whose text is empty,
    // which several tests expect.
    static std::string textInTable(std::string_view path) {
        const Node* node = table().node().find(path);
        const Label* label = node ? node->get<Label>() : nullptr;
        return label ? label->text() : "(none)";
    }
    /// The last request of that type, or null.
    KxMessagePtr lastSent(int type) {
        // The walk goes from the newest message back, so a request sent twice yields the later
        // one. Empty entries are passed over.
        const auto& all = socket().sent;
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (*it && (*it)->msgType() == type)
                return *it;
        return nullptr;
    }
    // Gives -1 when no such request was sent, which no amount or flag expected here equals, so a
    // missing request fails the comparison instead of crashing.
    std::int64_t sentField(int type, std::uint8_t field) {
        const KxMessagePtr request = lastSent(type);
        return request ? cells::number(request->getAt(FieldTag::at(field))) : -1;
    }
    /// The middle of a control of the table in canvas units.
    static Vec3 placeOf(std::string_view path) { return table().node().find(path)->position(); }

    // Not owned: the node it was added to keeps it. Tests clear its list to listen from a chosen
    // moment on.
    HeardSounds* sounds = nullptr;
};

// Two timelines overlap here: the five-second result of the first match, and a second match
// started one second into it. The old countdown has four seconds left at that point and would run
// out in the middle of the new match.
TEST_F(LiengTable, AStartWhileTheResultShowsBeginsCleanAndTheOldCountdownLeavesTheMatchAlone) {
    open(snapshot(50000));
    start();
    dealt();
    EXPECT_EQ(state(), BetState::GAMING);
    bet("binh88", BET_FOLD, 0, "nguoichoi1");
    end(5);
    EXPECT_EQ(state(), BetState::END_GAME);
    EXPECT_TRUE(shownInTable("seat0/filled/lose"));
    // The next match starts before the result's five seconds are up.
    wait(1);
    start();
    // Checked before any frame runs, so the start itself has to clear the marks; a later tidy-up
    // would be too late.
    EXPECT_FALSE(shownInTable("seat0/filled/lose"));
    EXPECT_FALSE(shownInTable("seat1/marks/fold"));
    EXPECT_EQ(textInTable("seat1/marks/action"), "");
    dealt();
    // With the 4 s of dealt() this makes 10 s since the start, well past the 4 s the old result
    // had left. Had its countdown survived, the state would have left GAMING by now.
    wait(6);
    EXPECT_EQ(state(), BetState::GAMING);
    // Three cards, not six: the first match's hand is gone from the seat and the second's has
    // stayed.
    EXPECT_EQ(seat(0).cards().size(), 3u);
}

// The turn is named between start() and dealt() on purpose. The end of the deal changes the state,
// and that change must not hide controls which the turn has already called for.
TEST_F(LiengTable, TheFirstTurnNamedDuringTheDealKeepsTheOwnControlsWhenTheDealEnds) {
    open(snapshot(50000));
    start();
    turnOf("nguoichoi1");
    dealt();
    EXPECT_EQ(state(), BetState::GAMING);
    EXPECT_TRUE(shownInTable("controls/turn"));
}

// No start notice is sent: the hand, the turn and the price of the call all come from the
// snapshot, and the table still deals before it is in play. Bình's empty card list stands for a
// hand the own player may not see.
TEST_F(LiengTable, ASnapshotWhoseTurnIsTheOwnKeepsTheControlsAfterItsDeal) {
    open(snapshot(50000, {{mJoinTableBaseACK::STATE, num(3)},
                          {mBetJoinTableACK::LIST_PLAYER_GAME_INFO,
                           rows({{str("nguoichoi1"), codes({0, 14, 28}), num(BET_NONE), num(0)},
                                 {str("binh88"), codes({}), num(BET_CALL), num(2000)}})},
                          {LiengMsg::mJoinTableACK::CURRENT_PLAYER, str("nguoichoi1")},
                          {LiengMsg::mJoinTableACK::FOLLOW_REQUIRE_MONEY, num(2000)}}));
    dealt();
    EXPECT_EQ(state(), BetState::GAMING);
    EXPECT_TRUE(shownInTable("controls/turn"));
    EXPECT_EQ(textInTable("controls/turn/call/follow/amount"), "2.000");
}

TEST_F(LiengTable, TheLastMatchsFoldNeitherShowsNorSoundsInTheNext) {
    open(snapshot(50000));
    start();
    dealt();
    bet("binh88", BET_FOLD, 0, "nguoichoi1");
    EXPECT_TRUE(shownInTable("seat1/marks/fold"));
    end(2);
    wait(3);
    EXPECT_EQ(state(), BetState::WAIT_START);
    // Cleared only once the table is waiting, so the fold heard in the match itself does not
    // count; only a repeat caused by the reset would be found.
    sounds->played.clear();
    wait(0.5);
    EXPECT_THAT(sounds->played, Not(Contains("bet_fold")));
    EXPECT_FALSE(shownInTable("seat1/marks/fold"));
    EXPECT_EQ(textInTable("seat1/marks/action"), "");
    EXPECT_FALSE(shownInTable("pot"));
    // The text is checked apart from the node, because hiding a label leaves its text as it was
    // and the old sum would be there when the pot is shown again.
    EXPECT_EQ(textInTable("pot/amount"), "0");
    // The level caption of the last match goes too.
    EXPECT_FALSE(shownInTable("seat0/marks/level"));
}

TEST_F(LiengTable, ALevelThatNamesNoHandHidesTheCaptionInsteadOfKeepingTheLastOne) {
    open(snapshot(50000));
    start();
    dealt();
    // 150 000 is level 15, no hand's name; Bình's 1 500 000 is a Liêng.
    end(5);
    EXPECT_FALSE(shownInTable("seat0/marks/level"));
    EXPECT_TRUE(shownInTable("seat1/marks/level"));
}

// The ready mark comes from the snapshot and not from a press, so no request has gone out before
// the match. The request found at the end can therefore only be the one the countdown made.
TEST_F(LiengTable, AReadyFromTheSnapshotClearsWithTheMatchAndTheCountdownReadiesAgain) {
    open(snapshot(50000, {{mJoinTableBaseACK::LIST_PLAYER_ALREADY, rows({{str("nguoichoi1"), num(1)}})}}));
    EXPECT_TRUE(seat(0).IsReady());
    start();
    dealt();
    end(1);
    wait(2);
    EXPECT_EQ(state(), BetState::WAIT_START);
    // One second of result has passed within the two waited, so the table is waiting again. The
    // mark must be gone from both the seat's flag and its node.
    EXPECT_FALSE(seat(0).IsReady());
    EXPECT_FALSE(shownInTable("seat0/filled/ready"));
    wait(11);
    EXPECT_EQ(sentField(base + GameBaseMsg::READY_REQ, mReadyBaseREQ::IS_READY), 1);
}

TEST_F(LiengTable, TheRaiseBoxShowsWhatItSendsAndKeepsTheLastAmountForTextThatIsNoNumber) {
    open(snapshot(50000));
    start();
    dealt();
    bet("binh88", BET_RAISE, 10000, "nguoichoi1", 10000);
    // The raise box opens on the first press and sends nothing.
    table().betAction();
    EXPECT_TRUE(shownInTable("controls/raise"));
    EXPECT_EQ(lastSent(base + BettingMsg::BET_ACTION_REQ), nullptr);
    // Half the pot of 10 000 is 5 000: the call of 10 000, a table bet of 2 000, and the 3 000 over it in whole table
    // bets.
    table().OnChooseBetPot2();
    // 10 000 + 2 000 + 2 000: of the 3 000 left over, only one whole table bet of 2 000 fits.
    EXPECT_EQ(textInTable("controls/raise/amount"), "14.000");
    EXPECT_EQ(table().BettedSetUp(), 14000);
    // The text is an amount in words, without digits. Reading it as zero would drop the raise to
    // the least, so the amount and its label must both stay at 14 000.
    table().onSubmitInput("mười nghìn");
    EXPECT_EQ(table().BettedSetUp(), 14000);
    EXPECT_EQ(textInTable("controls/raise/amount"), "14.000");
    // Each step moves one table bet and stops at the least (the call and a table bet); the slider follows the amount.
    table().OnCong();
    EXPECT_EQ(table().BettedSetUp(), 16000);
    table().OnTru();
    EXPECT_EQ(table().BettedSetUp(), 14000);
    EXPECT_FLOAT_EQ(table().betSlider->value(), betmath::sliderOf(table().stakes(), 14000));
    // The line above holds even if both sides are zero; this one makes sure the slider has really
    // moved off its start.
    EXPECT_GT(table().betSlider->value(), 0);
    table().OnTru();
    table().OnTru();
    // The first step down gives 12 000, the call of 10 000 and one table bet. The second would
    // give 10 000, a mere call, and is refused.
    EXPECT_EQ(table().BettedSetUp(), 12000);
    table().OnCong();
    EXPECT_EQ(textInTable("controls/raise/amount"), "14.000");
    table().betAction();
    EXPECT_EQ(sentField(base + BettingMsg::BET_ACTION_REQ, mBetActionREQ::BET_ACT), BET_RAISE);
    EXPECT_EQ(sentField(base + BettingMsg::BET_ACTION_REQ, mBetActionREQ::MONEY), 14000);
    // The controls go as soon as the bet is sent, without waiting for the server, so a second
    // press cannot bet again.
    EXPECT_FALSE(shownInTable("controls/turn"));
}

// The controls are hidden on sending, so the refusal is the only thing that can bring them back
// within the same turn.
TEST_F(LiengTable, ARefusedBetBringsTheControlsBack) {
    open(snapshot(50000));
    start();
    turnOf("nguoichoi1");
    dealt();
    table().actionGame(BET_CALL);
    // A call carries no amount of its own: MONEY is 0.
    EXPECT_EQ(sentField(base + BettingMsg::BET_ACTION_REQ, mBetActionREQ::MONEY), 0);
    EXPECT_FALSE(shownInTable("controls/turn"));
    // A field 0 other than 0 is a refusal, and field 1 is the text for the player.
    arrives(notice(base + BettingMsg::BET_ACTION_ACK, {{0, num(2)}, {1, str("Chưa đến lượt của bạn.")}}));
    EXPECT_TRUE(shownInTable("controls/turn"));
}

TEST_F(LiengTable, APurchaseStaysWithinTheTableAndTheBalanceAndNothingUnaffordableIsSent) {
    // Set before the table opens, since a snapshot with no chips brings up the purchase box at
    // once and the box works from this balance.
    UserInfo::Instance().setMoney(15000);
    open(snapshot(0));
    EXPECT_TRUE(shownInTable("buy"));
    // 15 000 cannot reach the table's least of 20 000: nothing is sent.
    table().buyCoin();
    EXPECT_EQ(lastSent(base + BettingMsg::BUY_COIN_REQ), nullptr);
    UserInfo::Instance().setMoney(90000);
    table().updateBoxBuyCoin(1);
    // The slider's full end would be the table's 200 000, but the balance of 90 000 is less and
    // becomes the limit.
    EXPECT_EQ(table().MoneySetupBuy(), 90000);
    table().buyCoin();
    EXPECT_EQ(sentField(base + BettingMsg::BUY_COIN_REQ, mBuyCoinREQ::CHANGE), 90000);
}

// The wish to be ready outlives the refusal: it is kept while the player buys, and the accepted
// purchase sends the ready request without another press.
TEST_F(LiengTable, ARefusedReadyOpensThePurchaseAndThePurchaseGetsThePlayerReady) {
    open(snapshot(1000));
    if (shownInTable("buy"))
        table().cancelBoxBuy();
    const int readyAck = base + GameBaseMsg::READY_ACK;
    // The refusal's code is built from the message id times 100 plus 4, not a bare 4, so the table
    // has to recognise the combined number.
    arrives(notice(readyAck, {{0, num(std::int64_t(readyAck) * 100 + 4)}, {1, str("Không đủ chip")}}));
    EXPECT_TRUE(table().ScheduleReady());
    EXPECT_TRUE(shownInTable("buy"));
    arrives(notice(base + BettingMsg::BUY_COIN_ACK, {{0, num(0)},
                                                     {mBuyCoinACK::CHANGE, num(20000)},
                                                     {mBuyCoinACK::CURRENT_COIN, num(21000)},
                                                     {mBuyCoinACK::CURRENT_MONEY, num(980000)}}));
    // The own 1 000 chips and the 20 000 bought make 21 000, and the balance falls from 1 000 000
    // to 980 000.
    EXPECT_EQ(UserInfo::Instance().CoinPoker(), 21000);
    EXPECT_EQ(sentField(base + GameBaseMsg::READY_REQ, mReadyBaseREQ::IS_READY), 1);
}

// Pressing raise rearranges the controls under the player's finger. A second tap at the place of
// call or check must not land on anything that stakes chips, so the place is noted before the box
// opens and compared with each such button after.
TEST_F(LiengTable, NoButtonThatSpendsChipsStandsWhereCallOrCheckWas) {
    open(snapshot(50000));
    start();
    dealt();
    bet("binh88", BET_CALL, 0, "nguoichoi1", 0);
    const Vec3 call = placeOf("controls/turn/call");
    table().betAction();
    for (const char* spends : {"controls/turn/raise", "controls/raise/allIn", "controls/raise/pot",
                               "controls/raise/half", "controls/raise/threeQuarters", "controls/raise/more"}) {
        const Node* button = table().node().find(spends);
        ASSERT_NE(button, nullptr) << spends;
        const Widget* widget = button->get<Widget>();
        const Vec3 at = button->position();
        // Half the widget's size, divided by 360 to match the units of the positions: a button 180
        // wide reaches 0.25 to either side. A node without a widget has no extent and covers
        // nothing.
        const Vec2 half = widget ? widget->size() * 0.5f / 360.0f : Vec2(0);
        // The old middle lies on the button only if it is within reach on both axes; a button in
        // the same column but another row passes.
        EXPECT_FALSE(std::abs(at.x - call.x) < half.x && std::abs(at.y - call.y) < half.y) << spends;
    }
    // A table where calling is not offered hides the call, and the others keep their places.
    const Vec3 raise = placeOf("controls/turn/raise");
    // Written out in full because bet() always offers the call, and here ALLOW_FOLLOW must be 0.
    arrives(notice(base + BettingMsg::BET_ACTION_NTF, {{mBetActionNTF::USERNAME, str("hungvn")},
                                                       {mBetActionNTF::BET_ACT, num(BET_RAISE)},
                                                       {mBetActionNTF::MONEY, num(2000)},
                                                       {mBetActionNTF::NEXT_USER, str("nguoichoi1")},
                                                       {mBetActionNTF::FOLLOW_REQUIRE_MONEY, num(2000)},
                                                       {mBetActionNTF::ALLOW_FOLLOW, num(0)}}));
    EXPECT_FALSE(shownInTable("controls/turn/call"));
    EXPECT_EQ(placeOf("controls/turn/raise"), raise);
}

} // namespace
} // namespace orvex
