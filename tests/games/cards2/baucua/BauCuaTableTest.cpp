// The Bầu cua table as its scene builds it, over the overlay: the snapshot, the shake, the bets within the gate
// limit, the repeats, the result once a match and before the next start, the balances, and the server's gates and
// dice checked before they index anything.
#include "table/TableSceneFixture.h"

#include "engine/input/Collider.h"
#include "engine/widgets/Button.h"
#include "games/cards2/baucua/BauCuaGame.h"
#include "games/cards2/baucua/BauCuaManager.h"
#include "games/cards2/baucua/BauCuaMessages.h"
#include "games/cards2/baucua/BoxHistory.h"
#include "games/cards2/baucua/ButtonInfo.h"
#include "net/ids/TableMessages.h"
#include "net/message/Cells.h"
#include "table/join/TableJoin.h"
#include "ui/widgets/NimoFrameCache.h"
#include "ui/widgets/SpringBowl.h"

#include "support/Messages.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using testing::notice;
using testing::num;
using testing::rows;
using testing::str;

using namespace BauCuaMsg;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// The table is opened from a join snapshot and taken through its matches by notices for the start,
// the end of the shake, the bets and the result, while the player's taps are direct calls to the
// manager. What the player would see is read from the gates, the seats, the history and the toast;
// what was asked of the server is read from the socket. Sending a bet does not stake it: the
// stakes and the balance move when the server's notice comes back, so the tests send that notice
// themselves.
constexpr std::uint16_t base = GameBauCuaMsg::MSG_GAME_BAUCUA;

KxValue vec(std::initializer_list<KxValue> values) {
    auto vector = std::make_shared<KxVector>();
    for (const KxValue& value : values)
        vector->push(value);
    return vector;
}
KxValue dice(std::int64_t a, std::int64_t b, std::int64_t c) {
    return vec({num(a), num(b), num(c)});
}

class BauCuaTable : public testing::TableSceneFixture {
protected:
    // The text tables are loaded because toasts are compared by their wording. The balance equals
    // the one the snapshot gives the own player.
    BauCuaTable() {
        registerBauCua();
        TableJoin::install();
        atTable(9, {"asset_main", "comon_card", "baucua_assets", "baucua_scene"});
        EXPECT_EQ(loadTextTables(assets()), "");
        UserInfo::Instance().setMoney(250000);
    }

    /// The table scene starts with `snapshot` held, as the join leaves it.
    void open(const KxMessagePtr& snapshot) {
        ASSERT_TRUE(openHeld("baucua", {snapshot}));
        ASSERT_NE(BauCuaManager::Instance(), nullptr);
    }

    /// Table 101 with a bet of 1,000 and a gate limit of 50 bets, in `state`: the own player on server seat 1 (in
    /// the match unless `watching`), Bình hosting on 2, Hùng on 3.
    static KxMessagePtr snapshot(std::int64_t state, std::vector<std::pair<std::uint8_t, KxValue>> extra = {},
                                 bool seated = true) {
        // Without `seated` the own player has no row here and a status of 0 below, which makes a
        // viewer. Any state above 1 marks the seated players as in the match.
        std::vector<std::vector<KxValue>> players = {
            {str("binh88"), str("Bình"), num(2), num(800000), num(2), num(1), str("")},
            {str("hungvn"), str("Hùng"), num(3), num(640000), num(3), num(0), str("")}};
        if (seated)
            players.insert(players.begin(),
                           {str("nguoichoi1"), str("Minh Anh"), num(1), num(250000), num(1), num(0), str("")});
        auto reply = notice(
            base + GameBaseMsg::JOIN_TABLE_ACK,
            {{0, num(0)},
             {mJoinTableBaseACK::STATE, num(state)},
             {mJoinTableBaseACK::TIME_LEFT, num(12)},
             {mJoinTableBaseACK::LIST_PLAYER_INFO, rows(players)},
             {mJoinTableBaseACK::TAG_BETMONEY, num(1000)},
             {mJoinTableBaseACK::TAG_MATCH_ID, num(900)},
             {mJoinTableACK::TAG_MAX_BET, num(50)},
             {mJoinTableACK::LIST_PLAYER_STATUS, rows({{str("nguoichoi1"), vec({num(seated && state > 1 ? 1 : 0)})},
                                                       {str("binh88"), vec({num(state > 1 ? 1 : 0)})},
                                                       {str("hungvn"), vec({num(state > 1 ? 1 : 0)})}})}});
        for (const auto& [index, value] : extra)
            reply->setAt(FieldTag::at(index), value);
        return reply;
    }

