#pragma once
/// The sandbox's one table host, shared by every table game: rooms and tables, the join with its snapshot, seats,
/// ready, chat, leaving, simple opponents who are always ready, a seeded deck, and match after match. It takes any
/// well-formed request and is no rules engine. What differs between games is a short script (`TableScript`): how
/// many seats and cards, what the start of a match sends, how the game's own requests are answered, and when a
/// match ends; a game registers it with `addTableScript`.

#include "sandbox/Area.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvex::sandbox {

struct TableHostState;

/// One seat of a sandbox table.
struct HostSeat {
    std::string username;
    std::string fullName;
    std::int64_t money = 0;
    std::int32_t avatar = 0;
    bool ready = false;
    bool inMatch = false;
    bool host = false;
    /// The client on this seat; null for an opponent of the sandbox.
    Peer* peer = nullptr;
    /// The cards of the current match, as codes 0..51.
    std::vector<std::int64_t> cards;
    [[nodiscard]] bool taken() const { return !username.empty(); }
};

/// A line of a table's chat history.
struct ChatLine {
    std::string fullName;
    std::string text;
};

/// A table's game and id: the games' tables are apart even where their ids are the same.
using TableKey = std::pair<std::int64_t, std::int64_t>;

/// One sandbox table and its match.
struct HostTable {
    std::int64_t id = 0;
    std::int64_t gameId = 0;
    std::int64_t base = 0;
    std::int64_t bet = 0;
    std::vector<HostSeat> seats;
    /// The state the game's script gives it; 0 waiting.
    std::int32_t state = 0;
    std::int64_t match = 0;
    std::int32_t actId = 0;
    /// Clients watching without a seat, with those seated.
    std::vector<Peer*> watchers;
    /// The host the table belongs to; it lives as long as the sandbox.
    TableHostState* owner = nullptr;
    /// Newcomers need the host's approval (1).
    std::int32_t askToGame = 0;
    /// Players waiting for the host's approval to sit.
    std::vector<HostSeat> askers;
    /// The last lines of the chat, oldest first.
    std::vector<ChatLine> history;

    /// Sends `message` to every client at the table.
    void broadcast(const Message& message) const;
    [[nodiscard]] HostSeat* seatOf(std::string_view username);
    [[nodiscard]] std::int32_t seatIndex(const HostSeat& seat) const;
    [[nodiscard]] TableKey key() const { return {gameId, id}; }
};

/// What a game adds to the host.
struct TableScript {
    std::int64_t gameId = 0;
    std::int32_t seats = 4;
    std::int32_t handSize = 13;
    /// The sandbox's own players seated at each table as it is made, always ready.
    std::int32_t opponents = 2;
    /// The place in each room (1 to 8) whose table the sandbox's players fill (four of them, every seat but the
    /// client's) and play at among themselves; 0 for none.
    std::int32_t fullPlace = 0;
    /// The match has begun and `cards` of every seat in it are dealt: send what the game sends at a start.
    std::function<void(HostTable& table)> startMatch;
    /// Adds the game's fields to the join snapshot of `table` (or changes the common ones); may be empty.
    std::function<void(HostTable& table, std::map<std::uint8_t, Value>& fields)> snapshot;
    /// The game's own requests (from base + 128), with the seat of the sender (null for a watcher).
    std::map<std::uint16_t, std::function<void(HostTable& table, HostSeat* seat, const Message& request, Peer& peer)>>
        moves;
    /// A client took `seat`; may set what the seat holds. May be empty.
    std::function<void(HostTable& table, HostSeat& seat)> seated;
    /// A client is about to leave `seat`; may settle what it holds. May be empty; when set, the leave replies carry
    /// the account's balance in field 2.
    std::function<void(HostTable& table, HostSeat& seat)> leaving;
    /// Why `seat` may not get ready: an error code and its text, or code 0 to let it. May be empty.
    std::function<std::pair<std::int64_t, std::string>(const HostTable& table, const HostSeat& seat)> readyRefusal;
};

/// The tables of the tournaments' rounds, served beside the rooms: the tournament area says which they are, and
/// the host sends their players back to the lobby when the area dismisses one.
struct TournamentTables {
    /// The tournament whose running round plays at this table, and the seconds left in the round; nothing for any
    /// other table. Set by the tournament area.
    std::function<std::optional<std::pair<std::int32_t, std::int32_t>>(TableKey key)> roundOf;
    /// The clients at the table are told `reason` (a `LeaveReason`) and leave it. Set by the host.
    std::function<void(TableKey key, std::int32_t reason)> dismiss;
};

/// The table host, with the scripts of the games that have one; a game without a script gets seats and ready,
/// and its matches end at once.
void addTables(Area& area, std::vector<TableScript> scripts, std::shared_ptr<TournamentTables> tournaments = nullptr);
/// Ends the match of a table: after `seconds` it waits again, the opponents ready, and a new match follows once the
/// client is ready.
void endMatch(Area& area, HostTable& table, double seconds);

/// Moves `change` into a seat's money at a match's end, and into the account of the player who sits there, so that
/// the lobby shows what the table did; the sandbox's own opponents have no account.
void pay(Area& area, HostSeat& seat, std::int64_t change);

/// The table where the client sits or watches; null for none.
[[nodiscard]] HostTable* tableOfPeer(TableHostState& host, Peer& peer);
/// The client's seat at the table; null when it watches.
[[nodiscard]] HostSeat* seatOfPeer(HostTable& table, Peer& peer);
/// Every table the host has made.
[[nodiscard]] std::map<TableKey, HostTable>& tablesOf(TableHostState& host);
/// The table of that game and id the host has made; null for none.
[[nodiscard]] HostTable* findTable(TableHostState& host, TableKey key);
/// The join reply's rows of the seated players and of their ready marks.
[[nodiscard]] Value playerRows(const HostTable& table);
[[nodiscard]] Value readyRows(const HostTable& table);
/// A message of the table's game at that offset from its base.
[[nodiscard]] Message tableNotice(const HostTable& table, std::uint16_t offset, std::map<std::uint8_t, Value> fields);

/// What the tables do socially (areas/TableSocial.cpp): chat with its history and opponents who answer, voice
/// relayed to everyone at the table, thrown items, kicks, settings, requests to sit and their approval, the
/// players of the area and invitations, and the players' details.
void addTableSocial(Area& area, TableHostState& host, const std::vector<std::uint16_t>& bases);

/// Sâm lốc's script.
[[nodiscard]] TableScript samlocScript(Area& area);
/// Chắn's script.
[[nodiscard]] TableScript chanScript(Area& area);
/// Bầu cua's script.
[[nodiscard]] TableScript baucuaScript(Area& area);
/// Mậu binh's script.
[[nodiscard]] TableScript maubinhScript(Area& area);
/// The betting games' scripts (areas/Betting.cpp).
[[nodiscard]] TableScript liengScript(Area& area);
[[nodiscard]] TableScript pokerScript(Area& area);

} // namespace orvex::sandbox
