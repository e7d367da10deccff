#pragma once

#include "engine/draw/Image.h"
#include "engine/draw/RenderDevice.h"

#include <functional>

namespace orvex {

/// A picture that can be drawn. Its pixels stay here; the device's copy is made on first use and refreshed, for
/// the blocks written since, each time it is drawn. It may outlive the device, and moves to a new one when asked.
///
/// A texture made from a reader (an atlas page of a bundle) holds no pixels: it reads them when first drawn and
/// lets them go once the device has its copy, so only what is shown takes memory, and only once.
class Texture {
public:
    Texture(int width, int height) : size{width, height}, pixels(width, height), dirty{0, 0, width, height} {}
    explicit Texture(Image image);
    /// `read` gives the pixels, `width` by `height`; with `texelsPerUnit` (texels a canvas unit at the natural
    /// size) the device's copy is half the size while the output has at most half as many pixels a unit.
    Texture(int width, int height, std::function<Image()> read, float texelsPerUnit);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    [[nodiscard]] int width() const { return size.first; }
    [[nodiscard]] int height() const { return size.second; }
    /// The pixels held here; empty for a texture made from a reader.
    [[nodiscard]] const Image& image() const { return pixels; }

    /// Copies `block` in with its top-left corner at (x, y).
    void write(const Image& block, int x, int y);

    /// The device's texture, made or brought up to date first; 0 when the device cannot make one. `outputScale`
    /// is the output's pixels a canvas unit, 0 when unknown.
    [[nodiscard]] TextureId bind(RenderDevice& device, float outputScale = 0);

private:
    std::pair<int, int> size;
    Image pixels;
    std::function<Image()> read;
    float texelsPerUnit = 0;
    int reduction = 1; // of the device's copy of a read texture
    PixelRect dirty;   // empty when the device's copy is current
    Ref<RenderDevice> device;
    TextureId id = 0;
};

} // namespace orvex