    // The ids from BauCuaMsg are used as they are, while the join reply has to add the base to a
    // shared offset.
    void startMatch(int match = 901) {
        arrives(
            notice(START_GAME_NTF, {{mStartGameNTF::TIME_PLAY, num(4)}, {mStartGameNTF::TAG_MATCH_ID, num(match)}}));
    }
    void openBetting() { arrives(notice(SHAKE_DONE_NTF, {{mShakeDoneNTF::TAG_TIME_BET, num(15)}})); }
    /// The own bet of `amount` on `gate` comes back, the gate then holding `total`.
    void ownBet(int gate, std::int64_t amount, std::int64_t own, std::int64_t balance) {
        // `own` is the player's whole stake on the gate after this bet, not the bet alone, and it
        // fills both money columns, as if nobody else had staked there. The other five gates are
        // sent as zero.
        std::vector<std::vector<KxValue>> gates;
        for (int g = 0; g < 6; ++g)
            gates.push_back({num(g), num(g == gate ? own : 0), num(g == gate ? own : 0)});
        arrives(notice(BET_NTF, {{mBetMoneyNTF::TAG_USERNAME, str("nguoichoi1")},
                                 {mBetMoneyNTF::TAG_GATE_IDX, num(gate)},
                                 {mBetMoneyNTF::TAG_BET_MONEY, num(amount)},
                                 {mBetMoneyNTF::TAG_CURRENT_MONEY, num(balance)},
                                 {mBetMoneyNTF::TAG_TOTAL_GATE_MONEY, rows(gates)}}));
    }
    // Bình, the host, takes the other side: a change of 60000 for the own player is -60000 for
    // him. The faces are passed as a value so that a test can send dice that do not exist.
    void endMatch(KxValue faces, std::int64_t change, std::int64_t balance, int purchaseSeconds = 8) {
        arrives(notice(END_GAME_NTF,
                       {{mEndGameNTF::TAG_TIME_PURCHASE, num(purchaseSeconds)},
                        {mEndGameNTF::TAG_LIST_PURCHASE, rows({{str("nguoichoi1"), num(change), num(balance)},
                                                               {str("binh88"), num(-change), num(800000 - change)}})},
                        {mEndGameNTF::TAG_LIST_RESULT, faces}}));
    }
    /// A match up to the betting, the own player betting `amount` on `gate`.
    void playTo(int gate, std::int64_t amount) {
        // The order is that of the server: the betting opens only after the shake, and the bet
        // comes back only during the betting.
        startMatch();
        openBetting();
        ownBet(gate, amount, amount, 250000 - amount);
    }

    static BauCuaManager& table() { return *BauCuaManager::Instance(); }
    static ButtonInfo& gate(int index) { return *table().gate(index); }
    static BauCuaAvatar& own() { return *table().ownSeat(); }
    std::vector<std::uint16_t> sent() { return socket().sentTypes(); }
    /// The bets sent, as (gate, amount); a bet that carries field 1 is a fault.
    std::vector<std::pair<std::int64_t, std::int64_t>> bets() {
        // Other requests in the socket are skipped, so the list holds the bets alone, in the order
        // they were sent.
        std::vector<std::pair<std::int64_t, std::int64_t>> made;
        for (const KxMessagePtr& each : socket().sent)
            if (each->msgType() == BET_REQ) {
                EXPECT_EQ(std::dynamic_pointer_cast<KxNumber>(each->getAt(FieldTag::at(1))), nullptr)
                    << "a bet carries no field 1";
                made.emplace_back(cells::number(each->getAt(FieldTag::at(mBetMoneyREQ::TAG_GATE_IDX))),
                                  cells::number(each->getAt(FieldTag::at(mBetMoneyREQ::TAG_MONEY))));
            }
        return made;
    }
    static std::string toast() { return text("toast/label"); }
};

