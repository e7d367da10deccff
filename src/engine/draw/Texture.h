#pragma once

#include "engine/draw/Image.h"
#include "engine/draw/RenderDevice.h"

namespace orvex {

/// A picture that can be drawn. Its pixels stay here; the device's copy is made on first use and refreshed, for
/// the blocks written since, each time it is drawn. It may outlive the device, and moves to a new one when asked.
class Texture {
public:
    Texture(int width, int height) : pixels(width, height), dirty{0, 0, width, height} {}
    explicit Texture(Image image);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    [[nodiscard]] int width() const { return pixels.width; }
    [[nodiscard]] int height() const { return pixels.height; }
    [[nodiscard]] const Image& image() const { return pixels; }

    /// Copies `block` in with its top-left corner at (x, y).
    void write(const Image& block, int x, int y);

    /// The device's texture, made or brought up to date first; 0 when the device cannot make one.
    [[nodiscard]] TextureId bind(RenderDevice& device);

private:
    Image pixels;
    PixelRect dirty; // empty when the device's copy is current
    Ref<RenderDevice> device;
    TextureId id = 0;
};

} // namespace orvex
