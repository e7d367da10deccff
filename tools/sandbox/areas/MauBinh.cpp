// Mậu binh at the table host: thirteen cards each, 45 s to arrange them in three rows, opponents who arrange theirs
// (the strongest five first) and finish a few seconds apart, and a result in steps: the special hands declared,
// the three rows one by one, the sweep, and the totals. The client's swaps are applied to its hand as sent; its
// declared special hand is taken at its word. A rough ranking of rows decides the payments; it is no rules engine.
#include "net/ids/GameConfig.h"
#include "net/ids/MainMessages.h"
#include "net/ids/TableMessages.h"
#include "sandbox/areas/Areas.h"
#include "sandbox/areas/Tables.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>

namespace orvex::sandbox {
namespace {

// The wire's ids and fields, as the client's game folder names them (the sandbox does not link the games).
constexpr std::uint16_t base = 12288;
constexpr std::uint16_t SWAP_CARD_REQ = base + 128;
constexpr std::uint16_t CHANGE_SWAP_STATE_REQ = base + 132;
constexpr std::uint16_t START_GAME_NTF = base + 130;
constexpr std::uint16_t CHANGE_SWAP_STATE_NTF = base + 134;
constexpr std::uint16_t END_GAME_NTF = base + 138;
enum : std::int32_t { WAIT_START = 0, END_GAME = 1, START_GAME = 2 };

constexpr std::int64_t arrangeSeconds = 45;
/// The fifth table of each room deals the first client in the match a dragon, already in order: 10-J-Q-K-A,
/// 5-6-7-8-9 and 2-3-4 of mixed suits, a special hand to declare.
constexpr std::int64_t dragonTable = 5;
constexpr std::int64_t dragon[] = {9, 49, 37, 25, 0, 43, 31, 19, 7, 47, 27, 15, 3};
constexpr std::int64_t resultSeconds = 19;
/// The seconds after the start at which the opponents finish, one after another.
constexpr double opponentDone[] = {4, 6, 8};

/// A row's strength: its kind (1 high card .. 9 straight flush) and the ranks that decide within the kind.
using Strength = std::pair<int, std::vector<int>>;

int rankOf(std::int64_t code) {
    const int number = int(code % 13) + 1;
    return number == 1 ? 14 : number;
}

Strength strength(const std::vector<std::int64_t>& row) {
    std::map<int, int, std::greater<>> counts;
    for (const std::int64_t code : row)
        ++counts[rankOf(code)];
    std::vector<std::pair<int, int>> groups(counts.begin(), counts.end());
    std::stable_sort(groups.begin(), groups.end(), [](auto a, auto b) { return a.second > b.second; });
    std::vector<int> ranks;
    for (const auto& [rank, count] : groups)
        ranks.push_back(rank);
    const bool five = row.size() == 5;
    const bool flush = five && std::all_of(row.begin(), row.end(), [&](auto c) { return c / 13 == row[0] / 13; });
    bool straight = five && groups.size() == 5 && ranks.front() - ranks.back() == 4;
    if (five && groups.size() == 5 && ranks == std::vector<int>{14, 5, 4, 3, 2}) {
        straight = true;
        ranks = {5};
    }
    if (straight || flush) {
        const int kind = straight && flush ? 9 : flush ? 6 : 5;
        return {kind, straight ? std::vector<int>{ranks.front()} : ranks};
    }
    const int top = groups.front().second;
    const int second = groups.size() > 1 ? groups[1].second : 0;
    const int kind = top == 4                  ? 8
                     : top == 3 && second == 2 ? 7
                     : top == 3                ? 4
                     : top == 2 && second == 2 ? 3
                     : top == 2                ? 2
                                               : 1;
    return {kind, ranks};
}

std::vector<std::int64_t> rowOf(const std::vector<std::int64_t>& hand, std::size_t row) {
    static constexpr std::size_t start[] = {0, 5, 10}, size[] = {5, 5, 3};
    if (hand.size() < start[row] + size[row])
        return {};
    return {hand.begin() + std::ptrdiff_t(start[row]), hand.begin() + std::ptrdiff_t(start[row] + size[row])};
}

bool fouled(const std::vector<std::int64_t>& hand) {
    return strength(rowOf(hand, 1)) > strength(rowOf(hand, 0)) || strength(rowOf(hand, 2)) > strength(rowOf(hand, 1));
}

/// The best five of `cards` (every choice tried), taken out of it.
std::vector<std::int64_t> takeBestFive(std::vector<std::int64_t>& cards) {
    const std::size_t n = cards.size();
    std::vector<std::size_t> best;
    Strength top{0, {}};
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = a + 1; b < n; ++b)
            for (std::size_t c = b + 1; c < n; ++c)
                for (std::size_t d = c + 1; d < n; ++d)
                    for (std::size_t e = d + 1; e < n; ++e) {
                        const Strength each = strength({cards[a], cards[b], cards[c], cards[d], cards[e]});
                        if (each > top) {
                            top = each;
                            best = {a, b, c, d, e};
                        }
                    }
    std::vector<std::int64_t> five;
    for (auto at = best.rbegin(); at != best.rend(); ++at) {
        five.insert(five.begin(), cards[*at]);
        cards.erase(cards.begin() + std::ptrdiff_t(*at));
    }
    return five;
}

/// An opponent's arrangement: the strongest five first, the strongest five of the rest next, the last three.
std::vector<std::int64_t> arrange(std::vector<std::int64_t> cards) {
    std::vector<std::int64_t> hand = takeBestFive(cards);
    const std::vector<std::int64_t> middle = takeBestFive(cards);
    hand.insert(hand.end(), middle.begin(), middle.end());
    hand.insert(hand.end(), cards.begin(), cards.end());
    return hand;
}

Value codes(const std::vector<std::int64_t>& cards) {
    return Value::vector({cards.begin(), cards.end()});
}

/// One table's match: who has finished arranging and who declared a special hand.
struct MbMatch {
    std::vector<bool> done;
    std::vector<bool> bingo;
    double deadline = 0;
    bool over = false;
};

struct MbHost {
    Area* area = nullptr;
    std::map<std::int64_t, MbMatch> matches;
};

class MbTable {
public:
    MbTable(MbHost& host, HostTable& table) : host(host), table(table), play(host.matches[table.id]) {}

