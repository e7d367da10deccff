#pragma once
/// The money arithmetic of the betting tables, as plain functions over whole chip counts: the amount a raise
/// slider, a pot button, a step button or a typed number chooses, where a slider stands for an amount, and how
/// many chips a purchase buys. Nothing here divides by zero or gives an amount the player does not hold.

#include <cstdint>
#include <optional>

namespace orvex::betmath {

/// What the raise box works from: the table bet, the own chips, what a call costs, and the pot. A raise is what the
/// player puts in now, the call included.
struct Stakes {
    std::int64_t bet = 0;
    std::int64_t chips = 0;
    std::int64_t follow = 0;
    std::int64_t pot = 0;

    /// The most a raise may send: every chip (all in), never below 0.
    [[nodiscard]] std::int64_t most() const;
    /// The least a raise may send: the call and one table bet, or every chip when that is less.
    [[nodiscard]] std::int64_t least() const;
};

/// `amount` down to a whole number of `unit`s; unchanged for a unit of 0 or less.
[[nodiscard]] std::int64_t roundDown(std::int64_t amount, std::int64_t unit);

/// The raise a slider at `position` (0 to 1) offers: from the least in whole table bets, its far end all of the
/// most.
[[nodiscard]] std::int64_t slideAmount(const Stakes& stakes, float position);
/// Where the slider stands for `amount`: 0 at the least, 1 at the most (and for any amount when the two meet).
[[nodiscard]] float sliderOf(const Stakes& stakes, std::int64_t amount);
/// `amount` kept between the least and the most.
[[nodiscard]] std::int64_t clampRaise(const Stakes& stakes, std::int64_t amount);
/// A typed amount kept in range; a text that gave no number keeps `last`.
[[nodiscard]] std::int64_t typedAmount(const Stakes& stakes, std::optional<std::int64_t> typed, std::int64_t last);
/// One step up (a positive `step`) or down from `amount`, kept in range.
[[nodiscard]] std::int64_t stepAmount(const Stakes& stakes, std::int64_t amount, std::int64_t step);

/// The share of the pot a pot button bets: the whole pot, a half, three quarters.
struct PotShare {
    std::int64_t numerator = 1;
    std::int64_t denominator = 1;
};
/// What a pot button sends when the raise comes on top of the table bet (Liêng): the call, one table bet, and the
/// share of the pot over one table bet in whole table bets; kept in range.
[[nodiscard]] std::int64_t potOverBet(const Stakes& stakes, PotShare share);
/// What a pot button sends when the raise comes on top of the call (Poker): the call and the share of the pot over
/// it in whole table bets; 0 (a check or call) when that is less than one table bet. Kept to the chips.
[[nodiscard]] std::int64_t potOverCall(const Stakes& stakes, PotShare share);

/// What a purchase of chips works from: the table's least and most chips to hold, the chips held, the main balance
/// and the table bet.
struct Purchase {
    std::int64_t least = 0;
    std::int64_t most = 0;
    std::int64_t chips = 0;
    std::int64_t balance = 0;
    std::int64_t bet = 0;

    /// The most that may be bought: up to the table's most, and no more than the balance.
    [[nodiscard]] std::int64_t room() const;
    /// The least worth buying: what brings the chips up to the table's least (0 when they are there already).
    [[nodiscard]] std::int64_t need() const;
};
/// The purchase a slider at `position` chooses: a share of the table's most, in whole table bets, kept between the
/// need and the room; 0 when nothing can be bought (the room is 0, or below the need).
[[nodiscard]] std::int64_t purchaseAmount(const Purchase& purchase, float position);
/// Where the purchase slider stands for `amount`.
[[nodiscard]] float purchaseSliderOf(const Purchase& purchase, std::int64_t amount);

} // namespace orvex::betmath
