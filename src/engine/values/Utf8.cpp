#include "engine/values/Utf8.h"

#include <utf8proc.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace orvex {
namespace {

constexpr utf8proc_int32_t replacement = 0xFFFD;

/// Calls `each` with every code point, a bad byte giving U+FFFD.
template <class Each>
void forEachCodePoint(std::string_view text, Each&& each) {
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    auto left = static_cast<utf8proc_ssize_t>(text.size());
    while (left > 0) {
        utf8proc_int32_t point = 0;
        const utf8proc_ssize_t length = utf8proc_iterate(bytes, left, &point);
        if (length <= 0) {
            each(replacement);
            ++bytes;
            --left;
        } else {
            each(point);
            bytes += length;
            left -= length;
        }
    }
}

void append(std::string& out, utf8proc_int32_t point) {
    utf8proc_uint8_t buffer[4];
    const utf8proc_ssize_t length = utf8proc_encode_char(point, buffer);
    out.append(reinterpret_cast<const char*>(buffer), std::size_t(length));
}

template <class Map>
std::string mapEach(std::string_view text, Map&& map) {
    std::string out;
    out.reserve(text.size());
    forEachCodePoint(text, [&](utf8proc_int32_t point) { append(out, map(point)); });
    return out;
}

/// Form D of text that is already valid UTF-8.
std::string decomposeValid(const std::string& text) {
    std::unique_ptr<utf8proc_uint8_t, void (*)(void*)> result(
        utf8proc_NFD(reinterpret_cast<const utf8proc_uint8_t*>(text.c_str())), std::free);
    return result ? std::string(reinterpret_cast<const char*>(result.get())) : text;
}

} // namespace

char32_t nextCodePoint(std::string_view text, std::size_t& offset) {
    utf8proc_int32_t value = -1;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + offset),
                                         utf8proc_ssize_t(text.size() - offset), &value);
    if (length <= 0 || value < 0) {
        ++offset;
        return U'\uFFFD';
    }
    offset += std::size_t(length);
    return char32_t(value);
}

void appendUtf8(std::string& text, char32_t codePoint) {
    utf8proc_uint8_t bytes[4];
    const auto length = utf8proc_encode_char(utf8proc_int32_t(codePoint), bytes);
    text.append(reinterpret_cast<const char*>(bytes), std::size_t(length));
}

std::u32string codePoints(std::string_view text) {
    std::u32string points;
    for (std::size_t at = 0; at < text.size();)
        points.push_back(nextCodePoint(text, at));
    return points;
}

std::size_t utf16Length(std::string_view text) {
    std::size_t units = 0;
    forEachCodePoint(text, [&](utf8proc_int32_t point) { units += point > 0xFFFF ? 2 : 1; });
    return units;
}

std::string toUpper(std::string_view text) {
    return mapEach(text, utf8proc_toupper);
}

std::string toLower(std::string_view text) {
    return mapEach(text, utf8proc_tolower);
}

std::string decompose(std::string_view text) {
    // utf8proc_NFD reads up to a NUL, so a NUL inside the text is decomposed piece by piece.
    const std::string valid = mapEach(text, [](utf8proc_int32_t point) { return point; });
    std::string out;
    std::size_t start = 0;
    while (start <= valid.size()) {
        const std::size_t end = std::min(valid.find('\0', start), valid.size());
        out += decomposeValid(valid.substr(start, end - start));
        if (end == valid.size())
            break;
        out += '\0';
        start = end + 1;
    }
    return out;
}

std::string removeDiacritics(std::string_view text) {
    std::string out;
    forEachCodePoint(decompose(text), [&](utf8proc_int32_t point) {
        if (point >= 0x0300 && point <= 0x036F)
            return;
        append(out, point == 0x0111 ? 'd' : (point == 0x0110 ? 'D' : point));
    });
    return out;
}

std::string composed(std::string_view text) {
    bool plain = true;
    for (const char c : text)
        plain = plain && static_cast<unsigned char>(c) < 0x80;
    if (plain)
        return std::string(text);
    utf8proc_uint8_t* result = nullptr;
    const auto length =
        utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), utf8proc_ssize_t(text.size()), &result,
                     utf8proc_option_t(UTF8PROC_COMPOSE | UTF8PROC_STABLE));
    if (length < 0)
        return std::string(text);
    std::string out(reinterpret_cast<const char*>(result), std::size_t(length));
    std::free(result);
    return out;
}

bool isCombiningMark(char32_t c) {
    const auto category = utf8proc_category(utf8proc_int32_t(c));
    return category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_ME;
}

bool breaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

} // namespace orvex
