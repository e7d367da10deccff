// Bầu cua at the table host: the host shakes (an opponent host ends the shake after a few seconds, the client ends
// its own), the players bet on the six gates while the betting lasts (the opponents a few chips each), and seeded
// dice settle every stake: a gate shown by k dice pays k times the stake, the others lose it, and the host pays
// or keeps the difference.
#include "games/cards2/baucua/BauCuaMessages.h"
#include "net/ids/MainMessages.h"
#include "net/ids/TableMessages.h"
#include "sandbox/areas/Areas.h"
#include "sandbox/areas/Tables.h"

#include <array>
#include <map>
#include <memory>
#include <random>

namespace orvex::sandbox {
namespace {

using namespace BauCuaMsg;

// The numbers do not follow the order of play: a match runs SHAKE, GAMING, END_GAME, which is 2,
// 3, 1.
enum State : std::int32_t { WAITING = 0, END_GAME = 1, SHAKE = 2, GAMING = 3 };

constexpr double shakeSeconds = 4;
/// How long a client host may shake before the table ends the shake for it.
constexpr double hostShakeSeconds = 20;
constexpr double betSeconds = 15;
/// A little longer than the client's reveal, so that the table waits again as soon as the player sees the result.
constexpr double purchaseSeconds = 6;
/// A gate takes at most this many table bets from one player.
constexpr std::int64_t maxBet = 50;
/// The fifth table of each room throws a triple in its first match.
constexpr std::int64_t tripleTable = 5;
/// At the sixth the result is short: the next match may start while the client's bowl is still closed.
constexpr std::int64_t quickTable = 6;
constexpr double quickPurchaseSeconds = 2;

using Stakes = std::array<std::int64_t, 6>;

// What a table remembers between calls. A new match clears the stakes but keeps the last dice.
struct BauMatch {
    std::int64_t match = 0;
    /// The stakes of each seat, by seat index.
    std::map<std::int32_t, Stakes> stakes;
    // Dice faces count from 0 to 5 and share their numbers with the gates, so a face can index the
    // stakes directly.
    std::array<std::int64_t, 3> lastDice{0, 1, 2};
    bool hasDice = false;
    // A moment on the area's clock, not a duration; snapshot turns it into the seconds left.
    double deadline = 0;
};

// Owned jointly by the script's callbacks. References to a match stay good while other tables are
// added, because a std::map does not move its entries.
struct BauHost {
    Area* area = nullptr;
    std::map<std::int64_t, BauMatch> matches;
};

// The table's place within its room, 1 to 100: id 305 gives 5, and id 300 gives 100 rather than 0.
std::int64_t placeOf(const HostTable& table) {
    return table.id % 100 == 0 ? 100 : table.id % 100;
}

Value faces(const std::array<std::int64_t, 3>& dice) {
    return Value::vector({dice[0], dice[1], dice[2]});
}

// A short-lived view of one table, built anew for each call or timer step. It holds only
// references, so whatever must last belongs in HostTable or BauMatch, and the view itself must not
// be kept for later.
class BauTable {
public:
    BauTable(BauHost& host, HostTable& table) : host(host), table(table), play(host.matches[table.id]) {}

    void start() {
        table.state = SHAKE;
        play.match = table.match;
        // end() leaves the stakes in place so that a snapshot can still show them; without this
        // clearing they would be settled again in the next match.
        play.stakes.clear();
        play.deadline = host.area->now() + shakeSeconds;
        table.broadcast(tableNotice(table, std::uint16_t(START_GAME_NTF - table.base),
                                    {{mStartGameNTF::TIME_PLAY, std::int64_t(shakeSeconds)},
                                     {mStartGameNTF::TAG_MATCH_ID, std::to_string(table.match)}}));
        const HostSeat* hostSeat = hostOf();
        const bool clientHosts = hostSeat && hostSeat->peer;
        // With a client as host this timer is only a fallback. The state check makes it do nothing
        // when the host has already ended the shake; otherwise betting would open a second time.
        later(clientHosts ? hostShakeSeconds : shakeSeconds, [](BauTable& bau) {
            if (bau.table.state == SHAKE)
                bau.shakeDone();
        });
    }

