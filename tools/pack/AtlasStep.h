#pragma once

#include "engine/draw/Image.h"
#include "pack/Packer.h"

#include <glm/vec4.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orvex::pack {

/// A picture on its way into an atlas.
struct AtlasFrame {
    std::string name;
    Image pixels;
    glm::vec4 border{0}; // left, bottom, right, top, in pixels
};

/// An atlas page and its index, as the engine's pictures read them.
struct PackedAtlas {
    Image page;
    std::string index; // {"frames": {NAME: {"x", "y", "w", "h", "border"}}}
};

/// Places the frames on the smallest square-ish page, in powers of two up to 4096, that holds them all, with a gap
/// between them; the colour at each frame's transparent edge is bled outwards, so that filtering shows no dark
/// fringe. Nothing when they do not fit.
[[nodiscard]] std::optional<PackedAtlas> packAtlas(std::vector<AtlasFrame> frames);

struct ArtOptions {
    /// Pixels a canvas unit that art is drawn at.
    float scale = 2;
    std::filesystem::path emojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    /// Height of an emoji picture in pixels.
    int emojiHeight = 128;
};

/// Draws each "art/ATLAS/" folder into "atlases/ATLAS.png" and "atlases/ATLAS.json": its SVG files (frames named
/// by their path in the folder, without ".svg") and the emoji that "art/ATLAS/emoji.txt" lists, a line each:
///
///     # name   code points
///     tiger    1F42F
///     vietnam  1F1FB 1F1F3
///
/// The art sources stay out of the bundle. An atlas whose sources are as they were is taken from the cache.
[[nodiscard]] PackStep atlasStep(ArtOptions options = {});

/// Draws each "pictures/NAME.svg" of a bundle, one canvas unit a pixel, into "pictures/NAME.png": whole pictures
/// that a service hands out by address (banners, event pictures), rather than atlas frames.
[[nodiscard]] PackStep picturesStep();

} // namespace orvex::pack
