// Sicbo's two tables (the plain one and the MD5 one): match after match of betting, balancing and the result on
// the sandbox's clock, fair dice from a seeded generator, stakes from the accounts' play money, a crowd of
// simulated players who bet and chat, the round text and its digest for the MD5 table, the recent results, the
// trends, the details of past matches, and the history service's lists of bets and jackpots.
#include "net/ids/MainMessages.h"
#include "net/ids/SicboMessages.h"
#include "net/session/MD5.h"
#include "net/session/SupportScripts.h"
#include "sandbox/Area.h"
#include "sandbox/areas/Areas.h"
#include "sandbox/areas/GateBets.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <set>

namespace orvex::sandbox {
namespace {

using namespace SicboDefine;

// One full match takes 30 + 4 + 12 = 46 seconds. The values are doubles because they are added to
// the area's clock; they are cut to whole seconds when sent to clients.
constexpr double bettingSeconds = 30, balanceSeconds = 4, resultSeconds = 12;
// The minimum holds for each single bet, the limit for the sum of an account's bets on one gate in
// one match. Crowd stakes are checked against neither.
constexpr std::int64_t minimumStake = 1'000, stakeLimit = 500'000'000;
/// What a winner gets back for each Xu staked, in hundredths: the stake and 98 % of it again.
constexpr std::int64_t payoutPercent = 198;
// Caps for the finished matches kept per table, the results sent on joining and the chat lines
// kept. The 24 matches made up at the start must fit under the first of them.
constexpr std::size_t keptMatches = 60, stripLength = 20, chatLines = 30;

// The random picks use the fixed range 0 to 9 and the made-up history uses % 10, so a change in
// the number of names must be made there too.
const char* const crowd[] = {"Hoàng Long",  "Thu Trang", "Quốc Bảo",  "Ngọc Ánh",   "Đức Minh",
                             "Phương Linh", "Gia Huy",   "Bích Ngọc", "Thanh Tùng", "Khánh Vy"};
// crowdChat() draws an index from 0 to 7, which has to stay in step with the number of lines.
const char* const crowdLines[] = {
    "Tài đi anh em ơi!",       "Xỉu chắc rồi",        "Cầu bệt Tài 4 tay rồi",     "Phiên này Xỉu nhé",
    "Ăn rồi, cảm ơn nhà cái!", "Nặn bát cho hồi hộp", "Đặt nhẹ thôi kẻo cháy túi", "Cầu đảo 1-1 kìa"};

// One placed stake. An account may have several in a match, all on the same gate, and settlement
// adds them up.
struct Bet {
    std::string username; ///< empty for the crowd
    std::string name;
    // 0 wins on totals of 11 and more, 1 on totals up to 10. It also serves as an array index in
    // details(), so no other value may get in.
    std::int32_t gate = 0;
    std::int64_t stake = 0;
    // The part handed back by balance(), from 0 up to the stake. Only stake - refund takes part in
    // winning or losing.
    std::int64_t refund = 0;
    // Whole seconds from the start of betting to the moment of this stake.
    std::int64_t second = 0;
};

// The dice are already fixed while betting is open. Anything sent out before the RESULT state must
// therefore leave out both the dice and the text, which spells them out.
struct Match {
    std::int64_t id = 0;
    std::array<std::int32_t, 3> dice{};
    std::vector<Bet> bets;
    std::string text, digest;
    // Above zero only for a jackpot match. The lists test this value and not the dice, so a
    // made-up past match with three equal dice does not appear as a jackpot.
    std::int64_t jackpot = 0;
    double created = 0;
    bool done = false;
};

// The state runs BETTING, BALANCE, RESULT and round again, moved on by tick() alone. Past matches
// are stored oldest first, so readers that want the newest first walk backwards.
struct Table {
    std::uint16_t base = 0;
    bool md5 = false;
    std::int64_t gameId = 0;
    STATE_SICBO state = BETTING;
    // A moment on the area's clock, not a duration; the seconds left are this minus now().
    double stateEnds = 0;
    // Grows by 1'250 on each tick and by a hundredth of the losing stakes at each result.
    std::int64_t fund = 0;
    Match current;
    std::deque<Match> past;
    // Plain pointers that the table does not own. join() adds them and the close handler must
    // remove them, or broadcast() would write to a peer that no longer exists.
    std::set<Peer*> peers;
    std::deque<std::pair<std::string, std::string>> chat;

