#pragma once
/// The tournament service's requests and the readers of its replies and notifications: the one place that knows
/// their field layouts, so that every tournament screen and the overlay build and read them alike. The ids and tags
/// are in net/ids/TournamentMessages.h.
///
/// Requests (each one expression, the session id in field 0 as every request):
///   tournamentListRequest 1280, tournamentDetailsRequest 1284, registerRequest 1288, joinChatRoomRequest 1292 (the
///   check-in), chatRequest 1296, exitChatRoomRequest 1300, chatHistoryRequest 1304, listTableRequest 1308,
///   tournamentHistoryRequest 1312, listRegisterRequest 1316, listPlayerPointRequest 1320, and for 1324
///   summaryInfoRequest (index 0) and tournamentInfoRequest (indexes 1 to 3, page and limit).
///
/// Readers (every one total: an absent field reads as 0 or "", a field of the wrong kind as absent, and a row that
/// lacks what it needs is skipped and logged, never thrown):
///   1281 readTournamentList       1285 readTournamentDetails     1289 readReplyStatus
///   1293 readJoinChatRoom         1305 readChatHistory           1309 readRoundTables
///   1313 readTournamentHistory    1317 readRegisteredPlayers     1325 tournamentInfoIndex, then by index
///        readWaitSummary (0), readPlayerPoints (1), readLevels (2), readRewards (3)
///   1409 readInviteJoinTable      1413 readChatLine              1417 readCheckIn      1425 readInviteCheckIn
/// Table ids are 64-bit wherever they travel.

#include "net/ids/TournamentMessages.h"
#include "net/message/KxMessage.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

/// What the stages mean to the screens, on the scale of `TournamentState`.
namespace TournamentStages {
[[nodiscard]] constexpr bool isRegistration(std::int32_t state) {
    return state == TournamentState::STATE_REGISTER;
}
/// The round tables can be looked at.
[[nodiscard]] constexpr bool tablesViewable(std::int32_t state) {
    return state > TournamentState::STATE_CHECKIN;
}
[[nodiscard]] constexpr bool isKnockout(std::int32_t state) {
    return state >= TournamentState::STARTING_KNOCKOUT_STATE;
}
[[nodiscard]] constexpr bool isFinal(std::int32_t state) {
    return state == TournamentState::STARTING_THE_FINALS || state == TournamentState::THE_FINALS;
}
[[nodiscard]] constexpr bool isOver(std::int32_t state) {
    return state > TournamentState::THE_FINALS;
}
/// The countdown a seconds-left value starts: the service's clock runs two seconds behind the screens'.
[[nodiscard]] constexpr float countdownFrom(std::int64_t secondsLeft) {
    return static_cast<float>(secondsLeft) + 2.0f;
}
} // namespace TournamentStages

// --- Requests ---

[[nodiscard]] KxMessagePtr tournamentListRequest();
[[nodiscard]] KxMessagePtr tournamentDetailsRequest(std::int32_t tournamentId);
[[nodiscard]] KxMessagePtr registerRequest(std::int32_t tournamentId);
[[nodiscard]] KxMessagePtr joinChatRoomRequest(std::int32_t tournamentId);
[[nodiscard]] KxMessagePtr chatRequest(std::int32_t tournamentId, std::string_view text);
[[nodiscard]] KxMessagePtr exitChatRoomRequest(std::int32_t tournamentId);
[[nodiscard]] KxMessagePtr chatHistoryRequest(std::int32_t tournamentId);
/// Only the tournament: the state and sub-state the definitions also name are left out.
[[nodiscard]] KxMessagePtr listTableRequest(std::int32_t tournamentId);
[[nodiscard]] KxMessagePtr tournamentHistoryRequest();
/// `page` counted from 0.
[[nodiscard]] KxMessagePtr listRegisterRequest(std::int32_t tournamentId, std::int32_t page);
[[nodiscard]] KxMessagePtr listPlayerPointRequest(std::int32_t tournamentId, std::int32_t page);

/// The parts of the tournament-info request 1324.
enum class TournInfo : std::int32_t { Summary = 0, Players = 1, Levels = 2, Rewards = 3 };
/// The summary: no page and no limit.
[[nodiscard]] KxMessagePtr summaryInfoRequest(std::int32_t tournamentId);
/// A list part; `page` as the wire counts it (from 1 for players and levels, 0 for the rewards).
[[nodiscard]] KxMessagePtr tournamentInfoRequest(TournInfo part, std::int32_t tournamentId, std::int32_t page,
                                                 std::int32_t limit);

