#pragma once

#include <map>
#include <string>
#include <string_view>

namespace orvex {

/// The query parameters of an address: the part after the first "?" (the whole text when there is none), split at
/// "&" and each piece at "=", empty pieces dropped. A piece of exactly two parts maps the first to the second; any
/// other piece maps itself whole to "". A later key replaces an earlier one.
[[nodiscard]] std::map<std::string, std::string> queryParameters(std::string_view url);

} // namespace orvex
