// The table host: rooms, tables, seats, ready, chat and matches for every table game, with a script per game.
#include "sandbox/areas/Tables.h"

#include "net/ids/GameConfig.h"
#include "net/ids/MainMessages.h"
#include "net/ids/TableMessages.h"
#include "sandbox/areas/Areas.h"

#include <algorithm>
#include <memory>
#include <random>

namespace orvex::sandbox {
namespace {

// Serves the table requests common to several card and dice games from one shared in-memory state.
// Handlers registered per game look up the sender's table through the state's two maps, tables by
// key and keys by client, change seats, then reply and broadcast. Tables are made on first use and
// seeded with opponents. Once the seated players are ready a timer starts the match, the game's
// script plays it, and `endMatch` brings the table back to waiting. Timers hold a table's key and
// look it up again when they fire, since a reset empties the maps in between.
constexpr std::int64_t games[] = {GameConfig::GAME_CHAN,  GameConfig::GAME_MAUBINH, GameConfig::GAME_POKER,
                                  GameConfig::GAME_LIENG, GameConfig::GAME_SAM,     GameConfig::GAME_BAUCUA};
// Username and full name of each opponent. `tableFor` picks from the list by table id, so
// neighbouring tables show different pairs.
const char* const opponents[][2] = {{"binh88", "Bình"}, {"hungvn", "Hùng"}, {"lan_tran", "Lan"}, {"an.le", "An"}};
/// Room r holds tables r * 100 + 1 ... ; the last room's ids need all 64 bits.
constexpr std::int64_t bigRoom = 3;
// 2^32 + 7 is 4294967303, so the third room's eight tables are 4294967304 to 4294967311, and an id
// cut to 32 bits would no longer match its table.
constexpr std::int64_t bigBase = (std::int64_t(1) << 32) + 7;

} // namespace

// The state shared by the handlers and timers. The scripts are filled once in `addTables` and
// stay, while `tables` and `where` change with play and are emptied by a reset. `where` must agree
// with each table's `watchers`: a client is added to both on joining and removed from both on
// leaving the table.
struct TableHostState {
    // Not owned. It is set before the handlers are registered, because making a busy table already
    // needs the area's timer.
    Area* area = nullptr;
    std::map<std::int64_t, TableScript> scripts;
    /// By game and id: each game has its own table 101.
    std::map<TableKey, HostTable> tables;
    /// Where each client sits or watches.
    std::map<Peer*, TableKey> where;