// --- Replies ---

/// Field 0 and 1 of a reply.
struct TournReplyStatus {
    std::int32_t code = 0;
    std::string text;
    [[nodiscard]] bool ok() const { return code == 0; }
};
[[nodiscard]] TournReplyStatus readReplyStatus(const KxMessage& reply);

/// One row of the tournament list. Constructor order: (id, name, state, picture, position, seconds, registered).
struct ItemTournamentsInfo {
    ItemTournamentsInfo() = default;
    ItemTournamentsInfo(std::int32_t id, std::string name, std::int32_t state, std::int32_t day, std::int32_t tab,
                        std::int32_t left, std::int32_t isSigned);

    /// Lower-cased when the record is made.
    std::string _strName;
    std::int32_t _nTournId = 0;
    std::int32_t _nStateId = 0;
    /// The frame of the row's picture.
    std::int32_t _nDayId = 0;
    /// The row's position in the list, from 0.
    std::int32_t _nTabId = 0;
    /// Seconds left in the current state, as listed.
    std::int32_t timeleft = 0;
    /// 1 when the player has registered.
    std::int32_t signed_ = 0;

    friend bool operator==(const ItemTournamentsInfo&, const ItemTournamentsInfo&) = default;
};
struct TournamentList {
    TournReplyStatus status;
    /// Empty when the reply holds no table, or a table without rows.
    std::vector<ItemTournamentsInfo> rows;
};
[[nodiscard]] TournamentList readTournamentList(const KxMessage& reply);

struct TournamentDetails {
    TournReplyStatus status;
    std::string name;
    std::int64_t gameId = 0;
    std::string condition;
    std::int64_t timeLeft = 0;
    std::int64_t totalReward = 0;
    bool registered = false;
    std::int32_t state = 0;
    std::int32_t subState = 0;
    /// The address of the rules page.
    std::string rule;
    std::int64_t qualified = 0;
};
[[nodiscard]] TournamentDetails readTournamentDetails(const KxMessage& reply);

struct JoinChatRoom {
    TournReplyStatus status;
    /// The player may play; otherwise only watch.
    bool qualified = false;
};
[[nodiscard]] JoinChatRoom readJoinChatRoom(const KxMessage& reply);

/// One line of the tournament chat.
struct TournChatLine {
    std::string name;
    std::string text;
    friend bool operator==(const TournChatLine&, const TournChatLine&) = default;
};
/// Nothing when the reply holds no table (the chat keeps what it shows); the code is not looked at.
[[nodiscard]] std::optional<std::vector<TournChatLine>> readChatHistory(const KxMessage& reply);

struct RoundPlayer {
    std::string name;
    std::int64_t points = 0;
    /// Below 2 at full strength, 2 and above dimmed.
    std::int32_t status = 0;
    friend bool operator==(const RoundPlayer&, const RoundPlayer&) = default;
};
struct RoundTable {
    /// The table's number within its round, from 0.
    std::int32_t number = 0;
    /// 0 while it plays; below 2 it can still be joined.
    std::int32_t status = 0;
    std::int64_t tableId = 0;
    std::vector<RoundPlayer> players;
    friend bool operator==(const RoundTable&, const RoundTable&) = default;
};
struct TournamentRound {
    /// The round's `TournamentState`.
    std::int32_t state = 0;
    std::vector<RoundTable> tables;
    friend bool operator==(const TournamentRound&, const TournamentRound&) = default;
};
struct RoundTables {
    TournReplyStatus status;
    /// False when field 2 is no table.
    bool hasRounds = false;
    std::vector<TournamentRound> rounds;
    std::int32_t state = 0;
    std::int32_t subState = 0;
    std::int64_t timeLeft = 0;
};
[[nodiscard]] RoundTables readRoundTables(const KxMessage& reply);

/// One past tournament. Constructor order: (id, game, name, players, time, first, second, third).
struct ItemHistoryTournInfo {
    ItemHistoryTournInfo() = default;
    ItemHistoryTournInfo(std::int32_t id, std::int32_t game, std::string name, std::int32_t count, std::int64_t time,
                         std::string first, std::string second, std::string third);

