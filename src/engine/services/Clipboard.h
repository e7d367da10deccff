#pragma once

#include <string>
#include <string_view>

namespace orvex {

/// The system clipboard, as UTF-8 text.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    /// The text on the clipboard; empty when there is none.
    [[nodiscard]] virtual std::string text() = 0;
    virtual void setText(std::string_view text) = 0;
};

} // namespace orvex
