#pragma once

#include <string>
#include <string_view>

namespace orvex {

/// The code point that starts at `offset`, which moves past it. A byte that does not start valid UTF-8 reads as
/// U+FFFD and moves one byte.
[[nodiscard]] char32_t nextCodePoint(std::string_view text, std::size_t& offset);
void appendUtf8(std::string& text, char32_t codePoint);

/// The text in composed form (NFC), so that a letter and its marks are one code point where the script has one;
/// text that is not valid UTF-8 comes back unchanged.
[[nodiscard]] std::string composed(std::string_view text);

/// Marks that sit on the letter before them and have no width of their own.
[[nodiscard]] bool isCombiningMark(char32_t codePoint);
/// Scripts written without spaces, where a line may break between any two characters.
[[nodiscard]] bool breaksAnywhere(char32_t codePoint);

} // namespace orvex