    std::int32_t _nCountPlayer = 0;
    std::int32_t _nGameId = 0;
    std::int32_t _nTournId = 0;
    /// Seconds since 1970-01-01 UTC.
    std::int64_t _nTime = 0;
    std::string _strTournName;
    std::string _strPlayer1, _strPlayer2, _strPlayer3;

    friend bool operator==(const ItemHistoryTournInfo&, const ItemHistoryTournInfo&) = default;
};
struct TournamentHistory {
    TournReplyStatus status;
    /// False when field 2 is no table.
    bool hasTable = false;
    /// In reply order.
    std::vector<ItemHistoryTournInfo> rows;
};
[[nodiscard]] TournamentHistory readTournamentHistory(const KxMessage& reply);

struct RegisteredPlayers {
    /// At least 1: the service's 0 means one page.
    std::int32_t totalPage = 1;
    /// Nothing when field 3 is no vector (the shown rows stay).
    std::optional<std::vector<std::string>> names;
};
[[nodiscard]] RegisteredPlayers readRegisteredPlayers(const KxMessage& reply);

/// The part a successful 1325 answers; nothing for an error or an index that is no number. A screen takes the
/// reply only when this is its own part.
[[nodiscard]] std::optional<TournInfo> tournamentInfoIndex(const KxMessage& reply);

/// The waiting room's summary (part 0).
struct WaitSummary {
    std::int64_t gameId = 0;
    std::string name;
    std::int64_t reward = 0;
    std::int32_t state = 0;
    std::int32_t subState = 0;
    std::int64_t timeLeft = 0;
    /// One line of the information block each.
    std::vector<std::string> info;
    /// One line of the grid each, one cell a column.
    std::vector<std::vector<std::string>> grid;
};
[[nodiscard]] WaitSummary readWaitSummary(const KxMessage& reply);

/// One player of a page of ranks or rewards.
struct PlayerTournInfo {
    std::string _strName;
    std::string _strShow;
    /// The text under the name.
    std::string _loseInfo;
    /// Which of the row's status markers shows; 2 hides the points.
    std::int32_t _nStatus = 0;
    std::int32_t _index = 0;
    std::int64_t _nPoint = 0;
    friend bool operator==(const PlayerTournInfo&, const PlayerTournInfo&) = default;
};
struct PlayerTournDatas {
    std::vector<PlayerTournInfo> datas;
    std::int32_t totalPage = 0;
    friend bool operator==(const PlayerTournDatas&, const PlayerTournDatas&) = default;
};
/// Part 1 and part 3; nothing when field 4 is no table. The rewards count as one page.
[[nodiscard]] std::optional<PlayerTournDatas> readPlayerPoints(const KxMessage& reply);
[[nodiscard]] std::optional<PlayerTournDatas> readRewards(const KxMessage& reply);

/// One level of play.
struct MatchTourInfo {
    std::int32_t level = 0;
    std::int64_t ante = 0;
    std::int32_t betMin = 0;
    std::int32_t betMax = 0;
    /// Seconds.
    double time = 0;
    /// 1 marks the row with a stroke.
    std::int32_t status = 0;
    friend bool operator==(const MatchTourInfo&, const MatchTourInfo&) = default;
};
struct MatchTourInfoContainer {
    std::vector<MatchTourInfo> datas;
    std::int32_t totalPage = 0;
    friend bool operator==(const MatchTourInfoContainer&, const MatchTourInfoContainer&) = default;
};
/// Part 2; nothing when field 4 is no table. A level whose bets are no "min/max" pair of whole numbers that fit, or
/// whose ante is no whole number, is skipped and logged.
[[nodiscard]] std::optional<MatchTourInfoContainer> readLevels(const KxMessage& reply);

// --- Notifications (fields from 1) ---

struct InviteJoinTable {
    std::string name;
    std::int64_t gameId = 0;
    std::int64_t tableId = 0;
    /// The round's `TournamentState`.
    std::int32_t state = 0;
};
[[nodiscard]] InviteJoinTable readInviteJoinTable(const KxMessage& notice);
[[nodiscard]] TournChatLine readChatLine(const KxMessage& notice);
/// The display name of the player who checked in.
[[nodiscard]] std::string readCheckIn(const KxMessage& notice);
struct InviteCheckIn {
    std::string name;
    std::int32_t tournamentId = 0;
};
[[nodiscard]] InviteCheckIn readInviteCheckIn(const KxMessage& notice);

} // namespace orvex
