#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Image.h"

#include <cstdint>
#include <optional>
#include <span>

namespace orvex {

/// A texture of the device; 0 is none, which draws plain vertex colour.
using TextureId = std::uint32_t;

/// A vertex as the device takes it: a pixel position (y down), a colour that modulates the texel, and texture
/// coordinates from 0 to 1.
struct DeviceVertex {
    float x = 0, y = 0;
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    float u = 0, v = 0;
};

/// Whole pixels, y down.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

enum class BlendMode : std::uint8_t { Alpha, Add };

/// Triangles that share one texture, clip and blend.
struct DrawCall {
    TextureId texture = 0;
    std::span<const DeviceVertex> vertices;
    std::span<const int> indices; // three a triangle, into `vertices`
    std::optional<PixelRect> clip;
    BlendMode blend = BlendMode::Alpha;
};

/// The one interface that the engine draws through. Textures are RGBA8 with straight alpha. Main thread only.
/// It is an `Object`, so that textures that outlive it notice.
class RenderDevice : public Object {
public:
    /// The size of what is drawn, in pixels (larger than the window's size on a high-DPI screen).
    [[nodiscard]] virtual std::pair<int, int> outputSize() const = 0;

    /// A texture of transparent pixels; 0 when the device cannot make one.
    [[nodiscard]] virtual TextureId createTexture(int width, int height) = 0;
    /// Overwrites the block at (x, y) with `pixels`, which must lie inside the texture.
    virtual void updateTexture(TextureId texture, int x, int y, const Image& pixels) = 0;
    virtual void destroyTexture(TextureId texture) = 0;

    /// A texture of `pixels`, which it takes: a device that draws from memory keeps them as they are, with no copy.
    [[nodiscard]] virtual TextureId adoptTexture(Image pixels);
    /// A texture that shows `pixels`, which stay the caller's and must outlive it: a device that draws from memory
    /// reads them where they lie, one that keeps its own copy makes it now. After a change to them,
    /// `refreshTexture` names the block that changed.
    [[nodiscard]] virtual TextureId shareTexture(const Image& pixels);
    /// Takes up the change of `block` in the pixels that `shareTexture` was given.
    virtual void refreshTexture(TextureId texture, const Image& pixels, const PixelRect& block);

    /// Starts a frame by filling the output with one colour (RGBA8).
    virtual void clear(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) = 0;
    /// Fills one area of the output with one colour, as `clear` fills it all.
    virtual void clearArea(const PixelRect& area, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
    virtual void draw(const DrawCall& call) = 0;
    /// Shows the frame; a headless device keeps it for `readPixels`.
    virtual void present() = 0;
    /// True when the output still holds the last frame after `present`, so that the next may draw over a part of
    /// it and `presentAreas` show that part alone.
    [[nodiscard]] virtual bool keepsPicture() const { return false; }
    /// Shows a frame that drew only within `areas`; a device that cannot show a part shows it all.
    virtual void presentAreas(std::span<const PixelRect> areas);
    /// What has been drawn in this frame so far, for screenshots.
    [[nodiscard]] virtual Image readPixels() = 0;
};

} // namespace orvex
