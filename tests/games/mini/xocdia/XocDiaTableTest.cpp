// The coin-bowl table of its scene over the overlay and an open connection, the server played by the test: the
// join, the bets, the reveal and the balance it holds, the rebet, and the trend box.
#include "shell/overlay/OverlayFixture.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "games/mini/xocdia/BoxSoiCauFantan.h"
#include "games/mini/xocdia/XocDiaGameManager.h"
#include "net/message/ConnectSupoort.h"
#include "ui/widgets/SpringBowl.h"

#include "support/Messages.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

using namespace FantanDefine;
using testing::make;
using testing::rows;

// Feeds join, state and bet replies to the live table and reads back what the nodes show and which
// bets went out. The table and UserInfo are reached through Instance(), so the constructor loads
// the scene and sets the balance afresh for each test.
class XocDiaTable : public testing::OverlayFixture {
protected:
    // Mounts the assets and loads the texts before the scene, and lets frames run before the
    // balance is set. The 100,000 is the starting point of the amounts below; a test that needs
    // other money overwrites it.
    XocDiaTable() {
        assets().mount(FolderSource::open(ORVEX_SOURCE_DIR "/assets/asset_main"));
        EXPECT_EQ(loadTextTables(*FolderSource::open(ORVEX_SOURCE_DIR "/assets/asset_main")), "");
        EXPECT_TRUE(loadScene("xocdia"));
        frames();
        UserInfo::Instance().setMoneyQueue(100'000);
    }

    static XocDiaGameManager& table() { return XocDiaGameManager::Instance(); }
    static Node& at(std::string_view path) {
        Node* found = table().node().find(path);
        EXPECT_TRUE(found) << path;
        return *found;
    }
    static bool shownAt(std::string_view path) { return at(path).activeInScene(); }
    static std::string shownText(std::string_view path) { return at(path).get<Label>()->shownText(); }
    /// The gates whose glow shows, in gate order.
    static std::vector<std::string> litGates() {
        // Tests compare the whole list, so a gate lit by mistake fails them just as one left dark
        // does.
        std::vector<std::string> lit;
        for (const char* gate : {"le", "chan", "zero", "four", "one", "three"})
            if (shownAt(std::string("gates/") + gate + "/win"))
                lit.emplace_back(gate);
        return lit;
    }

    /// The join reply of match 900 with a strip of three, the state and its seconds, the own stakes and the
    /// coins; `ring` is field 1 as the server sends it.
    void joined(std::int64_t state, std::int64_t seconds, std::initializer_list<std::int64_t> own = {0, 0, 0, 0, 0, 0},
                std::initializer_list<std::int64_t> coins = {}, testing::Cell ring = 30) {
        // The total bets and the user counts are fixed and do not follow `own`, so only the
        // personal stakes of this reply vary from test to test.
        auto reply = make(MSG_JOIN_ACK, {{mJoinACK::TAG_TIME_CHECK, ring},
                                         {mJoinACK::TAG_STATE, state},
                                         {mJoinACK::TAG_TIME_STATE, seconds},
                                         {mJoinACK::TAG_PERSONAL_BETS, own},
                                         {mJoinACK::TAG_TOTAL_BETS, {50'000, 20'000, 0, 0, 0, 0}},
                                         {mJoinACK::TAG_USER_COUNT, {3, 1, 0, 0, 0, 0}},
                                         {mJoinACK::TAG_LIST_RESULT, coins},
                                         {mJoinACK::TAG_GAME_ID, 900}});
        // The strip is a table of (match, result) rows and is set apart from the plain fields. The
        // newest match comes first, and a result of 1 stands for even.
        reply->setAt(FieldTag::at(mJoinACK::TAG_LIST_HISTORY_RESULT), rows({{testing::num(899), testing::num(1)},
                                                                            {testing::num(898), testing::num(0)},
                                                                            {testing::num(897), testing::num(1)}}));
        arrives(reply);
    }
    // The default 901 follows the 900 of the join, so a call without a number opens a new match. A
    // further match in the same test needs its own number, such as 902.
    void changeState(std::int64_t state, std::int64_t seconds, std::int64_t match = 901) {
        arrives(make(MSG_CHANGE_STATE_NTF, {{mChangeStateNTF::TAG_STATE, state},
                                            {mChangeStateNTF::TAG_TIME_STATE, seconds},
                                            {mChangeStateNTF::TAG_GAME_ID, match}}));
    }
    // `seconds` picks the path: with the default 15 the bowl is shaken first and then lifted, with
    // 5 the coins show at once. The message has no match number, so it settles the match under
    // way.
    void result(std::initializer_list<std::int64_t> coins, std::int64_t change, std::int64_t balance,
                std::int64_t seconds = 15) {
        arrives(make(MSG_CHANGE_STATE_NTF, {{mChangeStateNTF::TAG_STATE, RESULT},
                                            {mChangeStateNTF::TAG_TIME_STATE, seconds},
                                            {mChangeStateNTF::TAG_LIST_RESULT, coins},
                                            {mChangeStateNTF::TAG_CHANGE_MONEY, change},
                                            {mChangeStateNTF::TAG_CURRENT_MONEY, balance}}));
    }
    // This reply can arrive without a request before it, which lets a test give the player stakes
    // directly. The own stakes serve as the totals too, as if nobody else had bet.
    void betAccepted(std::int64_t balance, std::initializer_list<std::int64_t> own) {
        arrives(make(MSG_BET_ACK, {{mACKBaseParam::ERRCODE, 0},
                                   {mBetACK::TAG_CURRENT_MONEY, balance},
                                   {mBetACK::TAG_PERSONAL_BETS, own},
                                   {mBetACK::TAG_TOTAL_BETS, own},
                                   {mBetACK::TAG_USER_COUNT, {1, 0, 0, 0, 0, 0}}}));
    }
    /// The bets sent, as (gate, amount).
    std::vector<std::pair<std::int64_t, std::int64_t>> betsSent() {
        // Goes through everything sent since the test began and clears nothing, so a later
        // expectation has to list the earlier bets as well.
        std::vector<std::pair<std::int64_t, std::int64_t>> bets;
        for (const KxMessagePtr& sent : socket().sent)
            if (sent->msgType() == MSG_BET_REQ)
                bets.emplace_back(ConnectSupoort::getLong(sent->getAt(mBetREQ::TAG_GATE)),
                                  ConnectSupoort::getLong(sent->getAt(mBetREQ::TAG_MONEY_BET)));
        return bets;
    }
};

TEST_F(XocDiaTable, TheJoinReplysFieldOneIsTheRingLengthWhenANumberAndSixtyOtherwise) {
    const std::pair<testing::Cell, float> cases[] = {{40, 40}, {"Thành công", 60}, {"", 60}, {0, 60}};
    // The same table is joined again for each case, so a length left over from the case before
    // would show: after 40 the next one must come back to 60.
    for (const auto& [field, seconds] : cases) {
        joined(BETTING, 20, {0, 0, 0, 0, 0, 0}, {}, field);
        EXPECT_EQ(table().ringSeconds(), seconds);
        EXPECT_EQ(table().currentState(), BETTING) << "the rest of the reply is read all the same";
        EXPECT_EQ(shownText("top/match"), "#900");
        frames();
        // The fill is the time left over the ring's length: 20 / 40 = 0.5 and 20 / 60 = 0.33. The
        // tolerance leaves room for the frames run since the reply.
        EXPECT_NEAR(at("plate/clock/ring").get<Sprite>()->fillAmount(), 20.0f / seconds, 0.01f);
    }
}

TEST_F(XocDiaTable, JoiningDuringTheResultLoadsTheBetsAndTheStripBeforeTheReveal) {
    // Five seconds left: the result is shown at once, over what the reply brought.
    joined(RESULT, 5, {10'000, 0, 0, 0, 0, 0}, {1, 0, 0, 0});
    EXPECT_EQ(litGates(), (std::vector<std::string>{"le", "one"}));
    EXPECT_TRUE(shownAt("plate/coins/c1"));
    EXPECT_FALSE(shownAt("plate/bowl"));
    // Match 900 is not added to the strip here: it still holds the three rows of the reply, with
    // 899 in front.
    ASSERT_EQ(table().results().size(), 3u);
    EXPECT_EQ(table().results().front().id, "899");
    EXPECT_TRUE(shownAt("strip/dots/r0/new")) << "the newest dot is marked on the strip's first fill";
    EXPECT_FALSE(shownAt("strip/dots/r1/new"));
    EXPECT_TRUE(shownAt("sounds/lose")) << "the player had a stake in this match";
    // The stakes of the match joined are the ones a rebet repeats.
    changeState(BETTING, 30);
    // No bet was placed by hand in this test, so the 10,000 on gate 0 can only come from the
    // personal stakes of the join reply.
    table().onRebetAction();
    EXPECT_EQ(betsSent(), (std::vector<std::pair<std::int64_t, std::int64_t>>{{0, 10'000}}));
}

TEST_F(XocDiaTable, OnlyAStakeOfThisMatchMakesItsResultSoundAsALoss) {
    joined(BETTING, 30);
    table().OnChangeBet(3);
    table().onBet(0);
    betAccepted(90'000, {10'000, 0, 0, 0, 0, 0});
    EXPECT_TRUE(table().betted());
    // With 5 seconds left there is no shaking to wait for, so the sound is checked straight away.
    result({1, 1, 0, 0}, -10'000, 90'000, 5);
    EXPECT_TRUE(shownAt("sounds/lose"));
    changeState(BETTING, 30, 902);
    EXPECT_FALSE(table().betted()) << "a new match starts without a stake";
    // This match has no stake and no change of money, so a sound here could only come from the
    // stake of the match before.
    result({1, 1, 1, 1}, 0, 90'000, 5);
    EXPECT_FALSE(shownAt("sounds/lose"));
    EXPECT_FALSE(shownAt("sounds/win"));
}

TEST_F(XocDiaTable, TheServersRefusalIsShownAsItStandsNotAsMarkup) {
    joined(BETTING, 30);
    arrives(make(MSG_BET_ACK, {{mACKBaseParam::ERRCODE, mBetACK::ERR_LIMIT_BET},
                               {mACKBaseParam::ERRDES, "[ff0000]Hết hạn mức[-] [b]#12"}}));
    EXPECT_TRUE(shownAt("toast"));
    EXPECT_EQ(shownText("toast/label"), "[ff0000]Hết hạn mức[-] [b]#12");
    EXPECT_EQ(UserInfo::Instance().Money(), 100'000);
}

TEST_F(XocDiaTable, ATapStakesTheChosenChipCutToTheBalanceAndNothingWithoutOne) {
    joined(BETTING, 30);
    // The balance is 100,000 here, but without a chip there is no amount to stake, and the player
    // gets the same text as for a lack of money.
    table().onBet(1);
    EXPECT_TRUE(betsSent().empty()) << "no chip chosen";
    EXPECT_EQ(shownText("toast/label"), "Bạn không đủ Xu để đặt cược");
    UserInfo::Instance().setMoneyQueue(1'200'000);
    table().OnChangeBet(11);
    EXPECT_EQ(table().chosenAmount(), 5'000'000);
    EXPECT_TRUE(shownAt("chips/c11/on"));
    EXPECT_FALSE(shownAt("chips/c3/on"));
    // The chip is worth 5,000,000 and the balance is 1,200,000, so the bet goes out as 1,200,000.
    table().onBet(2);
    EXPECT_EQ(betsSent(), (std::vector<std::pair<std::int64_t, std::int64_t>>{{2, 1'200'000}}));
    UserInfo::Instance().setMoneyQueue(0);
    table().onBet(2);
    // An empty balance sends no bet at all, rather than a bet of 0, so the count stays at the one
    // sent above.
    EXPECT_EQ(betsSent().size(), 1u);
}

TEST_F(XocDiaTable, TheRevealHoldsTheBalanceUntilTheBowlLifts) {
    joined(BETTING, 30);
    UserInfo& user = UserInfo::Instance();
    result({0, 0, 0, 0}, 150'000, 250'000);
    EXPECT_EQ(user.Money(), 100'000) << "held while the bowl covers the coins";
    EXPECT_EQ(table().cacheDelayUpdate(), 1);
    // The gates are still dark at 3.5 s and lit at 4 s, so the bowl lifts between the two checks.
    // Changing the length of the shaking means changing both waits.
    wait(3.5f);
    EXPECT_TRUE(litGates().empty()) << "shaken 3 s, then lifted";
    wait(0.5f);
    EXPECT_EQ(litGates(), (std::vector<std::string>{"chan", "zero"}));
    EXPECT_EQ(user.Money(), 250'000);
    EXPECT_EQ(user.DelayUpdateMoney(), 0);
    EXPECT_EQ(shownText("plate/win"), "+150.000");
    // The new result enters at the front and the oldest drops out, so three rows plus one are
    // still three.
    ASSERT_EQ(table().results().size(), 3u) << "the strip keeps its length";
    EXPECT_EQ(table().results().front().result, 1) << "no red coin is even, newest first";
}

TEST_F(XocDiaTable, LeavingBeforeTheRevealGivesTheHoldBack) {
    joined(BETTING, 30);
    result({1, 0, 0, 0}, -20'000, 80'000);
    // The table is switched off while its hold is in place. The 80,000 must still reach the
    // balance, although the bowl never lifts.
    table().node().setActive(false);
    frames();
    EXPECT_EQ(UserInfo::Instance().DelayUpdateMoney(), 0);
    EXPECT_EQ(UserInfo::Instance().Money(), 80'000);
}

TEST_F(XocDiaTable, WithTheBowlOpenedByHandItWaitsUntilDraggedOff) {
    joined(BETTING, 30);
    table().TurnOpenSlow();
    EXPECT_TRUE(table().openSlow());
    result({1, 1, 1, 0}, 0, 100'000);
    // The same call that switched the mode on during betting has no effect once the result has
    // come.
    table().TurnOpenSlow();
    EXPECT_TRUE(table().openSlow()) << "the switch holds outside betting";
    wait(3.2f);
    EXPECT_EQ(shownText("toast/label"), "Kéo bát để xem kết quả");
    // This makes 5.2 s in all, past the 4 s by which an automatic reveal has lit its gates.
    wait(2);
    EXPECT_TRUE(litGates().empty());
    // Pulled past its range, the bowl lifts off and the result shows at once.
    for (const ActionCall& call : at("plate/bowl").get<SpringBowl>()->onOutRange)
        call.invoke(at("plate/bowl"));
    frames();
    EXPECT_EQ(litGates(), (std::vector<std::string>{"le", "three"}));
}

TEST_F(XocDiaTable, ARebetRepeatsTheLastSettledMatchOnce) {
    joined(BETTING, 30);
    table().onRebetAction();
    EXPECT_EQ(shownText("toast/label"), "Bạn chưa đặt cược ván trước");
    // The accepted stakes add up to 30,000. The result settles the match, and the next betting
    // state then offers them as the last ones.
    betAccepted(70'000, {10'000, 0, 0, 20'000, 0, 0});
    result({1, 0, 0, 0}, -30'000, 50'000, 5);
    changeState(BETTING, 30);
    // Twice 30,000 is 60,000, above the 50,000 left, so nothing is sent; the single rebet below
    // fits.
    table().onRebetX2Action();
    EXPECT_EQ(shownText("toast/label"), "Bạn không đủ Xu để đặt X2 cược ván trước");
    table().onRebetAction();
    // The second call must send nothing: the list below holds two bets, not four.
    table().onRebetAction();
    EXPECT_EQ(betsSent(), (std::vector<std::pair<std::int64_t, std::int64_t>>{{0, 10'000}, {3, 20'000}}));
    EXPECT_FALSE(at("rebet/once").get<Button>()->isEnabled()) << "a bet closes the rebet until the next match";
}

TEST_F(XocDiaTable, TheTrendBoxCountsTheRowsOfItsAnswer) {
    table().openTrends();
    frames();
    EXPECT_EQ(socket().sentTypes().back(), MSG_GET_ANALYZE_REQ);
    auto reply = make(MSG_GET_ANALYZE_ACK, {{mACKBaseParam::ERRCODE, 0}});
    std::vector<std::vector<KxValue>> matches;
    // The five rows add up to 0, 1, 2, 3 and 4, one of each, so chan gets 3 (0, 2, 4), le gets 2
    // (1, 3) and each exact class gets 1.
    for (const std::vector<std::int64_t>& coins :
         std::vector<std::vector<std::int64_t>>{{0, 0, 0, 0}, {1, 0, 0, 0}, {1, 1, 0, 0}, {1, 1, 1, 0}, {1, 1, 1, 1}}) {
        matches.emplace_back();
        for (const std::int64_t coin : coins)
            matches.back().push_back(testing::num(coin));
    }
    reply->setAt(FieldTag::at(mGetAnalyzeACK::DATA_SICBO), rows(matches));
    arrives(reply);
    const BoxSoiCauFantan& box = *BoxSoiCauFantan::InstanceRaw();
    EXPECT_EQ(box.counts(), (xocdia::TrendCounts{.chan = 3, .le = 2, .zero = 1, .four = 1, .one = 1, .three = 1}));
    EXPECT_EQ(box.LbTotalChan->text(), "3");
    EXPECT_EQ(box.LbTotal31->text(), "1");
    // A refusal keeps what the box shows and says why.
    arrives(make(MSG_GET_ANALYZE_ACK, {{mACKBaseParam::ERRCODE, 7}, {mACKBaseParam::ERRDES, "Máy chủ bận"}}));
    EXPECT_TRUE(dialogUp());
    EXPECT_EQ(message(), "Máy chủ bận");
    EXPECT_EQ(box.LbTotalChan->text(), "3");
}

} // namespace
} // namespace orvex
