// Liêng and Poker at the table host: table chips bought from the account and given back on leaving, a ready that
// wants chips, the deal (and for Poker the blinds and the shared cards, street by street), turns of bets, and the
// showdown with each hand's point. Opponents mostly call, now and then raise a table bet, and sometimes fold; the
// client's bets are taken as long as it holds the chips. Every deck is seeded by the table and the match.
#include "net/ids/BettingMessages.h"
#include "net/ids/GameConfig.h"
#include "net/ids/MainMessages.h"
#include "net/ids/TableMessages.h"
#include "sandbox/areas/Areas.h"
#include "sandbox/areas/Tables.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <random>

namespace orvex::sandbox {
namespace {

constexpr std::int64_t turnSeconds = 20;
constexpr std::int64_t resultSeconds = 6;
constexpr double opponentThinks = 1.2;

/// The play of one table's match.
struct BetMatch {
    std::int64_t match = 0;
    std::vector<std::int64_t> put, round;
    std::vector<bool> folded, acted;
    std::vector<std::int32_t> last;
    std::int32_t turn = -1;
    /// Poker's street: 0 before the flop, then the flop, the turn and the river.
    std::int32_t street = 0;
    std::vector<std::int64_t> board, shown;
    std::int32_t dealer = -1, small = -1, big = -1;
    std::int64_t pot = 0;
    std::mt19937 moves;
    /// Bumped by every turn, so that a late timer of an earlier turn does nothing.
    std::int64_t step = 0;
};

struct BetHost {
    Area* area = nullptr;
    bool poker = false;
    std::map<std::int64_t, BetMatch> matches;
};

std::int64_t leastChips(const HostTable& table) {
    return table.bet * 10;
}
std::int64_t mostChips(const HostTable& table) {
    return table.bet * 100;
}

Value codes(const std::vector<std::int64_t>& cards) {
    return Value::vector(std::vector<Value>(cards.begin(), cards.end()));
}

/// 2 to 14, the ace high.
std::int64_t rankOf(std::int64_t code) {
    const std::int64_t number = code % 13 + 1;
    return number == 1 ? 14 : number;
}

/// A Liêng hand's point: Sáp (three alike), Liêng (a run), Đĩ (three faces), else its points in ten-thousands.
std::int64_t liengPoint(const std::vector<std::int64_t>& cards) {
    if (cards.size() != 3)
        return 0;
    std::array<std::int64_t, 3> ranks{rankOf(cards[0]), rankOf(cards[1]), rankOf(cards[2])};
    std::sort(ranks.begin(), ranks.end());
    const std::int64_t high = ranks[2];
    if (ranks[0] == ranks[2])
        return 2'000'000 + high;
    const bool run =
        (ranks[1] == ranks[0] + 1 && ranks[2] == ranks[1] + 1) || (ranks[0] == 2 && ranks[1] == 3 && ranks[2] == 14);
    if (run)
        return 1'000'000 + high;
    if (ranks[0] >= 11 && ranks[2] <= 13)
        return 200'000 + high;
    std::int64_t points = 0;
    for (const std::int64_t code : cards) {
        const std::int64_t number = code % 13 + 1;
        points += number >= 10 ? 0 : number;
    }
    return points % 10 * 10'000 + high;
}

/// A five-card hand's point: the level's floor (as the client reads it) and the ranks that break a tie.
std::int64_t fiveCardPoint(const std::array<std::int64_t, 5>& cards) {
    std::array<std::int64_t, 15> count{};
    bool flush = true;
    for (const std::int64_t code : cards) {
        ++count[std::size_t(rankOf(code))];
        flush = flush && code / 13 == cards[0] / 13;
    }
    std::vector<std::pair<std::int64_t, std::int64_t>> groups;
    for (std::int64_t r = 14; r >= 2; --r)
        if (count[std::size_t(r)] > 0)
            groups.emplace_back(count[std::size_t(r)], r);
    std::stable_sort(groups.begin(), groups.end(), [](auto a, auto b) { return a.first > b.first; });
    std::int64_t straightHigh = 0;
    if (groups.size() == 5) {
        if (groups[0].second - groups[4].second == 4)
            straightHigh = groups[0].second;
        else if (groups[0].second == 14 && groups[1].second == 5)
            straightHigh = 5;
    }
    std::int64_t level = 0;
    if (straightHigh && flush)
        level = straightHigh == 14 ? 9 : 8;
    else if (groups[0].first == 4)
        level = 7;
    else if (groups[0].first == 3 && groups[1].first == 2)
        level = 6;
    else if (flush)
        level = 5;
    else if (straightHigh)
        level = 4;
    else if (groups[0].first == 3)
        level = 3;
    else if (groups[0].first == 2 && groups[1].first == 2)
        level = 2;
    else if (groups[0].first == 2)
        level = 1;
    constexpr std::array<std::int64_t, 10> floors{0,         1'000'000, 3'000'000,  5'000'000,  7'000'000,
                                                  8'000'000, 9'000'000, 11'000'000, 12'000'000, 13'000'000};
    std::int64_t kicker = 0;
    for (const auto& [n, r] : groups)
        kicker = kicker * 15 + (straightHigh ? straightHigh : r);
    return floors[std::size_t(level)] + kicker % 1'000'000;
}

/// The best five of a Poker player's seven cards, and their point.
std::pair<std::int64_t, std::vector<std::int64_t>> pokerBest(std::vector<std::int64_t> cards) {
    std::pair<std::int64_t, std::vector<std::int64_t>> best{-1, {}};
    const std::size_t n = cards.size();
    if (n < 5)
        return {0, {}};
    std::vector<bool> pick(n, false);
    std::fill(pick.begin(), pick.begin() + 5, true);
    do {
        std::array<std::int64_t, 5> five{};
        std::size_t k = 0;
        for (std::size_t i = 0; i < n; ++i)
            if (pick[i])
                five[k++] = cards[i];
        if (const std::int64_t point = fiveCardPoint(five); point > best.first)
            best = {point, std::vector<std::int64_t>(five.begin(), five.end())};
    } while (std::prev_permutation(pick.begin(), pick.end()));
    return best;
}

/// One table's match, as a short-lived view over the host and the table.
struct BetTable {
    BetHost& host;
    HostTable& table;
    BetMatch& play;

