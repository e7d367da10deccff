#include "engine/draw/RenderDevice.h"

namespace orvex {

TextureId RenderDevice::adoptTexture(Image pixels) {
    return shareTexture(pixels);
}

TextureId RenderDevice::shareTexture(const Image& pixels) {
    const TextureId texture = createTexture(pixels.width, pixels.height);
    if (texture)
        updateTexture(texture, 0, 0, pixels);
    return texture;
}

void RenderDevice::refreshTexture(TextureId texture, const Image& pixels, const PixelRect& block) {
    if (block.x == 0 && block.y == 0 && block.width == pixels.width && block.height == pixels.height)
        updateTexture(texture, 0, 0, pixels);
    else
        updateTexture(texture, block.x, block.y, pixels.cropped(block.x, block.y, block.width, block.height));
}

} // namespace orvex
