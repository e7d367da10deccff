#pragma once
// The spins a slot machine of the sandbox keeps for the history service (the 3x3 slot, Poker mini, the line slots):
// each player's own, latest first, and the biggest wins at a bet, with a few winners of other days so that a fresh
// machine has a board to show.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace orvex::sandbox {

struct SlotSpin {
    std::string username, name;
    double created = 0;
    std::int64_t bet = 0, win = 0;
    /// 2 a jackpot, 1 a big win, 0 neither.
    std::int64_t type = 0;
    /// What the spin drew, as the service writes it ("1,13,14,26,52"); none for a machine whose rows carry none.
    std::string result;
};

/// A winner of another day: a name, the win in bets, the kind of win and what was drawn.
struct PastWinner {
    std::string name;
    std::int64_t times = 0, type = 0;
    std::string result;
};

class SlotSpins {
public:
    /// `onBoard` says whether a spin of the run counts on the board of a bet.
    SlotSpins(std::function<bool(const SlotSpin&, std::int64_t bet)> onBoard, std::vector<PastWinner> past)
        : onBoard(std::move(onBoard)), past(std::move(past)) {}

    /// Keeps a spin, the latest first; the oldest go past 200.
    void add(SlotSpin spin);
    void clear() { spins.clear(); }
    /// The history service's answer: the asking player's spins, or the board of the bet asked.
    [[nodiscard]] nlohmann::json answer(const nlohmann::json& body) const;

private:
    [[nodiscard]] nlohmann::json history(const nlohmann::json& body) const;
    [[nodiscard]] nlohmann::json leaderboard(const nlohmann::json& body) const;

    std::function<bool(const SlotSpin&, std::int64_t)> onBoard;
    std::vector<PastWinner> past;
    std::deque<SlotSpin> spins;
};

} // namespace orvex::sandbox