TEST_F(BauCuaTable, ASnapshotWhileBettingShowsTheStakesAndKeepsTheCountdown) {
    open(snapshot(3, {{mJoinTableACK::LIST_BET_PER_PLAYER,
                       rows({{str("nguoichoi1"), rows({{num(2), num(5000)}, {num(4), num(3000)}})},
                             {str("hungvn"), rows({{num(2), num(7000)}})}})},
                      {mJoinTableACK::TAG_MAP_COIN, vec({rows({}), rows({}), rows({{num(1000), num(12)}}), rows({}),
                                                         rows({{num(3000), num(1)}}), rows({})})}}));
    EXPECT_EQ(table().StateGame(), GAMING);
    // The countdown goes on from the snapshot's 12 s; the 0.2 s allows for the frames run while
    // opening.
    EXPECT_NEAR(table().timeLeft(), 12, 0.2);
    // The chip map gives 1,000 × 12, which agrees with the own 5,000 and Hùng's 7,000.
    EXPECT_EQ(gate(2).GetInfo()._nTotalMoney, 12000);
    EXPECT_EQ(gate(2).GetInfo()._nPlayerMoney, 5000);
    EXPECT_EQ(gate(4).GetInfo()._nPlayerMoney, 3000);
    EXPECT_EQ(own().betted(), 8000);
    EXPECT_EQ(table().seatOf("hungvn")->betted(), 7000);
    // The snapshot's balance already has the stakes taken off, so the own 8,000 must not be taken
    // off again.
    EXPECT_EQ(UserInfo::Instance().Money(), 250000);
}

// The limit is 50 bets of 1,000. Gate 1 holds 45,000, so the chip of 10,000 is cut to the 5,000
// that still fit; gate 3 is empty and takes it whole. The limit is counted for each gate by
// itself.
TEST_F(BauCuaTable, AGateTakesTheChipUpToItsLimit) {
    open(snapshot(0));
    playTo(1, 45000);
    table().OnChangeBet(2); // ten bets: 10,000
    table().onBet(1);
    table().onBet(3);
    EXPECT_THAT(bets(), ElementsAre(std::pair<std::int64_t, std::int64_t>{1, 5000},
                                    std::pair<std::int64_t, std::int64_t>{3, 10000}));
    // The server's answer fills gate 1 to exactly 50,000, so the next tap must be told so and send
    // nothing.
    ownBet(1, 5000, 50000, 200000);
    table().onBet(1);
    EXPECT_EQ(toast(), "Cửa này đã đạt tối đa");
    EXPECT_EQ(bets().size(), 2u);
}

TEST_F(BauCuaTable, ASmallBalanceBetsWhatItHasAndAnEmptyOneBetsNothing) {
    open(snapshot(0));
    playTo(0, 1000);
    table().OnChangeBet(1);
    // Set by hand between the taps, since a sent bet leaves the balance alone until the server
    // answers.
    UserInfo::Instance().setMoney(3000);
    table().onBet(5);
    UserInfo::Instance().setMoney(0);
    table().onBet(4);
    EXPECT_THAT(bets(), ElementsAre(std::pair<std::int64_t, std::int64_t>{5, 3000}));
    EXPECT_EQ(toast(), "Bạn không đủ Xu để đặt cược");
}

TEST_F(BauCuaTable, TheRepeatsSendTheLastStakesPastTheLimitOrSayWhyNot) {
    open(snapshot(0));
    // Tapped before any match has been played, so there are no stakes to repeat.
    table().onRebetAction();
    EXPECT_EQ(toast(), "Bạn chưa đặt cược ván trước");
    startMatch();
    openBetting();
    ownBet(1, 10000, 10000, 240000);
    ownBet(4, 40000, 40000, 200000);
    endMatch(dice(0, 2, 3), -50000, 200000);
    // Time for the reveal to finish, so that the second match starts from a settled table.
    wait(6);
    startMatch(902);
    openBetting();
    ASSERT_NE(table().btnRebetX2, nullptr);
    EXPECT_TRUE(table().btnRebetX2->isEnabled());
    table().onRebetX2Action();
    // Twice 40,000 is above the gate's 50,000, and a repeat sends it all the same; the limit that
    // cuts a tap does not cut this.
    EXPECT_THAT(bets(), Contains(std::pair<std::int64_t, std::int64_t>{4, 80000}));
    EXPECT_THAT(bets(), Contains(std::pair<std::int64_t, std::int64_t>{1, 20000}));
    // One repeat a match: the button is off once it has been used.
    EXPECT_FALSE(table().btnRebetX2->isEnabled());
    // The repeat costs 20,000 + 80,000, so this is one coin short. The handler is called directly,
    // which gets past the disabled button and reaches its check of the balance.
    UserInfo::Instance().setMoney(99999);
    table().onRebetX2Action();
    EXPECT_EQ(toast(), "Bạn không đủ Xu để đặt X2 cược ván trước");
    EXPECT_EQ(bets().size(), 2u);
}

