#pragma once

#include "engine/services/Clipboard.h"

namespace orvex {

/// The clipboard of the window system, through SDL. SDL's video must be up while it is used.
class SdlClipboard final : public Clipboard {
public:
    [[nodiscard]] std::string text() override;
    void setText(std::string_view text) override;
};

} // namespace orvex
