// The Poker table as its scene builds it, over the overlay: the shared cards as the server names them, the dealer
// and blinds, the best hand lit at the end, and the big blind that follows a tournament's rising bet.
#include "games/cards2/BetTableFixture.h"

#include "engine/widgets/Label.h"
#include "games/cards2/poker/PokerBigManager.h"
#include "games/cards2/poker/PokerGame.h"
#include "net/ids/BettingMessages.h"
#include "net/ids/TableMessages.h"
#include "table/join/TableJoin.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using namespace bettest;

// A match is run from the join snapshot through the start, the shared cards and the result by
// handing the table the server's notices and stepping the scene between them. Cards leave one by
// one and the result lasts a set time, so the lengths of the runs decide what has happened when a
// check is made. The outcome is read from the manager's state and shared cards, and from the nodes
// and labels under its node. The ids are this base plus the shared offsets.
constexpr int base = 12544;

class PokerTable : public testing::TableSceneFixture {
protected:
    PokerTable() {
        registerPoker();
        TableJoin::install();
        atTable(3, {"comon_card", "poker_big_assets", "poker_big_scene"});
    }

    // Later calls to table() dereference what they find, so a scene without its manager is
    // reported here first.
    void open(const KxMessagePtr& snapshot) {
        ASSERT_TRUE(openHeld("poker", {snapshot}));
        ASSERT_NE(world().findObject<PokerBigManager>(), nullptr);
    }

    // Two players at a waiting table with a bet of 1 000: the own player on server seat 1, Bình on
    // 2. An extra field with an index used below replaces the default.
    static KxMessagePtr snapshot(std::vector<std::pair<std::uint8_t, KxValue>> extra = {}) {
        using F = PokerBigMsg::mJoinTableACK;
        auto reply = notice(base + GameBaseMsg::JOIN_TABLE_ACK,
                            {{0, num(0)},
                             {mJoinTableBaseACK::STATE, num(1)},
                             {mJoinTableBaseACK::LIST_PLAYER_INFO,
                              rows({{str("nguoichoi1"), str("Minh Anh"), num(1), num(50000), num(1), num(0), str("")},
                                    {str("binh88"), str("Bình"), num(2), num(80000), num(2), num(1), str("")}})},
                             {mJoinTableBaseACK::TAG_BETMONEY, num(1000)},
                             {F::BUY_POKER_MIN, num(10000)},
                             {F::BUY_POKER_MAX, num(100000)}});
        for (const auto& [index, value] : extra)
            reply->setAt(FieldTag::at(index), value);
        return reply;
    }
    // Bình is named both dealer and small blind, as happens with two players, and the own player
    // is the big blind. `more` is written last, so it can add to these fields or replace them.
    void start(std::initializer_list<std::pair<std::uint8_t, KxValue>> more = {}) {
        using F = PokerBigMsg::mStartGameNTF;
        auto message = notice(base + BettingMsg::START_GAME_NTF, {{F::LIST_CARD, codes({0, 13})},
                                                                  {F::PLAYER_D, str("binh88")},
                                                                  {F::PLAYER_SB, str("binh88")},
                                                                  {F::PLAYER_BB, str("nguoichoi1")},
                                                                  {F::TAG_MATCH_ID, num(77)}});
        for (const auto& [index, value] : more)
            message->setAt(FieldTag::at(index), value);
        arrives(message);
    }
    // Steps of 0.01 s, so that cards leaving 0.1 s apart do so in different frames. A single long
    // frame could not tell one card on the table from three.
    static void run(float seconds) {
        for (float t = 0; t < seconds; t += 0.01f)
            world().frame(0.01f);
    }
    static PokerBigManager& table() { return *world().findObject<PokerBigManager>(); }
    static std::string textInTable(std::string_view path) {
        const Node* node = table().node().find(path);
        const Label* label = node ? node->get<Label>() : nullptr;
        return label ? label->text() : "(none)";
    }
    static bool shownInTable(std::string_view path) {
        const Node* node = table().node().find(path);
        return node && node->activeInScene();
    }
};