    [[nodiscard]] std::int64_t total(int gate) const { return gateStake(current.bets, gate); }
    [[nodiscard]] std::int64_t players(int gate) const { return gateBettors(current.bets, gate); }
    [[nodiscard]] std::int64_t own(const std::string& username, int gate) const {
        return ownStake(current.bets, username, gate);
    }
    void broadcast(const Message& message) const {
        for (Peer* peer : peers)
            peer->send(message);
    }
};

/// Jackpot matches from before the sandbox's first day, so that the jackpot lists have something to show.
struct ArchivedJackpot {
    std::int64_t id;
    std::int32_t face;
    std::int64_t fund;
    // Counted back from the moment the tables are filled, so 1.2 becomes 103,680 seconds before
    // it.
    double daysAgo;
};
constexpr ArchivedJackpot archivedJackpots[] = {
    {99'874, 6, 61'450'000, 1.2}, {99'512, 1, 52'180'500, 2.7}, {98'960, 4, 75'000'000, 4.1},
    {98'233, 3, 49'870'000, 6.5}, {97'841, 5, 58'320'000, 9.8},
};

// Held by shared pointer in the message handlers, the reset hook and the pending timer, so it
// lives as long as one of these can still run.
struct State {
    explicit State(Area& area) : area(area) {}
    Area& area;
    // Both tables draw dice and salts from this one generator, so an added or dropped draw changes
    // the rounds that follow on both. The crowd has its own generator, so its bets and chat never
    // shift the dice.
    std::mt19937_64 dice;
    std::mt19937 crowdPicks;
    std::array<Table, 2> tables;
    /// When the clock last ran the tables; a journey's reset drops the timers, and the next request starts them.
    double ticking = -1;
    // Shared by both tables, which makes a match id unique across them. It starts above the
    // archived ids, so a lookup by id cannot confuse the two groups.
    std::int64_t nextMatch = 0;
    /// The plain table's jackpot matches of earlier days, newest first.
    std::vector<Match> archive;

    /// The tables as the sandbox starts them, with their seeded dice and crowd; a journey's reset starts them so
    /// again, so that each journey meets the same rounds.
    void startAfresh() {
        dice.seed(20261229);
        crowdPicks.seed(7);
        // Assigning a whole new Table also empties the past matches, chat, bets and peers.
        // Connections have to join again after a reset, and the empty past is what makes
        // keepTicking() fill in the history.
        tables[0] = {.base = SICBO_NORMAL_START_DEFINE, .md5 = false, .gameId = 256, .fund = 48'250'000};
        tables[1] = {.base = SICBO_MD5_START_DEFINE, .md5 = true, .gameId = 257, .fund = 0};
        // The lobby entries go away until the next tick writes them again.
        for (const Table& table : tables)
            area.jackpots().erase(table.gameId);
        // A negative value means the clock is not running, so the next request starts it.
        ticking = -1;
        nextMatch = 100'231;
        archive.clear();
    }

    // Each table owns a block of 256 message types from its base. The pointer stays valid because
    // the tables sit in a fixed array; a type outside both blocks gives null.
    [[nodiscard]] Table* tableOf(std::uint16_t type) {
        for (Table& table : tables)
            if (type >= table.base && type < table.base + 256)
                return &table;
        return nullptr;
    }
    // The standard leaves the distribution's algorithm open, so the same seed gives the same faces
    // only with the same standard library.
    [[nodiscard]] std::int32_t face() { return std::int32_t(std::uniform_int_distribution<int>(1, 6)(dice)); }
};

// Keeps the low 48 bits of one draw, written as exactly 12 hex digits with leading zeros. Without
// the salt, a known match id would leave just 216 possible texts, one for each roll of three dice.
std::string saltOf(std::mt19937_64& random) {
    return fmt::format("{:012x}", random() & 0xffffffffffffULL);
}

// Rolls the dice before the first bet, so that the MD5 table can publish a digest of the result at
// the start and show the text behind it at the end.
void startMatch(State& state, Table& table) {
    Match match;
    match.id = state.nextMatch++;
    // Braces evaluate from left to right, so the three draws land in a fixed order.
    match.dice = {state.face(), state.face(), state.face()};
    match.created = state.area.now();
    if (table.md5) {
        // For match 100,280 with dice 2, 5 and 6 the text is "#100280 2-5-6 " and then the 12 salt
        // digits. Players can hash it themselves, so the stored text must be sent exactly as it
        // was hashed.
        match.text =
            fmt::format("#{} {}-{}-{} {}", match.id, match.dice[0], match.dice[1], match.dice[2], saltOf(state.dice));
        match.digest = MD5::ComputeHash(match.text);
    }
    // Replaces the finished match, which result() has already copied into the past. The new one
    // starts without bets.
    table.current = std::move(match);
    table.state = BETTING;
    table.stateEnds = state.area.now() + bettingSeconds;
    Message notice{std::uint16_t(table.base + MSG_CHANGE_STATE_NTF),
                   {{mChangeStateNTF::STATE, BETTING},
                    {mChangeStateNTF::TIME_STATE, std::int64_t(bettingSeconds)},
                    {mChangeStateNTF::GAME_ID, table.current.id}}};
    // Only the digest goes out here; the text follows with the result.
    if (table.md5)
        notice.fields[mChangeStateNTF::TAG_RESULT_MD5] = table.current.digest;
    table.broadcast(notice);
}

/// The crowd's stakes of one second of betting.
void crowdBets(State& state, Table& table) {
    // With 12 seconds left this is 30 - 12 = 18.
    const auto second = std::int64_t(bettingSeconds - (table.stateEnds - state.area.now()));
    const int count = std::uniform_int_distribution<int>(0, 2)(state.crowdPicks);
    for (int i = 0; i < count; ++i) {
        const char* name = crowd[std::uniform_int_distribution<int>(0, 9)(state.crowdPicks)];
        // A crowd player keeps to one gate a match, as everybody must.
        int gate = std::uniform_int_distribution<int>(0, 1)(state.crowdPicks);
        // The gate was drawn before this search and is dropped if the name has already bet, so the
        // number of draws does not depend on earlier bets.
        for (const Bet& bet : table.current.bets)
            if (bet.name == name)
                gate = bet.gate;
        // Gives 10'000 to 500'000 in steps of 10'000.
        const std::int64_t stake = std::int64_t(std::uniform_int_distribution<int>(1, 50)(state.crowdPicks)) * 10'000;
        table.current.bets.push_back({"", name, gate, stake, 0, second});
    }
}

void crowdChat(State& state, Table& table) {
    // One tick in seven brings a line, whatever state the table is in.
    if (std::uniform_int_distribution<int>(0, 6)(state.crowdPicks) != 0)
        return;
    const char* name = crowd[std::uniform_int_distribution<int>(0, 9)(state.crowdPicks)];
    const char* line = crowdLines[std::uniform_int_distribution<int>(0, 7)(state.crowdPicks)];
    table.chat.emplace_back(name, line);
    while (table.chat.size() > chatLines)
        table.chat.pop_front();
    table.broadcast(
        {std::uint16_t(table.base + MSG_CHAT_NTF), {{mChatNTF::FULLNAME, name}, {mChatNTF::CONTENT, line}}});
}

void balance(State& state, Table& table) {
    // The larger gate gives back what the smaller one cannot cover, the latest stakes first.
    std::int64_t over = table.total(0) - table.total(1);
    const int heavy = over >= 0 ? 0 : 1;
    over = over < 0 ? -over : over;
    // Walking backwards means latest first only because bets are appended in the order they come.
    // Equal gates give over = 0 and the loop does not run.
    for (auto bet = table.current.bets.rbegin(); bet != table.current.bets.rend() && over > 0; ++bet) {
        if (bet->gate != heavy)
            continue;
        const std::int64_t back = std::min(bet->stake, over);
        // Only noted here. The money reaches the account in result(), together with any winnings.
        bet->refund = back;
        over -= back;
    }
    table.state = BALANCE;
    table.stateEnds = state.area.now() + balanceSeconds;
    table.broadcast({std::uint16_t(table.base + MSG_CHANGE_STATE_NTF),
                     {{mChangeStateNTF::STATE, BALANCE}, {mChangeStateNTF::TIME_STATE, std::int64_t(balanceSeconds)}}});
}

void result(State& state, Table& table) {
    Match& match = table.current;
    const int total = match.dice[0] + match.dice[1] + match.dice[2];
    // Totals run from 3 to 18, and three of a kind follows the same split: 2-2-2 makes 6 and gate
    // 1 wins. The same rule is written out in several functions below and must stay the same in
    // each.
    const int winner = total > 10 ? 0 : 1;
    // Three of a kind empties the jackpot into the winners' hands.
    const bool jackpot = match.dice[0] == match.dice[1] && match.dice[1] == match.dice[2];
    // Has to read the fund before the next step sets it back to its starting amount.
    match.jackpot = jackpot ? table.fund : 0;
    if (jackpot)
        table.fund = 10'000'000;
    table.state = RESULT;
    table.stateEnds = state.area.now() + resultSeconds;
    match.done = true;

    // Each account's settlement: refunds, then the winnings of what stayed staked.
    std::map<std::string, std::pair<std::int64_t, std::int64_t>> settled; // net, credited
    std::int64_t lost = 0;
    for (const Bet& bet : match.bets) {
        // A stake of 100'000 with 20'000 refunded leaves 80'000 in play. If it wins, 158'400 comes
        // on top of the refund: credited 178'400, net 78'400. If it loses, credited 20'000, net
        // -80'000.
        const std::int64_t staked = bet.stake - bet.refund;
        std::int64_t credited = bet.refund;
        if (bet.gate == winner)
            credited += staked * payoutPercent / 100;
        else
            lost += staked;
        // Crowd bets have no account to pay, but their losses still count towards the fund.
        if (!bet.username.empty()) {
            auto& [net, paid] = settled[bet.username];
            net += credited - bet.stake;
            paid += credited;
        }
    }
    // Comes after the jackpot reset, so in a jackpot match this hundredth already goes into the
    // next fund.
    table.fund += lost / 100;
    // Pays the accounts that are connected and tells each peer its own figures. A peer without a
    // player or without a bet gets the same notice with zero changes.
    for (Peer* peer : table.peers) {
        std::int64_t net = 0, credited = 0;
        if (Player* player = peer->player ? state.area.players().find(peer->player->username) : nullptr) {
            if (const auto found = settled.find(player->username); found != settled.end()) {
                std::tie(net, credited) = found->second;
                player->money += credited;
                // Removing the entry keeps an account from being paid twice, by a second
                // connection or by the loop for absent players.
                settled.erase(found);
            }
        }
        Message notice{std::uint16_t(table.base + MSG_CHANGE_STATE_NTF),
                       {{mChangeStateNTF::STATE, RESULT},
                        {mChangeStateNTF::TIME_STATE, std::int64_t(resultSeconds)},
                        {mChangeStateNTF::LIST_RESULT, Value::vector({match.dice[0], match.dice[1], match.dice[2]})},
                        {mChangeStateNTF::CHANGE_MONEY, net},
                        {mChangeStateNTF::CURRENT_MONEY, peer->player ? peer->player->money : 0},
                        {mChangeStateNTF::CHANGE_MONEY_ALL, credited},
                        {mChangeStateNTF::TAG_MONEY_BINGO, match.jackpot}}};
        // The text may go out now because betting is over and the dice are in the same notice.
        if (table.md5)
            notice.fields[mChangeStateNTF::TAG_RESULT_TEXT] = match.text;
        peer->send(notice);
    }
    // Accounts that bet and left before the result are paid all the same.
    for (const auto& [username, amounts] : settled)
        if (Player* player = state.area.players().find(username))
            player->money += amounts.second;
    // A copy, not a move: during RESULT, join() and info() still read the dice, text and bets from
    // the current match.
    table.past.push_back(match);
    while (table.past.size() > keptMatches)
        table.past.pop_front();
}

// Runs once a second and moves each table on by at most one state, then arms its own timer again.
// There must be just one such chain, or the fund and the crowd would run at double speed;
// keepTicking() guards this.
void tick(const std::shared_ptr<State>& state) {
    State& s = *state;
    s.ticking = s.area.now();
    for (Table& table : s.tables) {
        // The small margin absorbs rounding in the clock's sums. Without it a state could last a
        // whole tick longer.
        if (s.area.now() + 1e-6 >= table.stateEnds) {
            switch (table.state) {
            case BETTING: balance(s, table); break;
            case BALANCE: result(s, table); break;
            case RESULT: startMatch(s, table); break;
            }
        } else if (table.state == BETTING) {
            // Skipped on the tick that closes betting, so balance() sees a finished list of bets.
            crowdBets(s, table);
        }
        crowdChat(s, table);
        table.fund += 1'250;
        // The lobby's tile shows this table's fund while its clock runs.
        s.area.jackpots()[table.gameId] = {0, 0, table.fund};
    }
    // The timer holds the shared pointer and so keeps the state alive until it fires.
    s.area.after(1, [state] { tick(state); });
}

/// Starts the tables' clock, or starts it again after a reset dropped it.
void keepTicking(const std::shared_ptr<State>& state) {
    // Ticks come one second apart, so an age under 1.5 seconds means the chain is still running
    // and a second one must not start.
    if (state->ticking >= 0 && state->area.now() - state->ticking < 1.5)
        return;
    for (Table& table : state->tables) {
        // A fresh start shows a little history and a match well into its betting.
        if (table.past.empty() && !table.md5)
            for (const ArchivedJackpot& archived : archivedJackpots) {
                Match old;
                old.id = archived.id;
                old.dice = {archived.face, archived.face, archived.face};
                old.created = state->area.now() - archived.daysAgo * 86'400;
                old.jackpot = archived.fund;
                old.done = true;
                // Faces 4, 5 and 6 give 12 or more and gate 0; faces 1, 2 and 3 give at most 9 and
                // gate 1.
                const int winner = archived.face * 3 > 10 ? 0 : 1;
                // Nine bets under nine different names, with b = 0, 3 and 6 on the losing gate.
                // The six winning stakes add up to 50'000 * 33 = 1'650'000, and the betting
                // seconds run from 2 to 26.
                for (int b = 0; b < 9; ++b)
                    old.bets.push_back({"", crowd[(archived.id + b) % 10], b % 3 == 0 ? 1 - winner : winner,
                                        50'000 * (b + 1), 0, 2 + 3 * b});
                state->archive.push_back(std::move(old));
            }
        // After a reset the plain table takes ids 100,231 to 100,254 for its history and 100,255
        // for its live match; the MD5 table follows with 100,256 to 100,279 and 100,280.
        if (table.past.empty()) {
            for (int i = 0; i < 24; ++i) {
                Match old;
                old.id = state->nextMatch++;
                old.dice = {state->face(), state->face(), state->face()};
                // One match a minute, from 24 minutes ago to one minute ago, so the list is oldest
                // first like the matches added later.
                old.created = state->area.now() - 60.0 * (24 - i);
                if (table.md5) {
                    old.text = fmt::format("#{} {}-{}-{} {}", old.id, old.dice[0], old.dice[1], old.dice[2],
                                           saltOf(state->dice));
                    old.digest = MD5::ComputeHash(old.text);
                }
                old.done = true;
                for (int b = 0; b < 6; ++b)
                    old.bets.push_back({"", crowd[(i + b) % 10], b % 2, 20'000 * (b + 1), 0, 3 + 4 * b});
                table.past.push_back(std::move(old));
            }
            table.chat = {{"Hoàng Long", "Chào cả nhà!"}, {"Thu Trang", "Phiên trước Tài đẹp quá"}};
        }
        startMatch(*state, table);
    }
    // The first tick runs at once, so the lobby entries are filled before the waiting request is
    // answered.
    tick(state);
}

std::vector<Value> faces(const Match& match) {
    return {match.dice[0], match.dice[1], match.dice[2]};
}

// Subscribes the peer to the table's notices and answers with a full picture of the match. Joining
// again is harmless, as the peers form a set.
void join(State& state, Table& table, const Message& request, Peer& peer) {
    table.peers.insert(&peer);
    std::vector<std::vector<Value>> strip;
    // Newest first, at most 20 rows.
    for (auto match = table.past.rbegin(); match != table.past.rend() && strip.size() < stripLength; ++match) {
        const int total = match->dice[0] + match->dice[1] + match->dice[2];
        strip.push_back({match->id, total < 11 ? 1 : 0, match->jackpot > 0 ? 1 : 0});
    }
    const std::string username = peer.player ? peer.player->username : std::string();
    // The time left is cut to whole seconds and held at zero, since a request can arrive after a
    // state's end but before the tick that leaves it.
    std::map<std::uint8_t, Value> fields{
        {mACKBaseParam::ERRCODE, 0},
        {mJoinACK::LIST_QUICK_BET, Value::vector({1'000, 10'000, 50'000, 100'000, 500'000, 1'000'000})},
        {mJoinACK::LIST_HISTORY_RESULT, Value::table({"id", "result", "bingo"}, std::move(strip))},
        {mJoinACK::STATE, table.state},
        {mJoinACK::TIME_STATE, std::max<std::int64_t>(0, std::int64_t(table.stateEnds - state.area.now()))},
        {mJoinACK::TOTAL_BET_TAI, table.total(0)},
        {mJoinACK::TOTAL_BET_XIU, table.total(1)},
        {mJoinACK::YOURSELF_BET_TAI, table.own(username, 0)},
        {mJoinACK::YOURSELF_BET_XIU, table.own(username, 1)},
        {mJoinACK::TOTAL_USER_BET_TAI, table.players(0)},
        {mJoinACK::TOTAL_USER_BET_XIU, table.players(1)},
        {mJoinACK::GAME_ID, table.current.id},
        {mJoinACK::TAG_BINGO_FUND, table.fund},
        {mJoinACK::TAG_BET_MIN, minimumStake},
    };
    // The dice exist from the start of the match, so this check is what keeps them from clients
    // until the result.
    if (table.state == RESULT)
        fields[mJoinACK::LIST_RESULT] = Value::vector(faces(table.current));
    if (table.md5) {
        // Left empty before the result because the text contains the dice.
        fields[mJoinACK::TAG_RESULT_TEXT] = table.state == RESULT ? table.current.text : std::string();
        fields[mJoinACK::TAG_RESULT_MD5] = table.current.digest;
    }
    peer.reply(request, std::move(fields));
}

// Each check refuses before anything is changed, so a refused bet leaves the money and the table
// as they were.
void bet(State& state, Table& table, const Message& request, Peer& peer) {
    const auto refuse = [&](std::int64_t code, const char* why) {
        peer.reply(request, {{mACKBaseParam::ERRCODE, code}, {mACKBaseParam::ERRDES, why}});
    };
    Player* player = peer.player ? state.area.players().find(peer.player->username) : nullptr;
    const std::int64_t gate = request.number(mBetREQ::GATE);
    const std::int64_t stake = request.number(mBetREQ::MONEY_BET);
    if (!player || table.state != BETTING || (gate != 0 && gate != 1) || stake < minimumStake)
        return refuse(INVALID_ACT, "Không thể đặt cược lúc này");
    if (stake > player->money)
        return refuse(NOT_ENOUGHT_MONEY, "Số dư của bạn không đủ để đặt cược");
    // 1 - gate is the opposite gate. Adding to a stake on the same gate is allowed.
    if (table.own(player->username, 1 - int(gate)) > 0)
        return refuse(ONLY_BET_ONE_GATE, "Bạn chỉ được đặt một cửa trong một phiên");
    // Reaching the limit exactly is accepted: 499'000'000 already staked plus 1'000'000 passes,
    // and anything more is refused.
    if (table.own(player->username, int(gate)) + stake > stakeLimit)
        return refuse(ERR_LIMIT_BET, "Bạn đã đặt quá hạn mức của phiên này");
    // The stake leaves the account now; refund and winnings come back in one sum at the result.
    player->money -= stake;
    const auto second = std::int64_t(bettingSeconds - (table.stateEnds - state.area.now()));
    table.current.bets.push_back({player->username, player->fullName, int(gate), stake, 0, second});
    peer.reply(request, {{mACKBaseParam::ERRCODE, 0},
                         {mBetACK::YOURSELF_BET_TAI, table.own(player->username, 0)},
                         {mBetACK::YOURSELF_BET_XIU, table.own(player->username, 1)},
                         {mBetACK::CURRENT_MONEY, player->money},
                         {mBetACK::TOTAL_BET_TAI, table.total(0)},
                         {mBetACK::TOTAL_BET_XIU, table.total(1)},
                         {mBetACK::TOTAL_USER_BET_TAI, table.players(0)},
                         {mBetACK::TOTAL_USER_BET_XIU, table.players(1)}});
}

void info(State& state, Table& table, const Message& request, Peer& peer) {
    // During RESULT the newest past match is the one being shown, because result() has just stored
    // it there.
    const Match* last = table.past.empty() ? nullptr : &table.past.back();
    const int lastTotal = last ? last->dice[0] + last->dice[1] + last->dice[2] : 0;
    std::map<std::uint8_t, Value> fields{
        {mACKBaseParam::ERRCODE, 0},
        {SicboDefine::mGetInfoACK::TOTAL_BET_TAI, table.total(0)},
        {SicboDefine::mGetInfoACK::TOTAL_BET_XIU, table.total(1)},
        {SicboDefine::mGetInfoACK::TOTAL_USER_BET_TAI, table.players(0)},
        {SicboDefine::mGetInfoACK::TOTAL_USER_BET_XIU, table.players(1)},
        {SicboDefine::mGetInfoACK::STATE, table.state},
        {SicboDefine::mGetInfoACK::TIME_STATE,
         std::max<std::int64_t>(0, std::int64_t(table.stateEnds - state.area.now()))},
        {SicboDefine::mGetInfoACK::RESULT, table.state == RESULT && lastTotal > 10 ? 1 : 0},
        {SicboDefine::mGetInfoACK::TAG_BINGO_FUND, table.fund},
    };
    if (table.md5) {
        fields[SicboDefine::mGetInfoACK::TAG_RESULT_TEXT] = table.state == RESULT ? table.current.text : std::string();
        fields[SicboDefine::mGetInfoACK::TAG_RESULT_MD5] = table.current.digest;
    }
    peer.reply(request, std::move(fields));
}

// The pointer leads into the table's list and holds only until that match is dropped, so use it
// within the same request. A match still in betting or balancing is not found, which keeps its
// dice out of details().
const Match* findMatch(const Table& table, std::int64_t id) {
    for (const Match& match : table.past)
        if (match.id == id)
            return &match;
    return nullptr;
}

void details(Table& table, const Message& request, Peer& peer) {
    const Match* match = findMatch(table, request.number(mGetGameDetailsHistoryREQ::GAME_ID));
    if (!match)
        return peer.reply(
            request, {{mACKBaseParam::ERRCODE, GAME_NOT_FOUND}, {mACKBaseParam::ERRDES, "Không tìm thấy phiên này"}});
    // Index 0 and 1 are the gates, here and in the two arrays that follow.
    std::array<std::vector<std::vector<Value>>, 2> sides;
    std::array<std::int64_t, 2> staked{}, refunded{};
    // Sets, so a name with three bets gives three rows but counts as one player.
    std::array<std::set<std::string>, 2> names;
    for (const Bet& bet : match->bets) {
        sides[std::size_t(bet.gate)].push_back({bet.name, bet.stake, bet.refund, bet.second});
        staked[std::size_t(bet.gate)] += bet.stake;
        refunded[std::size_t(bet.gate)] += bet.refund;
        names[std::size_t(bet.gate)].insert(bet.name);
    }
    const int total = match->dice[0] + match->dice[1] + match->dice[2];
    std::map<std::uint8_t, Value> fields{
        {mACKBaseParam::ERRCODE, 0},
        {mGetGameDetailsHistoryACK::GAME_ID, match->id},
        {mGetGameDetailsHistoryACK::RESULT, total > 10 ? 0 : 1},
        {mGetGameDetailsHistoryACK::RESULT_DICE, Value::vector(faces(*match))},
        {mGetGameDetailsHistoryACK::LIST_TAI, Value::table({"name", "stake", "refund", "second"}, sides[0])},
        {mGetGameDetailsHistoryACK::LIST_XIU, Value::table({"name", "stake", "refund", "second"}, sides[1])},
        {mGetGameDetailsHistoryACK::TOTAL_MONEY_TAI, staked[0]},
        {mGetGameDetailsHistoryACK::TOTAL_MONEY_XIU, staked[1]},
        {mGetGameDetailsHistoryACK::TOTAL_RETURN_TAI, refunded[0]},
        {mGetGameDetailsHistoryACK::TOTAL_RETURN_XIU, refunded[1]},
        {mGetGameDetailsHistoryACK::TAG_COUNT_PLAYER_BET_TAI, std::int64_t(names[0].size())},
        {mGetGameDetailsHistoryACK::TAG_COUNT_PLAYER_BET_XIU, std::int64_t(names[1].size())},
        {mGetGameDetailsHistoryACK::TAG_IS_BINGO, match->jackpot > 0 ? 1 : 0},
    };
    if (table.md5) {
        fields[mGetGameDetailsHistoryACK::TAG_RESULT_TEXT] = match->text;
        fields[mGetGameDetailsHistoryACK::TAG_RESULT_MD5] = match->digest;
    }
    peer.reply(request, std::move(fields));
}

// Sends all kept matches oldest first, the opposite order to the strip that join() sends.
void analyze(Table& table, const Message& request, Peer& peer) {
    std::vector<std::vector<Value>> rows;
    for (const Match& match : table.past)
        rows.push_back({match.dice[0], match.dice[1], match.dice[2], match.id});
    peer.reply(request, {{mACKBaseParam::ERRCODE, 0},
                         {mGetAnalyzeACK::DATA_SICBO, Value::table({"d1", "d2", "d3", "id"}, std::move(rows))}});
}

void chatHistory(Table& table, const Message& request, Peer& peer) {
    std::vector<std::vector<Value>> rows;
    for (const auto& [name, line] : table.chat)
        rows.push_back({name, line});
    peer.reply(request, {{mACKBaseParam::ERRCODE, 0},
                         {mChatGetHistoryACK::LIST_HISTORY, Value::table({"name", "content"}, std::move(rows))}});
}

// Sends no reply of its own: a sender who has joined sees the line through the broadcast. Lines
// from peers without a player and empty lines are dropped silently.
void chatSend(Table& table, const Message& request, Peer& peer) {
    if (!peer.player)
        return;
    // The cut at 200 counts bytes, not letters.
    const std::string line = request.text(mChatSendREQ::CONTENT).substr(0, 200);
    if (line.empty())
        return;
    table.chat.emplace_back(peer.player->fullName, line);
    while (table.chat.size() > chatLines)
        table.chat.pop_front();
    table.broadcast({std::uint16_t(table.base + MSG_CHAT_NTF),
                     {{mChatNTF::FULLNAME, peer.player->fullName}, {mChatNTF::CONTENT, line}}});
}

// --- The history service ---

nlohmann::json betHistory(const State& state, const nlohmann::json& body) {
    const std::string username = body.value("username", std::string());
    const std::int64_t game = body.value("game_id", std::int64_t(0));
    nlohmann::json rows = nlohmann::json::array();
    for (const Table& table : state.tables) {
        if (table.gameId != game)
            continue;
        // One row per match, newest first, with the account's bets in it added together.
        for (auto match = table.past.rbegin(); match != table.past.rend(); ++match) {
            std::int64_t staked = 0, back = 0;
            for (const Bet& bet : match->bets)
                if (bet.username == username) {
                    const int total = match->dice[0] + match->dice[1] + match->dice[2];
                    staked += bet.stake;
                    // Repeats the payout of result(), so the two must change together. A losing
                    // 50'000 with 10'000 refunded gives 10'000 here.
                    back += bet.refund +
                            (bet.gate == (total > 10 ? 0 : 1) ? (bet.stake - bet.refund) * payoutPercent / 100 : 0);
                }
            // Real stakes are never below the minimum, so zero means the account did not bet in
            // this match.
            if (staked == 0)
                continue;
            // The same offset is added to the match time in jackpotRow() and jackpotDetails();
            // keep all three equal, or one match would show different times.
            rows.push_back({{"created", std::int64_t(1'767'000'000 + match->created)},
                            {"bet_money", staked},
                            {"win_money", back},
                            {"exists_details", "false"},
                            {"match_id", match->id}});
        }
    }
    return {{"data", rows}};
}

// Splits the jackpot figure over the winning bets in proportion to stake, one row per bet. For a
// fund of 61'450'000 and 1'650'000 staked on the winning gate, a 100'000 bet shows 3'724'242;
// shares round down, so their sum may fall slightly short.
nlohmann::json jackpotWinners(const Match& match) {
    nlohmann::json top = nlohmann::json::array();
    const int total = match.dice[0] + match.dice[1] + match.dice[2];
    const int winner = total > 10 ? 0 : 1;
    std::int64_t staked = 0;
    for (const Bet& bet : match.bets)
        if (bet.gate == winner)
            staked += bet.stake;
    for (const Bet& bet : match.bets)
        if (bet.gate == winner && staked > 0)
            top.push_back({{"fullname", SupportScripts::Base64Encode(bet.name)},
                           {"money_win", match.jackpot * bet.stake / staked}});
    return top;
}

// The match id goes out as text here, while betHistory() sends it as a number.
nlohmann::json jackpotRow(const Match& match, int total) {
    return {{"created", std::int64_t(1'767'000'000 + match.created)},
            {"bingo_fund", match.jackpot},
            {"top", jackpotWinners(match)},
            {"match_id", fmt::format("{}", match.id)},
            {"count_player_bet", std::int64_t(match.bets.size())},
            {"result", total > 10 ? 0 : 1}};
}

nlohmann::json jackpotHistory(const State& state) {
    nlohmann::json rows = nlohmann::json::array();
    const Table& table = state.tables[0];
    for (auto match = table.past.rbegin(); match != table.past.rend(); ++match) {
        if (match->jackpot <= 0)
            continue;
        const int total = match->dice[0] + match->dice[1] + match->dice[2];
        rows.push_back(jackpotRow(*match, total));
    }
    // Archived matches are older than those in the table's list, so the whole answer stays newest
    // first. Their dice are equal, hence three times the first.
    for (const Match& match : state.archive)
        rows.push_back(jackpotRow(match, match.dice[0] * 3));
    return {{"data", rows}};
}

nlohmann::json jackpotDetails(const State& state, const nlohmann::json& body) {
    const std::int64_t id = body.value("match_id", std::int64_t(0));
    // The lower bound also keeps the page count below from dividing by zero.
    const std::int64_t limit = std::clamp<std::int64_t>(body.value("limit", std::int64_t(15)), 1, 100);
    const std::int64_t page = std::max<std::int64_t>(body.value("page", std::int64_t(1)), 1);
    const Match* match = findMatch(state.tables[0], id);
    // The archive is used only when the table's own list has no such id.
    for (const Match& archived : state.archive)
        if (!match && archived.id == id)
            match = &archived;
    // An unknown id and a match without a jackpot get the same empty object.
    if (!match || match->jackpot <= 0)
        return nlohmann::json::object();
    const nlohmann::json all = jackpotWinners(*match);
    nlohmann::json rows = nlohmann::json::array();
    // Pages count from 1. With 6 winners and a limit of 4, page 2 covers indices 4 and 5, and the
    // page count is (6 + 4 - 1) / 4 = 2. A page past the end gives no rows.
    for (std::int64_t i = (page - 1) * limit; i < std::int64_t(all.size()) && i < page * limit; ++i)
        rows.push_back(all[std::size_t(i)]);
    const int total = match->dice[0] + match->dice[1] + match->dice[2];
    return {{"info",
             {{"result", total > 10 ? 0 : 1},
              {"match_id", fmt::format("{}", match->id)},
              {"bingo_fund", match->jackpot},
              {"created", std::int64_t(1'767'000'000 + match->created)},
              {"count_player_bet", std::int64_t(match->bets.size())}}},
            {"total_page", std::max<std::int64_t>(1, (std::int64_t(all.size()) + limit - 1) / limit)},
            {"data", rows}};
}

} // namespace

void addSicbo(Area& area, std::shared_ptr<const HistoryDesk> desk) {
    auto state = std::make_shared<State>(area);
    state->startAfresh();
    area.onReset([state] { state->startAfresh(); });

    // Registers a handler under both tables' bases. The area is captured by reference only for use
    // during this setup; the stored handlers hold just the state and their function.
    const auto on = [&area, state](std::uint16_t offset, auto handler) {
        for (const std::uint16_t base : {SICBO_NORMAL_START_DEFINE, SICBO_MD5_START_DEFINE})
            area.on(std::uint16_t(base + offset), [state, handler](const Message& request, Peer& peer) {
                // Must come before the handler, since until the clock starts a table has no match
                // to join or bet on.
                keepTicking(state);
                if (Table* table = state->tableOf(request.type))
                    handler(*state, *table, request, peer);
            });
    };
    on(MSG_JOIN_REQ, join);
    on(MSG_BET_REQ, bet);
    on(SicboDefine::MSG_GET_INFO_REQ, info);
    on(MSG_GET_GAME_DETAILS_HISTORY_REQ,
       [](State&, Table& table, const Message& request, Peer& peer) { details(table, request, peer); });
    on(MSG_GET_ANALYZE_REQ,
       [](State&, Table& table, const Message& request, Peer& peer) { analyze(table, request, peer); });
    on(MSG_CHAT_GET_HISTORY_REQ,
       [](State&, Table& table, const Message& request, Peer& peer) { chatHistory(table, request, peer); });
    on(MSG_CHAT_SEND_REQ,
       [](State&, Table& table, const Message& request, Peer& peer) { chatSend(table, request, peer); });
    // Nobody fixes a result here.
    on(MSG_ADMIN_SET_RESULT_REQ, [](State&, Table&, const Message& request, Peer& peer) {
        peer.reply(request, {{mACKBaseParam::ERRCODE, INVALID_ACT}});
    });
    // Runs for both tables, as one connection may have joined each of them.
    area.onClosed([state](Peer& peer) {
        for (Table& table : state->tables)
            table.peers.erase(&peer);
    });

    // The history service, signed by the time and the shared key.
    area.post(std::string(historyServicePath), [state, desk](const WebRequest& request) {
        // The token must equal the MD5 of the time header followed by the key. The missing-header
        // tests stand first so that the comparison never reads an end iterator.
        const auto time = request.headers.find("time");
        const auto token = request.headers.find("token_id");
        if (time == request.headers.end() || token == request.headers.end() ||
            token->second != MD5::ComputeHash(time->second + std::string(historyServiceKey)))
            return WebAnswer::json({{"error", 401}, {"message", "Chữ ký không hợp lệ"}}, 401);
        const nlohmann::json body = request.json();
        // value() throws on JSON that is not an object, so other bodies are turned away before it
        // is used.
        if (!body.is_object())
            return WebAnswer::json({{"error", 400}}, 400);
        // Games are looked up by their id and other requests by their negated message type, so the
        // two kinds share one map without clashing: type 7 without a game id becomes -7.
        const std::int64_t deskKey = body.contains("game_id") ? body.value("game_id", std::int64_t(0))
                                                              : -body.value("request_msg_type", std::int64_t(0));
        // The desk goes first, so an entry there takes precedence over the answers below.
        if (const auto other = desk->find(deskKey); other != desk->end())
            return WebAnswer::json(other->second(body));
        // A missing type becomes -1 and, like unknown types, ends in an empty list.
        switch (body.value("request_msg_type", -1)) {
        case ComonMsg::MSG_GET_BET_HISTORY: return WebAnswer::json(betHistory(*state, body));
        case ComonMsg::MSG_GET_SICBO_BINGO_HISTORY: return WebAnswer::json(jackpotHistory(*state));
        case ComonMsg::MSG_GET_SICBO_BINGO_DETAILS: return WebAnswer::json(jackpotDetails(*state, body));
        default: return WebAnswer::json({{"data", nlohmann::json::array()}});
        }
    });
}

} // namespace orvex::sandbox
