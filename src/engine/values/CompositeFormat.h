#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace orvex {

/// Fills a composite format with texts: "{0}" is the first argument, "{1,8}" the second right-aligned in 8 columns,
/// "{1,-8}" left-aligned, and "{{" and "}}" are braces. Columns count UTF-16 units. A format item with a format
/// string (":N0"), an index past the arguments or a stray brace throws std::invalid_argument naming the format.
[[nodiscard]] std::string formatComposite(std::string_view format, std::span<const std::string_view> arguments);
[[nodiscard]] std::string formatComposite(std::string_view format, std::initializer_list<std::string_view> arguments);

} // namespace orvex
