/*
 * Reads scene text into plain values, vectors and colours, and gives false unless the whole text
 * fits. Vectors and numeric colours are split by `words` and converted by `floats` into a local
 * array, so a failed read leaves the caller's value as it was.
 */
#include "engine/types/Codec.h"

#include <charconv>
#include <cstdlib>

namespace orvex {
namespace {

constexpr std::string_view spaces = " \t\r\n";

/// Splits at white space or commas.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> list;
    std::size_t at = 0;
    while (at < text.size()) {
        // A run of separators counts as one, so "1, 2" gives two words and no empty one between
        // them.
        at = text.find_first_not_of(" \t\r\n,", at);
        if (at == std::string_view::npos)
            break;
        const auto end = text.find_first_of(" \t\r\n,", at);
        // At the last word `end` is npos; `substr` cuts the huge length to what is left, and `at`
        // then ends the loop.
        list.push_back(text.substr(at, end - at));
        at = end;
    }
    return list;
}

// `N` comes from the array and is the most numbers allowed. Entries beyond those given keep the
// caller's presets.
template <std::size_t N>
bool floats(std::string_view text, float (&out)[N], std::size_t least) {
    const auto parts = words(text);
    if (parts.size() < least || parts.size() > N)
        return false;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        double value = 0;
        if (!parseText(parts[i], value))
            return false;
        out[i] = float(value);
    }
    return true;
}

} // namespace

std::string_view trimText(std::string_view text) {
    const auto start = text.find_first_not_of(spaces);
    if (start == std::string_view::npos)
        return {};
    return text.substr(start, text.find_last_not_of(spaces) - start + 1);
}

bool parseText(std::string_view text, bool& value) {
    text = trimText(text);
    if (text == "true" || text == "1" || text == "yes")
        value = true;
    else if (text == "false" || text == "0" || text == "no")
        value = false;
    else
        return false;
    return true;
}

bool parseText(std::string_view text, std::int64_t& value) {
    text = trimText(text);
    // `from_chars` does not accept a leading plus sign.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end must be reached: "12px" converts to 12 but stops at "p", so it is refused.
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool parseText(std::string_view text, double& value) {
    text = trimText(text);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool parseText(std::string_view text, std::string& value) {
    // Text is kept as it stands, outer spaces included.
    value = std::string(text);
    return true;
}

bool parseText(std::string_view text, Vec2& value) {
    float v[2] = {0, 0};
    if (!floats(text, v, 2))
        return false;
    value = {v[0], v[1]};
    return true;
}

bool parseText(std::string_view text, Vec3& value) {
    // Two numbers are enough; z then stays 0.
    float v[3] = {0, 0, 0};
    if (!floats(text, v, 2))
        return false;
    value = {v[0], v[1], v[2]};
    return true;
}

bool parseText(std::string_view text, Color& value) {
    text = trimText(text);
    if (text.starts_with('#')) {
        const auto hex = text.substr(1);
        if (hex.size() != 6 && hex.size() != 8)
            return false;
        std::uint32_t bits = 0;
        const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), bits, 16);
        if (error != std::errc() || end != hex.data() + hex.size())
            return false;
        if (hex.size() == 6)
            value = Color::rgb(bits);
        else
            value = Color::rgb(bits >> 8, float(bits & 0xff) / 255);
        return true;
    }
    // Alpha stays 1 when only three channels are given.
    float v[4] = {1, 1, 1, 1};
    if (!floats(text, v, 3))
        return false;
    value = {v[0], v[1], v[2], v[3]};
    return true;
}

} // namespace orvex