    void start() {
        const std::size_t n = table.seats.size();
        play = MbMatch{std::vector<bool>(n, false), std::vector<bool>(n, false), host.area->now() + arrangeSeconds};
        table.state = START_GAME;
        if (table.id % 100 == dragonTable)
            giveDragonToClient();
        for (HostSeat& seat : table.seats)
            if (seat.inMatch && !seat.peer)
                seat.cards = arrange(seat.cards);
        for (Peer* watcher : table.watchers) {
            std::map<std::uint8_t, Value> fields{{2, arrangeSeconds}, {5, table.match}};
            for (const HostSeat& seat : table.seats)
                if (seat.peer == watcher && seat.inMatch)
                    fields[3] = codes(seat.cards);
            watcher->send(Message{START_GAME_NTF, std::move(fields)});
        }
        std::size_t k = 0;
        for (std::int32_t i = 0; i < std::int32_t(n); ++i)
            if (seat(i).inMatch && !seat(i).peer)
                later(opponentDone[std::min<std::size_t>(k++, 2)], [i](MbTable& self) { self.finish(i, true, false); });
        later(double(arrangeSeconds), [](MbTable& self) { self.end(); });
    }

    void swap(HostSeat& who, std::int64_t first, std::int64_t second) {
        if (first < 0 || second < 0 || first >= std::int64_t(who.cards.size()) ||
            second >= std::int64_t(who.cards.size()) || play.done[std::size_t(table.seatIndex(who))])
            return;
        std::swap(who.cards[std::size_t(first)], who.cards[std::size_t(second)]);
    }

    void finish(std::int32_t index, bool done, bool bingo) {
        if (play.over || !seat(index).inMatch)
            return;
        play.done[std::size_t(index)] = done;
        play.bingo[std::size_t(index)] = done && bingo;
        table.broadcast(Message{CHANGE_SWAP_STATE_NTF, {{2, seat(index).username}, {3, done ? 1 : 0}}});
        bool everyone = true;
        for (std::int32_t i = 0; i < std::int32_t(table.seats.size()); ++i)
            everyone = everyone && (!seat(i).inMatch || play.done[std::size_t(i)]);
        if (everyone)
            later(1.0, [](MbTable& self) { self.end(); });
    }

    [[nodiscard]] bool arranging() const { return table.state == START_GAME && !play.over; }

