#pragma once

#include <string_view>

namespace orvex {

struct Picture;

/// Loading a picture by a bare name outside an atlas: the app has no such pictures, so nothing is ever found; a
/// screen names the pictures of its atlases through `pictures()`.
struct SpriteExtends {
    [[nodiscard]] static const Picture* loadSprite(std::string_view name);
};

} // namespace orvex
