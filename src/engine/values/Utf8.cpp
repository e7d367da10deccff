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

} // namespace orvex
