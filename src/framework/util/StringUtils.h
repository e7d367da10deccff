#pragma once

#include "engine/values/Decimal.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace orvex {

/// The currency's name after amounts ("Xu"); the app's support helpers give the same text.
inline constexpr std::string_view moneyName = "Xu";

/// Where amounts become text and typed money texts become numbers again, with a few space and format helpers.
/// Thousands are grouped with "." and nothing depends on the C locale. A "space" is U+0020 only.
class StringUtils {
public:
    /// "-7.068.215": the whole amount with "." every three digits.
    [[nodiscard]] static std::string addDotMoney(std::int64_t value);
    /// The same as `addDotMoney`.
    [[nodiscard]] static std::string convertMoneyAndAddDot(std::int64_t value);
    /// Short form from 10,000: "26.87K", "306.90M", "7068.21B", the third decimal cut, never rounded. Below 10,000
    /// (negatives too) the full form; from 10^13 the bare digits.
    [[nodiscard]] static std::string convertMoneyAndAddText(std::int64_t value);
    /// Short form of bet chips from 1,000: "1.005K", "7.068M", three decimals or none. Below 1,000 the full form;
    /// from 10^12 the bare digits.
    [[nodiscard]] static std::string convertMoneyAndAddText2(std::int64_t value);
    /// "25.000,50": the whole part grouped, then "," and the fraction cut to at most three digits. Throws
    /// std::out_of_range when the whole part does not fit in 64 bits.
    [[nodiscard]] static std::string addDotMoneyFloat(const Decimal& value);
    /// "Không giới hạn" for -1 (an unlimited amount), else `addDotMoneyFloat`, a space and the currency's name.
    [[nodiscard]] static std::string addDotMoneyAndMoneyName(const Decimal& value);

    /// The text without its "." (a decimal comma stays).
    [[nodiscard]] static std::string clearDot(std::string_view text);
    /// An optional sign and decimal digits, nothing else. Throws std::invalid_argument for another text and
    /// std::out_of_range for a number out of range.
    [[nodiscard]] static std::int64_t convertToLong(std::string_view text);
    [[nodiscard]] static std::int32_t convertToInt(std::string_view text);
    /// "1.500.000" gives 1500000; throws as `convertToInt`.
    [[nodiscard]] static std::int32_t convertStringDotToInt(std::string_view text);

    [[nodiscard]] static std::string clearWhiteSpace(std::string_view text);
    /// "9731 0864 2" from "973108642" and 4: a space after every `pCount` characters, none at the end. A count
    /// below 1 leaves the text as it is.
    [[nodiscard]] static std::string insertWhiteSpaceEvery(std::string_view text, int pCount);
    [[nodiscard]] static bool isHaveWhiteSpace(std::string_view text);
    /// Whether the first character is "0" to "9"; throws std::out_of_range for an empty text.
    [[nodiscard]] static bool startWithNumberic(std::string_view text);

    /// Fills "{0}", "{1}", ... with the texts; throws std::invalid_argument for a bad format.
    [[nodiscard]] static std::string FormartString(std::string_view format, std::span<const std::string> values);
    [[nodiscard]] static std::string FormartString1(std::string_view format, std::int32_t value);
};

} // namespace orvex
