#pragma once
/// The ASCII form of an internationalized domain name, as e-mail checks compare it.

#include <optional>
#include <string>
#include <string_view>

namespace orvex {

/// Each label that holds more than ASCII is case-folded and normalized (NFKC) and written in Punycode after
/// "xn--"; ASCII labels stay as they are. Nothing for an empty label, a label over 63 characters, or text that is
/// not UTF-8.
[[nodiscard]] std::optional<std::string> toAsciiDomain(std::string_view domain);

} // namespace orvex
