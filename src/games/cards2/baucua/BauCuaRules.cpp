/*
 * Turns server values and taps into checked gate indexes, bets and totals, keeping no state of its
 * own. Values from the server pass `gateOf` or a bounded loop before they index an array of six.
 * `chooseBet` and `planRebet` only decide: they return a kind with the amounts, and the caller
 * does the sending.
 */
#include "games/cards2/baucua/BauCuaRules.h"

#include "net/message/Cells.h"

#include <algorithm>
#include <numeric>

namespace orvex::baucua {

std::optional<std::int32_t> gateOf(std::int64_t wire) {
    if (wire < 0 || wire >= gateCount)
        return std::nullopt;
    return std::int32_t(wire);
}

std::optional<Dice> readDice(const KxValue& value) {
    const auto dice = cells::vector(value);
    if (!dice || dice->Length() < 3)
        return std::nullopt;
    Dice faces{};
    for (std::int32_t i = 0; i < 3; ++i) {
        const auto item = dice->getAt(i);
        // The type is tested before the number is read, and one bad cell rejects all three dice,
        // so a caller gets a complete `Dice` or none.
        if (!std::dynamic_pointer_cast<KxNumber>(item))
            return std::nullopt;
        const auto face = gateOf(cells::number(item));
        if (!face)
            return std::nullopt;
        faces[std::size_t(i)] = *face;
    }
    return faces;
}

BetChoice chooseBet(std::int64_t tableBet, std::int32_t multiplier, std::int64_t balance, std::int32_t maxBet,
                    std::int64_t own) {
    std::int64_t chip = tableBet * multiplier;
    if (balance < chip)
        chip = balance;
    // With a table bet of 100, multiplier 50, balance 3000, `maxBet` 20 and 500 already staked,
    // the chip is cut from 5000 to 3000, the limit is 2000 and the bet is 1500.
    const std::int64_t limit = tableBet * maxBet;
    if (own == limit)
        return {BetChoice::GateFull, 0};
    if (own > limit)
        return {BetChoice::Nothing, 0};
    const std::int64_t amount = std::min(chip, limit - own);
    // Here `limit - own` is above 0, so only the chip can bring the amount to 0 or less, as an
    // empty balance does.
    if (amount <= 0)
        return {BetChoice::NoMoney, 0};
    return {BetChoice::Send, amount};
}

RebetPlan planRebet(const std::optional<Stakes>& last, std::int32_t times, std::int64_t balance) {
    if (!last)
        return {RebetPlan::NoPrevious, {}};
    const std::int64_t total = std::accumulate(last->begin(), last->end(), std::int64_t(0));
    // The repeat is all or nothing: stakes of 100 and 300 doubled need 800, and a balance of 799
    // sends no bet.
    if (balance < times * total)
        return {RebetPlan::NoMoney, {}};
    RebetPlan plan{RebetPlan::Send, {}};
    for (std::int32_t gate = 0; gate < gateCount; ++gate)
        if ((*last)[std::size_t(gate)] > 0)
            plan.bets.emplace_back(gate, times * (*last)[std::size_t(gate)]);
    return plan;
}

Stakes gateTotals(const KxValue& chipMap) {
    Stakes totals{};
    const auto gates = cells::vector(chipMap);
    if (!gates)
        return totals;
    for (std::int32_t gate = 0; gate < std::min(gates->Length(), gateCount); ++gate)
        if (const auto chips = cells::table(gates->getAt(gate)))
            for (std::uint32_t row = 0; row < chips->getRowCount(); ++row)
                totals[std::size_t(gate)] += cells::number(*chips, row, 0) * cells::number(*chips, row, 1);
    return totals;
}

std::array<std::int32_t, gateCount> diceCount(const Dice& dice) {
    std::array<std::int32_t, gateCount> counts{};
    for (const std::int32_t face : dice)
        if (gateOf(face))
            ++counts[std::size_t(face)];
    return counts;
}

void pushHistory(std::vector<ItemHistoryBauCuaInfo>& history, const Dice& dice) {
    // Trimming to 20 entries before the append keeps the list at 21 at most.
    while (history.size() >= historyLength)
        history.erase(history.begin());
    history.emplace_back(dice[0], dice[1], dice[2]);
}

} // namespace orvex::baucua
