/*
 * Splits an absolute URL into scheme, host, port and target, and joins them again. `Url::parse`
 * works from left to right, cutting off each part before it reads the next, and throws
 * UrlFormatError through `fail` at the first broken rule. Scheme and host come out in lower case,
 * so comparisons such as the one in `defaultPort` need no case handling.
 */
#include "net/connection/Url.h"

#include <fmt/format.h>

#include <charconv>

namespace orvex {
namespace {

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string lowered(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = lower(c);
    return result;
}

bool isAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::uint16_t defaultPort(const std::string& scheme) {
    if (scheme == "ws" || scheme == "http")
        return 80;
    if (scheme == "wss" || scheme == "https")
        return 443;
    // No default is known: a URL of such a scheme without a port gets 0, and `text` leaves that 0
    // out again.
    return 0;
}

[[noreturn]] void fail(std::string_view text) {
    throw UrlFormatError(fmt::format("not a valid absolute URL: \"{}\"", text));
}

} // namespace

Url Url::parse(std::string_view text) {
    Url url;
    const std::size_t colon = text.find("://");
    if (colon == std::string_view::npos || colon == 0 || !isAlpha(text[0]))
        fail(text);
    for (char c : text.substr(0, colon))
        if (!isAlpha(c) && !isDigit(c) && c != '+' && c != '-' && c != '.')
            fail(text);
    url.scheme = lowered(text.substr(0, colon));

    std::string_view rest = text.substr(colon + 3);
    // Without a path, query or fragment `find_first_of` gives npos, and the minimum makes the
    // authority the whole rest.
    const std::size_t authorityEnd = std::min(rest.find_first_of("/?#"), rest.size());
    std::string_view authority = rest.substr(0, authorityEnd);
    rest.remove_prefix(authorityEnd);
    // Drops user information. The last '@' counts, so "a@b@host" leaves "host".
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos)
        authority.remove_prefix(at + 1);

    std::string_view port;
    if (authority.starts_with('[')) {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos)
            fail(text);
        url.host = lowered(authority.substr(1, close - 1));
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after[0] != ':')
                fail(text);
            port = after.substr(1);
        }
    } else {
        const std::size_t portColon = authority.find(':');
        url.host = lowered(authority.substr(0, portColon));
        if (portColon != std::string_view::npos)
            port = authority.substr(portColon + 1);
    }
    for (char c : url.host)
        if (c <= ' ' || c == '\x7f' || c == '[' || c == ']' || c == '\\')
            fail(text);
    if (url.host.empty())
        fail(text);

    url.port = defaultPort(url.scheme);
    if (!port.empty()) {
        unsigned value = 0;
        const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
        // The whole text must be a number in range: "80x" stops the parse before the end, and
        // "65536" is too large.
        if (error != std::errc() || end != port.data() + port.size() || value > 65535)
            fail(text);
        url.port = static_cast<std::uint16_t>(value);
    }

    if (const std::size_t hash = rest.find('#'); hash != std::string_view::npos)
        rest = rest.substr(0, hash);
    for (char c : rest)
        if (c <= ' ' || c == '\x7f')
            fail(text);
    url.target = rest.empty() || rest[0] != '/' ? "/" + std::string(rest) : std::string(rest);
    return url;
}

std::string Url::text() const {
    // A parsed host has a colon only if it came in brackets, as the other form is cut at its first
    // colon.
    const bool ipv6 = host.find(':') != std::string::npos;
    const std::string shownHost = ipv6 ? "[" + host + "]" : host;
    const std::string shownPort = port == defaultPort(scheme) ? "" : ":" + std::to_string(port);
    return scheme + "://" + shownHost + shownPort + target;
}

// Port, user information and target are left out, and a malformed address gives a fixed text
// instead of an exception.
std::string schemeAndHost(std::string_view address) {
    try {
        const Url url = Url::parse(address);
        return url.scheme + "://" + url.host;
    } catch (const UrlFormatError&) {
        return "an address that is no URL";
    }
}

} // namespace orvex
