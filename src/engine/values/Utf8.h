#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orvex {

// UTF-8 text helpers. A byte that does not start a valid sequence counts, and comes out, as U+FFFD.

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

} // namespace orvex
