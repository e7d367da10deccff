#pragma once

#include "engine/services/LinkOpener.h"

#include <string>
#include <vector>

namespace orvex {

/// Opens links with the desktop's opener: the program runs with the address as its last argument, never through a
/// shell, and is not waited for.
class DesktopLinkOpener final : public LinkOpener {
public:
    /// `command` is the program and its first arguments; the address is added after them.
    explicit DesktopLinkOpener(std::vector<std::string> command = {"xdg-open"});

    [[nodiscard]] bool open(std::string_view url) override;

private:
    std::vector<std::string> command;
};

} // namespace orvex