    [[nodiscard]] std::int32_t seats() const { return std::int32_t(table.seats.size()); }
    HostSeat& seat(std::int32_t i) { return table.seats[std::size_t(i)]; }
    [[nodiscard]] bool inHand(std::int32_t i) const {
        const HostSeat& s = table.seats[std::size_t(i)];
        return s.taken() && s.inMatch && !play.folded[std::size_t(i)];
    }
    /// Still to act: in the hand with chips left.
    [[nodiscard]] bool canAct(std::int32_t i) const { return inHand(i) && table.seats[std::size_t(i)].money > 0; }
    [[nodiscard]] std::int64_t highest() const { return *std::max_element(play.round.begin(), play.round.end()); }
    [[nodiscard]] std::int64_t follow(std::int32_t i) const {
        return i < 0 ? 0 : std::max<std::int64_t>(0, highest() - play.round[std::size_t(i)]);
    }
    [[nodiscard]] std::int32_t nextFrom(std::int32_t from) const {
        for (std::int32_t k = 1; k <= seats(); ++k) {
            const std::int32_t i = (from + k + seats()) % seats();
            if (canAct(i))
                return i;
        }
        return -1;
    }
    [[nodiscard]] std::string nameOf(std::int32_t i) const {
        return i < 0 ? std::string() : table.seats[std::size_t(i)].username;
    }
    [[nodiscard]] std::int32_t inHandCount() const {
        std::int32_t n = 0;
        for (std::int32_t i = 0; i < seats(); ++i)
            n += inHand(i) ? 1 : 0;
        return n;
    }
    Message notice(std::uint16_t offset, std::map<std::uint8_t, Value> fields) const {
        return tableNotice(table, offset, std::move(fields));
    }