TEST_F(PokerTable, SharedCardsArriveStreetByStreetInACentredRowAndGoWithTheMatch) {
    open(snapshot());
    start();
    run(3);
    EXPECT_EQ(table().state(), BetState::GAMING);
    // A dealer who is also the small blind shows as the small blind.
    EXPECT_TRUE(shownInTable("seat1/role"));
    // This fixture loads no text tables, so the label is compared with the text's key.
    EXPECT_EQ(textInTable("seat1/role/text"), "poker/role_2");
    arrives(notice(base + BettingMsg::DEAL_CARD_NTF, {{mDealCardNTF::LIST_CARD, codes({5, 18, 31})},
                                                      {mDealCardNTF::USER_NEXT, str("nguoichoi1")},
                                                      {mDealCardNTF::TIME, num(15)}}));
    // The three leave 0.1 s apart.
    run(0.05f);
    // After 0.05 s only the first card has left; the second is due at 0.1 s.
    EXPECT_EQ(table().middleCards().size(), 1u);
    // That makes 0.55 s, past the third card's 0.2 s.
    run(0.5f);
    ASSERT_EQ(table().middleCards().size(), 3u);
    EXPECT_TRUE(shownInTable("controls/turn"));
    arrives(notice(base + BettingMsg::DEAL_CARD_NTF, {{mDealCardNTF::LIST_CARD, codes({44})},
                                                      {mDealCardNTF::USER_NEXT, str("binh88")},
                                                      {mDealCardNTF::TIME, num(15)}}));
    run(0.6f);
    // The notice names only the new card, so it has to be added to the three already lying there.
    ASSERT_EQ(table().middleCards().size(), 4u);
    const float left = table().middleCards()[0]->node().position().x;
    const float right = table().middleCards()[3]->node().position().x;
    // The row is centred when its ends lie equally far from the anchor, so that their sum is twice
    // the anchor's place. The 0.6 s before this let the row, recentred for four cards, come to
    // rest.
    EXPECT_NEAR(left + right, 2 * table().anchorMidCard->position().x, 1e-3f);
    // In the card rows the second column is the player's hand and the third the cards of the best
    // hand: the own two and the 5 from the shared ones. Bình's row has none, and its value of 100
    // earns no caption.
    arrives(notice(
        base + BettingMsg::END_GAME_NTF,
        {{mEndGameNTF::TIME_PURCHASE, num(1)},
         {mEndGameNTF::LIST_PLAYER_CARDS, rows({{str("nguoichoi1"), codes({0, 13}), codes({0, 13, 5}), num(3'200'000)},
                                                {str("binh88"), codes({1, 2}), codes({}), num(100)}})},
         {mEndGameNTF::LIST_PURCHASE, rows({{str("nguoichoi1"), num(3000), num(53000)}})}}));
    EXPECT_TRUE(shownInTable("seat0/marks/level"));
    EXPECT_EQ(textInTable("seat0/marks/level/text"), "poker/level_2");
    EXPECT_FALSE(shownInTable("seat1/marks/level"));
    // Longer than the one second given to the result, so the table is back to waiting and has put
    // away the shared cards and the roles.
    run(1.5f);
    EXPECT_EQ(table().state(), BetState::WAIT_START);
    EXPECT_TRUE(table().middleCards().empty());
    EXPECT_FALSE(shownInTable("seat1/role"));
}

// The big blind is twice the table's bet. The snapshot's 1 000 gives 2.000; the start then carries
// a current bet of 3 000, which must take over from the snapshot's and give 6.000.
TEST_F(PokerTable, TheBigBlindFollowsATournamentsRisingBet) {
    open(snapshot({{mJoinTableBaseACK::TAG_TOURNAMENT_MODE, num(1)}}));
    EXPECT_EQ(textInTable("top/bb"), "2.000");
    start({{PokerBigMsg::mStartGameNTF::TAG_TOURNAMENT_CURRENT_BET, num(3000)}});
    EXPECT_EQ(textInTable("top/bb"), "6.000");
}

} // namespace
} // namespace orvex
