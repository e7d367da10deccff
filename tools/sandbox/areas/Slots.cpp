// The slot machines: the 3x3 slot's stakes, seeded reels, pay-lines and jackpot funds, the play money of the
// accounts, and each player's spins and the big wins for the history service.
#include "net/ids/MainMessages.h"
#include "net/ids/Roll3x3Messages.h"
#include "sandbox/Area.h"
#include "sandbox/areas/Areas.h"
#include "sandbox/areas/SlotSpins.h"

#include <array>
#include <memory>
#include <random>

namespace orvex::sandbox {
namespace {

namespace R = Roll3x3;

constexpr std::array<std::int64_t, 3> stakes = {100, 1'000, 10'000};
/// Symbols 0 (the diamond) to 11 (the crown); a line of three pays its symbol's multiple of the stake.
constexpr std::array<std::int64_t, 12> pays = {50, 2, 3, 5, 4, 4, 6, 6, 8, 8, 10, 20};
/// The factor reels' symbols: x1, x2, x3, x5.
constexpr std::array<std::int64_t, 4> factorValues = {1, 2, 3, 5};
/// The five pay-lines: the row crossed on each reel.
constexpr std::array<std::array<int, 3>, 5> lines = {{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {0, 1, 2}, {2, 1, 0}}};
/// A spin on the top stake is answered this late, as a busy server would, so that a slow reply can be seen.
constexpr std::size_t slowStake = 2;
constexpr double slowSeconds = 1.5;

struct State {
    explicit State(Area& area) : area(area), funds(area.jackpots()[R::GAME_ID]) { funds = startFunds; }
    Area& area;
    static constexpr std::uint32_t seed = 3303;
    static constexpr std::array<std::int64_t, 3> startFunds = {500'000, 5'000'000, 50'000'000};
    std::mt19937 reels{seed};
    /// Kept in the sandbox's jackpot book, where the lobby's tile reads them.
    std::array<std::int64_t, 3>& funds;
    SlotSpins spins{[](const SlotSpin& spin, std::int64_t bet) { return spin.bet == bet && spin.type != 0; },
                    {{"Tuấn Kiệt", 300, 2}, {"Thu Hà", 220, 1}, {"Bảo Long", 140, 1}}};

    /// The reels, the funds and the spins as at the start.
    void startAfresh() {
        reels.seed(seed);
        funds = startFunds;
        spins.clear();
    }
};

void play(State& state, const Message& request, Peer& peer) {
    Player* player = peer.player ? state.area.players().find(peer.player->username) : nullptr;
    const std::int64_t index = request.number(R::mPlayREQ::BET_IDX);
    if (!player || index < 0 || index >= std::int64_t(stakes.size())) {
        peer.reply(request, {{mACKBaseParam::ERRCODE, 2}, {mACKBaseParam::ERRDES, "Mức cược không hợp lệ"}});
        return;
    }
    const std::int64_t bet = stakes[std::size_t(index)];
    if (player->money < bet) {
        peer.reply(request, {{mACKBaseParam::ERRCODE, R::NOT_ENOUGHT_MONEY},
                             {mACKBaseParam::ERRDES, "Số dư của bạn không đủ để quay"}});
        return;
    }
    player->money -= bet;
    state.funds[std::size_t(index)] += bet / 10;

    std::uniform_int_distribution<int> symbol(0, 11), factor(0, 3);
    std::array<std::array<int, 3>, 3> grid{}; // grid[row][reel]
    for (auto& row : grid)
        for (int& cell : row)
            cell = symbol(state.reels);
    const std::int64_t multiple = factorValues[std::size_t(factor(state.reels))];
    const std::int64_t second = factorValues[std::size_t(factor(state.reels))];

    std::vector<Value> won;
    std::int64_t win = 0;
    bool jackpot = false;
    for (const auto& line : lines) {
        const int first = grid[std::size_t(line[0])][0];
        if (grid[std::size_t(line[1])][1] != first || grid[std::size_t(line[2])][2] != first)
            continue;
        won.push_back(Value::vector({line[0], line[1], line[2]}));
        if (first == 0 && line == lines[1])
            jackpot = true;
        else
            win += bet * pays[std::size_t(first)] * multiple * second;
    }
    if (jackpot) {
        win += state.funds[std::size_t(index)];
        state.funds[std::size_t(index)] = 500'000 * (index + 1);
    }
    const bool bigWin = !jackpot && win >= bet * 20;
    player->money += win;

    std::vector<Value> result;
    for (const auto& row : grid)
        for (const int cell : row)
            result.emplace_back(cell);
    result.emplace_back(std::int64_t(
        std::distance(factorValues.begin(), std::find(factorValues.begin(), factorValues.end(), multiple))));
    result.emplace_back(
        std::int64_t(std::distance(factorValues.begin(), std::find(factorValues.begin(), factorValues.end(), second))));
    state.spins.add({player->username, player->fullName, state.area.now(), bet, win, jackpot ? 2 : bigWin ? 1 : 0});
    std::map<std::uint8_t, Value> reply{{R::mPlayACK::BET_IDX, index},
                                        {R::mPlayACK::LIST_RESULT, Value::vector(std::move(result))},
                                        {R::mPlayACK::MONEY_REWARD, win},
                                        {R::mPlayACK::CURRENT_MONEY, player->money},
                                        {R::mPlayACK::BINGO_FUND, state.funds[std::size_t(index)]},
                                        {R::mPlayACK::LIST_LINES, Value::vector(std::move(won))},
                                        {R::mPlayACK::IS_BIG_BINGO, jackpot ? 1 : 0},
                                        {R::mPlayACK::IS_BIG_WIN, bigWin ? 1 : 0}};
    if (std::size_t(index) == slowStake)
        state.area.replyAfter(slowSeconds, peer, request, std::move(reply));
    else
        peer.reply(request, std::move(reply));
}

} // namespace

void addSlots(Area& area, HistoryDesk& desk) {
    auto state = std::make_shared<State>(area);
    area.on(R::MSG_JOIN_REQ, [](const Message& request, Peer& peer) {
        peer.reply(request, {{R::mJoinACK::LIST_QUICK_BET, Value::vector({stakes[0], stakes[1], stakes[2]})}});
    });
    area.on(R::MSG_PLAY_REQ, [state](const Message& request, Peer& peer) { play(*state, request, peer); });
    area.on(R::MSG_GET_INFO_REQ, [state](const Message& request, Peer& peer) {
        peer.reply(request,
                   {{R::mGetInfoACK::BINGO_FUND, Value::vector({state->funds[0], state->funds[1], state->funds[2]})}});
    });
    area.onReset([state] { state->startAfresh(); });
    desk[R::GAME_ID] = [state](const nlohmann::json& body) { return state->spins.answer(body); };
}

} // namespace orvex::sandbox