    void later(double seconds, std::function<void(BetTable&)> action) {
        BetHost* owner = &host;
        TableHostState* tables = table.owner;
        const std::int64_t id = table.id, match = table.match, step = play.step;
        const TableKey key = table.key();
        host.area->after(seconds, [owner, tables, key, id, match, step, action] {
            HostTable* found = findTable(*tables, key);
            const auto played = owner->matches.find(id);
            if (!found || played == owner->matches.end() || found->match != match || found->state == 0 ||
                played->second.step != step)
                return;
            BetTable self{*owner, *found, played->second};
            action(self);
        });
    }

    void start() {
        play = BetMatch();
        play.match = table.match;
        play.moves.seed(std::uint32_t(table.id * 7919 + table.match));
        const auto n = std::size_t(seats());
        play.put.assign(n, 0);
        play.round.assign(n, 0);
        play.folded.assign(n, false);
        play.acted.assign(n, false);
        play.last.assign(n, BET_NONE);
        for (std::int32_t i = 0; i < seats(); ++i)
            if (!seat(i).taken() || !seat(i).inMatch)
                play.last[std::size_t(i)] = BET_OUT;
        if (host.poker) {
            // The board comes from what the seats were not dealt, in a seeded order.
            std::vector<std::int64_t> rest;
            for (std::int64_t c = 0; c < 52; ++c) {
                bool dealt = false;
                for (const HostSeat& s : table.seats)
                    dealt = dealt || std::count(s.cards.begin(), s.cards.end(), c) > 0;
                if (!dealt)
                    rest.push_back(c);
            }
            std::shuffle(rest.begin(), rest.end(), play.moves);
            play.board.assign(rest.begin(), rest.begin() + 5);
            play.dealer = nextFrom(std::int32_t(table.match % std::max(seats(), 1)) - 1);
            play.small = nextFrom(play.dealer);
            play.big = nextFrom(play.small);
            if (inHandCount() == 2)
                play.small = play.dealer, play.big = nextFrom(play.dealer);
        }
        for (Peer* peer : table.watchers) {
            std::map<std::uint8_t, Value> fields{{2, turnSeconds}};
            if (HostSeat* own = seatOfPeer(table, *peer); own && own->inMatch)
                fields[3] = codes(own->cards);
            if (host.poker) {
                fields[4] = nameOf(play.dealer);
                fields[5] = nameOf(play.small);
                fields[6] = nameOf(play.big);
                fields[8] = table.match;
            } else {
                fields[5] = table.match;
            }
            peer->send(notice(BettingMsg::START_GAME_NTF, std::move(fields)));
        }
        // The first turn once the cards have flown to the seats.
        const double dealt = 0.12 * double(table.seats.size() * 3) + 1.2;
        later(dealt, [](BetTable& self) { self.open(); });
    }

    /// The first turn of the match: Poker's blinds first.
    void open() {
        std::int32_t first = nextFrom(play.big >= 0 ? play.big : -1);
        if (host.poker) {
            bet(play.small, BET_RAISE, std::min(table.bet, seat(play.small).money), true);
            bet(play.big, BET_RAISE, std::min(table.bet * 2, seat(play.big).money), true);
            play.acted.assign(play.acted.size(), false);
            first = nextFrom(play.big);
        }
        table.broadcast(notice(BettingMsg::DEAL_CARD_NTF, {{mDealCardNTF::LIST_CARD, codes({})},
                                                           {mDealCardNTF::USER_NEXT, nameOf(first)},
                                                           {mDealCardNTF::TIME, turnSeconds}}));
        giveTurn(first);
    }

