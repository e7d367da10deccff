/*
 * Supplies fallbacks for the device calls that can be built from the pure virtual ones, so a
 * device overrides them only where it can do better. Adopting, sharing and refreshing all end in
 * `updateTexture`, and clearing an area becomes an untextured quad passed to `draw`.
 */
#include "engine/draw/RenderDevice.h"

namespace orvex {

TextureId RenderDevice::adoptTexture(Image pixels) {
    return shareTexture(pixels);
}

TextureId RenderDevice::shareTexture(const Image& pixels) {
    const TextureId texture = createTexture(pixels.width, pixels.height);
    // A failed creation is passed on as 0, with no upload tried.
    if (texture)
        updateTexture(texture, 0, 0, pixels);
    return texture;
}

void RenderDevice::refreshTexture(TextureId texture, const Image& pixels, const PixelRect& block) {
    // A block that covers the picture goes up as it is, sparing the copy that `cropped` makes.
    if (block.x == 0 && block.y == 0 && block.width == pixels.width && block.height == pixels.height)
        updateTexture(texture, 0, 0, pixels);
    else
        updateTexture(texture, block.x, block.y, pixels.cropped(block.x, block.y, block.width, block.height));
}

void RenderDevice::clearArea(const PixelRect& area, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    const float left = float(area.x), top = float(area.y);
    const float right = float(area.x + area.width), bottom = float(area.y + area.height);
    const DeviceVertex corners[4] = {
        {left, top, r, g, b, a}, {right, top, r, g, b, a}, {right, bottom, r, g, b, a}, {left, bottom, r, g, b, a}};
    static constexpr int quad[6] = {0, 1, 2, 0, 2, 3};
    draw(DrawCall{0, corners, quad, area, BlendMode::Alpha});
}

void RenderDevice::presentAreas(std::span<const PixelRect>) {
    present();
}

} // namespace orvex
