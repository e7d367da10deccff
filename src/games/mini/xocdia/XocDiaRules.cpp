/*
 * Stateless functions turn server values into coins, lit gates and bets. A checked coin list is
 * summed, and that sum picks the winning gates; a trend row's sum goes straight into its counters.
 * The balance limits stakes in two ways: a gate tap is cut down to it, while a rebet that exceeds
 * it is refused as a whole.
 */
#include "games/mini/xocdia/XocDiaRules.h"

#include "engine/base/Math.h"

#include <charconv>

namespace orvex::xocdia {

std::optional<Coins> coinsOf(const std::vector<std::int64_t>& values) {
    if (values.size() != 4)
        return std::nullopt;
    Coins coins{};
    for (std::size_t i = 0; i < 4; ++i) {
        // The test runs on the 64-bit value, before the cast, so a value such as 4294967296 is
        // rejected instead of being narrowed to 0.
        if (values[i] != 0 && values[i] != 1)
            return std::nullopt;
        coins[i] = static_cast<std::int32_t>(values[i]);
    }
    return coins;
}

std::int32_t countOf(const Coins& coins) {
    return coins[0] + coins[1] + coins[2] + coins[3];
}

std::array<bool, FantanDefine::gateCount> winningGates(std::int32_t count) {
    std::array<bool, FantanDefine::gateCount> lit{};
    if (count < 0 || count > 4)
        return lit;
    // Parity is lit first and the exact count second, so a count of 3 lights gate 0 here and gate
    // 5 in the switch.
    lit[count % 2 == 0 ? 1 : 0] = true;
    switch (count) {
    case 0: lit[2] = true; break;
    case 1: lit[4] = true; break;
    case 3: lit[5] = true; break;
    case 4: lit[3] = true; break;
    default: break;
    }
    return lit;
}

float ringSeconds(std::string_view field) {
    std::int64_t seconds = 0;
    const char* end = field.data() + field.size();
    const auto [stop, fault] = std::from_chars(field.data(), end, seconds);
    // Reading must reach the end of the text: "45" gives 45, while "45s", " 45" and an empty text
    // fall back to 60.
    if (fault != std::errc() || stop != end || seconds <= 0 || seconds > 3600)
        return 60;
    return float(seconds);
}

void countRow(TrendCounts& counts, std::int64_t sum) {
    switch (sum) {
    case 0: ++counts.chan, ++counts.zero; break;
    case 1: ++counts.le, ++counts.one; break;
    case 2: ++counts.chan; break;
    case 3: ++counts.le, ++counts.three; break;
    case 4: ++counts.chan, ++counts.four; break;
    default: break;
    }
}

const std::array<std::int64_t, 15>& chipAmounts() {
    // Static storage keeps the returned reference valid after the call.
    static constexpr std::array<std::int64_t, 15> amounts = {1'000,     2'000,     5'000,      10'000,     20'000,
                                                             50'000,    100'000,   200'000,    500'000,    1'000'000,
                                                             2'000'000, 5'000'000, 10'000'000, 50'000'000, 100'000'000};
    return amounts;
}

std::optional<std::int64_t> betAmount(std::int64_t chosen, std::int64_t balance) {
    // With 50,000 chosen and a balance of 30,000 the stake is 30,000; a balance of 0 leaves
    // nothing to bet.
    const std::int64_t amount = chosen > balance ? balance : chosen;
    if (amount <= 0)
        return std::nullopt;
    return amount;
}

std::pair<std::vector<std::pair<std::int32_t, std::int64_t>>, std::optional<RebetRefusal>>
rebetPlan(const std::optional<Gates>& lastStakes, std::int64_t times, std::int64_t balance) {
    if (!lastStakes)
        return {{}, RebetRefusal::NoLastMatch};
    std::int64_t sum = 0;
    std::vector<std::pair<std::int32_t, std::int64_t>> bets;
    for (std::size_t gate = 0; gate < lastStakes->size(); ++gate) {
        const std::int64_t stake = (*lastStakes)[gate];
        if (stake <= 0)
            continue;
        std::int64_t amount = stake;
        // The amount already holds one stake, so the loop adds times - 1 more: 5,000 with times 2
        // becomes 10,000, and times below 1 still gives 5,000.
        for (std::int64_t i = 1; i < times; ++i)
            amount = saturatingAdd(amount, stake);
        sum = saturatingAdd(sum, amount);
        bets.emplace_back(static_cast<std::int32_t>(gate), amount);
    }
    // The whole sum is compared, never a part of the bets: 10,000 and 20,000 against a balance of
    // 29,999 send neither. When no stake is positive and the balance is not negative, the list is
    // empty without a refusal.
    if (sum > balance)
        return {{}, RebetRefusal::NotEnoughMoney};
    return {std::move(bets), std::nullopt};
}

} // namespace orvex::xocdia