    /// Puts chips in for seat `i` and tells the table; `blind` keeps the turn where it is.
    void bet(std::int32_t i, std::int32_t type, std::int64_t amount, bool blind = false) {
        HostSeat& who = seat(i);
        if (type == BET_FOLD) {
            play.folded[std::size_t(i)] = true;
            amount = 0;
        } else if (type == BET_CALL) {
            amount = std::min(follow(i), who.money);
        } else {
            amount = std::clamp<std::int64_t>(amount, 0, who.money);
            if (amount <= follow(i) && amount < who.money)
                type = BET_CALL, amount = std::min(follow(i), who.money);
        }
        const bool raised = play.round[std::size_t(i)] + amount > highest();
        who.money -= amount;
        play.round[std::size_t(i)] += amount;
        play.put[std::size_t(i)] += amount;
        play.pot += amount;
        play.last[std::size_t(i)] = type;
        if (raised)
            std::fill(play.acted.begin(), play.acted.end(), false);
        play.acted[std::size_t(i)] = true;
        std::int32_t next = blind ? nextFrom(i) : roundOver() ? -1 : nextFrom(i);
        table.broadcast(notice(BettingMsg::BET_ACTION_NTF, {{mBetActionNTF::USERNAME, who.username},
                                                            {mBetActionNTF::BET_ACT, type},
                                                            {mBetActionNTF::MONEY, amount},
                                                            {mBetActionNTF::NEXT_USER, nameOf(next)},
                                                            {mBetActionNTF::TIME, next < 0 ? 0 : turnSeconds},
                                                            {mBetActionNTF::CURRENT_MONEY, who.money},
                                                            {mBetActionNTF::FOLLOW_REQUIRE_MONEY, follow(next)},
                                                            {mBetActionNTF::ALLOW_FOLLOW, 1}}));
        if (blind)
            return;
        if (next >= 0)
            giveTurn(next);
        else
            later(0.8, [](BetTable& self) { self.closeRound(); });
    }

    [[nodiscard]] bool roundOver() const {
        if (inHandCount() <= 1)
            return true;
        for (std::int32_t i = 0; i < seats(); ++i)
            if (canAct(i) && (!play.acted[std::size_t(i)] || follow(i) > 0))
                return false;
        return true;
    }

    void closeRound() {
        bool more = host.poker && inHandCount() > 1 && play.street < 3;
        // With everyone else all in, the rest of the board is dealt street by street and shown down.
        if (!more) {
            if (host.poker && inHandCount() > 1)
                while (play.shown.size() < 5)
                    play.shown.push_back(play.board[play.shown.size()]);
            return showdown();
        }
        ++play.street;
        const std::size_t count = play.street == 1 ? 3 : 1;
        std::vector<std::int64_t> dealt(play.board.begin() + std::ptrdiff_t(play.shown.size()),
                                        play.board.begin() + std::ptrdiff_t(play.shown.size() + count));
        play.shown.insert(play.shown.end(), dealt.begin(), dealt.end());
        std::fill(play.round.begin(), play.round.end(), 0);
        std::fill(play.acted.begin(), play.acted.end(), false);
        std::int32_t first = nextFrom(play.dealer);
        std::int32_t able = 0;
        for (std::int32_t i = 0; i < seats(); ++i)
            able += canAct(i) ? 1 : 0;
        if (able < 2)
            first = -1;
        table.broadcast(notice(BettingMsg::DEAL_CARD_NTF, {{mDealCardNTF::LIST_CARD, codes(dealt)},
                                                           {mDealCardNTF::USER_NEXT, nameOf(first)},
                                                           {mDealCardNTF::TIME, first < 0 ? 0 : turnSeconds}}));
        if (first >= 0)
            giveTurn(first);
        else
            later(1.5, [](BetTable& self) { self.closeRound(); });
    }

    void giveTurn(std::int32_t i) {
        play.turn = i;
        ++play.step;
        if (i < 0)
            return;
        if (!seat(i).peer) {
            later(opponentThinks, [i](BetTable& self) { self.opponentMoves(i); });
            return;
        }
        // A client who lets the time run out checks, or folds facing a bet.
        later(double(turnSeconds), [i](BetTable& self) { self.bet(i, self.follow(i) > 0 ? BET_FOLD : BET_CALL, 0); });
    }

    void opponentMoves(std::int32_t i) {
        const std::int64_t owed = follow(i);
        const auto roll = std::int32_t(play.moves() % 100);
        if (owed > 0 && roll < 14)
            return bet(i, BET_FOLD, 0);
        if (roll >= 78 && seat(i).money > owed + table.bet)
            return bet(i, BET_RAISE, owed + table.bet * (1 + roll % 2));
        bet(i, BET_CALL, 0);
    }

