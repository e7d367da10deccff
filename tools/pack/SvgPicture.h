#pragma once

#include "engine/draw/Image.h"

#include <glm/vec4.hpp>

#include <string>
#include <string_view>

namespace orvex::pack {

/// One SVG drawn for an atlas. The root's width and height are its size in canvas units; an optional
/// `data-border="left bottom right top"` on the root gives a nine-slice border in canvas units too.
struct SvgPicture {
    Image pixels;
    glm::vec4 border{0}; // left, bottom, right, top, in pixels of `pixels`

    /// Draws `svg` at `scale` pixels a canvas unit. False, with the cause in `error`, when the text is no SVG that
    /// can be drawn, has no size of its own, or its border does not fit inside it.
    [[nodiscard]] bool draw(std::string_view svg, float scale, std::string& error);
};

} // namespace orvex::pack
