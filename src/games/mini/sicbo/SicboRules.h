#pragma once
/// Sicbo's rules as plain functions over values: which gate a throw makes, what a confirmed bet does, how chip
/// taps add up, the bead columns of the trend board and the lines of the match details. No scene, no socket.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvex::sicbo {

/// Three faces of 1 to 6.
using Dice = std::array<std::int32_t, 3>;

/// The smallest stake the panel sends.
inline constexpr std::int64_t minimumBet = 1000;

/// The faces of a server's list, when it holds three faces of 1 to 6 (extra entries are ignored).
[[nodiscard]] std::optional<Dice> diceOf(const std::vector<std::int64_t>& faces);
[[nodiscard]] constexpr std::int32_t totalOf(const Dice& dice) {
    return dice[0] + dice[1] + dice[2];
}
/// 1 for Xỉu (3 to 10), 0 for Tài (11 to 18): the `result` of the recent-results strip.
[[nodiscard]] constexpr std::int32_t resultOf(std::int32_t total) {
    return total < 11 ? 1 : 0;
}

/// What confirming a stake of `amount` does while the shown balance is `balance`.
enum class BetCheck { Empty, NotEnough, BelowMinimum, Send, AskAllIn };
[[nodiscard]] BetCheck checkBet(std::int64_t amount, std::int64_t balance);

/// The amount after a chip of `chip` is tapped on `current`, with `latest` the server's latest balance: the whole
/// balance for the all-in chip, the sum otherwise; nothing when the sum passes the balance.
[[nodiscard]] std::optional<std::int64_t> addChip(std::int64_t current, std::int64_t chip, std::int64_t latest);

/// The turning speed of the countdown ring with `seconds` left in the betting phase; nothing above 20 s.
[[nodiscard]] std::optional<float> ringSpeed(std::int32_t seconds);

/// One point of a trend board: a total or a face, and its kind (0 Tài bead, 1 Xỉu bead, 2 to 4 a die's face,
/// 5 Tài cell, 6 Xỉu cell).
struct ItemSoiCauInfo {
    std::int32_t _nPoint = 0;
    std::int32_t _nType = 0;
    friend bool operator==(const ItemSoiCauInfo&, const ItemSoiCauInfo&) = default;
};

/// Adds a bead to the columns: a column holds one side's results in a row, six at the most.
void addBead(std::vector<std::vector<ItemSoiCauInfo>>& columns, ItemSoiCauInfo bead);

/// One line of the match details: the bets on Tài and on Xỉu side by side. A side without a bet holds " ".
struct ChitietphienInfo {
    std::string timeTai = " ", timeXiu = " ";
    std::string moneyWinTai = " ", moneyWinXiu = " ";
    std::string moneyBackTai = " ", moneyBackXiu = " ";
    std::string nameTai = " ", nameXiu = " ";
    std::int32_t index = 0;
};

/// One bet of a side: name, stake, refund and the second of the match at which it came.
struct SideBet {
    std::string name;
    std::int64_t stake = 0, refund = 0, second = 0;
};

/// The lines of both sides, as many as the longer side has bets.
[[nodiscard]] std::vector<ChitietphienInfo> detailLines(const std::vector<SideBet>& tai,
                                                        const std::vector<SideBet>& xiu);
/// A bet's second as the details show it: "00:05", "00:23", "01:15"; anything but digits (" ") stays as it is.
[[nodiscard]] std::string betTime(const std::string& seconds);

} // namespace orvex::sicbo