    void shakeDone() {
        table.state = GAMING;
        play.deadline = host.area->now() + betSeconds;
        table.broadcast(tableNotice(table, std::uint16_t(SHAKE_DONE_NTF - table.base),
                                    {{mShakeDoneNTF::TAG_TIME_BET, std::int64_t(betSeconds)}}));
        // The opponents bet a little, now and then.
        std::mt19937 seeded(std::uint32_t(table.id * 131 + table.match));
        // The draws are made now, in seat order, from a seed of table id and match number, so the
        // same table, match and seating give the same bets. Skipped seats use up no draws.
        for (std::int32_t index = 0; index < std::int32_t(table.seats.size()); ++index) {
            const HostSeat& seat = table.seats[std::size_t(index)];
            if (!seat.taken() || seat.peer || seat.host || !seat.inMatch)
                continue;
            for (int k = 0; k < 3; ++k) {
                // The three bets fall in separate windows, 1.5 to 3.4, 5.5 to 7.4 and 9.5 to 11.4
                // seconds, all before betting closes at 15.
                const double at = 1.5 + 4.0 * k + double(seeded() % 20) / 10;
                const auto gate = std::int32_t(seeded() % 6);
                // One to five table bets each time, so three on the same gate reach at most 15,
                // well under the limit of 50 that bet() itself does not check.
                const std::int64_t amount = table.bet * std::int64_t(1 + seeded() % 5);
                later(at, [index, gate, amount](BauTable& bau) {
                    if (bau.table.state == GAMING)
                        bau.bet(index, gate, amount);
                });
            }
        }
        later(betSeconds, [](BauTable& bau) {
            if (bau.table.state == GAMING)
                bau.end();
        });
    }

    // Null when no taken seat is the host; callers must test for it.
    [[nodiscard]] HostSeat* hostOf() {
        for (HostSeat& seat : table.seats)
            if (seat.taken() && seat.host)
                return &seat;
        return nullptr;
    }

    // Asking for a seat without stakes adds a row of six zeros for it. Use find on the map where
    // reading must not add one.
    [[nodiscard]] Stakes& stakesOf(std::int32_t index) { return play.stakes[index]; }
    [[nodiscard]] std::int64_t limit() const { return table.bet * maxBet; }

    /// Takes a bet and tells the table; each client hears its own total on each gate.
    void bet(std::int32_t index, std::int32_t gate, std::int64_t amount) {
        // Does no checking: the caller must have verified state, gate, amount and limit. The stake
        // leaves the balance at once and is held in the stakes until end() settles it.
        HostSeat& seat = table.seats[std::size_t(index)];
        seat.money -= amount;
        stakesOf(index)[std::size_t(gate)] += amount;
        Stakes total{};
        for (const auto& [each, stakes] : play.stakes)
            for (std::size_t g = 0; g < 6; ++g)
                total[g] += stakes[g];
        std::int64_t betTotal = 0;
        for (const std::int64_t each : stakesOf(index))
            betTotal += each;
        // The message is built per watcher because the "own" column differs. The name, amount and
        // balance are the bettor's for everyone; a watcher without a seat gets zeros as its own.
        for (Peer* peer : table.watchers) {
            const HostSeat* receiver = seatOfPeer(table, *peer);
            const Stakes own = receiver ? stakesOf(table.seatIndex(*receiver)) : Stakes{};
            std::vector<std::vector<Value>> rows;
            for (std::size_t g = 0; g < 6; ++g)
                rows.push_back({std::int64_t(g), total[g], own[g]});
            peer->send(tableNotice(
                table, std::uint16_t(BET_NTF - table.base),
                {{mBetMoneyNTF::TAG_USERNAME, seat.username},
                 {mBetMoneyNTF::TAG_GATE_IDX, gate},
                 {mBetMoneyNTF::TAG_BET_MONEY, amount},
                 {mBetMoneyNTF::TAG_TOTAL_BET_MONEY, betTotal},
                 {mBetMoneyNTF::TAG_CURRENT_MONEY, seat.money},
                 {mBetMoneyNTF::TAG_TOTAL_GATE_MONEY, Value::table({"gate", "total", "own"}, std::move(rows))}}));
        }
    }

