#include "engine/values/Decimal.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <stdexcept>

namespace orvex {

using Integer = boost::multiprecision::cpp_int;

struct Decimal::Digits {
    Integer value;
};

namespace {

constexpr std::size_t maxDigits = 1000;

Integer powerOfTen(int exponent) {
    return boost::multiprecision::pow(Integer(10), unsigned(exponent));
}

Integer rescale(const Integer& value, int from, int to) {
    return to > from ? value * powerOfTen(to - from) : value;
}

} // namespace

Decimal::Decimal() : unscaled(std::make_unique<Digits>()) {}
Decimal::Decimal(std::int64_t value) : unscaled(std::make_unique<Digits>(Digits{value})) {}
Decimal::Decimal(const Decimal& other) : unscaled(std::make_unique<Digits>(*other.unscaled)), places(other.places) {}
Decimal::Decimal(Decimal&& other) noexcept : unscaled(std::make_unique<Digits>()), places(other.places) {
    std::swap(unscaled, other.unscaled);
}
Decimal& Decimal::operator=(const Decimal& other) {
    *unscaled = *other.unscaled;
    places = other.places;
    return *this;
}
Decimal& Decimal::operator=(Decimal&& other) noexcept {
    std::swap(unscaled, other.unscaled);
    places = other.places;
    return *this;
}
Decimal::~Decimal() = default;
Decimal::Decimal(std::unique_ptr<Digits> digits, int places) : unscaled(std::move(digits)), places(places) {}

std::optional<Decimal> Decimal::parse(std::string_view text) {
    std::size_t at = 0;
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        ++at;
    std::string digits;
    int scale = 0;
    bool point = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c >= '0' && c <= '9') {
            digits += c;
            scale += point ? 1 : 0;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits.empty() || digits.size() > maxDigits)
        return std::nullopt;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        const bool negativeExponent = at < text.size() && text[at] == '-';
        if (at < text.size() && (text[at] == '-' || text[at] == '+'))
            ++at;
        int exponent = 0;
        const std::size_t first = at;
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
            exponent = exponent * 10 + (text[at] - '0');
            if (exponent > int(maxDigits))
                return std::nullopt;
        }
        if (at == first)
            return std::nullopt;
        scale += negativeExponent ? exponent : -exponent;
    }
    if (at != text.size() || scale > int(maxDigits) || scale < -int(maxDigits))
        return std::nullopt;

    // The library would read a leading zero as octal.
    const std::size_t significant = std::min(digits.find_first_not_of('0'), digits.size() - 1);
    auto value = std::make_unique<Digits>(Digits{Integer(digits.substr(significant))});
    if (scale < 0) {
        value->value *= powerOfTen(-scale);
        scale = 0;
    }
    if (negative)
        value->value = -value->value;
    return Decimal(std::move(value), scale);
}

std::string Decimal::toString() const {
    const Integer& value = unscaled->value;
    std::string digits = (value < 0 ? Integer(-value) : value).str();
    if (places > 0) {
        if (digits.size() <= std::size_t(places))
            digits.insert(0, std::size_t(places) + 1 - digits.size(), '0');
        digits.insert(digits.size() - std::size_t(places), ".");
    }
    return value < 0 ? "-" + digits : digits;
}

std::optional<std::int64_t> Decimal::toInt64() const {
    const Integer whole = unscaled->value / powerOfTen(places);
    if (whole > std::numeric_limits<std::int64_t>::max() || whole < std::numeric_limits<std::int64_t>::min())
        return std::nullopt;
    return whole.convert_to<std::int64_t>();
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    const int places = std::max(a.places, b.places);
    return Decimal(std::make_unique<Decimal::Digits>(Decimal::Digits{rescale(a.unscaled->value, a.places, places) +
                                                                     rescale(b.unscaled->value, b.places, places)}),
                   places);
}

Decimal operator-(const Decimal& a, const Decimal& b) {
    return a + -b;
}

Decimal Decimal::operator-() const {
    return Decimal(std::make_unique<Digits>(Digits{-unscaled->value}), places);
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    return Decimal(std::make_unique<Decimal::Digits>(Decimal::Digits{a.unscaled->value * b.unscaled->value}),
                   a.places + b.places);
}

Decimal operator/(const Decimal& a, const Decimal& b) {
    if (b.unscaled->value == 0)
        throw std::domain_error("Decimal division by zero");
    // a / b at scale s is (a.unscaled * 10^(s - a.places + b.places)) / b.unscaled.
    const int preferred = std::max(0, a.places - b.places);
    const Integer& divisor = b.unscaled->value;
    for (int scale = preferred; scale <= std::max(preferred, Decimal::maxDivisionScale); ++scale) {
        const int shift = scale - a.places + b.places;
        const Integer dividend = shift >= 0 ? a.unscaled->value * powerOfTen(shift) : a.unscaled->value;
        const Integer lessDivisor = shift >= 0 ? divisor : divisor * powerOfTen(-shift);
        Integer quotient, remainder;
        boost::multiprecision::divide_qr(dividend, lessDivisor, quotient, remainder);
        const bool last = scale == std::max(preferred, Decimal::maxDivisionScale);
        if (remainder != 0 && !last)
            continue;
        if (remainder != 0) {
            // Half to even, on magnitudes.
            const Integer twice = 2 * (remainder < 0 ? Integer(-remainder) : remainder);
            const Integer magnitude = lessDivisor < 0 ? Integer(-lessDivisor) : lessDivisor;
            const bool negative = (dividend < 0) != (lessDivisor < 0);
            if (twice > magnitude || (twice == magnitude && (quotient % 2) != 0))
                quotient += negative ? -1 : 1;
        }
        return Decimal(std::make_unique<Decimal::Digits>(Decimal::Digits{std::move(quotient)}), scale);
    }
    throw std::logic_error("unreachable");
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    const int places = std::max(a.places, b.places);
    const Integer left = rescale(a.unscaled->value, a.places, places);
    const Integer right = rescale(b.unscaled->value, b.places, places);
    return left < right ? std::strong_ordering::less
                        : (left > right ? std::strong_ordering::greater : std::strong_ordering::equal);
}

} // namespace orvex
