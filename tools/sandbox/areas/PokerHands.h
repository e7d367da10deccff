#pragma once
// The hand levels of Poker mini's sandbox server: a five-card hand of codes 1 to 52 (rank (c - 1) mod 13, the
// ace 0; suit (c - 1) div 13) and the level it pays, with the prize of each level.

#include <array>
#include <cstdint>

namespace orvex::sandbox {

enum PokerLevel : std::int32_t {
    NO_PRIZE = 0,
    JACKS_OR_BETTER = 1,
    TWO_PAIRS = 2,
    THREE_OF_A_KIND = 3,
    STRAIGHT = 4,
    FLUSH = 5,
    FULL_HOUSE = 6,
    FOUR_OF_A_KIND = 7,
    STRAIGHT_FLUSH = 8,
    ROYAL_FLUSH = 9, ///< the jackpot
};

/// The level of a hand; a code outside the deck or a card given twice is no prize.
[[nodiscard]] PokerLevel pokerLevel(const std::array<std::int32_t, 5>& codes);
/// What a level pays for `bet`, beside the jackpot fund of the royal flush.
[[nodiscard]] std::int64_t pokerPrize(PokerLevel level, std::int64_t bet);

} // namespace orvex::sandbox
