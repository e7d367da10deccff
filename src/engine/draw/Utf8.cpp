/*
 * Decodes, encodes and composes UTF-8 through utf8proc, and sorts characters by how they are laid
 * out. No state is kept between calls: a caller walking a string carries the offset from one
 * decode to the next.
 */
#include "engine/draw/Utf8.h"

#include <utf8proc.h>

#include <cstdlib>

namespace orvex {

// `offset` must be below the text's size; at the end there is nothing to decode, yet it would
// still move on by one.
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
    // The length is 0 for a value above U+10FFFF, so nothing is appended.
    const auto length = utf8proc_encode_char(utf8proc_int32_t(codePoint), bytes);
    text.append(reinterpret_cast<const char*>(bytes), std::size_t(length));
}

std::string composed(std::string_view text) {
    bool plain = true;
    for (const char c : text)
        plain = plain && static_cast<unsigned char>(c) < 0x80;
    // ASCII is already in NFC, so it skips the mapping and its allocation.
    if (plain)
        return std::string(text);
    utf8proc_uint8_t* result = nullptr;
    // For example `e` followed by U+0301, three bytes, becomes U+00E9, two bytes.
    const auto length =
        utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), utf8proc_ssize_t(text.size()), &result,
                     utf8proc_option_t(UTF8PROC_COMPOSE | UTF8PROC_STABLE));
    if (length < 0)
        return std::string(text);
    std::string out(reinterpret_cast<const char*>(result), std::size_t(length));
    // utf8proc allocates the result with malloc, so it is freed here after the copy.
    std::free(result);
    return out;
}

bool isCombiningMark(char32_t c) {
    const auto category = utf8proc_category(utf8proc_int32_t(c));
    // Spacing marks (category MC) are left out because they take up width.
    return category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_ME;
}

bool breaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

} // namespace orvex
