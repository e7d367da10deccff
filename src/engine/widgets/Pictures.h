#pragma once

#include "engine/base/Math.h"
#include "engine/draw/Image.h"
#include "engine/draw/Texture.h"
#include "engine/draw/TextureAtlas.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

class AssetSource;

/// A named picture: a block of an atlas page, drawn at `pixelsPerUnit` pixels a canvas unit (art is packed at
/// twice the canvas resolution), with the nine-slice border that sliced sprites keep unscaled.
struct Picture {
    Texture* texture = nullptr;
    Vec2 uvMin{0, 0}, uvMax{1, 1}; // uvMin goes with the top-left corner
    Vec2 pixels{};                 // the block's size
    glm::vec4 border{0};           // left, bottom, right, top, in pixels
    float pixelsPerUnit = 2;

    [[nodiscard]] Vec2 size() const { return pixels / pixelsPerUnit; }
    explicit operator bool() const { return texture != nullptr; }
};

/// What follows an atlas's name in the file of its page at half size.
inline constexpr std::string_view halfPageSuffix = ".half.png";

/// The pictures of every mounted atlas, by name ("lobby/tile_chan"). Main thread only.
///
/// An atlas is a pair of files in a bundle: "atlases/NAME.png" and "atlases/NAME.json", the latter
/// `{"frames": {"tile_chan": {"x": 0, "y": 0, "w": 256, "h": 256, "border": [l, b, r, t]}}}`. A picture is
/// named by the atlas and the frame: "NAME/tile_chan". The page may come at half size as well
/// ("atlases/NAME.half.png"), which is read instead where the output needs no more.
class Pictures {
public:
    /// Reads the index of every atlas of `source`, which its pages are read from when first drawn. False, with the
    /// cause in `error`, for an atlas that cannot be read.
    bool mount(const std::shared_ptr<const AssetSource>& source, std::string& error);
    /// Adds a picture that is not in an atlas, such as a downloaded one; the texture stays owned here.
    const Picture& add(std::string name, Image image);
    /// Packs a picture that comes from elsewhere (a downloaded one) onto a page shared with others of its kind, so
    /// that a grid of them draws in one call; one too large for the pages, or when they are full, gets a texture of
    /// its own. Drawn at one pixel a canvas unit. Its block is given back when the last holder lets go.
    [[nodiscard]] std::shared_ptr<const Picture> share(Image image);
    [[nodiscard]] const Picture* find(std::string_view name) const;
    [[nodiscard]] bool contains(std::string_view name) const { return find(name) != nullptr; }
    void clear();

    /// The bytes of atlas pages that the device keeps: when a frame shows pages that do not fit, those drawn
    /// longest ago, and not in that frame, are let go, and read from their bundle again if they show again.
    static constexpr std::size_t pageBudgetBytes = 16u << 20;
    [[nodiscard]] const PageBudget& pageBudget() const { return budget; }

private:
    PageBudget budget{pageBudgetBytes}; // outlives the textures
    std::vector<std::unique_ptr<Texture>> textures;
    std::map<std::string, Picture, std::less<>> byName;
    // Shared with the holders of its blocks, which may outlive this.
    std::shared_ptr<TextureAtlas> sharedPages = std::make_shared<TextureAtlas>(1024, 4, 1);
};

[[nodiscard]] Pictures& pictures();

/// How encoded pictures are read; the platform installs one.
[[nodiscard]] PictureCodec* pictureCodec();
void setPictureCodec(std::shared_ptr<PictureCodec> codec);

} // namespace orvex
