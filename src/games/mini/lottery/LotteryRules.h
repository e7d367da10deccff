#pragma once
/// The rules of the lottery that need no scene: the bet type and input style of the two tab rows, how many numbers
/// a type takes, how a typed or handed-over list of numbers is read, the stake and balance checks, and the texts of
/// numbers and prize results.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

/// A bet type and its input style: 1 each number is a bet of its own, 0 the numbers make one combination.
struct LotteryBetType {
    std::int32_t type = 0;
    std::int32_t style = 1;

    friend bool operator==(const LotteryBetType&, const LotteryBetType&) = default;
};

/// The type chosen by the first row's tab and the second row's.
[[nodiscard]] LotteryBetType lotteryBetType(std::int32_t first, std::int32_t second);

/// Whether the type's numbers have three digits (000 to 999), or one (0 to 9, the head and tail types).
[[nodiscard]] bool isThreeDigitType(std::int32_t type);
[[nodiscard]] bool isOneDigitType(std::int32_t type);
/// The exact count of numbers a combination type takes, else `limit` (0: any).
[[nodiscard]] std::int32_t lotteryCountOf(std::int32_t type, std::int32_t limit);
/// Whether the type takes an exact count of numbers.
[[nodiscard]] bool isCombinationType(std::int32_t type);
/// Whether the picker offers the quick picks for the type.
[[nodiscard]] bool hasQuickPicks(std::int32_t type);

/// A number as the texts write it: three digits for the three-digit types, else two.
[[nodiscard]] std::string lotteryNumberText(std::int32_t type, std::int64_t number);

/// The text's pieces between ",", empty ones included ("" gives one empty piece).
[[nodiscard]] std::vector<std::string> splitNumbers(std::string_view text);

/// The first piece of a typed list that the bet refuses: its place counted from 1, and the text key of the rule.
struct NumberRefusal {
    std::int32_t position = 0;
    std::string key;

    friend bool operator==(const NumberRefusal&, const NumberRefusal&) = default;
};

/// The numbers of a typed list for a bet of `type`, in order, or the first piece refused.
struct NumbersRead {
    std::vector<std::int32_t> numbers;
    std::optional<NumberRefusal> refusal;
};
[[nodiscard]] NumbersRead readBetNumbers(std::int32_t type, std::string_view text);

/// The numbers of a list handed to the picker that exist on the type's board, in order: a piece that is no whole
/// number ("1.5", "x"), negative, or past the board (100 for two digits, 10 for one, 1000 for three) is skipped.
[[nodiscard]] std::vector<std::int32_t> boardNumbers(std::int32_t type, std::string_view text);

/// What a bet costs: the stake times the count of numbers for style 1, the stake alone for a combination.
[[nodiscard]] std::int64_t lotteryTotal(std::int64_t stake, std::size_t numbers, std::int32_t style);

/// The first stake check that fails, as a text key: below 1,000 or not a multiple of it; more than the balance,
/// counting every number of a style 1 bet. Nothing when both pass.
[[nodiscard]] std::optional<std::string> stakeRefusal(std::int64_t stake, std::size_t numbers, std::int32_t style,
                                                      std::int64_t balance);

/// A prize number of the results with a colour tag two characters before its end: red for the first prize, yellow
/// for the others. A piece shorter than two characters is shown as it is.
[[nodiscard]] std::string resultNumberText(std::string_view piece, bool first);

/// The text key of the title (in the picker) and of the label (in the bet history) of a type; "" for another.
[[nodiscard]] std::string lotteryTitleKey(std::int32_t type);
[[nodiscard]] std::string lotteryLabelKey(std::int32_t type);

} // namespace orvex
