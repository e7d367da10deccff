/*
 * Follows one table of a Sandbox through its whole use: listing a room, joining a table, sitting
 * down, playing two matches, and leaving the place to a second client. Requests are answered at
 * once into the recording peer, while the match itself moves only when advance() is called. The
 * table id taken from the list is used for each successful join, so it has to survive the trip in
 * both directions.
 */
#include "net/ids/GameConfig.h"
#include "net/ids/MainMessages.h"
#include "net/ids/TableMessages.h"
#include "sandbox/Sandbox.h"
#include "tools/sandbox/RecordingPeer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orvex::sandbox {
namespace {

/// Bầu cua, whose match is short: a shake, the betting and the result, some 27 s from the start.
const auto base = std::uint16_t(*GameConfig::StartDefineMsg(GameConfig::GAME_BAUCUA));

TEST(TableHostTest, SeatsTheClientBesideItsOpponentsAndPlaysMatchAfterMatch) {
    Sandbox sandbox(Site{});
    RecordingPeer peer;
    sandbox.opened(peer);
    sandbox.message(Message{base + GameBaseMsg::LOAD_TABLE_REQ, {{mLoadTableBaseREQ::ROOM_ID, 3}}}, peer);
    const Message* tables = peer.last(base + GameBaseMsg::LOAD_TABLE_ACK);
    ASSERT_TRUE(tables);
    // The first cell of a table's row is its id; it is copied out because it is still needed after
    // the peer's messages are cleared.
    const std::int64_t big = tables->at(mLoadTableBaseACK::LIST_TABLES).rows.at(0).at(0).number;
    EXPECT_GT(big, std::int64_t(1) << 32) << "a room whose table ids need 64 bits";

    sandbox.message(Message{base + GameBaseMsg::JOIN_TABLE_REQ, {{mJoinTableBaseREQ::TABLE_ID, big}}}, peer);
    const Message* snapshot = peer.last(base + GameBaseMsg::JOIN_TABLE_ACK);
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->number(mACKBaseParam::ERRCODE), 0);
    // Both listed players are there before JOIN_GAME_REQ is sent; joining the table only shows it,
    // and the next request takes the seat.
    EXPECT_EQ(snapshot->at(mJoinTableBaseACK::LIST_PLAYER_INFO).rows.size(), 2u);

    sandbox.message(Message{base + GameBaseMsg::JOIN_GAME_REQ, {}}, peer);
    ASSERT_TRUE(peer.last(base + GameBaseMsg::JOIN_GAME_ACK));
    EXPECT_EQ(peer.last(base + GameBaseMsg::JOIN_GAME_ACK)->number(mJoinGameBaseACK::POSITION), 1);

    for (int match = 0; match < 2; ++match) {
        // Without this, last() could find the replies of the first match and the second pass would
        // prove nothing.
        peer.sent.clear();
        sandbox.message(Message{base + GameBaseMsg::READY_REQ, {{mReadyBaseREQ::IS_READY, 1}}}, peer);
        ASSERT_TRUE(peer.last(base + GameBaseMsg::READY_ACK));
        sandbox.advance(2);
        sandbox.message(Message{base + GameBaseMsg::READY_REQ, {{mReadyBaseREQ::IS_READY, 1}}}, peer);
        EXPECT_EQ(peer.last(base + GameBaseMsg::READY_ACK)->number(mACKBaseParam::ERRCODE), mReadyBaseACK::WRONG_STATE)
            << "the match is on";
        // With the 2 already passed this makes 29, just beyond the 27 s match, so the next pass
        // can ready up again.
        sandbox.advance(27);
        EXPECT_TRUE(peer.last(base + GameBaseMsgNTF::READY_BASE_NTF)) << "the opponents are ready again";
    }

    // A client that goes leaves its seat behind for the next one.
    sandbox.closed(peer);
    RecordingPeer next;
    sandbox.opened(next);
    sandbox.message(Message{base + GameBaseMsg::JOIN_TABLE_REQ, {{mJoinTableBaseREQ::TABLE_ID, big}}}, next);
    // Still two rows, so the first client is no longer listed among the players.
    EXPECT_EQ(next.last(base + GameBaseMsg::JOIN_TABLE_ACK)->at(mJoinTableBaseACK::LIST_PLAYER_INFO).rows.size(), 2u);
    sandbox.message(Message{base + GameBaseMsg::JOIN_TABLE_REQ, {{mJoinTableBaseREQ::TABLE_ID, 99}}}, next);
    EXPECT_EQ(next.last(base + GameBaseMsg::JOIN_TABLE_ACK)->number(mACKBaseParam::ERRCODE),
              mJoinTableBaseACK::TABLE_ID_NOT_FOUND);
    sandbox.closed(next);
}

} // namespace
} // namespace orvex::sandbox
