/*
 * Looks a picture up under the joined key "path/spriteName", so "ui" and "coin" ask for "ui/coin",
 * and turns a miss into an exception instead of a null.
 */
#include "framework/util/extensions/ResourceExtension.h"

#include <fmt/core.h>

#include <stdexcept>

namespace orvex {

const Picture& ResourceExtension::LoadAtlas(std::string_view path, std::string_view spriteName) {
    if (const Picture* found = pictures().find(fmt::format("{}/{}", path, spriteName)))
        return *found;
    throw std::runtime_error(fmt::format("the atlas {} has no picture {}", path, spriteName));
}

} // namespace orvex
