#pragma once
/// The rules of the coin-bowl table as plain functions: the four coins, the gates a result lights, the counts of
/// the trend box, the fixed chip amounts, the amount a gate tap bets and the bets a rebet repeats.

#include "net/ids/XocDiaMessages.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace orvex::xocdia {

/// The faces of the four coins, each 0 or 1.
using Coins = std::array<std::int32_t, 4>;
/// One flag, amount or count per gate, in gate order.
using Gates = std::array<std::int64_t, FantanDefine::gateCount>;

/// The coins of a server's list: exactly four values, each 0 or 1; anything else is no result.
[[nodiscard]] std::optional<Coins> coinsOf(const std::vector<std::int64_t>& values);
/// How many coins show 1.
[[nodiscard]] std::int32_t countOf(const Coins& coins);
/// The gates that a result with `count` coins showing 1 wins: the parity gate (0 odd, 1 even), and for 0, 1, 3 or 4
/// the exact-count gate (2, 4, 5 or 3); 2 lights the even gate alone.
[[nodiscard]] std::array<bool, FantanDefine::gateCount> winningGates(std::int32_t count);
/// A strip entry's side: 1 even, 0 odd.
[[nodiscard]] constexpr std::int32_t resultOf(std::int32_t count) {
    return count % 2 == 0 ? 1 : 0;
}

/// The full length of the betting ring from the join reply's field 1, read as text (a number reads as its digits):
/// a positive whole number of seconds up to an hour; anything else, the server's error text among them, gives 60.
[[nodiscard]] float ringSeconds(std::string_view field);

/// How many of the recent matches fell into each class of the trend box.
struct TrendCounts {
    std::int32_t chan = 0, le = 0, zero = 0, four = 0, one = 0, three = 0;
    bool operator==(const TrendCounts&) const = default;
};
/// Counts a row's sum of 0 to 4 into its classes; any other sum counts nothing.
void countRow(TrendCounts& counts, std::int64_t sum);

/// The fifteen amount chips, smallest first.
[[nodiscard]] const std::array<std::int64_t, 15>& chipAmounts();

/// What a gate tap stakes: the chosen chip's amount, cut to the balance; nothing when that is not positive.
[[nodiscard]] std::optional<std::int64_t> betAmount(std::int64_t chosen, std::int64_t balance);

/// Why a rebet sends nothing.
enum class RebetRefusal : std::uint8_t { NoLastMatch, NotEnoughMoney };
/// The bets a rebet sends, as (gate, amount) in gate order: each positive stake of the last settled match times
/// `times` (1 or 2), or the refusal when there is no such match or the balance cannot cover them all.
[[nodiscard]] std::pair<std::vector<std::pair<std::int32_t, std::int64_t>>, std::optional<RebetRefusal>>
rebetPlan(const std::optional<Gates>& lastStakes, std::int64_t times, std::int64_t balance);

} // namespace orvex::xocdia
