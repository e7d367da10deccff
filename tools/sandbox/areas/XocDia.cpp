// The coin-bowl table: one table for every player, match after match of betting, balancing and the result on the
// sandbox's clock, four fair coins from a seeded generator, six gates paid by their odds, stakes from the accounts'
// play money, a crowd that bets, the recent results and the coins of the last matches for the trend box.
#include "net/ids/MainMessages.h"
#include "net/ids/XocDiaMessages.h"
#include "sandbox/Area.h"
#include "sandbox/areas/Areas.h"
#include "sandbox/areas/GateBets.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <set>

namespace orvex::sandbox {
namespace {

using namespace FantanDefine;

constexpr double bettingSeconds = 60, balanceSeconds = 4, resultSeconds = 15;
/// A fresh table starts well into a match's betting, so that a result comes soon.
constexpr double firstBettingSeconds = 14;
constexpr std::int64_t minimumStake = 1'000, stakeLimit = 500'000'000;
constexpr std::size_t keptMatches = 60, stripLength = 20;
/// What each gate gives back for each Xu staked on it when it wins, in hundredths: the parity gates their stake and
/// 96 % again, the counts 0 and 4 their stake and twelve times it, the counts 1 and 3 their stake and 2.5 times it.
constexpr std::array<std::int64_t, gateCount> payoutPercent = {196, 196, 1'300, 1'300, 350, 350};

const char* const crowd[] = {"Hoàng Long", "Thu Trang", "Quốc Bảo", "Ngọc Ánh", "Đức Minh", "Phương Linh"};

struct Bet {
    std::string username; ///< empty for the crowd
    std::int32_t gate = 0;
    std::int64_t stake = 0;
    std::string name;
};

struct Match {
    std::int64_t id = 0;
    std::array<std::int32_t, 4> coins{};
    std::vector<Bet> bets;

    [[nodiscard]] int count() const { return coins[0] + coins[1] + coins[2] + coins[3]; }
    [[nodiscard]] bool wins(int gate) const {
        const int n = count();
        switch (gate) {
        case 0: return n % 2 == 1;
        case 1: return n % 2 == 0;
        case 2: return n == 0;
        case 3: return n == 4;
        case 4: return n == 1;
        case 5: return n == 3;
        default: return false;
        }
    }
};

struct State {
    explicit State(Area& area) : area(area) {}
    Area& area;
    std::mt19937_64 coins;
    std::mt19937 crowdPicks;
    STATE_FANTAN state = BETTING;
    double stateEnds = 0;
    Match current;
    std::deque<Match> past;
    std::set<Peer*> peers;
    /// When the clock last ran the table; a journey's reset drops the timers, and the next request starts them.
    double ticking = -1;
    std::int64_t nextMatch = 0;

    void startAfresh() {
        coins.seed(20261230);
        crowdPicks.seed(11);
        state = BETTING;
        current = {};
        past.clear();
        ticking = -1;
        nextMatch = 731'402;
    }

