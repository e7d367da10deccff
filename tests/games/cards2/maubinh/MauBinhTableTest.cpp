// The Mậu binh table as its scene builds it, over the overlay: the snapshot, the arrangement with its swaps and its
// foul question, the result in steps with the balance held for it, and the caption box of a seat, driven by server
// messages.
#include "table/TableSceneFixture.h"

#include "engine/services/Preferences.h"
#include "engine/services/Services.h"
#include "engine/widgets/Widget.h"
#include "games/cards2/maubinh/BoxResult.h"
#include "games/cards2/maubinh/MauBinhGame.h"
#include "games/cards2/maubinh/MauBinhGameManager.h"
#include "net/ids/TableMessages.h"
#include "net/message/ConnectSupoort.h"
#include "table/join/TableJoin.h"

#include "support/Messages.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using testing::codes;
using testing::notice;
using testing::num;
using testing::rows;
using testing::str;

using namespace MauBinhDefineMessage;

constexpr std::uint16_t base = GameMauBinhMsg::START_DEFINE_MAUBINH;

/// The own hand, in order as dealt: A-K-Q-J-9 of spades (a flush), 2-2-3-3-4 (two pairs), 5-6-7 (high card).
const std::vector<std::int64_t> ownHand = {0, 12, 11, 10, 8, 1, 14, 2, 15, 16, 4, 18, 32};

class MauBinhTable : public testing::TableSceneFixture {
protected:
    MauBinhTable() {
        registerMauBinh();
        TableJoin::install();
        atTable(2, {"comon_card", "maubinh_assets", "maubinh_scene"});
        EXPECT_EQ(loadTextTables(assets()), "");
        UserInfo::Instance().setMoney(250000);
    }

    void open(const std::vector<KxMessagePtr>& held) {
        ASSERT_TRUE(openHeld("maubinh", held));
        ASSERT_NE(world().findObject<MauBinhGameManager>(), nullptr);
    }

    /// A join snapshot of table 101 in the server's `state`: the own player on seat 1, Bình on 2, Hùng on 3.
    static KxMessagePtr snapshot(std::int64_t state, std::vector<std::pair<std::uint8_t, KxValue>> extra = {}) {
        std::vector<std::pair<std::uint8_t, KxValue>> fields{
            {0, num(0)},
            {mJoinTableBaseACK::STATE, num(state)},
            {mJoinTableBaseACK::TIME_LEFT, num(30)},
            {mJoinTableBaseACK::LIST_PLAYER_INFO,
             rows({{str("nguoichoi1"), str("Minh Anh"), num(1), num(250000), num(1), num(0), str("")},
                   {str("binh88"), str("Bình"), num(2), num(80000), num(2), num(1), str("")},
                   {str("hungvn"), str("Hùng"), num(3), num(640000), num(3), num(0), str("")}})},
            {mJoinTableBaseACK::TAG_BETMONEY, num(5000)},
            {mJoinTableBaseACK::TAG_MATCH_ID, num(901)},
            {mJoinTableACK::TAG_TIME_PER_TURN, num(45)}};
        fields.insert(fields.end(), extra.begin(), extra.end());
        return notice(base + GameBaseMsg::JOIN_TABLE_ACK, fields);
    }
    /// A snapshot while the players arrange, the own player with `ownHand` and not finished.
    static KxMessagePtr arranging() {
        return snapshot(SERVER_START_GAME,
                        {{mJoinTableACK::LIST_PLAYER_CARD, rows({{str("nguoichoi1"), codes(ownHand)}})},
                         {mJoinTableACK::LIST_PLAYER_STATUS,
                          rows({{str("nguoichoi1"), num(1)}, {str("binh88"), num(2)}, {str("hungvn"), num(1)}})}});
    }
    /// The end of the match: the own player loses chi 1 and wins chi 2, 20.000 in all.
    static KxMessagePtr endGame() {
        auto pay = [](std::int64_t own, std::int64_t binh, std::int64_t ownAfter, std::int64_t binhAfter) {
            return rows({{str("nguoichoi1"), num(own), num(ownAfter)}, {str("binh88"), num(binh), num(binhAfter)}});
        };
        return notice(END_GAME_NTF,
                      {{mEndGameNTF::TIME_PURCHASE, num(30)},
                       {mEndGameNTF::LIST_PLAYER_CARDS,
                        rows({{str("nguoichoi1"), codes(ownHand)},
                              {str("binh88"), codes({20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 33})}})},
                       {mEndGameNTF::LIST_PURCHASE_1, pay(-5000, 5000, 245000, 85000)},
                       {mEndGameNTF::LIST_PURCHASE_2, pay(25000, -25000, 270000, 60000)},
                       {mEndGameNTF::LIST_PLAYER_INFO_AFTER_PURCHASE, pay(20000, -20000, 270000, 60000)}});
    }

