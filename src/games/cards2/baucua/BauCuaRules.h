#pragma once
/// The rules of a Bầu cua table as plain functions: what a tap on a gate bets, what a repeat of the last match's
/// stakes sends, the gates' totals from the server's chip map, and the checked reading of the gates and dice the
/// server names (faces and gates are 0 to 5; anything else indexes nothing).

#include "games/cards2/baucua/BauCuaRecords.h"
#include "net/message/KxObject.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace orvex::baucua {

inline constexpr std::int32_t gateCount = 6;
/// The chip multipliers of the five chip buttons, in chip order.
inline constexpr std::array<std::int32_t, 5> chipMultipliers{1, 5, 10, 20, 50};
/// Most matches the dice history keeps.
inline constexpr std::size_t historyLength = 21;

using Dice = std::array<std::int32_t, 3>;
using Stakes = std::array<std::int64_t, gateCount>;

/// A gate or a face the server named, or none when it is not one of the six.
[[nodiscard]] std::optional<std::int32_t> gateOf(std::int64_t wire);
/// The three dice of a vector, or none unless it holds three valid faces.
[[nodiscard]] std::optional<Dice> readDice(const KxValue& value);

/// What a tap on a gate does.
struct BetChoice {
    enum Kind { Send, GateFull, Nothing, NoMoney } kind = Nothing;
    std::int64_t amount = 0;
};
/// A tap with chip `tableBet` x `multiplier` (cut to the balance) on a gate holding `own` of the player's money,
/// where a gate takes at most `tableBet` x `maxBet`: the full gate says so, a gate over its limit (or one whose
/// limit is unknown, -1) takes nothing, and a bet that would be 0 is not made.
[[nodiscard]] BetChoice chooseBet(std::int64_t tableBet, std::int32_t multiplier, std::int64_t balance,
                                  std::int32_t maxBet, std::int64_t own);

/// What a repeat of the last match's stakes (`times` 1, or 2 for double) sends.
struct RebetPlan {
    enum Kind { Send, NoPrevious, NoMoney } kind = NoPrevious;
    /// Gate and amount, in gate order, for every gate staked last time. The gate limit does not apply.
    std::vector<std::pair<std::int32_t, std::int64_t>> bets;
};
[[nodiscard]] RebetPlan planRebet(const std::optional<Stakes>& last, std::int32_t times, std::int64_t balance);

/// Each gate's total in the join snapshot's chip map (per gate a table of chip value and count); zeros without
/// one. A map of another shape counts only the gates it holds.
[[nodiscard]] Stakes gateTotals(const KxValue& chipMap);

/// How many of the dice show each gate.
[[nodiscard]] std::array<std::int32_t, gateCount> diceCount(const Dice& dice);

/// A match's entry into the history, which keeps the last `historyLength`, oldest first.
void pushHistory(std::vector<ItemHistoryBauCuaInfo>& history, const Dice& dice);

} // namespace orvex::baucua
