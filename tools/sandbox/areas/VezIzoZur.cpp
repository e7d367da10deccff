// The ticket draw: match after match at three ticket prices, each with its own pot, on the sandbox's clock (30 s of
// sales, 8 s of the draw). A small crowd buys tickets as the seconds pass; the draw picks one sold ticket with a
// seeded generator, and its holder takes that price's pot. Each player hears the draw of the price it last looked
// at. The lists: the player's tickets of the match, its own draws, the winners' leaderboard and the details of the
// last sixty matches at each price.
#include "net/ids/MainMessages.h"
#include "net/ids/VezIzoZurMessages.h"
#include "sandbox/Area.h"
#include "sandbox/areas/Areas.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <set>

namespace orvex::sandbox {
namespace {

using namespace VezIzoZurMsg;

// Seconds on the sandbox's clock, not on the wall clock.
constexpr double saleSeconds = 30, drawSeconds = 8;
// The index into this array is the price's identity everywhere: in sold, past, peers and the
// client's requests.
constexpr std::array<std::int64_t, 3> prices = {1'000, 10'000, 100'000};
// Per price; draw() drops the oldest match beyond it.
constexpr std::size_t keptMatches = 60;
// The cap of one purchase. As a player can buy only once per match at a price, it is also the cap
// per match there.
constexpr std::int64_t mostTickets = 500;

// The draws from this list use a literal 6, so its length and those places have to change
// together.
const char* const crowd[] = {"Hoàng Long", "Thu Trang", "Quốc Bảo", "Ngọc Ánh", "Đức Minh", "Phương Linh"};

// The display name is what others see and what the winnings are booked under; the username ties
// the ticket to an account.
struct Ticket {
    std::string name;
    // Unique among the tickets on sale at one price, but the same number may be sold at another
    // price.
    std::int32_t number = 0;
    std::string username; ///< empty for the crowd
};

/// One finished match at one price.
struct Past {
    std::int32_t match = 0;
    double time = 0;
    // A copy of the sold tickets, as the sale's own lists are emptied at the end of the draw.
    std::vector<Ticket> tickets;
    std::string winner;
    std::int32_t winning = 0;
    // Number of tickets times the price, so 0 when nobody bought.
    std::int64_t pot = 0;
};

// One player's result in one match at one price; buying at two prices gives two of these.
struct Record {
    std::int32_t match = 0;
    double time = 0;
    std::int64_t price = 0;
    std::int32_t tickets = 0;
    // The whole pot if one of the player's tickets won, otherwise 0.
    std::int64_t won = 0;
};

// Everything the draw knows, shared by the handlers and the timer. Both of its phases end at
// stateEnds, and drawing tells which one is running.
struct State {
    explicit State(Area& area) : area(area) {}

    Area& area;
    // A fixed seed, so a run with the same requests at the same moments repeats itself.
    std::mt19937 dice{5376};
    std::int32_t match = 1250;
    bool drawing = false;
    // A moment on the area's clock, not a duration; left() turns it into the remaining time.
    double stateEnds = 0;
    // When tick() last ran, or -1 for not at all. keepTicking() judges from it whether the timer
    // still lives.
    double ticking = -1;
    // Tickets of the current match by price index, emptied by draw().
    std::array<std::vector<Ticket>, prices.size()> sold;
    // Newest at the back, which is where info() looks during a draw.
    std::array<std::deque<Past>, prices.size()> past;
    /// The price each peer looks at, which decides the draw it hears.
    std::map<Peer*, std::int32_t> peers;
    // By username, oldest first; history() reads it backwards.
    std::map<std::string, std::vector<Record>> records;
    // By display name, since the crowd has no usernames. The leaderboard therefore finds a player
    // by full name.
    std::map<std::string, std::int64_t> winnings{
        {"Hoàng Long", 4'200'000}, {"Thu Trang", 2'750'000}, {"Quốc Bảo", 1'300'000}, {"Đức Minh", 640'000}};

    // Never negative, even when the phase is over and the next tick has yet to come.
    [[nodiscard]] double left() const { return std::max(0.0, stateEnds - area.now()); }

    // Draws again until the number is not yet sold at this price, so that one number can mean only
    // one ticket. It ends only while some of the 99,999 possible numbers, 0 to 99998, are free.
    std::int32_t freshNumber(std::size_t price) {
        for (;;) {
            const auto number = std::int32_t(dice() % 99'999);
            if (std::ranges::none_of(sold[price], [number](const Ticket& t) { return t.number == number; }))
                return number;
        }
    }

    // Leaves five finished matches, 1251 to 1255, and match 1256 ready for sale. With ticking at
    // -1 the next request starts a new sale in keepTicking().
    void startAfresh() {
        sold = {};
        past = {};
        records.clear();
        match = 1250;
        drawing = false;
        ticking = -1;
        // A little history, so that the details open on something.
        for (int m = 0; m < 5; ++m) {
            ++match;
            for (std::size_t p = 0; p < prices.size(); ++p) {
                // Spaced 40 seconds apart, oldest first: m = 0 lies 200 seconds back and m = 4
                // lies 40.
                Past done{match, area.now() - 40.0 * (5 - m), {}, {}, 0, 0};
                for (int i = 0; i < 3 + m; ++i)
                    done.tickets.push_back({crowd[(m + i) % 6], std::int32_t(dice() % 99'999), {}});
                // A reference into the ticket list, so name and number have to be copied out
                // before the match is moved into past.
                const Ticket& won = done.tickets[dice() % done.tickets.size()];
                done.winner = won.name;
                done.winning = won.number;
                done.pot = std::int64_t(done.tickets.size()) * prices[p];
                past[p].push_back(std::move(done));
            }
        }
        ++match;
    }
};

// State 0 announces a sale and 1 a draw. The remaining time is rounded to the nearest second, so
// stateEnds and the match number have to be set before this is called.
Message stateNotice(const State& s, std::int64_t state) {
    Message notice;
    notice.type = MSG_CHANGE_STATE_NTF;
    notice.fields = {{mChangeStateWhosLuckyNTF::STATE, state},
                     {mChangeStateWhosLuckyNTF::TIME_STATE, std::int64_t(s.left() + 0.5)},
                     {mChangeStateWhosLuckyNTF::GAME_ID, s.match}};
    return notice;
}

// Works in a fixed order: pick winners and pay them, write the players' records, notify the peers,
// then archive and clear. Each later step reads what the earlier ones left, and the sold tickets
// are needed until the records are written.
void draw(State& s) {
    s.drawing = true;
    s.stateEnds = s.area.now() + drawSeconds;
    std::array<Past, prices.size()> done;
    std::map<std::string, std::int64_t> won;
    // Tickets per username and price, the crowd left out; it decides who gets a record.
    std::map<std::string, std::array<std::int32_t, prices.size()>> bought;
    for (std::size_t p = 0; p < prices.size(); ++p) {
        done[p] = {s.match, s.area.now(), s.sold[p], {}, 0, std::int64_t(s.sold[p].size()) * prices[p]};
        for (const Ticket& t : s.sold[p])
            if (!t.username.empty())
                ++bought[t.username][p];
        // Without tickets there is nothing to pick from, and a remainder by zero would follow. The
        // match is still archived, with no winner and a pot of 0.
        if (s.sold[p].empty())
            continue;
        // Each ticket has the same weight, so a holder of 3 out of 10 tickets wins about three
        // times in ten.
        const Ticket& winner = s.sold[p][s.dice() % s.sold[p].size()];
        done[p].winner = winner.name;
        done[p].winning = winner.number;
        s.winnings[winner.name] += done[p].pot;
        if (!winner.username.empty()) {
            // Added up, because a player can win at more than one price in the same match.
            won[winner.username] += done[p].pot;
            // The account is looked up by username, so the winner is paid whether or not it still
            // has a connection here.
            if (Player* player = s.area.players().find(winner.username))
                player->money += done[p].pot;
        }
    }
    for (const auto& [username, counts] : bought)
        for (std::size_t p = 0; p < prices.size(); ++p)
            if (counts[p] > 0)
                s.records[username].push_back({s.match, s.area.now(), prices[p], counts[p],
                                               done[p].winner.empty() || done[p].pot == 0 ? 0
                                               : std::ranges::any_of(s.sold[p],
                                                                     [&](const Ticket& t) {
                                                                         // Numbers are unique within a price, so the winning
                                                                         // number held under this username means that the pot
                                                                         // is this player's.
                                                                         return t.username == username &&
                                                                                t.number == done[p].winning;
                                                                     })
                                                   ? done[p].pot
                                                   : 0});
    // The number and the winner are those of the price this peer looks at, but the change in money
    // is the player's sum over all prices. Payment came first, so the balance sent already
    // includes it.
    for (const auto& [peer, price] : s.peers) {
        Message notice = stateNotice(s, 1);
        const Past& mine = done[std::size_t(price)];
        notice.fields[mChangeStateWhosLuckyNTF::RESULT] = mine.winning;
        notice.fields[mChangeStateWhosLuckyNTF::FULLNAME_WINNER] = mine.winner;
        if (peer->player) {
            const auto found = won.find(peer->player->username);
            notice.fields[mChangeStateWhosLuckyNTF::CHANGE_MONEY] = found == won.end() ? 0 : found->second;
            notice.fields[mChangeStateWhosLuckyNTF::CURRENT_MONEY] = peer->player->money;
        }
        peer->send(notice);
    }
    for (std::size_t p = 0; p < prices.size(); ++p) {
        // Moves the match out of done, so it has to follow the notices that read it. From here
        // until the next sale, info() takes tickets and result from the back of this list.
        s.past[p].push_back(std::move(done[p]));
        while (s.past[p].size() > keptMatches)
            s.past[p].pop_front();
        s.sold[p].clear();
    }
}

// The match number rises here and not in draw(), so during the draw it still names the match being
// drawn.
void startMatch(State& s) {
    ++s.match;
    s.drawing = false;
    s.stateEnds = s.area.now() + saleSeconds;
    for (const auto& [peer, price] : s.peers)
        peer->send(stateNotice(s, 0));
}

// Runs once a second and ends either phase when its time is up. On other ticks of a sale the crowd
// buys about one time in four: half of those purchases at the lowest price, a third at the middle
// one, a sixth at the highest.
void tick(const std::shared_ptr<State>& state) {
    State& s = *state;
    s.ticking = s.area.now();
    // The small tolerance lets a tick that lands a rounding error before the end still count;
    // otherwise the phase would last a second longer.
    if (s.area.now() + 1e-6 >= s.stateEnds) {
        if (s.drawing)
            startMatch(s);
        else
            draw(s);
    } else if (!s.drawing && s.dice() % 4 == 0) {
        // Someone of the crowd buys a ticket or two, at the dearer prices more rarely.
        const std::size_t p = s.dice() % 6 < 3 ? 0 : (s.dice() % 3 == 0 ? 2 : 1);
        const char* name = crowd[s.dice() % 6];
        // Both tickets of a pair go to the same name and price. They are added one after the
        // other, so the second number is checked against the first.
        const int count = 1 + int(s.dice() % 2);
        for (int i = 0; i < count; ++i)
            s.sold[p].push_back({name, s.freshNumber(p), {}});
    }
    // The callback holds its own shared pointer, which keeps the state alive until the next tick.
    s.area.after(1, [state] { tick(state); });
}

// Called before every request. If the last tick is less than 1.5 seconds old, half a second more
// than the interval, the timer is running and nothing happens; otherwise a sale opens and ticking
// starts again.
void keepTicking(const std::shared_ptr<State>& state) {
    if (state->ticking >= 0 && state->area.now() - state->ticking < 1.5)
        return;
    // Set before tick(), which would otherwise find the old end passed and start a draw at once.
    state->stateEnds = state->area.now() + saleSeconds;
    state->drawing = false;
    tick(state);
}

// Gives -1 for an index outside the prices, so callers have to test it before using it as an array
// index.
std::int32_t priceIndex(const Message& request, std::uint8_t field) {
    const std::int64_t index = request.number(field);
    return index >= 0 && std::size_t(index) < prices.size() ? std::int32_t(index) : -1;
}

// A peer that joins again keeps the price it looked at, and a new one starts at the lowest. Being
// entered in peers is what makes it hear the sales and draws.
void join(State& s, const Message& request, Peer& peer) {
    const std::int32_t price = s.peers.contains(&peer) ? s.peers[&peer] : 0;
    s.peers[&peer] = price;
    std::vector<Value> list;
    for (const std::int64_t p : prices)
        list.emplace_back(p);
    peer.reply(request, {{mACKBaseParam::ERRCODE, 0},
                         {mJoinWhosLuckyACK::STATE, s.drawing ? 1 : 0},
                         {mJoinWhosLuckyACK::TIME_STATE, std::int64_t(s.left() + 0.5)},
                         {mJoinWhosLuckyACK::GAME_ID, s.match},
                         {mJoinWhosLuckyACK::LIST_BET, Value::vector(std::move(list))},
                         {mJoinWhosLuckyACK::CURRENT_BET_IDX, price}});
}

// Refusals come before any change. A count above what the player can pay for or the cap allows is
// not refused but cut down and answered with its own code.
void buy(State& s, const Message& request, Peer& peer) {
    const auto refuse = [&](std::int64_t code, const char* text) {
        peer.reply(request, {{mACKBaseParam::ERRCODE, code}, {mACKBaseParam::ERRDES, text}});
    };
    Player* player = peer.player;
    const std::int32_t p = priceIndex(request, mBuyTicketREQ::BET_IDX);
    const std::int64_t count = request.number(mBuyTicketREQ::COUNTER);
    if (!player)
        return refuse(1, "Bạn chưa đăng nhập");
    if (s.drawing)
        return refuse(538101, "Phiên đang quay thưởng, mời bạn chờ phiên sau");
    if (p < 0 || count < 1)
        return refuse(538102, "Yêu cầu mua vé không hợp lệ");
    // One purchase per match at each price; buying at another price in the same match stays
    // possible.
    if (std::ranges::any_of(s.sold[std::size_t(p)],
                            [player](const Ticket& t) { return t.username == player->username; }))
        return refuse(538104, "Bạn đã mua vé phiên này rồi");
    const std::int64_t price = prices[std::size_t(p)];
    // Whole tickets only, at most 500: with 25,500 Xu at a price of 10,000 it is 2, and with
    // 900,000 at 1,000 it is 500 instead of 900.
    const std::int64_t affordable = std::min(player->money / price, mostTickets);
    const std::int64_t bought = std::min(count, affordable);
    // The count is at least 1 by now, so only a lack of money can lead here.
    if (bought < 1)
        return refuse(538105, "Số dư của bạn không đủ để mua vé");
    // Tickets are added one by one, so that each fresh number is checked against those just
    // bought.
    for (std::int64_t i = 0; i < bought; ++i)
        s.sold[std::size_t(p)].push_back({player->fullName, s.freshNumber(std::size_t(p)), player->username});
    // Cannot go below zero, as bought is at most money divided by price.
    player->money -= bought * price;
    // Buying also turns the peer to this price, so it hears the draw its tickets are in.
    s.peers[&peer] = p;
    if (bought < count)
        peer.reply(request, {{mACKBaseParam::ERRCODE, ERR_BOUGHT_PART},
                             {mACKBaseParam::ERRDES, "Mỗi phiên chỉ bán tối đa 500 vé cho một người"},
                             {mBuyTicketACK::CURRENT_MONEY, player->money},
                             {mBuyTicketACK::TICKET_COUNT, bought}});
    else
        peer.reply(request, {{mACKBaseParam::ERRCODE, 0},
                             {mBuyTicketACK::CURRENT_MONEY, player->money},
                             {mBuyTicketACK::TICKET_COUNT, bought}});
}

void info(State& s, const Message& request, Peer& peer) {
    const std::int32_t p = priceIndex(request, mGetInfoWhosLuckyREQ::BET_IDX);
    if (p < 0)
        return peer.reply(request, {{mACKBaseParam::ERRCODE, 538102}, {mACKBaseParam::ERRDES, "Mức vé không có"}});
    // Looking at a price is what subscribes the peer to its draw.
    s.peers[&peer] = p;
    // During the draw the sale's list is already empty and the match lies at the back of past,
    // which draw() fills for every price, sold or not.
    const auto& tickets = s.drawing ? s.past[std::size_t(p)].back().tickets : s.sold[std::size_t(p)];
    std::vector<std::vector<Value>> rows;
    for (const Ticket& t : tickets)
        rows.push_back({t.name, t.number});
    peer.reply(request, {{mACKBaseParam::ERRCODE, 0},
                         {mGetInfoWhosLuckyACK::STATE, s.drawing ? 1 : 0},
                         {mGetInfoWhosLuckyACK::LIST_BUY_TICKET, Value::table({"name", "number"}, std::move(rows))},
                         {mGetInfoWhosLuckyACK::RESULT, s.drawing ? s.past[std::size_t(p)].back().winning : 0}});
}

// Collects the numbers over all prices without saying which price each belongs to. During a draw,
// or without a player, the list is empty.
void myTickets(State& s, const Message& request, Peer& peer) {
    std::vector<Value> numbers;
    if (peer.player && !s.drawing)
        for (const auto& sold : s.sold)
            for (const Ticket& t : sold)
                if (t.username == peer.player->username)
                    numbers.emplace_back(t.number);
    peer.reply(request, {{mACKBaseParam::ERRCODE, 0},
                         {mShowMyTicketACK::LIST_TICKET, Value::vector(std::move(numbers))},
                         {mShowMyTicketACK::GAME_ID, s.match}});
}

void leaderboard(State& s, const Message& request, Peer& peer) {
    std::vector<std::pair<std::int64_t, std::string>> ranked;
    for (const auto& [name, money] : s.winnings)
        ranked.emplace_back(money, name);
    // Money comes first in the pair, so this sorts by winnings from the highest down, and equal
    // sums by name in reverse order.
    std::ranges::sort(ranked, std::greater<>());
    std::vector<std::vector<Value>> rows;
    std::int64_t rank = 0, score = 0;
    for (const auto& [money, name] : ranked) {
        rows.push_back({name, money});
        if (peer.player && name == peer.player->fullName) {
            // Taken after the row was added, so ranks start at 1; a player who is not listed keeps
            // rank and score 0.
            rank = std::int64_t(rows.size());
            score = money;
        }
    }
    peer.reply(request, {{mACKBaseParam::ERRCODE, 0},
                         {mLeaderboardWhosLuckyACK::LIST_PLAYER, Value::table({"name", "money"}, std::move(rows))},
                         {mLeaderboardWhosLuckyACK::YOUR_RANK, rank},
                         {mLeaderboardWhosLuckyACK::YOUR_SCORE, score}});
}

std::int64_t wallSeconds(const State& s) {
    return std::chrono::duration_cast<std::chrono::seconds>(s.area.wallNow().time_since_epoch()).count();
}

// Newest first. Records hold times on the sandbox's clock, so each is turned into wall time by
// taking its age from now: a match drawn 90 seconds ago shows as the current wall time minus 90.
void history(State& s, const Message& request, Peer& peer) {
    std::vector<std::vector<Value>> rows;
    if (peer.player)
        for (auto it = s.records[peer.player->username].rbegin(); it != s.records[peer.player->username].rend(); ++it)
            rows.push_back({it->match, wallSeconds(s) - std::int64_t(s.area.now() - it->time), it->price, it->tickets,
                            it->won, 1});
    peer.reply(request, {{mACKBaseParam::ERRCODE, 0},
                         {mPersonalHistoryWhosLuckyACK::LIST_TRANSACTION,
                          Value::table({"match", "time", "price", "tickets", "won", "details"}, std::move(rows))}});
}

void details(State& s, const Message& request, Peer& peer) {
    const std::int32_t p = priceIndex(request, mGameDetailsWhosLuckyREQ::BET_IDX);
    const std::int64_t match = request.number(mGameDetailsWhosLuckyREQ::GAME_ID);
    // Points into past, which nothing changes before the reply is built.
    const Past* found = nullptr;
    if (p >= 0)
        for (const Past& done : s.past[std::size_t(p)])
            if (done.match == match)
                found = &done;
    // An invalid price, a match still on sale and one already dropped from the list all end here.
    if (!found)
        return peer.reply(request,
                          {{mACKBaseParam::ERRCODE, 538106}, {mACKBaseParam::ERRDES, "Không tìm thấy phiên này"}});
    std::vector<std::vector<Value>> rows;
    // The order column counts from 1, in the order in which the tickets were sold.
    for (std::size_t i = 0; i < found->tickets.size(); ++i)
        rows.push_back({std::int64_t(i + 1), found->tickets[i].name, found->tickets[i].number});
    peer.reply(request,
               {{mACKBaseParam::ERRCODE, 0},
                {mGameDetailsWhosLuckyACK::GAME_ID, found->match},
                {mGameDetailsWhosLuckyACK::BET_IDX, p},
                {mGameDetailsWhosLuckyACK::FULLNAME_WINNER, found->winner},
                {mGameDetailsWhosLuckyACK::MONEY_WINNER, found->pot},
                {mGameDetailsWhosLuckyACK::TICKET_WINNER, found->winning},
                {mGameDetailsWhosLuckyACK::LIST_PLAYER, Value::table({"order", "name", "number"}, std::move(rows))}});
}

} // namespace

void addVezIzoZur(Area& area) {
    auto state = std::make_shared<State>(area);
    state->startAfresh();
    area.onReset([state] { state->startAfresh(); });
    // All handlers share one signature, so a single wrapper can register them.
    const auto on = [&area, state](std::uint16_t type, void (*handler)(State&, const Message&, Peer&)) {
        area.on(type, [state, handler](const Message& request, Peer& peer) {
            // Has to run before the handler, which reads the phase and its end time.
            keepTicking(state);
            handler(*state, request, peer);
        });
    };
    on(VezIzoZurMsg::MSG_JOIN_REQ, join);
    on(MSG_BUY_TICKET_REQ, buy);
    on(VezIzoZurMsg::MSG_GET_INFO_REQ, info);
    on(MSG_SHOW_MY_TICKET_REQ, myTickets);
    on(VezIzoZurMsg::MSG_GET_LEADERBOARD_REQ, leaderboard);
    on(MSG_GET_PERSONAL_HISTORY_REQ, history);
    on(MSG_GET_GAME_DETAILS_HISTORY_REQ, details);
    // The map holds plain pointers that draw() and startMatch() send through, so a closed peer has
    // to leave it before the next notice.
    area.onClosed([state](Peer& peer) { state->peers.erase(&peer); });
}

} // namespace orvex::sandbox
