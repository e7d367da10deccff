#pragma once
/// The fields that every table game's join reply carries (2 to 12) and the player rows of its table 4, read once
/// here for every game. Values of the wrong kind read as absent; a row without a user name is skipped.

#include "net/message/KxMessage.h"
#include "net/session/UserGameInfo.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvex {

class TableInfo;

/// A seat as the wire counts it, from 1, as the table counts it, from 0; a number that no seat can have (0,
/// negative, or beyond 32 bits) reads as none, -1.
[[nodiscard]] std::int32_t seatFromWire(std::int64_t seat);

struct JoinSnapshot {
    /// Reads fields 2 to 12 of a join reply.
    [[nodiscard]] static JoinSnapshot read(const KxMessage& reply);

    /// The table fields into the record: match id, bet, ask-to-join, tournament flag and progress (time left from
    /// field 8, delay from 9); and the session's table bet, tournament flag and id.
    void applyTo(TableInfo& table) const;

    std::int32_t state = 0;
    std::int32_t timeLeft = 0;
    std::int64_t bet = 0;
    bool tournament = false;
    std::int32_t tournamentWait = 0;
    std::int32_t tournamentDelay = 0;
    std::int32_t tournamentId = 0;
    std::string matchID;
    bool askToJoin = false;
};

/// No table seats more players than this.
constexpr std::size_t joinPlayersLimit = 9;

/// The player rows of a join reply's table 4 (column 0 user name, 1 full name, 2 seat counted from 1, 3 balance,
/// 4 avatar number, 5 host flag, 6 social id) as new records made by `make`, not in the match; the ready flags of
/// table 5 (column 0 user name, 1 flag) are applied. The host flag goes to card-table records. Rows past the first
/// `joinPlayersLimit` players are left out.
[[nodiscard]] std::vector<std::shared_ptr<UserGameInfo>>
readJoinPlayers(const KxMessage& reply, const std::function<std::shared_ptr<UserGameInfo>()>& make);

} // namespace orvex