    void end() {
        table.state = END_GAME;
        // Seeded from table id and match number, so replaying the same match on the same table
        // throws the same dice.
        std::mt19937 seeded(std::uint32_t(table.id * 977 + table.match * 31));
        std::array<std::int64_t, 3> dice{};
        for (auto& die : dice)
            die = std::int64_t(seeded() % 6);
        if (placeOf(table) == tripleTable && table.match == 1)
            dice = {4, 4, 4};
        play.lastDice = dice;
        play.hasDice = true;
        // Counts how many dice show each face: dice 2, 2, 5 give shown[2] = 2 and shown[5] = 1,
        // the rest 0.
        std::array<std::int64_t, 6> shown{};
        for (const std::int64_t die : dice)
            ++shown[std::size_t(die)];
        std::vector<std::vector<Value>> rows;
        std::int64_t hostChange = 0;
        HostSeat* hostSeat = hostOf();
        for (auto& [index, stakes] : play.stakes) {
            HostSeat& seat = table.seats[std::size_t(index)];
            if (!seat.taken())
                continue;
            std::int64_t change = 0;
            std::int64_t staked = 0;
            for (std::size_t g = 0; g < 6; ++g) {
                staked += stakes[g];
                // The net result without the stake itself. With dice 2, 2, 5, a stake of 100 on
                // gate 2 and 50 on gate 0 gives +200 - 50 = +150.
                change += shown[g] > 0 ? stakes[g] * shown[g] : -stakes[g];
            }
            // bet() already took the stakes, so they are returned first and pay gets only the net
            // change. Without this a losing stake would be counted twice.
            seat.money += staked;
            pay(*host.area, seat, change);
            hostChange -= change;
            rows.push_back({seat.username, change, seat.money});
        }
        // The host's change mirrors the sum of the players': +150 and -400 among them make +250
        // for the host. Its row comes last, once the sum is complete.
        if (hostSeat) {
            pay(*host.area, *hostSeat, hostChange);
            rows.push_back({hostSeat->username, hostChange, hostSeat->money});
        }
        const double seconds = placeOf(table) == quickTable ? quickPurchaseSeconds : purchaseSeconds;
        play.deadline = host.area->now() + seconds;
        table.broadcast(
            tableNotice(table, std::uint16_t(END_GAME_NTF - table.base),
                        {{mEndGameNTF::TAG_TIME_PURCHASE, std::int64_t(seconds)},
                         {mEndGameNTF::TAG_TIME_WAIT_OPEN_BOWL, 5},
                         {mEndGameNTF::TAG_LIST_PURCHASE, Value::table({"user", "change", "balance"}, std::move(rows))},
                         {mEndGameNTF::TAG_LIST_RESULT, faces(dice)}}));
        endMatch(*host.area, table, seconds);
    }

    // Describes the running match to a client that joins. It looks stakes up with find, so taking
    // a snapshot leaves the match unchanged.
    void snapshot(std::map<std::uint8_t, Value>& fields) {
        using F = BauCuaMsg::mJoinTableACK;
        // A deadline already past, or one never set, counts as 0 rather than a negative time. The
        // cast drops fractions, so 3.9 seconds is told as 3.
        const double left = std::max(0.0, play.deadline - host.area->now());
        fields[mJoinTableBaseACK::TIME_LEFT] = std::int64_t(left);
        std::vector<std::vector<Value>> statuses, bets;
        Stakes total{};
        for (std::int32_t index = 0; index < std::int32_t(table.seats.size()); ++index) {
            const HostSeat& seat = table.seats[std::size_t(index)];
            if (!seat.taken())
                continue;
            statuses.push_back({seat.username, Value::vector({seat.inMatch && table.state != WAITING ? 1 : 0})});
            const auto found = play.stakes.find(index);
            if (found == play.stakes.end())
                continue;
            std::vector<std::vector<Value>> gates;
            for (std::size_t g = 0; g < 6; ++g)
                if (found->second[g] > 0) {
                    gates.push_back({std::int64_t(g), found->second[g]});
                    total[g] += found->second[g];
                }
            bets.push_back({seat.username, Value::table({"gate", "money"}, std::move(gates))});
        }
        // One entry per gate in gate order, empty gates included, since the position tells the
        // gate. The whole sum goes as a single chip of that value.
        std::vector<Value> chips;
        for (std::size_t g = 0; g < 6; ++g)
            chips.push_back(Value::table({"value", "count"}, {{total[g], 1}}));
        fields[F::LIST_PLAYER_STATUS] = Value::table({"user", "status"}, std::move(statuses));
        fields[F::LIST_BET_PER_PLAYER] = Value::table({"user", "bets"}, std::move(bets));
        fields[F::TAG_MAP_COIN] = Value::vector(std::move(chips));
        // Left out until the table has finished a match; after that the previous result is sent
        // even while the next match runs.
        if (play.hasDice)
            fields[F::TAG_LIST_RESULT] = faces(play.lastDice);
        fields[F::TAG_MAX_BET] = maxBet;
    }

private:
    /// Runs `step` after `seconds`, unless the table has moved on to another match.
    void later(double seconds, std::function<void(BauTable&)> step) {
        // The step must not capture this view, which is gone by the time the timer fires. It keeps
        // the ids instead, finds the table again and builds a new view.
        BauHost* owner = &host;
        const std::int64_t id = table.id;
        const std::int64_t match = table.match;
        std::map<std::int64_t, HostTable>* tables = &tablesOf(*table.owner);
        host.area->after(seconds, [owner, id, match, tables, step] {
            const auto found = tables->find(id);
            // Drops timers of a finished match, such as the 20-second shake fallback firing when
            // the next match has begun. Within one match the steps check the state themselves.
            if (found == tables->end() || found->second.match != match)
                return;
            BauTable bau(*owner, found->second);
            step(bau);
        });
    }