    static MauBinhGameManager& table() { return *world().findObject<MauBinhGameManager>(); }
    static MauBinhAvatar& seat(int local) { return *table().seatAt(local); }
    static bool shownInTable(std::string_view path) {
        const Node* node = table().node().find(path);
        return node && node->activeInScene();
    }
    std::vector<std::uint16_t> sent() { return socket().sentTypes(); }
    std::int64_t sentField(std::uint8_t field) {
        return ConnectSupoort::getLong(socket().sent.back()->getAt(FieldTag::at(field)));
    }
    static MauBinhCard& ownCard(std::size_t index) { return *seat(0).cardItems().at(index); }
};

TEST_F(MauBinhTable, ASnapshotWhileArrangingDealsAtOnceAndSwapsSendPositions) {
    open({arranging()});
    EXPECT_EQ(table().StateGame(), STATE_GAME_MB::START_GAME);
    ASSERT_EQ(seat(0).cardItems().size(), 13u);
    EXPECT_TRUE(seat(0).isSortBig());
    EXPECT_TRUE(shownInTable("shade"));
    EXPECT_TRUE(shownInTable("controls/finish"));
    EXPECT_TRUE(seat(1).IsSwapDone());
    EXPECT_EQ(seat(0).chiCaption(0), "Thùng");
    EXPECT_EQ(seat(0).chiCaption(1), "Thú");
    EXPECT_EQ(seat(0).chiCaption(2), "Mậu thầu");
    EXPECT_TRUE(seat(0).ISortComplete());
    // The same card pressed twice is let go, and nothing is sent.
    ownCard(4).OnPress(true);
    ownCard(4).OnPress(true);
    EXPECT_EQ(seat(0).currentChoosedCard(), nullptr);
    EXPECT_THAT(sent(), ::testing::Not(::testing::Contains(SWAP_CARD_REQ)));
    // The 6 of clubs in the last row, chosen first, changes places with the 9 of spades: the flush is broken.
    ownCard(11).OnPress(true);
    ownCard(4).OnPress(true);
    ASSERT_EQ(sent().back(), SWAP_CARD_REQ);
    EXPECT_EQ(sentField(mSwapCardREQ::CARD_1_POS), 11);
    EXPECT_EQ(sentField(mSwapCardREQ::CARD_2_POS), 4);
    EXPECT_EQ(seat(0).currentChoosedCard(), nullptr);
    EXPECT_FALSE(ownCard(4).IsPressed());
    EXPECT_EQ(seat(0).info()->ListCards()[4].numberCard, 6);
    EXPECT_EQ(seat(0).chiCaption(0), "Mậu thầu");
    // The first row is now weaker than the two pairs: a fouled hand asks before it is finished.
    EXPECT_FALSE(seat(0).ISortComplete());
    table().finish();
    EXPECT_TRUE(dialogUp());
    EXPECT_THAT(sent(), ::testing::Not(::testing::Contains(CHANGE_SWAP_STATE_REQ)));
}