    // Returns a copy, so callers may keep it while the table changes. A game without a script gets
    // the defaults of `TableScript`: four seats, thirteen cards, two opponents and empty
    // callbacks, which is why callers test a callback before using it.
    [[nodiscard]] TableScript scriptOf(std::int64_t gameId) const {
        const auto found = scripts.find(gameId);
        if (found != scripts.end())
            return found->second;
        TableScript plain;
        plain.gameId = gameId;
        return plain;
    }
};

namespace {

using Host = TableHostState;

// Room 2, place 5 gives 205; room 3, place 5 gives 4294967308.
std::int64_t tableIdOf(std::int64_t room, std::int64_t k) {
    return room == bigRoom ? bigBase + k : room * 100 + k;
}

/// The place of a table in its room, 1 to 8.
std::int64_t placeOf(std::int64_t id) {
    // The inverse of `tableIdOf` for room tables: 205 gives 5, and 4294967308 gives 4294967308 -
    // 4294967303 = 5.
    return id >= bigBase ? id - bigBase : id % 100;
}
/// The third table of each room is locked: a join is refused.
bool lockedTable(std::int64_t id) {
    return placeOf(id) == 3;
}
/// At the fourth table of each room the opponents play among themselves, so that a client joins in mid-match; at
/// a game's full table they take every seat but the client's and do the same.
bool busyTable(std::int64_t id) {
    return placeOf(id) == 4;
}
// The test against 0 is needed because 0 means no full table, yet an id that is a multiple of 100
// has place 0 and would otherwise match.
bool fullTable(const TableScript& script, std::int64_t id) {
    return script.fullPlace != 0 && placeOf(id) == script.fullPlace;
}

// Declared ahead because `tableFor` starts the matches of busy and full tables as it makes them.
void startWhenReady(Area& area, HostTable& table);

// Finds the table or makes it, and seeds only a new one, so later calls leave seats and match as
// they are. It makes a table for whatever id it is given, so callers check the id first. The
// reference stays valid while other tables are added, because a `std::map` does not move its
// entries.
HostTable& tableFor(Host& host, std::int64_t gameId, std::int64_t id) {
    auto [entry, made] = host.tables.try_emplace(TableKey{gameId, id});
    HostTable& table = entry->second;
    if (made) {
        const TableScript script = host.scriptOf(gameId);
        table.owner = &host;
        table.id = id;
        table.gameId = gameId;
        table.base = *GameConfig::StartDefineMsg(gameId);
        // The last digit of the id sets the bet: table 101 plays for 2000, table 205 for 6000, and
        // 4294967304 for 5000.
        table.bet = 1000 * (1 + id % 10);
        table.seats.resize(std::size_t(std::max(script.seats, 1)));
        // The opponents (two unless the game says otherwise) sit at every table at first, always ready, the first
        // seat left to the client.
        const bool full = fullTable(script, id);
        // A full table asks for four opponents and others for at most three. The loop below also
        // stops at the last seat, so with five seats a full table fills seats 1 to 4, while with
        // four seats it fills 1 to 3. Index 0 stays free in either case.
        const int count = full ? 4 : std::min(script.opponents, 3);
        for (int k = 0; k < count && std::size_t(k + 1) < table.seats.size(); ++k) {
            HostSeat& seat = table.seats[std::size_t(k + 1)];
            // At most four consecutive values of `id + k` are taken modulo 4, so no name appears
            // twice at a table, which `seatOf` relies on. Table 101 starts at 101 % 4 = 1 and
            // seats "hungvn", then "lan_tran".
            seat.username = opponents[(id + k) % 4][0];
            seat.fullName = opponents[(id + k) % 4][1];
            seat.money = 500000 * (k + 1);
            seat.avatar = k + 2;
            seat.ready = true;
            // At the second room's tables the host's chair is free: whoever sits first hosts.
            seat.host = k == 0 && id / 100 != 2;
        }
        // The table's chat has a little history.
        table.history = {{table.seats[1].fullName, "Chào cả bàn #01"}, {table.seats[2].fullName, "Vào chơi nào!"}};
        if (busyTable(id) || full)
            startWhenReady(*host.area, table);
    }
    return table;
}

// The games share the same message offsets and differ only in their base, so the table's base
// turns a common offset into this game's message type.
Message notice(const HostTable& table, std::uint16_t offset, std::map<std::uint8_t, Value> fields) {
    return Message{std::uint16_t(table.base + offset), std::move(fields)};
}

// Deals and hands over to the script. Called from the timer of `startWhenReady`, it does its own
// check of the state because more than one such timer can be pending.
void startMatch(Area& area, HostTable& table) {
    // Two ready requests within the delay can each set a timer. The first one to fire starts the
    // match and the second stops here, so the cards are not dealt again.
    if (table.state != 0)
        return;
    const TableScript script = table.owner->scriptOf(table.gameId);
    std::vector<std::int64_t> deck(52);
    for (std::int64_t c = 0; c < 52; ++c)
        deck[std::size_t(c)] = c;
    // The seed depends only on the table and the count of matches before this one, so the deals
    // repeat after a reset. Table 101 uses 101 * 31 + 0 = 3131 for its first match and 3132 for
    // its second.
    std::mt19937 seeded(std::uint32_t(table.id * 31 + table.match));
    std::shuffle(deck.begin(), deck.end(), seeded);
    std::size_t next = 0;
    ++table.match;
    // Set before the script runs, so that the script can replace it with a state of its own.
    table.state = 1;
    for (HostSeat& seat : table.seats) {
        seat.cards.clear();
        // Fixed at the deal: a client who sits down later keeps `inMatch` false, gets no cards and
        // may still leave the seat while the others play.
        seat.inMatch = seat.taken();
        // Four hands of thirteen use the deck exactly. The check on `next` keeps larger demands
        // inside it: a fifth hand of thirteen would stay empty.
        for (std::int32_t k = 0; seat.inMatch && k < script.handSize && next < deck.size(); ++k)
            seat.cards.push_back(deck[next++]);
    }
    // Without a start callback nothing else would end the match, so it is ended here after five
    // seconds. With one, the script has to call `endMatch` itself.
    if (script.startMatch)
        script.startMatch(table);
    else
        endMatch(area, table, 5);
}

/// A match starts once every seated player is ready and two or more sit.
void startWhenReady(Area& area, HostTable& table) {
    const auto seated =
        std::count_if(table.seats.begin(), table.seats.end(), [](const HostSeat& s) { return s.taken(); });
    // Empty seats count as ready, so they do not hold up a match; the count of seated players
    // rules out an empty table.
    const bool allReady =
        std::all_of(table.seats.begin(), table.seats.end(), [](const HostSeat& s) { return !s.taken() || s.ready; });
    if (table.state != 0 || seated < 2 || !allReady)
        return;
    // The key is captured instead of the table, because a reset during the delay destroys the
    // tables and a reference would dangle.
    const TableKey key = table.key();
    Host* owner = table.owner;
    // The delay leaves time for the ready reply and notice to go out before the start messages.
    area.after(1.5, [&area, owner, key] {
        if (const auto found = owner->tables.find(key); found != owner->tables.end())
            startMatch(area, found->second);
    });
}

/// Takes the client off its seat and, with `table`, off the table.
void leave(HostTable& table, Peer& peer, bool wholeTable) {
    // The order matters: the script settles first while the seat still holds its money and cards,
    // then the name and host mark are copied, then the seat is cleared. A client who only watches
    // skips all this and no notice is sent.
    if (HostSeat* seat = seatOfPeer(table, peer)) {
        if (const TableScript script = table.owner->scriptOf(table.gameId); script.leaving)
            script.leaving(table, *seat);
        const std::string who = seat->username;
        const bool wasHost = seat->host;
        *seat = HostSeat();
        // Stays empty when the leaver was not the host or when nobody else is seated.
        std::string newHost;
        if (wasHost)
            for (HostSeat& other : table.seats)
                if (other.taken()) {
                    // The host's chair passes to the first taken seat in seat order, which may be
                    // an opponent's.
                    other.host = true;
                    newHost = other.username;
                    break;
                }
        // Sent before the client is removed from `watchers`, so the leaver receives the notice
        // too.
        table.broadcast(notice(table, GameBaseMsgNTF::LEAVE_GAME_BASE_NTF,
                               {{mLeaveGameBaseNTF::USERNAME, who},
                                {mLeaveGameBaseNTF::REASON, 0},
                                {mLeaveGameBaseNTF::NEW_HOST, newHost}}));
    }
    // Without `wholeTable` the client remains in `watchers` and `where`: it goes on receiving
    // broadcasts and can take a seat again.
    if (wholeTable) {
        std::erase(table.watchers, &peer);
        table.owner->where.erase(&peer);
    }
}

/// The leave reply: with the account's balance in field 2 for a game that settles its seats on leaving.
std::map<std::uint8_t, Value> leaveReply(Host& host, std::int64_t gameId, Peer& peer) {
    // Game id 0 stands for no table and gives the bare success code. The balance is read at the
    // time of the call, so this must run after `leave` has let the script settle. A client without
    // an account of its own is answered with the demo account's balance.
    std::map<std::uint8_t, Value> fields{{mACKBaseParam::ERRCODE, 0}};
    if (gameId != 0 && host.scriptOf(gameId).leaving) {
        const Player* account = peer.player ? peer.player : host.area->players().find(Players::demoUsername);
        if (account)
            fields[2] = account->money;
    }
    return fields;
}
// Maps a null table to game id 0.
std::map<std::uint8_t, Value> leaveReply(Host& host, const HostTable* table, Peer& peer) {
    return leaveReply(host, table ? table->gameId : 0, peer);
}

} // namespace

// The seat number is the index plus one, not the row's position: with the first seat free and the
// next two taken, the rows carry seats 2 and 3.
Value playerRows(const HostTable& table) {
    std::vector<std::vector<Value>> rows;
    for (std::size_t i = 0; i < table.seats.size(); ++i) {
        const HostSeat& seat = table.seats[i];
        if (seat.taken())
            rows.push_back(
                {seat.username, seat.fullName, std::int64_t(i + 1), seat.money, seat.avatar, seat.host ? 1 : 0, ""});
    }
    return Value::table({"user", "name", "seat", "money", "avatar", "host", "social"}, std::move(rows));
}

// Skips free seats just as `playerRows` does, so both lists name the same users in the same order.
Value readyRows(const HostTable& table) {
    std::vector<std::vector<Value>> rows;
    for (const HostSeat& seat : table.seats)
        if (seat.taken())
            rows.push_back({seat.username, seat.ready ? 1 : 0});
    return Value::table({"user", "ready"}, std::move(rows));
}

// Two lookups, client to key and key to table. Null if either fails, which callers treat as not
// being at a table.
HostTable* tableOfPeer(TableHostState& host, Peer& peer) {
    const auto found = host.where.find(&peer);
    if (found == host.where.end())
        return nullptr;
    const auto table = host.tables.find(found->second);
    return table == host.tables.end() ? nullptr : &table->second;
}

// Compares the connection, not the name. Opponents have a null `peer` and therefore never match.
HostSeat* seatOfPeer(HostTable& table, Peer& peer) {
    for (HostSeat& seat : table.seats)
        if (seat.peer == &peer)
            return &seat;
    return nullptr;
}

std::map<TableKey, HostTable>& tablesOf(TableHostState& host) {
    return host.tables;
}

HostTable* findTable(TableHostState& host, TableKey key) {
    const auto found = host.tables.find(key);
    return found == host.tables.end() ? nullptr : &found->second;
}

// Makes the file-local `notice` available to the games' scripts and the social requests.
Message tableNotice(const HostTable& table, std::uint16_t offset, std::map<std::uint8_t, Value> fields) {
    return notice(table, offset, std::move(fields));
}

// Seated clients are reached because they stay in `watchers` after sitting down. Opponents have no
// connection and are not in it.
void HostTable::broadcast(const Message& message) const {
    for (Peer* peer : watchers)
        peer->send(message);
}

// The `taken` test keeps an empty name from matching a free seat.
HostSeat* HostTable::seatOf(std::string_view username) {
    for (HostSeat& seat : seats)
        if (seat.taken() && seat.username == username)
            return &seat;
    return nullptr;
}

// Zero-based, while the messages count seats from 1. It subtracts addresses, so `seat` must be an
// element of this table's `seats`, not a copy.
std::int32_t HostTable::seatIndex(const HostSeat& seat) const {
    return std::int32_t(&seat - seats.data());
}

// Only schedules the end and returns at once, leaving the state as it is until the timer fires.
// Cards also stay in the seats until the next deal clears them.
void endMatch(Area& area, HostTable& table, double seconds) {
    const TableKey key = table.key();
    const std::int64_t id = table.id;
    Host* owner = table.owner;
    area.after(seconds, [owner, key, id] {
        const auto found = owner->tables.find(key);
        if (found == owner->tables.end())
            return;
        HostTable& table = found->second;
        table.state = 0;
        for (HostSeat& seat : table.seats) {
            seat.inMatch = false;
            // Opponents become ready straight away, but a client's mark is dropped, so it has to
            // send a new ready request for each match.
            seat.ready = seat.taken() && !seat.peer;
        }
        // The opponents say they are ready a moment later, once the clients show the waiting table.
        const std::int64_t match = table.match;
        // A second timer sends the ready notices. It carries the match number so that it can tell
        // whether the table has moved on.
        owner->area->after(2, [owner, key, id, match] {
            const auto again = owner->tables.find(key);
            // A client that readies at once can have the next match running 1.5 seconds later,
            // before these 2 seconds are over. The match number has then grown and the outdated
            // ready notices are dropped.
            if (again == owner->tables.end() || again->second.match != match || again->second.state != 0)
                return;
            HostTable& waiting = again->second;
            for (const HostSeat& seat : waiting.seats)
                if (seat.ready && !seat.peer)
                    waiting.broadcast(notice(waiting, GameBaseMsgNTF::READY_BASE_NTF,
                                             {{mReadyBaseNTF::USERNAME, seat.username}, {mReadyBaseNTF::IS_READY, 1}}));
            // Other tables wait for a client's ready request. Here the opponents go on by
            // themselves, unless a client has sat down and is not ready yet, in which case
            // `startWhenReady` does nothing.
            if (busyTable(id) || fullTable(owner->scriptOf(waiting.gameId), id))
                startWhenReady(*owner->area, waiting);
        });
    });
}

// The seat takes the whole change, but the account stops at zero: an account of 300 with a change
// of -500 ends at 0. The account is found by the seat's username, so the seat must not have been
// cleared yet.
void pay(Area& area, HostSeat& seat, std::int64_t change) {
    seat.money += change;
    if (Player* account = area.players().find(seat.username))
        account->money = std::max<std::int64_t>(0, account->money + change);
}

void addTables(Area& area, std::vector<TableScript> scripts, std::shared_ptr<TournamentTables> tournaments) {
    // The host lives as long as the handlers that hold it, that is as long as the sandbox.
    auto state = std::make_shared<Host>();
    state->area = &area;
    // Keyed by game, so a later script for the same game replaces the earlier one.
    for (TableScript& script : scripts)
        state->scripts[script.gameId] = std::move(script);
    // Each handler copies this lambda and with it a share in the state.
    auto host = [state]() -> Host& { return *state; };
    // A closed connection leaves even in mid-match, where a request to leave the seat would be
    // refused. Its pointer has to go from `watchers`, `where` and the seat, or a later broadcast
    // would send through a client that is gone.
    area.onClosed([host](Peer& peer) {
        if (HostTable* table = tableOfPeer(host(), peer))
            leave(*table, peer, true);
    });
    if (tournaments)
        tournaments->dismiss = [host](TableKey key, std::int32_t reason) {
            HostTable* table = findTable(host(), key);
            if (!table)
                return;
            // Loops over a copy, because the body erases from `watchers`.
            for (Peer* peer : std::vector<Peer*>(table->watchers)) {
                if (HostSeat* seat = seatOfPeer(*table, *peer)) {
                    // Sent while the client is still in `watchers` and its seat still holds the
                    // name. No new host is named, since the loop takes the other clients off the
                    // table as well.
                    table->broadcast(notice(*table, GameBaseMsgNTF::LEAVE_GAME_BASE_NTF,
                                            {{mLeaveGameBaseNTF::USERNAME, seat->username},
                                             {mLeaveGameBaseNTF::REASON, reason},
                                             {mLeaveGameBaseNTF::NEW_HOST, ""}}));
                    *seat = HostSeat();
                }
                peer->send(notice(*table, GameBaseMsgNTF::LEAVE_TABLE_BASE_NTF, {}));
                std::erase(table->watchers, peer);
                host().where.erase(peer);
            }
        };
    // A reset starts every table afresh, with its seeded players and deck, as at the sandbox's start.
    area.onReset([host] {
        // Timers still pending look their table up by key and do nothing if it is absent. Tables
        // are made again when they are next listed or joined.
        host().tables.clear();
        host().where.clear();
    });
    for (const std::int64_t gameId : games) {
        // Each game answers the same request offsets from its own base, so one set of handlers is
        // registered per game.
        const auto base = std::uint16_t(*GameConfig::StartDefineMsg(gameId));
        area.on(base + GameBaseMsg::LOAD_ROOM_REQ, [](const Message& request, Peer& peer) {
            std::vector<std::vector<Value>> rows;
            const char* names[] = {"Phòng Đồng", "Phòng Bạc", "Phòng Vàng"};
            // The rows are fixed: 40, 80 and 120 players, with a maximum of 200 except in the
            // second room, which reports 0.
            for (std::int64_t r = 1; r <= 3; ++r)
                rows.push_back({r, names[r - 1], 40 * r, r == 2 ? 0 : 200});
            peer.reply(request, {{mACKBaseParam::ERRCODE, 0},
                                 {mLoadRoomBaseACK::LIST_ROOMS, Value::table({"id", "name", "now", "max"}, rows)},
                                 {mLoadRoomBaseACK::TIME_RELOAD, 10}});
        });
        area.on(base + GameBaseMsg::LOAD_TABLE_REQ, [host, gameId](const Message& request, Peer& peer) {
            const std::int64_t room = request.number(mLoadTableBaseREQ::ROOM_ID);
            if (room < 1 || room > 3) {
                peer.reply(request, {{mACKBaseParam::ERRCODE, mLoadTableBaseACK::ROOM_ID_NOT_FOUND},
                                     {mACKBaseParam::ERRDES, "Phòng không tồn tại"}});
                return;
            }
            // Chắn tables play with the chicken pot and "Ù 3 Điểm", as their join snapshot says.
            const std::int64_t chanRule = gameId == 1 ? 1 : 0;
            std::vector<std::vector<Value>> rows;
            for (std::int64_t k = 1; k <= 8; ++k) {
                // Listing a room makes its eight tables if they do not exist yet, which also sets
                // the busy and full ones playing.
                HostTable& table = tableFor(host(), gameId, tableIdOf(room, k));
                const auto now =
                    std::count_if(table.seats.begin(), table.seats.end(), [](const HostSeat& s) { return s.taken(); });
                // Scripts may use several states for a running match; the list reduces all but 0
                // to 1.
                rows.push_back({table.id, table.bet, std::int64_t(now), std::int64_t(table.seats.size()),
                                table.state == 0 ? 0 : 1, lockedTable(table.id) ? 1 : 0, chanRule, chanRule});
            }
            peer.reply(request, {{mACKBaseParam::ERRCODE, 0},
                                 {mLoadTableBaseACK::LIST_TABLES,
                                  Value::table({"id", "bet", "now", "max", "status", "lock", "chicken", "rule"}, rows)},
                                 {mLoadTableBaseACK::TIME_RELOAD, 10}});
        });
        area.on(base + GameBaseMsg::JOIN_TABLE_REQ, [host, gameId, tournaments](const Message& request, Peer& peer) {
            const std::int64_t id = request.number(mJoinTableBaseREQ::TABLE_ID);
            // `roundOf` is looked up on each request because the tournament area may set it after
            // this handler is registered. Empty for a table outside the tournaments.
            const auto round = tournaments && tournaments->roundOf ? tournaments->roundOf({gameId, id}) : std::nullopt;
            // The id must belong to a running round or be one of the 24 room tables. This check
            // comes before `tableFor`, which would otherwise make a table for whatever number was
            // sent.
            bool known = round.has_value();
            for (std::int64_t room = 1; room <= 3; ++room)
                for (std::int64_t k = 1; k <= 8; ++k)
                    known = known || tableIdOf(room, k) == id;
            if (!known) {
                peer.reply(request, {{mACKBaseParam::ERRCODE, mJoinTableBaseACK::TABLE_ID_NOT_FOUND},
                                     {mACKBaseParam::ERRDES, "Bàn chơi không tồn tại."}});
                return;
            }
            if (lockedTable(id)) {
                peer.reply(request, {{mACKBaseParam::ERRCODE, mJoinTableBaseACK::TABLE_ID_NOT_FOUND},
                                     {mACKBaseParam::ERRDES, "Bàn chơi đang khóa, mời bạn chọn bàn khác."}});
                return;
            }
            // Joining the table one is at again (after a pause) keeps the seat; another table is left first.
            HostTable* before = tableOfPeer(host(), peer);
            // Done before `where` is overwritten, since afterwards the old table could no longer
            // be found and would keep the client among its watchers and seats.
            if (before && before->key() != TableKey{gameId, id})
                leave(*before, peer, true);
            HostTable& table = tableFor(host(), gameId, id);
            // A client that joins its own table again is still listed; a second entry would send
            // it every broadcast twice.
            if (std::find(table.watchers.begin(), table.watchers.end(), &peer) == table.watchers.end())
                table.watchers.push_back(&peer);
            host().where[&peer] = table.key();
            using F = mJoinTableBaseACK;
            std::map<std::uint8_t, Value> fields{{mACKBaseParam::ERRCODE, 0},
                                                 {F::STATE, table.state},
                                                 {F::TIME_LEFT, 0},
                                                 {F::LIST_PLAYER_INFO, playerRows(table)},
                                                 {F::LIST_PLAYER_ALREADY, readyRows(table)},
                                                 {F::TAG_BETMONEY, table.bet},
                                                 {F::TAG_TOURNAMENT_MODE, 0},
                                                 {F::TAG_MATCH_ID, table.match},
                                                 {F::TAG_ASK_TO_GAME, 0}};
            // Both tournament times carry the seconds left in the round, and `round->first` is the
            // tournament's id.
            if (round) {
                fields[F::TAG_TOURNAMENT_MODE] = 1;
                fields[F::TAG_TOURNAMENT_TIME_WAIT] = round->second;
                fields[F::TAG_TOURNAMENT_TIME_DELAY] = round->second;
                fields[F::TAG_TOURNAMENT_ID] = round->first;
            }
            // Runs after the common fields are filled, so that the script can override them as
            // well as add its own.
            if (const TableScript script = host().scriptOf(gameId); script.snapshot)
                script.snapshot(table, fields);
            peer.reply(request, std::move(fields));
            // An opponent greets the newcomer at once, right behind the join reply.
            for (const HostSeat& seat : table.seats)
                if (seat.taken() && !seat.peer) {
                    // Goes to the newcomer alone, from the first opponent in seat order.
                    peer.send(notice(table, GameBaseMsgNTF::CHAT_BASE_NTF,
                                     {{mChatBaseNTF::FULLNAME, seat.fullName},
                                      {mChatBaseNTF::CONTENT, std::string("Chào bạn!")},
                                      {mChatBaseNTF::TYPE, 0}}));
                    break;
                }
        });
        // Turns a watcher into a seated player, so the client must have joined the table first.
        // The lowest free seat is taken, and the client may sit in mid-match without being dealt
        // in.
        area.on(base + GameBaseMsg::JOIN_GAME_REQ, [host, &area](const Message& request, Peer& peer) {
            HostTable* table = tableOfPeer(host(), peer);
            if (!table) {
                peer.reply(request, {{mACKBaseParam::ERRCODE, mJoinGameBaseACK::PLAYER_NOT_EXISTS},
                                     {mACKBaseParam::ERRDES, "Bạn chưa vào bàn."}});
                return;
            }
            if (seatOfPeer(*table, peer)) {
                peer.reply(request, {{mACKBaseParam::ERRCODE, mJoinGameBaseACK::ALREADY_JOIN_GAME},
                                     {mACKBaseParam::ERRDES, "Bạn đã ngồi vào bàn."}});
                return;
            }
            const auto free =
                std::find_if(table->seats.begin(), table->seats.end(), [](const HostSeat& s) { return !s.taken(); });
            if (free == table->seats.end()) {
                peer.reply(request, {{mACKBaseParam::ERRCODE, mJoinGameBaseACK::FULL_SLOT},
                                     {mACKBaseParam::ERRDES, "Bàn chơi đã đủ người."}});
                return;
            }
            const Player* account = peer.player ? peer.player : area.players().find(Players::demoUsername);
            // Filling in the username is what makes the seat count as taken.
            free->username = account->username;
            free->fullName = account->fullName;
            free->money = account->money;
            free->peer = &peer;
            // The newcomer hosts only if no other taken seat does. In the second room the
            // opponents do not host, so the first client to sit gets the chair.
            free->host = std::none_of(table->seats.begin(), table->seats.end(),
                                      [&](const HostSeat& s) { return s.taken() && &s != &*free && s.host; });
            // Runs once the seat is filled, so the script sees the new player and can adjust the
            // seat before the reply goes out.
            if (const TableScript script = host().scriptOf(table->gameId); script.seated)
                script.seated(*table, *free);
            peer.reply(request, {{mACKBaseParam::ERRCODE, 0},
                                 {mJoinGameBaseACK::POSITION, table->seatIndex(*free) + 1},
                                 {mJoinGameBaseACK::IS_MASTER, free->host ? 1 : 0}});
        });
        area.on(base + GameBaseMsg::READY_REQ, [host, &area](const Message& request, Peer& peer) {
            HostTable* table = tableOfPeer(host(), peer);
            HostSeat* seat = table ? seatOfPeer(*table, peer) : nullptr;
            if (!seat) {
                peer.reply(request, {{mACKBaseParam::ERRCODE, mReadyBaseACK::PLAYER_NOT_JOIN_GAME},
                                     {mACKBaseParam::ERRDES, "Bạn chưa ngồi vào bàn."}});
                return;
            }
            if (table->state != 0) {
                peer.reply(request, {{mACKBaseParam::ERRCODE, mReadyBaseACK::WRONG_STATE},
                                     {mACKBaseParam::ERRDES, "Ván chơi đang diễn ra."}});
                return;
            }
            // The script is asked only when the client wants to become ready; withdrawing is not
            // refused by it.
            if (const TableScript script = host().scriptOf(table->gameId);
                script.readyRefusal && request.number(mReadyBaseREQ::IS_READY) == 1) {
                const auto [refused, why] = script.readyRefusal(*table, *seat);
                if (refused != 0) {
                    peer.reply(request, {{mACKBaseParam::ERRCODE, refused}, {mACKBaseParam::ERRDES, why}});
                    return;
                }
            }
            // Any value other than 1 withdraws the mark.
            seat->ready = request.number(mReadyBaseREQ::IS_READY) == 1;
            peer.reply(request, {{mACKBaseParam::ERRCODE, 0}, {mReadyBaseACK::IS_READY, seat->ready ? 1 : 0}});
            table->broadcast(
                notice(*table, GameBaseMsgNTF::READY_BASE_NTF,
                       {{mReadyBaseNTF::USERNAME, seat->username}, {mReadyBaseNTF::IS_READY, seat->ready ? 1 : 0}}));
            // Must follow the change of `ready`, which it reads. It does nothing while someone
            // seated is still not ready.
            startWhenReady(area, *table);
        });
        area.on(base + GameBaseMsg::LEAVE_GAME_REQ, [host](const Message& request, Peer& peer) {
            HostTable* table = tableOfPeer(host(), peer);
            // Only a seat dealt into the running match is held. Watchers and clients who sat down
            // after the deal may go.
            if (table && table->state != 0 && table->seats.size() && seatOfPeer(*table, peer) &&
                seatOfPeer(*table, peer)->inMatch) {
                peer.reply(request, {{mACKBaseParam::ERRCODE, mLeaveGameBaseACK::CANT_LEAVE},
                                     {mACKBaseParam::ERRDES, "Bạn không được thoát khi bàn chơi đang diễn ra"}});
                return;
            }
            // A game that settles its seats on leaving answers with the balance after it.
            const bool settles = table && host().scriptOf(table->gameId).leaving;
            // Without settling, the reply goes first and the leave notice follows it. With
            // settling, the reply has to wait until `leave` has run, because it reports the
            // resulting balance.
            if (!settles)
                peer.reply(request, {{mACKBaseParam::ERRCODE, 0}});
            // Gives up the seat only; the client stays as a watcher. A client at no table still
            // gets a success reply.
            if (table)
                leave(*table, peer, false);
            if (settles)
                peer.reply(request, leaveReply(host(), table, peer));
        });
        // Unlike leaving the seat, this is not refused during a match; the script's `leaving`
        // callback settles what the seat holds.
        area.on(base + GameBaseMsg::LEAVE_TABLE_REQ, [host](const Message& request, Peer& peer) {
            HostTable* table = tableOfPeer(host(), peer);
            const std::int64_t gameId = table ? table->gameId : 0;
            const bool settles = table && host().scriptOf(gameId).leaving;
            if (!settles)
                peer.reply(request, {{mACKBaseParam::ERRCODE, 0}});
            if (table)
                leave(*table, peer, true);
            if (settles)
                peer.reply(request, leaveReply(host(), gameId, peer));
        });
    }
    // The social requests use the same per-game offsets, so they need each game's base.
    std::vector<std::uint16_t> bases;
    for (const std::int64_t gameId : games)
        bases.push_back(std::uint16_t(*GameConfig::StartDefineMsg(gameId)));
    addTableSocial(area, host(), bases);
    // The games' own requests, through their scripts.
    for (auto& [gameId, script] : host().scripts)
        for (auto& [type, move] : script.moves)
            area.on(type, [host, move](const Message& request, Peer& peer) {
                // A request from a client at no table is dropped without a reply. Otherwise the
                // script's move must send the answer itself, and it gets a null seat when the
                // client only watches.
                HostTable* table = tableOfPeer(host(), peer);
                if (table)
                    move(*table, seatOfPeer(*table, peer), request, peer);
            });
}

} // namespace orvex::sandbox
