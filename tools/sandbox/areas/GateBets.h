#pragma once
// What the betting rounds of the sandbox (Tài xỉu, Xóc đĩa) count of their bets at a gate. A bet is any record with
// the gate, the stake, the bettor's shown name and the player's username (empty for the crowd).

#include <cstdint>
#include <set>
#include <string>

namespace orvex::sandbox {

/// Everything staked at the gate.
template <class Bets>
[[nodiscard]] std::int64_t gateStake(const Bets& bets, int gate) {
    std::int64_t sum = 0;
    for (const auto& bet : bets)
        if (bet.gate == gate)
            sum += bet.stake;
    return sum;
}

/// How many bettors, by shown name, staked at the gate.
template <class Bets>
[[nodiscard]] std::int64_t gateBettors(const Bets& bets, int gate) {
    std::set<std::string> names;
    for (const auto& bet : bets)
        if (bet.gate == gate)
            names.insert(bet.name);
    return std::int64_t(names.size());
}

/// What the player staked at the gate; nothing for no player.
template <class Bets>
[[nodiscard]] std::int64_t ownStake(const Bets& bets, const std::string& username, int gate) {
    std::int64_t sum = 0;
    for (const auto& bet : bets)
        if (bet.gate == gate && !username.empty() && bet.username == username)
            sum += bet.stake;
    return sum;
}

} // namespace orvex::sandbox
