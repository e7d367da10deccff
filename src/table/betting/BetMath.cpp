/*
 * Computes raise and purchase amounts from slider places, buttons and typed numbers, and slider
 * places from amounts. Raises take their limits from `Stakes::least` and `Stakes::most`, purchases
 * from `Purchase::need` and `Purchase::room`. The functions keep no state, so a result depends on
 * the arguments alone.
 */
#include "table/betting/BetMath.h"

#include <algorithm>
#include <cmath>

namespace orvex::betmath {

std::int64_t Stakes::most() const {
    return std::max<std::int64_t>(0, chips);
}

std::int64_t Stakes::least() const {
    // Capped by the chips: a call of 200 and a bet of 100 with 250 chips give 250, not 300. This
    // keeps least <= most, which `std::clamp` in `clampRaise` requires.
    return std::clamp<std::int64_t>(std::max<std::int64_t>(0, follow) + std::max<std::int64_t>(0, bet), 0, most());
}

std::int64_t roundDown(std::int64_t amount, std::int64_t unit) {
    // Whole-number division drops the rest: 370 in units of 100 gives 300.
    return unit > 0 ? amount / unit * unit : amount;
}

std::int64_t clampRaise(const Stakes& stakes, std::int64_t amount) {
    return std::clamp(amount, stakes.least(), stakes.most());
}

std::int64_t slideAmount(const Stakes& stakes, float position) {
    const std::int64_t low = stakes.least();
    const std::int64_t span = stakes.most() - low;
    // The far end skips the rounding. With a bet of 100, no call and 1050 chips, the least is 100
    // and the span 950: halfway gives 475, rounded to 400, so 500; rounding at the end would stop
    // at 1000 and leave 50 chips out.
    if (position >= 1)
        return stakes.most();
    if (position <= 0 || span <= 0)
        return low;
    // The product in double (a float has 24 bits, too few for a large stack), to the nearest chip, so that the
    // place `sliderOf` gives an amount comes back to that amount.
    const std::int64_t extra = std::llround(double(position) * double(span));
    return clampRaise(stakes, low + roundDown(extra, stakes.bet));
}

float sliderOf(const Stakes& stakes, std::int64_t amount) {
    const std::int64_t low = stakes.least();
    const std::int64_t span = stakes.most() - low;
    if (span <= 0)
        return 1;
    return float(std::clamp(double(amount - low) / double(span), 0.0, 1.0));
}

std::int64_t typedAmount(const Stakes& stakes, std::optional<std::int64_t> typed, std::int64_t last) {
    return typed ? clampRaise(stakes, *typed) : last;
}

std::int64_t stepAmount(const Stakes& stakes, std::int64_t amount, std::int64_t step) {
    return clampRaise(stakes, amount + step);
}

namespace {
std::int64_t shareOf(const Stakes& stakes, PotShare share) {
    if (share.denominator <= 0)
        return 0;
    // Multiplied before dividing, so less is lost: three quarters of 10 is 30 / 4 = 7, while 10 /
    // 4 * 3 would give 6.
    return std::max<std::int64_t>(0, stakes.pot) * share.numerator / share.denominator;
}
} // namespace

std::int64_t potOverBet(const Stakes& stakes, PotShare share) {
    const std::int64_t bet = std::max<std::int64_t>(0, stakes.bet);
    const std::int64_t over = std::max<std::int64_t>(0, shareOf(stakes, share) - bet);
    // With a bet of 100, a call of 200 and half of a pot of 1000, 400 remains over the bet, so 200
    // + 100 + 400 = 700.
    return clampRaise(stakes, std::max<std::int64_t>(0, stakes.follow) + bet + roundDown(over, bet));
}

std::int64_t potOverCall(const Stakes& stakes, PotShare share) {
    const std::int64_t follow = std::max<std::int64_t>(0, stakes.follow);
    const std::int64_t whole = roundDown(std::max<std::int64_t>(0, shareOf(stakes, share) - follow), stakes.bet);
    // With the same numbers, 500 - 200 = 300 passes and 500 is sent. With a pot of 500, only 50
    // remains, which rounds to 0. The bet is tested as well because `roundDown` doesn't round for
    // a unit of 0.
    if (whole < stakes.bet || stakes.bet <= 0)
        return 0;
    return std::min(whole + follow, stakes.most());
}

std::int64_t Purchase::room() const {
    return std::max<std::int64_t>(0, std::min(most - chips, balance));
}

std::int64_t Purchase::need() const {
    return std::max<std::int64_t>(0, least - chips);
}

std::int64_t purchaseAmount(const Purchase& purchase, float position) {
    const std::int64_t room = purchase.room();
    const std::int64_t need = purchase.need();
    if (room <= 0 || room < need)
        return 0;
    const std::int64_t wanted =
        std::llround(double(std::clamp(position, 0.0f, 1.0f)) * double(std::max<std::int64_t>(0, purchase.most)));
    const std::int64_t whole = roundDown(std::clamp(wanted, need, room), purchase.bet);
    // Rounding can fall below the need: 250 in bets of 100 becomes 200 and is raised to 250 again.
    // The lower limit of 1 keeps a possible purchase from coming out as 0.
    return std::clamp(whole, std::max<std::int64_t>(need, 1), room);
}

float purchaseSliderOf(const Purchase& purchase, std::int64_t amount) {
    if (purchase.most <= 0)
        return 0;
    return float(std::clamp(double(amount) / double(purchase.most), 0.0, 1.0));
}

} // namespace orvex::betmath