    /// Mậu binh's part of the join snapshot: statuses, the own hand of a seated client, the arrangement time.
    void snapshot(std::map<std::uint8_t, Value>& fields, Peer* joiner) {
        fields[130] = arrangeSeconds;
        if (table.state != START_GAME)
            return;
        fields[mJoinTableBaseACK::TIME_LEFT] =
            std::max<std::int64_t>(0, std::int64_t(play.deadline - host.area->now()));
        std::vector<std::vector<Value>> hands;
        std::vector<std::vector<Value>> statuses;
        for (std::int32_t i = 0; i < std::int32_t(table.seats.size()); ++i) {
            const HostSeat& each = seat(i);
            if (!each.taken())
                continue;
            if (each.inMatch && each.peer && (!joiner || each.peer == joiner))
                hands.push_back({each.username, codes(each.cards)});
            const std::int64_t status = !each.inMatch                ? 0
                                        : !play.done[std::size_t(i)] ? 1
                                        : play.bingo[std::size_t(i)] ? 3
                                                                     : 2;
            statuses.push_back({each.username, status});
        }
        fields[128] = Value::table({"user", "cards"}, std::move(hands));
        fields[129] = Value::table({"user", "status"}, std::move(statuses));
    }

private:
    [[nodiscard]] HostSeat& seat(std::int32_t index) { return table.seats[std::size_t(index)]; }

    /// The dragon's cards go to the first client in the match, in its order; whoever held one of them gets the
    /// client's card in its place.
    void giveDragonToClient() {
        HostSeat* lucky = nullptr;
        for (HostSeat& each : table.seats)
            if (each.inMatch && each.peer && !lucky)
                lucky = &each;
        if (!lucky)
            return;
        const std::vector<std::int64_t> wanted(std::begin(dragon), std::end(dragon));
        std::vector<std::int64_t> spare;
        for (const std::int64_t card : lucky->cards)
            if (std::find(wanted.begin(), wanted.end(), card) == wanted.end())
                spare.push_back(card);
        for (const std::int64_t card : wanted) {
            if (std::find(lucky->cards.begin(), lucky->cards.end(), card) != lucky->cards.end())
                continue;
            const std::int64_t given = spare.back();
            spare.pop_back();
            for (HostSeat& other : table.seats)
                if (&other != lucky)
                    std::replace(other.cards.begin(), other.cards.end(), card, given);
        }
        lucky->cards = wanted;
    }

    void later(double seconds, std::function<void(MbTable&)> action) {
        MbHost* owner = &host;
        HostTable* at = &table;
        const std::int64_t match = table.match;
        host.area->after(seconds, [owner, at, match, action] {
            if (at->match != match || at->state != START_GAME)
                return;
            MbTable self(*owner, *at);
            action(self);
        });
    }

    /// The rows of one step: each player in the match with the change and the balance it would leave.
    void addRows(std::vector<std::vector<Value>>& rows, const std::vector<std::int64_t>& change,
                 const std::vector<std::int64_t>& balance, bool flagged = false) {
        for (std::int32_t i = 0; i < std::int32_t(table.seats.size()); ++i)
            if (seat(i).inMatch) {
                std::vector<Value> row{seat(i).username, change[std::size_t(i)], balance[std::size_t(i)]};
                if (flagged)
                    row.emplace_back(play.bingo[std::size_t(i)] ? 1 : 0);
                rows.push_back(std::move(row));
            }
    }

