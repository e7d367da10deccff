/*
 * Holds the lottery's rules as functions without state, shared by the bet form, the picker and the
 * history. lotteryBetType turns two tab indexes into a type and a style; the type then decides
 * digits, counts and text keys, and the style decides whether the stake counts once or per number.
 * Typed text is cut by splitNumbers and read strictly by readBetNumbers for a bet, or leniently by
 * boardNumbers.
 */
#include "games/mini/lottery/LotteryRules.h"

#include "net/session/SupportScripts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fmt/format.h>

namespace orvex {
namespace {

/// The types of the tabs, each with its exact count (0 any).
struct TypeRow {
    std::int32_t type;
    std::int32_t count;
};
// A type without a row here gets empty title and label keys and no exact count.
constexpr std::array<TypeRow, 13> types = {
    {{0, 0}, {51, 0}, {4, 0}, {61, 0}, {62, 0}, {1, 2}, {2, 3}, {3, 4}, {80, 4}, {81, 8}, {82, 10}, {90, 0}, {91, 0}}};

bool knownType(std::int32_t type) {
    return std::any_of(types.begin(), types.end(), [type](const TypeRow& row) { return row.type == type; });
}

/// A piece as a whole number: digits with an optional sign in front, nothing else; nothing past 64 bits.
std::optional<std::int64_t> wholeNumber(std::string_view piece) {
    // from_chars accepts a minus but no plus, so the plus is removed first.
    if (!piece.empty() && piece.front() == '+')
        piece.remove_prefix(1);
    if (piece.empty())
        return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (error != std::errc() || end != piece.data() + piece.size())
        return std::nullopt;
    return value;
}

} // namespace

LotteryBetType lotteryBetType(std::int32_t first, std::int32_t second) {
    // The first tab is the tens and the second the units. Codes without a case add 50: tabs 3 and
    // 1 give code 31 and type 81, tabs 4 and 0 give type 90.
    const std::int32_t code = second + 10 * first;
    std::int32_t type = code + 50;
    switch (code) {
    case 0: type = 0; break;
    case 10: type = 4; break;
    case 20: type = 1; break;
    case 21: type = 2; break;
    case 22: type = 3; break;
    default: break;
    }
    // Style 1 goes to the types without an exact count, where each number is its own bet; the
    // combinations get 0.
    const bool single = code == 0 || code == 1 || code == 10 || code == 11 || code == 12 || code == 40 || code == 41;
    return {type, single ? 1 : 0};
}

bool isThreeDigitType(std::int32_t type) {
    return type == 51 || type == 61;
}

bool isOneDigitType(std::int32_t type) {
    return type == 90 || type == 91;
}

std::int32_t lotteryCountOf(std::int32_t type, std::int32_t limit) {
    // Type 81 gives 8 whatever the limit; type 0 has no exact count and gives the limit back.
    // isCombinationType relies on this by passing 0.
    for (const TypeRow& row : types)
        if (row.type == type && row.count > 0)
            return row.count;
    return limit;
}

bool isCombinationType(std::int32_t type) {
    return lotteryCountOf(type, 0) > 0;
}

bool hasQuickPicks(std::int32_t type) {
    return type == 0 || type == 4 || type == 62;
}

std::string lotteryNumberText(std::int32_t type, std::int64_t number) {
    return isThreeDigitType(type) ? fmt::format("{:03}", number) : fmt::format("{:02}", number);
}

std::vector<std::string> splitNumbers(std::string_view text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // Returns at least one piece: empty text gives one empty piece, and "1,2," gives three, the
    // last empty.
    while (true) {
        const std::size_t comma = text.find(',', start);
        pieces.emplace_back(
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos)
            return pieces;
        start = comma + 1;
    }
}

// Stops at the first bad piece and returns no numbers at all, with its position counted from 1:
// "12,345,7" for type 0 is refused at position 2.
NumbersRead readBetNumbers(std::int32_t type, std::string_view text) {
    NumbersRead read;
    const std::vector<std::string> pieces = splitNumbers(text);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string& piece = pieces[i];
        const auto refuse = [&](std::string_view key) {
            read.refusal = NumberRefusal{std::int32_t(i + 1), std::string(key)};
        };
        if (!SupportScripts::IsNumber(piece) || piece.find('.') != std::string::npos) {
            refuse("lottery/number_format");
        } else if (piece.front() == '-') {
            refuse("lottery/number_negative");
        } else if (const auto value = wholeNumber(piece); isOneDigitType(type)) {
            // Length and value are both tested: "07" passes as 7, "12" is above 9, and "007" is
            // too long.
            if (piece.size() > 2 || !value || *value > 9)
                refuse("lottery/number_one");
        } else if (isThreeDigitType(type)) {
            if (piece.size() > 3 || !value)
                refuse("lottery/number_three");
        } else if (piece.size() > 2 || !value) {
            refuse("lottery/number_format");
        }
        if (read.refusal) {
            read.numbers.clear();
            return read;
        }
        // Pieces without a value were refused above, so the dereference holds.
        read.numbers.push_back(static_cast<std::int32_t>(*wholeNumber(piece)));
    }
    return read;
}

std::vector<std::int32_t> boardNumbers(std::int32_t type, std::string_view text) {
    // The end is exclusive. For type 0, "12,x,150" gives only 12; repeated numbers are kept.
    const std::int64_t end = isThreeDigitType(type) ? 1000 : isOneDigitType(type) ? 10 : 100;
    std::vector<std::int32_t> numbers;
    for (const std::string& piece : splitNumbers(text)) {
        const auto value = wholeNumber(piece);
        if (value && *value >= 0 && *value < end)
            numbers.push_back(static_cast<std::int32_t>(*value));
    }
    return numbers;
}

std::int64_t lotteryTotal(std::int64_t stake, std::size_t numbers, std::int32_t style) {
    return style == 1 ? stake * static_cast<std::int64_t>(numbers) : stake;
}

std::optional<std::string> stakeRefusal(std::int64_t stake, std::size_t numbers, std::int32_t style,
                                        std::int64_t balance) {
    if (stake < 1'000 || stake % 1'000 != 0)
        return "lottery/stake_step";
    // The count can be large only by typing; a total that would pass 64 bits is past every balance.
    const std::int64_t count = style == 1 ? std::max<std::int64_t>(std::int64_t(numbers), 1) : 1;
    // Dividing avoids the overflow that multiplying could cause, and the count of at least 1
    // avoids division by zero. With 3 numbers at 10,000, a balance of 29,999 gives 9,999 and is
    // refused, while 30,000 passes.
    if (stake > balance / count)
        return "lottery/not_enough";
    return std::nullopt;
}

std::string resultNumberText(std::string_view piece, bool first) {
    if (piece.size() < 2)
        return std::string(piece);
    // The mark goes before the last two characters: "12345" as the first piece becomes
    // "123[F00E0E]45".
    const std::size_t cut = piece.size() - 2;
    return std::string(piece.substr(0, cut)) + (first ? "[F00E0E]" : "[FFFF04]") + std::string(piece.substr(cut));
}

std::string lotteryTitleKey(std::int32_t type) {
    return knownType(type) ? "lottery/title/" + std::to_string(type) : std::string();
}

std::string lotteryLabelKey(std::int32_t type) {
    return knownType(type) ? "lottery/label/" + std::to_string(type) : std::string();
}

} // namespace orvex
