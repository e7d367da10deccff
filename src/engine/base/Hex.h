#pragma once
/// Reading hexadecimal digits, of either case.

#include <optional>

namespace orvex {

/// The value of a hexadecimal digit, or none for any other character.
[[nodiscard]] constexpr std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

/// Two hexadecimal digits, high then low, as the value of a byte; none when either is no digit.
[[nodiscard]] constexpr std::optional<int> hexByte(char high, char low) {
    const std::optional<int> h = hexDigit(high), l = hexDigit(low);
    if (!h || !l)
        return std::nullopt;
    return *h * 16 + *l;
}

} // namespace orvex
