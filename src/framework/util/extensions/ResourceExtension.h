#pragma once

#include "engine/widgets/Pictures.h"

#include <string_view>

namespace orvex {

/// Pictures by atlas and name.
struct ResourceExtension {
    /// The picture `spriteName` of the atlas at `path`; throws std::runtime_error when the atlas has none.
    [[nodiscard]] static const Picture& LoadAtlas(std::string_view path, std::string_view spriteName);
};

} // namespace orvex
