/*
 * Decides bets, ring speed, trend columns and detail lines from the arguments alone, keeping no
 * state between calls. `SicboManager` asks `addChip` at a chip tap and `checkBet` at confirmation,
 * and does the toasts, dialogs and sending itself. Cases without an answer come back as `nullopt`,
 * which the caller must test.
 */
#include "games/mini/sicbo/SicboRules.h"

#include "framework/util/StringUtils.h"

#include <fmt/core.h>

namespace orvex::sicbo {

std::optional<Dice> diceOf(const std::vector<std::int64_t>& faces) {
    if (faces.size() < 3)
        return std::nullopt;
    Dice dice{};
    for (std::size_t i = 0; i < 3; ++i) {
        // Checked while still 64 bits wide, so a huge value cannot be narrowed into a valid face.
        if (faces[i] < 1 || faces[i] > 6)
            return std::nullopt;
        dice[i] = static_cast<std::int32_t>(faces[i]);
    }
    return dice;
}

BetCheck checkBet(std::int64_t amount, std::int64_t balance) {
    if (amount <= 0)
        return BetCheck::Empty;
    // Comes before the minimum: 500 with a balance of 200 gives `NotEnough`, with a balance of 800
    // `BelowMinimum`.
    if (balance < amount)
        return BetCheck::NotEnough;
    if (amount < minimumBet)
        return BetCheck::BelowMinimum;
    return amount < balance ? BetCheck::Send : BetCheck::AskAllIn;
}

std::optional<std::int64_t> addChip(std::int64_t current, std::int64_t chip, std::int64_t latest) {
    // Replaces the current amount rather than adding to it; other negative chips change nothing.
    if (chip == -3)
        return latest;
    if (chip < 0)
        return current;
    // Subtracting avoids overflow in `current + chip`. With 5,000 staked and a balance of 12,000,
    // a 10,000 chip exceeds the 7,000 left and is refused; a 7,000 chip fits.
    if (chip > latest - current)
        return std::nullopt;
    return current + chip;
}

std::optional<float> ringSpeed(std::int32_t seconds) {
    if (seconds > 20)
        return std::nullopt;
    // Speed rises from 1.5 at 20 s to 3.075 at 11 s, then jumps to 4 at 10 s and reaches 7 at 0;
    // negative seconds count as 0.
    if (seconds >= 11)
        return 1.5f + 3.5f * float(20 - seconds) / 20.0f;
    return 4.0f + 3.0f * float(10 - std::max(seconds, 0)) / 10.0f;
}

void addBead(std::vector<std::vector<ItemSoiCauInfo>>& columns, ItemSoiCauInfo bead) {
    if (columns.empty() || columns.back().empty()) {
        if (columns.empty())
            columns.emplace_back();
        columns.back().push_back(bead);
        return;
    }
    const std::vector<ItemSoiCauInfo>& last = columns.back();
    // A seventh equal result opens a new column. `last` must not be used after `emplace_back`,
    // which may move the columns.
    if (last.size() > 5 || last.back()._nType != bead._nType)
        columns.emplace_back();
    columns.back().push_back(bead);
}

std::vector<ChitietphienInfo> detailLines(const std::vector<SideBet>& tai, const std::vector<SideBet>& xiu) {
    // Lines past the shorter side's end keep their default " ".
    std::vector<ChitietphienInfo> lines(std::max(tai.size(), xiu.size()));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ChitietphienInfo& line = lines[i];
        line.index = static_cast<std::int32_t>(i);
        if (i < tai.size()) {
            line.timeTai = fmt::format("{}", tai[i].second);
            line.nameTai = tai[i].name;
            line.moneyWinTai = StringUtils::convertMoneyAndAddDot(tai[i].stake);
            line.moneyBackTai = StringUtils::convertMoneyAndAddDot(tai[i].refund);
        }
        if (i < xiu.size()) {
            line.timeXiu = fmt::format("{}", xiu[i].second);
            line.nameXiu = xiu[i].name;
            line.moneyWinXiu = StringUtils::convertMoneyAndAddDot(xiu[i].stake);
            line.moneyBackXiu = StringUtils::convertMoneyAndAddDot(xiu[i].refund);
        }
    }
    return lines;
}

std::string betTime(const std::string& seconds) {
    // Nine digits at most keep `std::stol` within range even where `long` has 32 bits.
    if (seconds.empty() || seconds.size() > 9 || seconds.find_first_not_of("0123456789") != std::string::npos)
        return seconds;
    // Past a minute the minutes count too, rather than "00:75".
    const long value = std::stol(seconds);
    return fmt::format("{:02}:{:02}", value / 60, value % 60);
}

} // namespace orvex::sicbo
