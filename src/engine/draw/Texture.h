#pragma once

#include "engine/draw/Image.h"
#include "engine/draw/RenderDevice.h"

#include <functional>
#include <optional>
#include <span>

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
    /// Gives the pixels for a device copy of 1/`reduction` the size each side, either at that size or whole.
    using Reader = std::function<Image(int reduction)>;
    /// `read` gives the pixels of a picture `width` by `height`; with `texelsPerUnit` (texels a canvas unit at the
    /// natural size) the device's copy is half the size while the output has at most half as many pixels a unit.
    Texture(int width, int height, Reader read, float texelsPerUnit);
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

    /// Reads, side by side on threads of their own, the pages among `textures` that `bind` would have to read
    /// one after the other: a frame that first shows several pages waits for the slowest, not for their sum.
    /// The readers must not touch the main thread's state; the calling thread waits for them all.
    static void readAhead(std::span<Texture* const> textures, const RenderDevice& device, float outputScale);

private:
    [[nodiscard]] int reductionFor(float outputScale) const;
    [[nodiscard]] bool mustRead(const RenderDevice& target, float outputScale) const;
    /// The reader's pixels at the device copy's size.
    [[nodiscard]] Image readCopy(int wanted) const;

    std::pair<int, int> size;
    Image pixels;
    Reader read;
    std::optional<Image> readEarly; // what `readAhead` read for the next `bind`
    float texelsPerUnit = 0;
    int reduction = 1; // of the device's copy of a read texture
    PixelRect dirty;   // empty when the device's copy is current
    Ref<RenderDevice> device;
    TextureId id = 0;
};

} // namespace orvex
