#pragma once

#include <string_view>

namespace orvex {

/// Whether `url` may leave the app: an http, https or tel address, whole and without control characters or
/// spaces.
[[nodiscard]] bool isOpenableLink(std::string_view url);

/// Opens addresses outside the app: web pages in the browser, "tel:" addresses in the dialler.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;

    /// Hands `url` to the system when `isOpenableLink` allows it, and answers whether it did. Never waits for
    /// the browser.
    [[nodiscard]] virtual bool open(std::string_view url) = 0;
};

} // namespace orvex