    [[nodiscard]] std::array<std::int32_t, 4> throwCoins() {
        std::array<std::int32_t, 4> thrown{};
        for (auto& coin : thrown)
            coin = std::int32_t(coins() % 2);
        return thrown;
    }
    [[nodiscard]] std::int64_t total(int gate) const { return gateStake(current.bets, gate); }
    [[nodiscard]] std::int64_t bettors(int gate) const { return gateBettors(current.bets, gate); }
    [[nodiscard]] std::int64_t own(const std::string& username, int gate) const {
        return ownStake(current.bets, username, gate);
    }
    [[nodiscard]] Value totals() const {
        std::vector<Value> values;
        for (int gate = 0; gate < gateCount; ++gate)
            values.emplace_back(total(gate));
        return Value::vector(std::move(values));
    }
    [[nodiscard]] Value counts() const {
        std::vector<Value> values;
        for (int gate = 0; gate < gateCount; ++gate)
            values.emplace_back(bettors(gate));
        return Value::vector(std::move(values));
    }
    [[nodiscard]] Value owns(const Peer& peer) const {
        const std::string username = peer.player ? peer.player->username : std::string();
        std::vector<Value> values;
        for (int gate = 0; gate < gateCount; ++gate)
            values.emplace_back(own(username, gate));
        return Value::vector(std::move(values));
    }
    [[nodiscard]] std::int64_t secondsLeft() const {
        return std::max<std::int64_t>(0, std::int64_t(stateEnds - area.now() + 0.5));
    }
    void broadcast(const Message& message) const {
        for (Peer* peer : peers)
            peer->send(message);
    }
};

void startMatch(State& state, double seconds) {
    state.current = {.id = state.nextMatch++, .coins = state.throwCoins(), .bets = {}};
    state.state = BETTING;
    state.stateEnds = state.area.now() + seconds;
    state.broadcast({MSG_CHANGE_STATE_NTF,
                     {{mChangeStateNTF::TAG_STATE, BETTING},
                      {mChangeStateNTF::TAG_TIME_STATE, std::int64_t(seconds)},
                      {mChangeStateNTF::TAG_GAME_ID, state.current.id}}});
}

/// The crowd's stakes of one second of betting: mostly on the parity gates, now and then on a count.
void crowdBets(State& state) {
    const int count = std::uniform_int_distribution<int>(0, 2)(state.crowdPicks);
    for (int i = 0; i < count; ++i) {
        const char* name = crowd[std::uniform_int_distribution<int>(0, 5)(state.crowdPicks)];
        const int pick = std::uniform_int_distribution<int>(0, 9)(state.crowdPicks);
        const int gate = pick < 4 ? 0 : pick < 8 ? 1 : 2 + pick % 4;
        const std::int64_t stake = std::int64_t(std::uniform_int_distribution<int>(1, 40)(state.crowdPicks)) * 5'000;
        state.current.bets.push_back({"", gate, stake, name});
    }
}

void balance(State& state) {
    state.state = BALANCE;
    state.stateEnds = state.area.now() + balanceSeconds;
    state.broadcast({MSG_CHANGE_STATE_NTF,
                     {{mChangeStateNTF::TAG_STATE, BALANCE},
                      {mChangeStateNTF::TAG_TIME_STATE, std::int64_t(balanceSeconds)},
                      {mChangeStateNTF::TAG_GAME_ID, state.current.id}}});
}

void result(State& state) {
    const Match& match = state.current;
    state.state = RESULT;
    state.stateEnds = state.area.now() + resultSeconds;
    // Each account's settlement: what its winning stakes bring back, less all it staked.
    std::map<std::string, std::int64_t> credited, staked;
    for (const Bet& bet : match.bets) {
        if (bet.username.empty())
            continue;
        staked[bet.username] += bet.stake;
        if (match.wins(bet.gate))
            credited[bet.username] += bet.stake * payoutPercent[std::size_t(bet.gate)] / 100;
    }
    for (Peer* peer : state.peers) {
        std::int64_t change = 0;
        if (Player* player = peer->player ? state.area.players().find(peer->player->username) : nullptr) {
            player->money += credited[player->username];
            change = credited[player->username] - staked[player->username];
            credited.erase(player->username);
        }
        peer->send({MSG_CHANGE_STATE_NTF,
                    {{mChangeStateNTF::TAG_STATE, RESULT},
                     {mChangeStateNTF::TAG_TIME_STATE, std::int64_t(resultSeconds)},
                     {mChangeStateNTF::TAG_LIST_RESULT,
                      Value::vector({match.coins[0], match.coins[1], match.coins[2], match.coins[3]})},
                     {mChangeStateNTF::TAG_CHANGE_MONEY, change},
                     {mChangeStateNTF::TAG_CURRENT_MONEY, peer->player ? peer->player->money : 0},
                     {mChangeStateNTF::TAG_GAME_ID, match.id}}});
    }
    // Accounts that bet and left before the result are paid all the same.
    for (const auto& [username, amount] : credited)
        if (Player* player = state.area.players().find(username))
            player->money += amount;
    state.past.push_back(match);
    while (state.past.size() > keptMatches)
        state.past.pop_front();
}

void tick(const std::shared_ptr<State>& state) {
    State& s = *state;
    s.ticking = s.area.now();
    if (s.area.now() + 1e-6 >= s.stateEnds) {
        switch (s.state) {
        case BETTING: balance(s); break;
        case BALANCE: result(s); break;
        case RESULT:
        case IDLE: startMatch(s, bettingSeconds); break;
        }
    } else if (s.state == BETTING) {
        crowdBets(s);
    }
    s.area.after(1, [state] { tick(state); });
}

/// Starts the table's clock, or starts it again after a reset dropped it.
void keepTicking(const std::shared_ptr<State>& state) {
    if (state->ticking >= 0 && state->area.now() - state->ticking < 1.5)
        return;
    if (state->past.empty())
        for (int i = 0; i < int(stripLength) + 10; ++i)
            state->past.push_back({.id = state->nextMatch++, .coins = state->throwCoins(), .bets = {}});
    startMatch(*state, firstBettingSeconds);
    tick(state);
}

void join(State& state, const Message& request, Peer& peer) {
    state.peers.insert(&peer);
    std::vector<std::vector<Value>> strip;
    for (auto match = state.past.rbegin(); match != state.past.rend() && strip.size() < stripLength; ++match)
        strip.push_back({match->id, match->count() % 2 == 0 ? 1 : 0});
    std::map<std::uint8_t, Value> fields{
        {mACKBaseParam::ERRCODE, 0},
        // Where other replies carry their error text, this one carries the betting ring's length.
        {mJoinACK::TAG_TIME_CHECK, std::int64_t(bettingSeconds)},
        {mJoinACK::TAG_LIST_QUICK_BET, Value::vector({1'000, 10'000, 100'000, 1'000'000})},
        {mJoinACK::TAG_LIST_HISTORY_RESULT, Value::table({"id", "result"}, std::move(strip))},
        {mJoinACK::TAG_STATE, state.state},
        {mJoinACK::TAG_TIME_STATE, state.secondsLeft()},
        {mJoinACK::TAG_PERSONAL_BETS, state.owns(peer)},
        {mJoinACK::TAG_TOTAL_BETS, state.totals()},
        {mJoinACK::TAG_USER_COUNT, state.counts()},
        {mJoinACK::TAG_GAME_ID, state.current.id},
        {mJoinACK::TAG_BET_MIN, minimumStake},
    };
    if (state.state == RESULT) {
        const auto& coins = state.current.coins;
        fields[mJoinACK::TAG_LIST_RESULT] = Value::vector({coins[0], coins[1], coins[2], coins[3]});
    }
    peer.reply(request, std::move(fields));
}

void bet(State& state, const Message& request, Peer& peer) {
    const auto refuse = [&](std::int64_t code, const char* why) {
        peer.reply(request, {{mACKBaseParam::ERRCODE, code}, {mACKBaseParam::ERRDES, why}});
    };
    Player* player = peer.player ? state.area.players().find(peer.player->username) : nullptr;
    const std::int64_t gate = request.number(mBetREQ::TAG_GATE);
    const std::int64_t stake = request.number(mBetREQ::TAG_MONEY_BET);
    if (!player || state.state != BETTING || gate < 0 || gate >= gateCount || stake < minimumStake)
        return refuse(mBetACK::ERR_INVALID_ACT, "Không thể đặt cược lúc này");
    if (stake > player->money)
        return refuse(mBetACK::ERR_NOT_ENOUGHT_MONEY, "Số dư của bạn không đủ để đặt cược");
    // Odd and even are the two sides of one bet: a player takes one of them a match.
    if (gate < 2 && state.own(player->username, 1 - int(gate)) > 0)
        return refuse(mBetACK::ERR_ONLY_BET_ONE_GATE, "Bạn chỉ được đặt một trong hai cửa Chẵn và Lẻ");
    if (state.own(player->username, int(gate)) + stake > stakeLimit)
        return refuse(mBetACK::ERR_LIMIT_BET, "Bạn đã đặt quá hạn mức của cửa này");
    player->money -= stake;
    state.current.bets.push_back({player->username, std::int32_t(gate), stake, player->fullName});
    peer.reply(request, {{mACKBaseParam::ERRCODE, 0},
                         {mBetACK::TAG_CURRENT_MONEY, player->money},
                         {mBetACK::TAG_PERSONAL_BETS, state.owns(peer)},
                         {mBetACK::TAG_TOTAL_BETS, state.totals()},
                         {mBetACK::TAG_USER_COUNT, state.counts()}});
}

void info(State& state, const Message& request, Peer& peer) {
    peer.reply(request, {{mACKBaseParam::ERRCODE, 0},
                         {FantanDefine::mGetInfoACK::TAG_STATE, state.state},
                         {FantanDefine::mGetInfoACK::TAG_TIME_STATE, state.secondsLeft()},
                         {FantanDefine::mGetInfoACK::TAG_RESULT, state.state == RESULT ? state.current.count() : 0},
                         {FantanDefine::mGetInfoACK::TAG_PERSONAL_BETS, state.owns(peer)},
                         {FantanDefine::mGetInfoACK::TAG_TOTAL_BETS, state.totals()},
                         {FantanDefine::mGetInfoACK::TAG_USER_COUNT, state.counts()}});
}

void analyze(const State& state, const Message& request, Peer& peer) {
    std::vector<std::vector<Value>> rows;
    for (auto match = state.past.rbegin(); match != state.past.rend(); ++match)
        rows.push_back({match->coins[0], match->coins[1], match->coins[2], match->coins[3]});
    peer.reply(request, {{mACKBaseParam::ERRCODE, 0},
                         {mGetAnalyzeACK::DATA_SICBO, Value::table({"c1", "c2", "c3", "c4"}, std::move(rows))}});
}

} // namespace

void addXocDia(Area& area) {
    auto state = std::make_shared<State>(area);
    state->startAfresh();
    area.onReset([state] { state->startAfresh(); });
    const auto on = [&area, state](std::uint16_t type, auto handler) {
        area.on(type, [state, handler](const Message& request, Peer& peer) {
            keepTicking(state);
            handler(*state, request, peer);
        });
    };
    on(MSG_JOIN_REQ, join);
    on(MSG_BET_REQ, bet);
    on(FantanDefine::MSG_GET_INFO_REQ, info);
    on(MSG_GET_ANALYZE_REQ, analyze);
    // The table asks who bets what with every poll; it reads nothing of the answer.
    on(MSG_GET_PLAYER_BETTING_REQ, [](State&, const Message& request, Peer& peer) {
        peer.reply(request, {{mACKBaseParam::ERRCODE, 0}});
    });
    area.onClosed([state](Peer& peer) { state->peers.erase(&peer); });
}

} // namespace orvex::sandbox
