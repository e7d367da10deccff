#include "table/manager/JoinSnapshot.h"
#include "net/ids/TableMessages.h"
#include "net/message/KxMessage.h"
#include "net/session/UserGameInfo.h"

#include <gmock/gmock.h>

#include <limits>

namespace orvex {
namespace {

// A hostile server's join snapshot put INT64_MIN in a seat: taking 1 from it overflowed, and a seat beyond 32 bits
// came back as a small one (2^32 + 3 as seat 3).
TEST(JoinSnapshot, ASeatNoTableCanHaveReadsAsNone) {
    struct Case {
        std::int64_t wire;
        std::int32_t seat;
    };
    const Case cases[] = {{1, 0},
                          {4, 3},
                          {0, -1},
                          {-5, -1},
                          {(std::int64_t(1) << 32) + 3, -1},
                          {std::numeric_limits<std::int64_t>::min(), -1},
                          {std::numeric_limits<std::int64_t>::max(), -1}};
    for (const Case& c : cases) {
        auto table = std::make_shared<KxTable>();
        table->setAt(0, 0, KxObject::fromString("binh88"));
        table->setAt(0, 2, KxObject::fromNumber(c.wire));
        KxMessage reply(std::uint16_t(13568 + GameBaseMsg::JOIN_TABLE_ACK));
        reply.setAt(mJoinTableBaseACK::LIST_PLAYER_INFO, table);
        const auto players = readJoinPlayers(reply, [] { return std::make_shared<UserGameInfo>(); });
        ASSERT_EQ(players.size(), 1u);
        EXPECT_EQ(players[0]->posSever, c.seat) << c.wire;
    }
}

// Twenty thousand players and as many ready flags once made as many records, and matched every flag against
// every player.
TEST(JoinSnapshot, ASnapshotOfMorePlayersThanATableSeatsKeepsTheFirst) {
    auto players = std::make_shared<KxTable>();
    auto ready = std::make_shared<KxTable>();
    for (std::uint32_t r = 0; r < 20000; ++r) {
        players->setAt(r, 0, KxObject::fromString("player" + std::to_string(r)));
        players->setAt(r, 2, KxObject::fromNumber(r + 1));
        ready->setAt(r, 0, KxObject::fromString("player" + std::to_string(19999 - r)));
        ready->setAt(r, 1, KxObject::fromNumber(1));
    }
    KxMessage reply(std::uint16_t(13568 + GameBaseMsg::JOIN_TABLE_ACK));
    reply.setAt(mJoinTableBaseACK::LIST_PLAYER_INFO, players);
    reply.setAt(mJoinTableBaseACK::LIST_PLAYER_ALREADY, ready);
    const auto read = readJoinPlayers(reply, [] { return std::make_shared<UserGameInfo>(); });
    ASSERT_EQ(read.size(), joinPlayersLimit);
    EXPECT_EQ(read.front()->UserName, "player0");
    EXPECT_TRUE(read.back()->isReady);
}

} // namespace
} // namespace orvex
