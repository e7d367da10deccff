// The join reply of a Chắn table read as a value: the state it maps to, and the rows it takes or leaves out.
#include "games/cards1/chan/ChanSnapshot.h"
#include "games/cards1/chan/ChanMessages.h"
#include "net/ids/TableMessages.h"

#include "support/Messages.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using namespace ChanMessage;
using testing::make;
using B = mJoinTableBaseACK;
using F = mJoinTableACK;

// The width comes from the first row, so give all rows the same number of cells. With no rows the
// table still gets one column.
KxValue rows(std::vector<std::vector<testing::Cell>> cells) {
    auto table = std::make_shared<KxTable>();
    table->setTotalColumns(cells.empty() ? 1 : std::uint32_t(cells.front().size()));
    for (std::uint32_t r = 0; r < cells.size(); ++r)
        for (std::uint32_t c = 0; c < cells[r].size(); ++c)
            table->setAt(r, c, cells[r][c].value);
    return table;
}

/// Two players: the own "nguoichoi1" and "binh88", in the state `state`.
KxMessagePtr reply(std::int64_t state) {
    // The id is the game's base plus the offset shared by all tables. The time left of 12 is there
    // to be told apart from the special time that a later test sets.
    return make(GameChanMsg::MSG_GAME_CHAN + GameBaseMsg::JOIN_TABLE_ACK,
                {{B::STATE, state},
                 {B::TIME_LEFT, 12},
                 {B::LIST_PLAYER_INFO, rows({{"nguoichoi1", "Minh Anh", 1, 100000, "1", 0, ""},
                                             {"binh88", "Bình", 2, 50000, "2", 1, ""}})}});
}

// A match in play or in its call is entered through the deal, and afterDeal holds the state to go
// on to: STATE_BUZZING enters as DEAL_CARD and then continues as STATE_BUZZING. In the other rows
// no deal is entered, and afterDeal keeps STATE_GAMING.
TEST(ChanSnapshot, APlayedOrCalledMatchIsDealtFirstAndAFinishedOneWaits) {
    struct Case {
        ChanState sent, entered, afterDeal;
    };
    const Case cases[] = {
        {ChanState::STATE_GAMING, ChanState::DEAL_CARD, ChanState::STATE_GAMING},
        {ChanState::STATE_BUZZING, ChanState::DEAL_CARD, ChanState::STATE_BUZZING},
        {ChanState::END_GAME, ChanState::WAIT_START, ChanState::STATE_GAMING},
        {ChanState::STATE_PICK_FIRST, ChanState::STATE_PICK_FIRST, ChanState::STATE_GAMING},
        {ChanState::WAIT_START, ChanState::WAIT_START, ChanState::STATE_GAMING},
    };
    for (const Case& each : cases) {
        const ChanSnapshot snapshot = readChanSnapshot(*reply(std::int64_t(each.sent)), "nguoichoi1");
        ASSERT_TRUE(snapshot.record);
        EXPECT_EQ(snapshot.record->StateGame(), each.entered) << int(each.sent);
        EXPECT_EQ(snapshot.afterDeal, each.afterDeal) << int(each.sent);
    }
}

// The player list decides who exists: "gone" appears in the card and status rows but not in that
// list, so nothing of it may reach the record. The codes 40 and 99 are dropped one by one while
// the rest of their row is kept.
TEST(ChanSnapshot, RowsOfStrangersAndCodesOffTheDeckAreLeftOut) {
    KxMessagePtr message = reply(std::int64_t(ChanState::STATE_GAMING));
    const auto put = [&](std::uint8_t tag, KxValue value) { message->setAt(FieldTag::at(tag), std::move(value)); };
    put(F::LIST_PLAYER_CARD, rows({{"nguoichoi1", {5, 14, 5, 40}}, {"gone", {1, 2, 3}}}));
    put(F::LIST_PLAYER_STATUS, rows({{"nguoichoi1", 1}, {"binh88", 2}, {"gone", 3}}));
    // The cards under a player are a table nested in a cell, one row per card. Dropping 99 from
    // the middle moves 8 up to index 1, which the checks below rely on.
    put(F::LIST_PLAYER_CARD_UNDER, rows({{"binh88", rows({{7, 0, 0}, {99, 0, 0}, {8, 1, 1}}), KxValue()}}));
    put(B::LIST_PLAYER_ALREADY, rows({{"binh88", 1}}));
    // The state, the open chíu chance and the special time name no player of their own; they go to
    // the player named here, so the checks on them read the own record.
    put(F::CURRENT_PLAYER, KxObject::fromString("nguoichoi1"));
    put(F::TAG_PLAYER_STATE, KxObject::fromNumber(std::int64_t(StatePlayerChan::EAT_1)));
    put(F::TAG_WAITING_CHIU, KxObject::fromNumber(1));
    put(F::TAG_TIME_SPECIAL, KxObject::fromNumber(9));
    put(F::TAG_CARD_DESK_LEFT, KxObject::fromNumber(17));
    put(F::TAG_GAME_MODE, KxObject::fromNumber(2));

    const ChanSnapshot snapshot = readChanSnapshot(*message, "nguoichoi1");
    const auto& players = snapshot.record->_infoUsers;
    // Must stop the test on failure, as the next lines index both entries. The players keep the
    // order of the rows: the own one first, then "binh88".
    ASSERT_EQ(players.size(), 2u) << "only the rows of the player list make players";
    const UserChanInfo& mine = *players[0];
    const UserChanInfo& other = *players[1];

    std::vector<int> hand;
    for (const CardInfo& card : mine.ListCards())
        hand.push_back(card.numberCard);
    // From 5, 14, 5, 40 the 40 goes out, the two 5s pair up and 14 follows.
    EXPECT_THAT(hand, ::testing::ElementsAre(5, 5, 14)) << "arranged, and a code off the deck left out";
    // Status 1 means playing and 2 means folded but still counted as in the match. The 3 was sent
    // only for the stranger, so it must not show up as a bingo on anyone.
    EXPECT_TRUE(mine.isInGame && !mine.isFold);
    EXPECT_TRUE(other.isInGame && other.isFold && !other.isBingo);
    EXPECT_TRUE(other.isReady);
    ASSERT_EQ(other.gateChiCards.size(), 2u);
    EXPECT_EQ(other.gateChiCards[1].numberCard, 8);
    EXPECT_TRUE(other.gateChiCards[1].lastCard);

    EXPECT_EQ(mine._state, StatePlayerChan::EAT_1);
    EXPECT_TRUE(mine.waitChiu);
    EXPECT_FALSE(mine.waitU);
    // The 9 of the special time wins over the 12 of the general time left.
    EXPECT_EQ(mine.timeLeft, 9) << "an open chance counts its own time";
    EXPECT_EQ(snapshot.record->UserTurning(), "nguoichoi1");
    EXPECT_EQ(snapshot.pileCount, 17);
    EXPECT_EQ(snapshot.mode, 2);
    EXPECT_EQ(snapshot.record->players().size(), 2u);
}

} // namespace
} // namespace orvex