    void showdown() {
        std::vector<std::vector<Value>> hands, payments;
        std::int32_t winner = -1;
        std::int64_t best = -1;
        for (std::int32_t i = 0; i < seats(); ++i) {
            if (!inHand(i))
                continue;
            std::int64_t point = 0;
            std::vector<std::int64_t> lit;
            if (host.poker) {
                std::vector<std::int64_t> seven = seat(i).cards;
                seven.insert(seven.end(), play.shown.begin(), play.shown.end());
                std::tie(point, lit) = pokerBest(seven);
                hands.push_back({seat(i).username, codes(seat(i).cards), codes(lit), point});
            } else {
                point = liengPoint(seat(i).cards);
                hands.push_back({seat(i).username, codes(seat(i).cards), point, point});
            }
            if (point > best)
                best = point, winner = i;
        }
        for (std::int32_t i = 0; i < seats(); ++i) {
            if (!seat(i).taken() || !seat(i).inMatch)
                continue;
            const std::int64_t won = i == winner ? play.pot : 0;
            seat(i).money += won;
            payments.push_back({seat(i).username, won - play.put[std::size_t(i)], seat(i).money});
        }
        ++play.step;
        table.broadcast(notice(
            BettingMsg::END_GAME_NTF,
            {{mEndGameNTF::TIME_PURCHASE, resultSeconds},
             {mEndGameNTF::LIST_PLAYER_CARDS, Value::table({"user", "cards", "level", "point"}, std::move(hands))},
             {mEndGameNTF::LIST_PURCHASE, Value::table({"user", "change", "chips"}, std::move(payments))}}));
        endMatch(*host.area, table, double(resultSeconds));
    }

