/*
 * Returns null whatever the name, so callers must handle a missing picture.
 */
#include "framework/util/extensions/SpriteExtends.h"

namespace orvex {

const Picture* SpriteExtends::loadSprite(std::string_view) {
    return nullptr;
}

} // namespace orvex
