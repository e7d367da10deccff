/*
 * Holds up to 200 spins in memory and answers the history service from them. `answer` sends a
 * bet-history request to the asking player's own rows, and any other request, one without a type
 * included, to the board. Both read the latest-first deque that `add` fills and leave it
 * unchanged.
 */
#include "sandbox/areas/SlotSpins.h"

#include "net/ids/MainMessages.h"
#include "net/session/SupportScripts.h"

#include <algorithm>

namespace orvex::sandbox {
namespace {

/// The service's times count from the sandbox's own start.
constexpr std::int64_t epoch = 1'767'000'000;
constexpr std::size_t kept = 200, historyRows = 50, boardRows = 10;

// A spin with nothing drawn gets no "result" key at all, rather than an empty one.
nlohmann::json withResult(const SlotSpin& spin, nlohmann::json row) {
    if (!spin.result.empty())
        row["result"] = spin.result;
    return row;
}

} // namespace

void SlotSpins::add(SlotSpin spin) {
    spins.push_front(std::move(spin));
    if (spins.size() > kept)
        spins.pop_back();
}

nlohmann::json SlotSpins::answer(const nlohmann::json& body) const {
    return body.value("request_msg_type", -1) == ComonMsg::MSG_GET_BET_HISTORY ? history(body) : leaderboard(body);
}

nlohmann::json SlotSpins::history(const nlohmann::json& body) const {
    const std::string username = body.value("username", std::string());
    nlohmann::json rows = nlohmann::json::array();
    // The walk starts at the newest spin, so the 50-row limit drops the oldest ones.
    for (const SlotSpin& spin : spins)
        if (spin.username == username && rows.size() < historyRows)
            rows.push_back(withResult(spin, {{"created", epoch + std::int64_t(spin.created)},
                                             {"bet_money", spin.bet},
                                             {"win_money", std::to_string(spin.win)},
                                             {"type", spin.type}}));
    return {{"data", rows}};
}

nlohmann::json SlotSpins::leaderboard(const nlohmann::json& body) const {
    const std::int64_t bet = body.value("bet_money", std::int64_t(0));
    std::vector<SlotSpin> wins;
    for (const SlotSpin& spin : spins)
        if (onBoard(spin, bet))
            wins.push_back(spin);
    // Past winners are dated in whole days before the epoch and scaled to the bet asked: the first
    // is 86,400 seconds back, and 300 times a bet of 100 shows 30,000.
    for (std::size_t i = 0; i < past.size(); ++i)
        wins.push_back(
            {"", past[i].name, -86'400.0 * double(i + 1), bet, bet * past[i].times, past[i].type, past[i].result});
    // Stable, so equal wins keep the order above: spins of the run, latest first, then past
    // winners.
    std::stable_sort(wins.begin(), wins.end(), [](const SlotSpin& a, const SlotSpin& b) { return a.win > b.win; });
    nlohmann::json rows = nlohmann::json::array();
    for (const SlotSpin& spin : wins)
        if (rows.size() < boardRows)
            rows.push_back(withResult(spin, {{"created", epoch + std::int64_t(spin.created)},
                                             {"name", SupportScripts::Base64Encode(spin.name)},
                                             {"money", spin.win},
                                             {"type", spin.type}}));
    return {{"data", rows}};
}

} // namespace orvex::sandbox