    BauHost& host;
    HostTable& table;
    BauMatch& play;
};

void refuse(Peer& peer, const Message& request, std::int64_t code, const char* text) {
    peer.reply(request, {{mACKBaseParam::ERRCODE, code}, {mACKBaseParam::ERRDES, std::string(text)}});
}

} // namespace

// The callbacks share the host, so it lives as long as any of them; it holds the area by plain
// pointer, so the area must outlive the script.
TableScript baucuaScript(Area& area) {
    auto host = std::make_shared<BauHost>();
    host->area = &area;
    area.onReset([host] { host->matches.clear(); });
    TableScript script;
    script.gameId = GameConfig::GAME_BAUCUA;
    script.seats = 6;
    script.handSize = 0;
    script.startMatch = [host](HostTable& table) { BauTable(*host, table).start(); };
    script.snapshot = [host](HostTable& table, std::map<std::uint8_t, Value>& fields) {
        BauTable(*host, table).snapshot(fields);
    };
    script.moves[BET_REQ] = [host](HostTable& table, HostSeat* seat, const Message& request, Peer& peer) {
        BauTable bau(*host, table);
        if (!seat || !seat->inMatch || seat->host || table.state != GAMING)
            return refuse(peer, request, mBetMoneyACK::ERR_NOT_PLAY, "Bạn không thể đặt cược lúc này.");
        const std::int64_t gate = request.number(mBetMoneyREQ::TAG_GATE_IDX);
        const std::int64_t amount = request.number(mBetMoneyREQ::TAG_MONEY);
        // The gate becomes an array index below, and a negative amount would add money to the
        // balance, so both are refused before anything is read or changed.
        if (gate < 0 || gate > 5 || amount <= 0)
            return refuse(peer, request, mBetMoneyACK::ERR_SOMETHING_WRONG, "Cược không hợp lệ.");
        if (amount > seat->money)
            return refuse(peer, request, mBetMoneyACK::ERR_NOT_ENOUGHT_MONEY, "Bạn không đủ tiền để đặt cược.");
        const std::int32_t index = table.seatIndex(*seat);
        // The limit is per gate and includes earlier stakes. At a table bet of 100 it is 5000:
        // with 4800 staked, 200 more is taken and 201 refused.
        if (bau.stakesOf(index)[std::size_t(gate)] + amount > bau.limit())
            return refuse(peer, request, mBetMoneyACK::ERR_MAXIMUM, "Cửa này đã đạt tối đa.");
        // Answered before bet() so that the player gets the acknowledgement ahead of the notice
        // sent to all watchers.
        peer.reply(request, {{mACKBaseParam::ERRCODE, 0}});
        bau.bet(index, std::int32_t(gate), amount);
    };
    // Ignored without a reply unless it comes from the host during the shake, so a repeated
    // request cannot restart the betting time.
    script.moves[SHAKE_DONE_REQ] = [host](HostTable& table, HostSeat* seat, const Message&, Peer&) {
        if (seat && seat->host && table.state == SHAKE)
            BauTable(*host, table).shakeDone();
    };
    return script;
}

} // namespace orvex::sandbox
