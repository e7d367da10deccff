#include "framework/util/StringUtils.h"

#include "engine/values/CompositeFormat.h"
#include "framework/util/Texts.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <vector>

namespace orvex {
namespace {

/// The digits of the value, with its sign, and no grouping.
std::string digits(std::int64_t value) {
    return fmt::format("{}", value);
}

/// Divides by 1000 until the value is at most `limit`: the integer part, the last remainder and the number of
/// divisions made less one (0 "K", 1 "M", 2 "B").
struct Shortened {
    std::int64_t whole = 0;
    std::int64_t rest = 0;
    int count = -1;
};

Shortened shorten(std::int64_t value, std::int64_t limit) {
    Shortened result;
    std::int64_t v = value;
    while (true) {
        result.whole = v / 1000;
        ++result.count;
        if (v <= limit)
            break;
        v = result.whole;
    }
    result.rest = v % 1000;
    return result;
}

std::string_view suffix(int count) {
    static constexpr std::string_view letters[] = {"K", "M", "B"};
    return letters[count];
}

/// Whether the byte starts a UTF-8 sequence, so that characters are counted, not bytes.
bool startsCharacter(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

template <class Int>
Int parseWhole(std::string_view text) {
    std::string_view body = text;
    bool negative = false;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (body.empty() || !std::all_of(body.begin(), body.end(), [](char c) { return c >= '0' && c <= '9'; }))
        throw std::invalid_argument(fmt::format("not a whole number: \"{}\"", text));
    // Read as a negative count, which reaches the type's minimum too.
    Int value = 0;
    for (const char c : body) {
        const Int digit = Int(c - '0');
        if (value < (std::numeric_limits<Int>::min() + digit) / 10)
            throw std::out_of_range(fmt::format("number out of range: \"{}\"", text));
        value = Int(value * 10 - digit);
    }
    if (!negative) {
        if (value == std::numeric_limits<Int>::min())
            throw std::out_of_range(fmt::format("number out of range: \"{}\"", text));
        value = Int(-value);
    }
    return value;
}

} // namespace

std::string StringUtils::addDotMoney(std::int64_t value) {
    const std::string text = digits(value);
    const std::size_t lead = value < 0 ? 1 : 0;
    const std::size_t count = text.size() - lead;
    std::string grouped;
    grouped.reserve(text.size() + count / 3);
    grouped.append(text, 0, lead);
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0)
            grouped.push_back('.');
        grouped.push_back(text[lead + i]);
    }
    return grouped;
}

std::string StringUtils::convertMoneyAndAddDot(std::int64_t value) {
    return addDotMoney(value);
}

std::string StringUtils::convertMoneyAndAddText(std::int64_t value) {
    if (value < 10'000)
        return addDotMoney(value);
    const Shortened s = shorten(value, 9'999'999);
    if (s.count >= 3)
        return digits(value);
    std::string text = digits(s.whole);
    if (s.rest >= 10)
        text += fmt::format(".{:02}", s.rest / 10);
    text += suffix(s.count);
    return text;
}

std::string StringUtils::convertMoneyAndAddText2(std::int64_t value) {
    if (value < 1'000)
        return addDotMoney(value);
    const Shortened s = shorten(value, 999'999);
    if (s.count >= 3)
        return digits(value);
    std::string text = digits(s.whole);
    if (s.rest != 0)
        text += fmt::format(".{:03}", s.rest);
    text += suffix(s.count);
    return text;
}

std::string StringUtils::addDotMoneyFloat(const Decimal& value) {
    const std::string plain = value.toString();
    const char separator = plain.find(',') != std::string::npos ? ',' : '.';
    std::vector<std::string_view> pieces;
    std::string_view rest = plain;
    while (true) {
        const auto at = rest.find(separator);
        pieces.push_back(rest.substr(0, at));
        if (at == std::string_view::npos)
            break;
        rest.remove_prefix(at + 1);
    }
    const std::int64_t whole = convertToLong(pieces.front());
    std::string text = addDotMoney(whole);
    // -0.5 has a whole part of 0, which carries no sign of its own.
    if (whole == 0 && pieces.front().starts_with('-'))
        text.insert(0, 1, '-');
    if (pieces.size() == 2)
        text += "," + std::string(pieces[1].substr(0, 3));
    return text;
}

std::string StringUtils::addDotMoneyAndMoneyName(const Decimal& value) {
    if (value == Decimal(-1))
        return uiText("money/unlimited");
    return addDotMoneyFloat(value) + " " + std::string(moneyName);
}

std::string StringUtils::clearDot(std::string_view text) {
    std::string result(text);
    std::erase(result, '.');
    return result;
}

std::int64_t StringUtils::convertToLong(std::string_view text) {
    return parseWhole<std::int64_t>(text);
}

std::int32_t StringUtils::convertToInt(std::string_view text) {
    return parseWhole<std::int32_t>(text);
}

std::int32_t StringUtils::convertStringDotToInt(std::string_view text) {
    return convertToInt(clearDot(text));
}

std::string StringUtils::clearWhiteSpace(std::string_view text) {
    std::string result(text);
    std::erase(result, ' ');
    return result;
}

std::string StringUtils::insertWhiteSpaceEvery(std::string_view text, int pCount) {
    if (pCount < 1)
        return std::string(text);
    std::string result;
    result.reserve(text.size() + text.size() / std::size_t(pCount));
    int counter = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (startsCharacter(text[i])) {
            if (counter == pCount) {
                result.push_back(' ');
                counter = 0;
            }
            ++counter;
        }
        result.push_back(text[i]);
    }
    return result;
}

bool StringUtils::isHaveWhiteSpace(std::string_view text) {
    return text.find(' ') != std::string_view::npos;
}

bool StringUtils::startWithNumberic(std::string_view text) {
    if (text.empty())
        throw std::out_of_range("startWithNumberic of an empty text");
    return text.front() >= '0' && text.front() <= '9';
}

std::string StringUtils::FormartString(std::string_view format, std::span<const std::string> values) {
    std::vector<std::string_view> views(values.begin(), values.end());
    return formatComposite(format, views);
}

std::string StringUtils::FormartString1(std::string_view format, std::int32_t value) {
    const std::string text = digits(value);
    return formatComposite(format, {std::string_view(text)});
}

} // namespace orvex
