#pragma once
/// An absolute URL, split into the parts that a connection needs.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orvex {

/// A text that is no valid absolute URL.
class UrlFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Url {
    /// Lower case.
    std::string scheme;
    /// Lower case; an IPv6 address without its brackets.
    std::string host;
    /// As written, or the scheme's own (80 for ws and http, 443 for wss and https); 0 when neither is known.
    std::uint16_t port = 0;
    /// The path and query, "/" when the URL has no path. A fragment is dropped.
    std::string target = "/";

    /// Throws UrlFormatError.
    [[nodiscard]] static Url parse(std::string_view text);
    /// The URL written out again.
    [[nodiscard]] std::string text() const;

    friend bool operator==(const Url&, const Url&) = default;
};

/// The scheme and host of an address, for a log line: its path and query can hold a token that the log must not
/// keep. "an address that is no URL" when it does not parse.
[[nodiscard]] std::string schemeAndHost(std::string_view address);

} // namespace orvex