TEST_F(MauBinhTable, FinishingAndTakingBackSendTheirFlags) {
    open({arranging()});
    table().finish();
    ASSERT_EQ(sent().back(), CHANGE_SWAP_STATE_REQ);
    EXPECT_EQ(sentField(mChangeSwapStateREQ::IS_SWAP_DONE), 1);
    EXPECT_EQ(sentField(mChangeSwapStateREQ::IS_BINGO), 0);
    EXPECT_TRUE(seat(0).IsSwapDone());
    EXPECT_FALSE(seat(0).isSortBig());
    EXPECT_TRUE(shownInTable("controls/resort"));
    EXPECT_FALSE(shownInTable("shade"));
    table().resort();
    ASSERT_EQ(sent().back(), CHANGE_SWAP_STATE_REQ);
    EXPECT_EQ(sentField(mChangeSwapStateREQ::IS_SWAP_DONE), 0);
    EXPECT_EQ(sentField(mChangeSwapStateREQ::IS_BINGO), 0);
    EXPECT_TRUE(seat(0).isSortBig());
    EXPECT_TRUE(shownInTable("controls/finish"));
}

TEST_F(MauBinhTable, TheResultGivesBackOnlyItsOwnHoldOnTheBalance) {
    // Another screen holds the shown balance too; the table's result must leave that hold alone.
    const Subscription other = UserInfo::Instance().holdShownMoney();
    open({arranging()});
    // Other games are told that the own player has the table's bet at stake, until the match ends.
    EXPECT_EQ(services().preferences->getInt("isPlayingCard"), 5000);
    table().finish();
    arrives(endGame());
    EXPECT_EQ(services().preferences->getInt("isPlayingCard"), 0);
    EXPECT_EQ(UserInfo::Instance().DelayUpdateMoney(), 2);
    EXPECT_EQ(UserInfo::Instance().MoneyQueue(), 270000);
    // The balance moves with each step: chi 1 after a second, chi 2 three seconds later.
    wait(1.2f);
    EXPECT_EQ(UserInfo::Instance().Money(), 245000);
    wait(3);
    EXPECT_EQ(UserInfo::Instance().Money(), 270000);
    wait(8);
    EXPECT_FALSE(table().resultRunning());
    EXPECT_EQ(UserInfo::Instance().DelayUpdateMoney(), 1);
    EXPECT_EQ(table().effectDelayMoneyNow(), 0);
}

TEST_F(MauBinhTable, APauseInTheMiddleOfTheResultGivesTheBalanceBack) {
    const Subscription other = UserInfo::Instance().holdShownMoney();
    open({arranging()});
    table().finish();
    arrives(endGame());
    wait(1.2f);
    ASSERT_TRUE(table().resultRunning());
    table().onPause();
    EXPECT_FALSE(table().resultRunning());
    EXPECT_EQ(UserInfo::Instance().DelayUpdateMoney(), 1);
    EXPECT_EQ(table().effectDelayMoneyNow(), 0);
}

TEST_F(MauBinhTable, TheCaptionBoxShowsFullyEachTimeAndKeepsItsOwnTime) {
    open({snapshot(SERVER_WAIT_START)});
    BoxResult& box = *seat(1).boxResultOtherPlayer;
    auto alpha = [&] { return box.node().get<Widget>()->alpha(); };
    box.setResult(2, 4000);
    wait(3);
    EXPECT_FALSE(box.node().activeSelf());
    // Shown again after a fade that ran to its end: opaque, with the lost amount alone.
    box.setResult(0, -3000);
    EXPECT_TRUE(box.node().activeSelf());
    EXPECT_FLOAT_EQ(alpha(), 1);
    EXPECT_TRUE(shownInTable("seat1/result/lost"));
    EXPECT_FALSE(shownInTable("seat1/result/won"));
    // Shown again half-way through a fade: opaque at once, and the earlier showing's hide does not cut it short.
    wait(2.2f);
    box.setResult(7, 0);
    EXPECT_FLOAT_EQ(alpha(), 1);
    wait(1);
    EXPECT_TRUE(box.node().activeSelf());
    EXPECT_FLOAT_EQ(alpha(), 1);
    wait(2);
    EXPECT_FALSE(box.node().activeSelf());
    // A caption outside the list shows the amount alone.
    box.setResult(40, 100);
    EXPECT_FALSE(shownInTable("seat1/result/caption"));
}

