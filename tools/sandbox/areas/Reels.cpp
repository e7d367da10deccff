// The five-reel line slots: each machine's stakes, seeded reels, pay-lines and jackpot funds, and the free spins
// each player holds. A spin pays the chosen lines whose run from the left reaches three cells; three crowns anywhere
// win a pick game or free spins; a trial spin takes and pays nothing.
#include "games/slots/reels/LineRules.h"
#include "net/ids/MainMessages.h"
#include "net/ids/ReelMessages.h"
#include "sandbox/Area.h"
#include "sandbox/areas/Areas.h"
#include "sandbox/areas/SlotSpins.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <random>
#include <sstream>

namespace orvex::sandbox {
namespace {

namespace W = Reels::Define2WingBar;

/// The bet of one line at each level.
constexpr std::array<std::int64_t, 3> stakes = {100, 1'000, 5'000};
constexpr std::array<std::int64_t, 3> startFunds = {500'000, 5'000'000, 25'000'000};
/// What a run of three of each symbol pays, in bets of one line (four pays twice that, five four times).
constexpr std::array<std::int64_t, 9> pays = {50, 10, 0, 8, 8, 5, 5, 3, 3};
/// On the free-spin machines the star is no wild and pays for itself.
constexpr std::int64_t starPays = 4;
constexpr std::size_t slowStake = 2;
constexpr double slowSeconds = 1.5;

struct Machine {
    Reels::MessageSet set;
    /// The spins of the run, latest first, for the history service.
    SlotSpins spins{[](const SlotSpin& spin, std::int64_t) { return spin.win > 0; },
                    {{"Tuấn Kiệt", 400, 2}, {"Thu Hà", 150, 1}}};
    /// The free-spin family: 20 lines, the plain rule, free spins in place of the pick game.
    bool freeSpins = false;
    /// The free spins each player holds.
    std::map<std::string, std::int64_t> held;
    std::uint32_t seed = 0;
    std::mt19937 reels{};
    std::array<std::int64_t, 3> funds = startFunds;
    void startAfresh() {
        reels.seed(seed);
        funds = startFunds;
        held.clear();
        spins.clear();
    }
};

struct State {
    explicit State(Area& area) : area(area) {}
    Area& area;
};

std::vector<std::int32_t> chosenLines(const std::string& text, std::int32_t count) {
    std::vector<std::int32_t> lines;
    std::stringstream items(text);
    std::string item;
    while (std::getline(items, item, ',')) {
        if (item.empty() || item.find_first_not_of("0123456789") != std::string::npos || item.size() > 3)
            return {};
        const int id = std::stoi(item);
        if (id >= count)
            return {};
        lines.push_back(id);
    }
    return lines;
}

/// The length of a line's run from the leftmost reel, the wild standing in for any symbol but 0.
int runFromLeft(const ReelGrid& grid, const LineInfo& line, std::int32_t symbol) {
    int length = 0;
    for (std::int32_t reel = 0; reel < Reels::REELS; ++reel) {
        const std::int32_t cell = cellSymbol(grid, reel, line.posLine[std::size_t(reel)]);
        if (cell != symbol && !(cell == Reels::WILD && symbol != 0))
            break;
        ++length;
    }
    return length;
}

/// The length of a line's run of exactly one symbol from the leftmost reel.
int exactRun(const ReelGrid& grid, const LineInfo& line, std::int32_t symbol) {
    int length = 0;
    while (length < Reels::REELS && cellSymbol(grid, length, line.posLine[std::size_t(length)]) == symbol)
        ++length;
    return length;
}

void play(State& state, Machine& machine, const Message& request, Peer& peer) {
    Player* player = peer.player ? state.area.players().find(peer.player->username) : nullptr;
    const std::int64_t index = request.number(W::mPlayREQ::BET_IDX);
    const std::int32_t lineCount = machine.freeSpins ? 20 : 25;
    const std::vector<std::int32_t> lines = chosenLines(request.text(W::mPlayREQ::LIST_LINES), lineCount);
    if (!player || index < 0 || index >= std::int64_t(stakes.size()) || lines.empty()) {
        peer.reply(request,
                   {{mACKBaseParam::ERRCODE, W::INVALID_ACT}, {mACKBaseParam::ERRDES, "Lượt quay không hợp lệ"}});
        return;
    }
    namespace L = Reels::MSGDefineLKF;
    const bool trial = request.number(machine.freeSpins ? std::uint8_t(L::mPlayREQ::PLAY_TEST)
                                                        : std::uint8_t(W::mPlayREQ::PLAY_TEST)) == 1;
    std::int64_t& held = machine.held[player->username];
    const bool free = machine.freeSpins && request.number(L::mPlayREQ::IS_FREESPIN) == 1 && held > 0;
    if (free)
        --held;
    const std::int64_t bet = stakes[std::size_t(index)];
    const std::int64_t price = trial || free ? 0 : bet * std::int64_t(lines.size());
    if (player->money < price) {
        peer.reply(request, {{mACKBaseParam::ERRCODE, W::NOT_ENOUGH_MONEY},
                             {mACKBaseParam::ERRDES, "Số dư của bạn không đủ để quay"}});
        return;
    }
    player->money -= price;
    if (!trial)
        machine.funds[std::size_t(index)] += price / 20;

    std::uniform_int_distribution<int> symbol(0, int(pays.size()) - 1);
    std::vector<std::int64_t> values;
    for (int k = 0; k < Reels::RESULT_SIZE; ++k)
        values.push_back(symbol(machine.reels));
    const ReelGrid grid = reelGrid(values);

    std::vector<std::vector<Value>> won;
    std::int64_t win = 0;
    bool jackpot = false;
    for (const std::int32_t id : lines) {
        const LineInfo& line =
            machine.freeSpins ? LineConfigLKF::Info[std::size_t(id)] : LineConfig::Info[std::size_t(id)];
        std::int32_t first = cellSymbol(grid, 0, line.posLine[0]);
        if (first == Reels::WILD && !machine.freeSpins) // a wild first cell pays for the first symbol after it
            for (std::int32_t reel = 1; reel < Reels::REELS && first == Reels::WILD; ++reel)
                first = cellSymbol(grid, reel, line.posLine[std::size_t(reel)]);
        const int run = machine.freeSpins ? exactRun(grid, line, first) : runFromLeft(grid, line, first);
        if (run < 3 || (first == Reels::WILD && !machine.freeSpins))
            continue;
        won.push_back({id, first});
        if (first == 0 && run == Reels::REELS && !trial)
            jackpot = true;
        const std::int64_t pay = machine.freeSpins && first == Reels::WILD ? starPays : pays[std::size_t(first)];
        win += bet * pay * (std::int64_t(1) << (run - 3));
    }
    if (jackpot) {
        win += machine.funds[std::size_t(index)];
        machine.funds[std::size_t(index)] = startFunds[std::size_t(index)];
    }
    const bool bigWin = !jackpot && price > 0 && win >= price * 10;
    // Three crowns anywhere win free spins on the free-spin machines, and a pick game on the others.
    const auto crowns = std::count(values.begin(), values.end(), 1);
    std::int64_t bonus = 0;
    std::vector<Value> bonusValues;
    if (crowns >= 3 && !trial) {
        if (machine.freeSpins) {
            held += 5 * (crowns - 2);
        } else {
            bonus = crowns - 1;
            std::uniform_int_distribution<int> gift(1, 10);
            for (int i = 0; i < 3; ++i) {
                const std::int64_t value = bet * gift(machine.reels);
                bonusValues.emplace_back(value);
                win += value * bonus;
            }
        }
    }
    if (!trial) {
        player->money += win;
        machine.spins.add({player->username, player->fullName, state.area.now(), price, win,
                           jackpot  ? 2
                           : bigWin ? 1
                                    : 0});
    }
    std::vector<Value> result(values.begin(), values.end());
    std::map<std::uint8_t, Value> reply{{W::mPlayACK::BET_IDX, index},
                                        {W::mPlayACK::LIST_RESULT, Value::vector(std::move(result))},
                                        {W::mPlayACK::MONEY_REWARD, win},
                                        {W::mPlayACK::CURRENT_MONEY, player->money},
                                        {W::mPlayACK::BINGO_FUND, machine.funds[std::size_t(index)]},
                                        {W::mPlayACK::LIST_LINES, Value::table({"line", "item"}, std::move(won))},
                                        {W::mPlayACK::IS_BIG_BINGO, jackpot ? 1 : 0},
                                        {W::mPlayACK::IS_BIG_WIN, bigWin ? 1 : 0},
                                        {W::mPlayACK::BONUS, machine.freeSpins ? Value(held) : Value(bonus)}};
    if (!machine.freeSpins)
        reply[W::mPlayACK::LIST_BONUS] = Value::vector(std::move(bonusValues));
    if (std::size_t(index) == slowStake)
        state.area.replyAfter(slowSeconds, peer, request, std::move(reply));
    else
        peer.reply(request, std::move(reply));
}

void addMachine(Area& area, HistoryDesk& desk, const std::shared_ptr<State>& state, std::int64_t game,
                Reels::MessageSet set, std::uint32_t seed, bool freeSpins) {
    auto machine = std::make_shared<Machine>();
    machine->set = set;
    machine->freeSpins = freeSpins;
    machine->seed = seed;
    machine->startAfresh();
    area.on(set.joinReq, [](const Message& request, Peer& peer) {
        peer.reply(request, {{W::mJoinACK::LIST_BET, Value::vector({stakes[0], stakes[1], stakes[2]})}});
    });
    area.on(set.playReq,
            [state, machine](const Message& request, Peer& peer) { play(*state, *machine, request, peer); });
    area.on(set.infoReq, [machine](const Message& request, Peer& peer) {
        const auto& funds = machine->funds;
        peer.reply(request, {{W::mGetInfoACK::BINGO_FUND, Value::vector({funds[0], funds[1], funds[2]})}});
    });
    area.onReset([machine] { machine->startAfresh(); });
    desk[game] = [machine](const nlohmann::json& body) { return machine->spins.answer(body); };
}

} // namespace

void addReels(Area& area, HistoryDesk& desk) {
    auto state = std::make_shared<State>(area);
    addMachine(area, desk, state, Reels::GAME_250, Reels::GMini2WingsBarMsg, 2505, false);
    addMachine(area, desk, state, Reels::GAME_251, Reels::Slot252BarMsg, 2525, false);
    addMachine(area, desk, state, Reels::GAME_200, Reels::GMiniDozAroZezaMsg, 2000, true);
    addMachine(area, desk, state, Reels::GAME_202, Reels::GMiniDong202Msg, 2020, true);
    addMachine(area, desk, state, Reels::GAME_203, Reels::GMiniDong203Msg, 2030, true);
}

} // namespace orvex::sandbox