    /// Pays the match: a declared special hand takes six bets from every other player and ends its rows; the rows
    /// are compared pair by pair (a fouled hand loses every row), a bet a row; winning all three rows against a
    /// player (a sweep) takes three bets more from it.
    void end() {
        if (play.over)
            return;
        play.over = true;
        table.state = END_GAME;
        const std::size_t n = table.seats.size();
        std::vector<std::int64_t> total(n, 0), balance(n, 0);
        std::vector<std::vector<std::int64_t>> steps(5, std::vector<std::int64_t>(n, 0));
        for (std::size_t i = 0; i < n; ++i)
            balance[i] = table.seats[i].money;
        bool anyBingo = false, anySweep = false;
        for (std::size_t a = 0; a < n; ++a)
            for (std::size_t b = a + 1; b < n; ++b) {
                if (!table.seats[a].inMatch || !table.seats[b].inMatch)
                    continue;
                if (play.bingo[a] != play.bingo[b]) {
                    const std::size_t winner = play.bingo[a] ? a : b, loser = play.bingo[a] ? b : a;
                    steps[0][winner] += 6 * table.bet;
                    steps[0][loser] -= 6 * table.bet;
                    anyBingo = true;
                    continue;
                }
                if (play.bingo[a])
                    continue;
                const std::vector<std::int64_t>& ha = table.seats[a].cards;
                const std::vector<std::int64_t>& hb = table.seats[b].cards;
                const bool fa = fouled(ha), fb = fouled(hb);
                int aRows = 0, bRows = 0;
                for (std::size_t row = 0; row < 3; ++row) {
                    int says = 0;
                    if (fa != fb)
                        says = fa ? -1 : 1;
                    else if (!fa) {
                        const Strength sa = strength(rowOf(ha, row)), sb = strength(rowOf(hb, row));
                        says = sa > sb ? 1 : sb > sa ? -1 : 0;
                    }
                    steps[1 + row][a] += says * table.bet;
                    steps[1 + row][b] -= says * table.bet;
                    aRows += says > 0;
                    bRows += says < 0;
                }
                if (aRows == 3 || bRows == 3) {
                    const std::size_t winner = aRows == 3 ? a : b, loser = aRows == 3 ? b : a;
                    steps[4][winner] += 3 * table.bet;
                    steps[4][loser] -= 3 * table.bet;
                    anySweep = true;
                }
            }
        std::map<std::uint8_t, Value> fields{{2, resultSeconds}};
        std::vector<std::int64_t> running = balance;
        auto step = [&](std::uint8_t field, const std::vector<std::int64_t>& change, bool flagged) {
            std::vector<std::vector<Value>> rows;
            for (std::size_t i = 0; i < n; ++i) {
                running[i] += change[i];
                total[i] += change[i];
            }
            addRows(rows, change, running, flagged);
            fields[field] = Value::table({"user", "change", "balance", "flag"}, std::move(rows));
        };
        if (anyBingo)
            step(5, steps[0], true);
        step(6, steps[1], false);
        step(7, steps[2], false);
        step(8, steps[3], false);
        if (anySweep)
            step(9, steps[4], false);
        std::vector<std::vector<Value>> hands, totals;
        for (std::int32_t i = 0; i < std::int32_t(n); ++i) {
            HostSeat& each = seat(i);
            if (!each.inMatch)
                continue;
            hands.push_back({each.username, codes(each.cards)});
            pay(*host.area, each, total[std::size_t(i)]);
        }
        std::vector<std::int64_t> after(n, 0);
        for (std::size_t i = 0; i < n; ++i)
            after[i] = table.seats[i].money;
        addRows(totals, total, after);
        fields[3] = Value::table({"user", "cards"}, std::move(hands));
        fields[12] = Value::table({"user", "change", "balance"}, std::move(totals));
        table.broadcast(Message{END_GAME_NTF, std::move(fields)});
        endMatch(*host.area, table, double(resultSeconds));
    }

    MbHost& host;
    HostTable& table;
    MbMatch& play;
};

} // namespace

TableScript maubinhScript(Area& area) {
    auto host = std::make_shared<MbHost>();
    host->area = &area;
    TableScript script;
    script.gameId = GameConfig::GAME_MAUBINH;
    script.seats = 4;
    script.handSize = 13;
    script.opponents = 3;
    script.startMatch = [host](HostTable& table) { MbTable(*host, table).start(); };
    script.snapshot = [host](HostTable& table, std::map<std::uint8_t, Value>& fields) {
        MbTable(*host, table).snapshot(fields, nullptr);
    };
    script.moves[SWAP_CARD_REQ] = [host](HostTable& table, HostSeat* seat, const Message& request, Peer&) {
        MbTable play(*host, table);
        if (seat && seat->inMatch && play.arranging())
            play.swap(*seat, request.number(1), request.number(2));
    };
    script.moves[CHANGE_SWAP_STATE_REQ] = [host](HostTable& table, HostSeat* seat, const Message& request, Peer&) {
        MbTable play(*host, table);
        if (seat && seat->inMatch && play.arranging())
            play.finish(table.seatIndex(*seat), request.number(2) == 1, request.number(3) == 1);
    };
    return script;
}

} // namespace orvex::sandbox