TEST_F(MauBinhTable, NumbersFromTheServerAreCheckedBeforeTheyIndex) {
    open({snapshot(SERVER_WAIT_START)});
    // The own join notice seats nobody.
    const std::int32_t seated = table().CounterPlayerInTable();
    arrives(notice(base + GameBaseMsgNTF::JOIN_GAME_BASE_NTF,
                   {{2, str("nguoichoi1")}, {3, str("Minh Anh")}, {4, num(4)}, {5, num(250000)}}));
    EXPECT_EQ(table().CounterPlayerInTable(), seated);
    // A hand of twelve codes, or with a code outside the deck, is no hand.
    arrives(
        notice(START_GAME_NTF, {{mStartGameNTF::TIME_PLAY, num(45)}, {mStartGameNTF::LIST_CARD, codes({1, 2, 3})}}));
    EXPECT_TRUE(seat(0).info()->ListCards().empty());
    EXPECT_FALSE(readHand(codes({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 77})).has_value());
    EXPECT_FALSE(readHand(codes({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})).has_value());
    EXPECT_TRUE(readHand(codes(ownHand)).has_value());
    // A state that is none of the table's reads as waiting.
    EXPECT_FALSE(isStateMb(7));
}

TEST_F(MauBinhTable, AHeldMessageOutOfTurnRejoinsAndTheRestOfTheHoldStillPlays) {
    // The held end of a match cannot follow a waiting table: the table is joined again, and the chat line held
    // after it is still shown.
    open({snapshot(SERVER_WAIT_START), endGame(),
          notice(base + GameBaseMsgNTF::CHAT_BASE_NTF, {{2, str("Hùng")}, {3, str("Chào cả bàn")}, {4, num(0)}})});
    EXPECT_THAT(sent(), ::testing::Contains(std::uint16_t(base + GameBaseMsg::JOIN_TABLE_REQ)));
    EXPECT_TRUE(shownInTable("seat2/filled/chat"));
}

TEST_F(MauBinhTable, AnEndDuringTheDealRejoinsAndTheHandsAreLaidOutForTheEye) {
    open({snapshot(SERVER_WAIT_START)});
    arrives(notice(START_GAME_NTF, {{mStartGameNTF::TIME_PLAY, num(45)}, {mStartGameNTF::LIST_CARD, codes(ownHand)}}));
    ASSERT_EQ(table().StateGame(), STATE_GAME_MB::DEAL_CARD);
    // 10-J-Q-K-A, A-2-3-4-5 and a pair of sevens with a king, as arranged.
    arrives(notice(END_GAME_NTF,
                   {{mEndGameNTF::TIME_PURCHASE, num(30)},
                    {mEndGameNTF::LIST_PLAYER_CARDS,
                     rows({{str("nguoichoi1"), codes({0, 25, 37, 49, 9, 43, 3, 15, 27, 39, 51, 32, 19})}})}}));
    // The end cannot follow the deal: the table is joined again and keeps its state meanwhile.
    EXPECT_THAT(sent(), ::testing::Contains(std::uint16_t(base + GameBaseMsg::JOIN_TABLE_REQ)));
    EXPECT_EQ(table().StateGame(), STATE_GAME_MB::DEAL_CARD);
    std::vector<std::int32_t> numbers;
    for (const CardInfo& card : seat(0).info()->ListCards())
        numbers.push_back(card.numberCard);
    EXPECT_THAT(numbers, ::testing::ElementsAre(10, 11, 12, 13, 1, 1, 2, 3, 4, 5, 7, 7, 13));
}

} // namespace
} // namespace orvex