// The reveal can be set off by the player and by the timer. Whichever comes first shows the
// result, and the others must add neither a second history entry nor a second result at the seat.
TEST_F(BauCuaTable, ATripleRaisesTheMarkAndTheResultShowsOnceAMatch) {
    open(snapshot(0));
    playTo(4, 20000);
    endMatch(dice(4, 4, 4), 60000, 290000);
    EXPECT_TRUE(table().resultPending());
    // The player drags the bowl off, and the reveal would have shown it too.
    table().onBowlOpened();
    table().OnShowResult();
    wait(6);
    EXPECT_EQ(gate(4).diceShown(), 3);
    ASSERT_NE(gate(4).ItemX, nullptr);
    // The mark has one frame for a pair and another for a triple: frame 1 here, frame 0 where two
    // dice agree.
    EXPECT_EQ(gate(4).ItemX->getFrameIndex(), 1);
    EXPECT_THAT(table().history(), ElementsAre(ItemHistoryBauCuaInfo(4, 4, 4)));
    EXPECT_EQ(own().resultShown(), 1);
    EXPECT_EQ(UserInfo::Instance().Money(), 290000);
}

// The rows name gates 0 to 7. The first six light up, and 6 and 7 must be passed over rather than
// index beyond the gates.
TEST_F(BauCuaTable, APreviewLightsOneGateARowAndNoGateBeyondTheSix) {
    open(snapshot(0));
    KxTable rows;
    for (std::uint32_t row = 0; row < 8; ++row)
        rows.setAt(row, 0, KxObject::fromNumber(row));
    table().ShowEffectResult(rows);
    for (int index = 0; index < 6; ++index)
        EXPECT_TRUE(gate(index).ItemEffectWin->activeSelf()) << index;
    KxTable none;
    // The lights of the first preview are put out first; otherwise the empty preview could not be
    // seen to light nothing.
    table().OnResetResult();
    table().ShowEffectResult(none);
    EXPECT_FALSE(gate(0).ItemEffectWin->activeSelf());
}

// The result is still being revealed when the next match starts. Balance and history have to be
// settled at that moment, before the new match clears what they are taken from.
TEST_F(BauCuaTable, ANextStartDuringTheRevealKeepsTheSettlementAndTheNewMatch) {
    open(snapshot(0));
    playTo(2, 10000);
    endMatch(dice(2, 0, 5), 10000, 260000, 2);
    wait(2.5f);
    startMatch(902);
    EXPECT_EQ(UserInfo::Instance().Money(), 260000);
    EXPECT_EQ(own().Money(), 260000);
    EXPECT_THAT(table().history(), ElementsAre(ItemHistoryBauCuaInfo(2, 0, 5)));
    // Long enough for anything left of the old reveal to run. The state stays SHAKE because no
    // notice has ended the second shake, so any other state would come from the first match.
    wait(6);
    EXPECT_EQ(table().StateGame(), SHAKE);
}

// With no own stake there is no bowl for the player to open: the result is still pending at 0.3 s
// and shown by 0.8 s, where the seated tests wait seconds.
TEST_F(BauCuaTable, AViewerSeesTheBowlClearedAtOnce) {
    open(snapshot(0, {}, false));
    startMatch();
    openBetting();
    endMatch(dice(1, 1, 3), 0, 250000);
    wait(0.3f);
    EXPECT_TRUE(table().resultPending());
    wait(0.5f);
    EXPECT_FALSE(table().resultPending());
    EXPECT_EQ(gate(1).diceShown(), 2);
    EXPECT_EQ(gate(1).ItemX->getFrameIndex(), 0);
}

