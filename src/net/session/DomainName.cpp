/*
 * Turns a domain name into its ASCII form label by label. `toAsciiDomain` splits at the dots,
 * `asciiLabel` passes ASCII labels through and folds the others with utf8proc, and `punycode`
 * encodes the resulting code points. A failure at any step gives up the whole domain.
 */
#include "net/session/DomainName.h"

#include <utf8proc.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace orvex {
namespace {

// The bootstring parameters of Punycode.
constexpr std::uint32_t base = 36, tMin = 1, tMax = 26, skew = 38, damp = 700, initialBias = 72, initialN = 128;

// Takes 0 to 35: 0 to 25 give "a" to "z", 26 to 35 give "0" to "9".
char digit(std::uint32_t value) {
    return static_cast<char>(value < 26 ? 'a' + value : '0' + (value - 26));
}

// Sets the bias for the next delta from the size of the last one. The first delta is damped by 700
// rather than 2: 745 over 6 points becomes 1, and the bias 36 * 1 / 39 = 0.
std::uint32_t adapt(std::uint32_t delta, std::uint32_t points, bool first) {
    delta = first ? delta / damp : delta / 2;
    delta += delta / points;
    std::uint32_t k = 0;
    for (; delta > ((base - tMin) * tMax) / 2; k += base)
        delta /= base - tMin;
    return k + (base - tMin + 1) * delta / (delta + skew);
}

// Copies the ASCII characters first, then encodes the rest in rising code point order, each as a
// distance from the previous insertion. "bücher" gives "bcher-", then delta (252 - 128) * 6 + 1 =
// 745, written "kva".
std::optional<std::string> punycode(const std::vector<std::uint32_t>& input) {
    std::string output;
    for (std::uint32_t c : input)
        if (c < 0x80)
            output += static_cast<char>(c);
    const auto basicCount = static_cast<std::uint32_t>(output.size());
    std::uint32_t handled = basicCount;
    if (basicCount > 0)
        output += '-';
    std::uint32_t n = initialN, delta = 0, bias = initialBias;
    while (handled < input.size()) {
        std::uint32_t next = UINT32_MAX;
        for (std::uint32_t c : input)
            if (c >= n && c < next)
                next = c;
        // Tested by division beforehand, since the product below could wrap in 32 bits.
        if (next - n > (UINT32_MAX - delta) / (handled + 1))
            return std::nullopt;
        delta += (next - n) * (handled + 1);
        n = next;
        for (std::uint32_t c : input) {
            if (c < n && ++delta == 0)
                return std::nullopt;
            if (c != n)
                continue;
            std::uint32_t q = delta;
            for (std::uint32_t k = base;; k += base) {
                // The threshold is held between 1 and 26: with bias 72, k = 36 and 72 give 1, and
                // k = 108 gives 26.
                const std::uint32_t t = k <= bias ? tMin : k >= bias + tMax ? tMax : k - bias;
                if (q < t)
                    break;
                output += digit(t + (q - t) % (base - t));
                q = (q - t) / (base - t);
            }
            output += digit(q);
            bias = adapt(delta, handled + 1, handled == basicCount);
            delta = 0;
            ++handled;
        }
        ++delta;
        ++n;
    }
    return output;
}

std::optional<std::string> asciiLabel(std::string_view label) {
    const bool ascii =
        std::all_of(label.begin(), label.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii)
        return std::string(label);
    utf8proc_uint8_t* folded = nullptr;
    const auto length = utf8proc_map(
        reinterpret_cast<const utf8proc_uint8_t*>(label.data()), static_cast<utf8proc_ssize_t>(label.size()), &folded,
        static_cast<utf8proc_option_t>(UTF8PROC_COMPOSE | UTF8PROC_COMPAT | UTF8PROC_CASEFOLD | UTF8PROC_STABLE));
    if (length < 0)
        return std::nullopt;
    // utf8proc allocates the result with malloc, so it has to be released with `free` on each way
    // out.
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> hold(folded, &std::free);
    std::vector<std::uint32_t> points;
    for (utf8proc_ssize_t at = 0; at < length;) {
        utf8proc_int32_t point = 0;
        const auto step = utf8proc_iterate(folded + at, length - at, &point);
        if (step <= 0)
            return std::nullopt;
        points.push_back(static_cast<std::uint32_t>(point));
        at += step;
    }
    const auto encoded = punycode(points);
    if (!encoded)
        return std::nullopt;
    return "xn--" + *encoded;
}

} // namespace

std::optional<std::string> toAsciiDomain(std::string_view domain) {
    std::string result;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = domain.find('.', start);
        const std::string_view label = domain.substr(start, dot == std::string_view::npos ? dot : dot - start);
        // Catches an empty domain, two dots in a row and a dot at the end.
        if (label.empty())
            return std::nullopt;
        const auto ascii = asciiLabel(label);
        // The limit applies to the encoded label, "xn--" included.
        if (!ascii || ascii->size() > 63)
            return std::nullopt;
        result += *ascii;
        if (dot == std::string_view::npos)
            return result;
        result += '.';
        start = dot + 1;
    }
}

} // namespace orvex