    void snapshot(std::map<std::uint8_t, Value>& fields, const HostSeat* viewer) {
        const bool playing = table.state != 0 && play.match == table.match && !play.put.empty();
        // The server numbers waiting 1 and a running match 3 in a snapshot.
        fields[mJoinTableBaseACK::STATE] = playing ? 3 : 1;
        fields[mJoinTableBaseACK::TIME_LEFT] = playing ? turnSeconds : 0;
        std::vector<std::vector<Value>> rows;
        std::int64_t owed = 0;
        if (playing) {
            for (std::int32_t i = 0; i < seats(); ++i)
                if (seat(i).taken() && seat(i).inMatch)
                    rows.push_back({seat(i).username,
                                    codes(&seat(i) == viewer ? seat(i).cards : std::vector<std::int64_t>{}),
                                    play.last[std::size_t(i)], play.put[std::size_t(i)]});
            owed = follow(play.turn);
        }
        fields[mBetJoinTableACK::LIST_PLAYER_GAME_INFO] =
            Value::table({"user", "cards", "act", "put"}, std::move(rows));
        const std::string current = playing ? nameOf(play.turn) : std::string();
        if (host.poker) {
            fields[129] = codes(playing ? play.shown : std::vector<std::int64_t>{});
            fields[130] = playing ? nameOf(play.dealer) : std::string();
            fields[131] = playing ? nameOf(play.small) : std::string();
            fields[132] = playing ? nameOf(play.big) : std::string();
            fields[133] = leastChips(table);
            fields[134] = mostChips(table);
            fields[135] = current;
            fields[136] = owed;
        } else {
            fields[129] = leastChips(table);
            fields[130] = mostChips(table);
            fields[131] = current;
            fields[132] = owed;
        }
    }
};

void refuse(Peer& peer, const Message& request, std::int64_t code, const char* text) {
    peer.reply(request, {{mACKBaseParam::ERRCODE, code}, {mACKBaseParam::ERRDES, std::string(text)}});
}

TableScript bettingScript(Area& area, bool poker) {
    auto host = std::make_shared<BetHost>();
    host->area = &area;
    host->poker = poker;
    TableScript script;
    script.gameId = poker ? GameConfig::GAME_POKER : GameConfig::GAME_LIENG;
    script.seats = 5;
    // Poker's sixth table is full but for the client's seat: the most hands a table shows.
    if (poker)
        script.fullPlace = 6;
    script.handSize = poker ? 2 : 3;
    auto view = [host](HostTable& table) { return BetTable{*host, table, host->matches[table.id]}; };
    script.startMatch = [view](HostTable& table) { view(table).start(); };
    script.snapshot = [view](HostTable& table, std::map<std::uint8_t, Value>& fields) {
        // The viewer is the newest watcher: the client whose join this answers.
        const HostSeat* viewer = table.watchers.empty() ? nullptr : seatOfPeer(table, *table.watchers.back());
        view(table).snapshot(fields, viewer);
    };
    // A client sits with no chips; the purchase box brings them.
    script.seated = [](HostTable& /*table*/, HostSeat& seat) { seat.money = 0; };
    script.leaving = [&area](HostTable& /*table*/, HostSeat& seat) {
        if (Player* account = seat.peer ? area.players().find(seat.username) : nullptr)
            account->money += seat.money;
        seat.money = 0;
    };
    script.readyRefusal = [](const HostTable& table, const HostSeat& seat) -> std::pair<std::int64_t, std::string> {
        if (seat.money >= table.bet)
            return {0, {}};
        const std::int64_t readyAck = table.base + GameBaseMsg::READY_ACK;
        return {readyAck * 100 + mReadyBaseACK::NOT_ENOUGHT_MONEY, "Bạn không đủ chip để sẵn sàng, hãy mua thêm chip."};
    };
    const auto base = std::uint16_t(*GameConfig::StartDefineMsg(script.gameId));
    script.moves[std::uint16_t(base + BettingMsg::BUY_COIN_REQ)] = [&area](HostTable& table, HostSeat* seat,
                                                                           const Message& request, Peer& peer) {
        Player* account = seat ? area.players().find(seat->username) : nullptr;
        const std::int64_t amount = request.number(mBuyCoinREQ::CHANGE);
        if (!seat || !account)
            return refuse(peer, request, 3, "Bạn chưa ngồi vào bàn.");
        if (seat->inMatch && table.state != 0)
            return refuse(peer, request, 3, "Không thể mua chip khi đang chơi.");
        if (amount <= 0)
            return refuse(peer, request, 3, "Số chip mua không hợp lệ.");
        if (amount > account->money)
            return refuse(peer, request, mBuyCoinACK::NOT_ENOUGHT_MONEY, "Số dư không đủ để mua chip.");
        if (seat->money + amount > mostChips(table))
            return refuse(peer, request, mBuyCoinACK::LIMITED, "Vượt quá số chip tối đa của bàn.");
        account->money -= amount;
        seat->money += amount;
        peer.reply(request, {{mACKBaseParam::ERRCODE, 0},
                             {mBuyCoinACK::CHANGE, amount},
                             {mBuyCoinACK::CURRENT_COIN, seat->money},
                             {mBuyCoinACK::CURRENT_MONEY, account->money}});
        table.broadcast(tableNotice(table, BettingMsg::BUY_COIN_NTF,
                                    {{mBuyCoinNTF::USERNAME, seat->username},
                                     {mBuyCoinNTF::CHANGE, amount},
                                     {mBuyCoinNTF::CURRENT_COIN, seat->money}}));
    };
    script.moves[std::uint16_t(base + BettingMsg::BET_ACTION_REQ)] = [view](HostTable& table, HostSeat* seat,
                                                                            const Message& request, Peer& peer) {
        BetTable play = view(table);
        const std::int32_t index = seat ? table.seatIndex(*seat) : -1;
        if (table.state == 0 || play.play.put.empty() || index < 0 || play.play.turn != index)
            return refuse(peer, request, 1, "Chưa đến lượt của bạn.");
        const auto type = std::int32_t(request.number(mBetActionREQ::BET_ACT));
        const std::int64_t amount = request.number(mBetActionREQ::MONEY);
        if (type != BET_RAISE && type != BET_CALL && type != BET_FOLD)
            return refuse(peer, request, 2, "Hành động không hợp lệ.");
        if (type == BET_RAISE && (amount <= 0 || amount > seat->money))
            return refuse(peer, request, 2, "Bạn không đủ chip để cược số này.");
        peer.reply(request, {{mACKBaseParam::ERRCODE, 0}});
        play.bet(index, type, amount);
    };
    return script;
}

} // namespace

TableScript liengScript(Area& area) {
    return bettingScript(area, false);
}

TableScript pokerScript(Area& area) {
    return bettingScript(area, true);
}

} // namespace orvex::sandbox