TEST_F(BauCuaTable, ServerBalancesSurviveAHoldReleasedLater) {
    open(snapshot(0));
    startMatch();
    openBetting();
    // A hidden mini-game holds the balance with an older one queued.
    auto hold = UserInfo::Instance().holdShownMoney();
    // Older than the balance the next bet brings. If the release applied the queue afterwards, the
    // player would see 120000 instead of the server's 240000.
    UserInfo::Instance().setMoneyQueue(120000);
    ownBet(0, 10000, 10000, 240000);
    EXPECT_EQ(UserInfo::Instance().Money(), 240000);
    hold.reset();
    EXPECT_EQ(UserInfo::Instance().Money(), 240000);
}

// Gates and faces run from 0 to 5. Gate 12 and gate -3 lie on either side of that, and so do the
// faces 6 and 9, so each message here has one index to be refused.
TEST_F(BauCuaTable, GatesAndDiceOutsideTheSixIndexNothing) {
    open(snapshot(3, {{mJoinTableACK::LIST_BET_PER_PLAYER, rows({{str("nguoichoi1"), rows({{num(12), num(5000)}})}})},
                      {mJoinTableACK::TAG_LIST_RESULT, dice(0, 6, 1)}}));
    for (int g = 0; g < 6; ++g)
        EXPECT_EQ(gate(g).GetInfo()._nPlayerMoney, 0);
    arrives(notice(BET_NTF, {{mBetMoneyNTF::TAG_USERNAME, str("hungvn")},
                             {mBetMoneyNTF::TAG_GATE_IDX, num(-3)},
                             {mBetMoneyNTF::TAG_BET_MONEY, num(2000)},
                             {mBetMoneyNTF::TAG_CURRENT_MONEY, num(638000)}}));
    // Only the gate is refused. The balance in the same notice is still taken: 640,000 less the
    // 2,000 bet.
    EXPECT_EQ(table().seatOf("hungvn")->Money(), 638000);
    // One face out of range spoils the whole throw: the 2 and the 1 are not shown either, and the
    // history gets no entry.
    endMatch(dice(2, 9, 1), 0, 250000);
    table().onBowlOpened();
    for (int g = 0; g < 6; ++g)
        EXPECT_EQ(gate(g).diceShown(), 0);
    EXPECT_TRUE(table().history().empty());
    EXPECT_EQ(UserInfo::Instance().Money(), 250000);
}

TEST_F(BauCuaTable, TheHostEndsTheShakeAndTheHistoryKeepsTwentyOne) {
    auto hosting = snapshot(0);
    // The whole player list is replaced. The sixth column marks the host, so it is now 1 for the
    // own player, and Bình is not at the table.
    hosting->setAt(FieldTag::at(mJoinTableBaseACK::LIST_PLAYER_INFO),
                   rows({{str("nguoichoi1"), str("Minh Anh"), num(1), num(250000), num(1), num(1), str("")},
                         {str("hungvn"), str("Hùng"), num(3), num(640000), num(3), num(0), str("")}}));
    open(hosting);
    for (int match = 0; match < 25; ++match) {
        startMatch(1000 + match);
        if (match == 0) {
            EXPECT_TRUE(table().gridShakeDone->activeInScene());
            // The host's press only asks. The betting opens with the server's notice, which
            // openBetting() sends below.
            table().progressShakeDone();
            EXPECT_THAT(sent(), Contains(SHAKE_DONE_REQ));
        }
        openBetting();
        EXPECT_FALSE(table().gridInGame->activeInScene());
        endMatch(dice(match % 6, (match + 1) % 6, 0), 0, 250000);
        // Opening the bowl by hand reveals each result at once, so 25 matches need no waiting.
        table().onBowlOpened();
    }
    ASSERT_EQ(table().history().size(), 21u);
    // The oldest go first: of matches 0 to 24, numbers 0 to 3 have dropped out and number 4 leads,
    // with the faces 4, 5 and 0.
    EXPECT_EQ(table().history().front(), ItemHistoryBauCuaInfo(4, 5, 0));
    table().OnShowBoxHistory();
    frames(2);
    EXPECT_EQ(table().boxHistory->shown().size(), 21u);
}

} // namespace
} // namespace orvex
