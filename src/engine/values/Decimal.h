#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace orvex {

/// An exact decimal number that keeps its scale: "1.50" stays 1.50, and 69000 / 23000 is exactly 3. For rates,
/// fees and limits that arrive as decimal text; money itself stays `int64_t`.
class Decimal {
public:
    /// The most digits after the point that a quotient keeps; a longer one is rounded half to even.
    static constexpr int maxDivisionScale = 28;

    Decimal();
    Decimal(std::int64_t value); // NOLINT(google-explicit-constructor): a whole number is a decimal
    Decimal(const Decimal& other);
    Decimal(Decimal&& other) noexcept;
    Decimal& operator=(const Decimal& other);
    Decimal& operator=(Decimal&& other) noexcept;
    ~Decimal();

    /// Reads "-12", "+0.050", "1.5e3" (no spaces, no thousands separators, at most 1000 digits). Nothing for any
    /// other text.
    [[nodiscard]] static std::optional<Decimal> parse(std::string_view text);

    /// Digits after the point, trailing zeros included.
    [[nodiscard]] int scale() const { return places; }
    /// "-0.50" for -0.50; no exponent, no locale.
    [[nodiscard]] std::string toString() const;
    /// The whole part (towards zero), or nothing when it does not fit.
    [[nodiscard]] std::optional<std::int64_t> toInt64() const;

    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    /// Exact when the quotient ends within `maxDivisionScale` digits, at no fewer places than the dividend's scale
    /// minus the divisor's. Throws std::domain_error for a zero divisor.
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    Decimal operator-() const;

    /// By value: 1.0 equals 1.
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

private:
    struct Digits;
    Decimal(std::unique_ptr<Digits> digits, int places);

    std::unique_ptr<Digits> unscaled; ///< the value times 10^places
    int places = 0;
};

} // namespace orvex
