#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orvex {

// UTF-8 text helpers. A byte that does not start a valid sequence counts, and comes out, as U+FFFD.

/// The code point that starts at `offset`, which moves past it; a bad byte moves one byte.
[[nodiscard]] char32_t nextCodePoint(std::string_view text, std::size_t& offset);
void appendUtf8(std::string& text, char32_t codePoint);
/// Every code point of the text.
[[nodiscard]] std::u32string codePoints(std::string_view text);
/// The length that a player sees: UTF-16 units, so an emoji beyond the first plane counts 2.
[[nodiscard]] std::size_t utf16Length(std::string_view text);
/// Letter by letter, by the Unicode simple case mappings, with no locale.
[[nodiscard]] std::string toUpper(std::string_view text);
[[nodiscard]] std::string toLower(std::string_view text);
/// Canonical decomposition (form D): "ệ" becomes "e" followed by its two marks.
[[nodiscard]] std::string decompose(std::string_view text);
/// Vietnamese without its marks: form D with every combining diacritical mark (U+0300 to U+036F) removed, then
/// "đ" as "d" and "Đ" as "D". "Nguyễn Văn Đức" becomes "Nguyen Van Duc".
[[nodiscard]] std::string removeDiacritics(std::string_view text);

/// The text in composed form (NFC), so that a letter and its marks are one code point where the script has one;
/// text that is not valid UTF-8 comes back unchanged.
[[nodiscard]] std::string composed(std::string_view text);
/// Marks that sit on the letter before them and have no width of their own.
[[nodiscard]] bool isCombiningMark(char32_t codePoint);
/// Scripts written without spaces, where a line may break between any two characters.
[[nodiscard]] bool breaksAnywhere(char32_t codePoint);

} // namespace orvex
