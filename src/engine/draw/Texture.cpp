#include "engine/draw/Texture.h"

#include <algorithm>

namespace orvex {

Texture::Texture(Image image)
    : size{image.width, image.height}, pixels(std::move(image)), dirty{0, 0, pixels.width, pixels.height} {}

Texture::Texture(int width, int height, std::function<Image()> read, float texelsPerUnit)
    : size{width, height}, read(std::move(read)), texelsPerUnit(texelsPerUnit), dirty{} {}

Texture::~Texture() {
    if (auto* owner = device.get(); owner && id)
        owner->destroyTexture(id);
}

void Texture::write(const Image& block, int x, int y) {
    pixels.paste(block, x, y);
    const int left = std::max(0, x), top = std::max(0, y);
    const int right = std::min(pixels.width, x + block.width), bottom = std::min(pixels.height, y + block.height);
    if (right <= left || bottom <= top)
        return;
    if (dirty.width == 0) {
        dirty = {left, top, right - left, bottom - top};
        return;
    }
    const int oldRight = dirty.x + dirty.width, oldBottom = dirty.y + dirty.height;
    dirty.x = std::min(dirty.x, left);
    dirty.y = std::min(dirty.y, top);
    dirty.width = std::max(oldRight, right) - dirty.x;
    dirty.height = std::max(oldBottom, bottom) - dirty.y;
}

TextureId Texture::bind(RenderDevice& target, float outputScale) {
    if (read) {
        const int wanted = texelsPerUnit > 0 && outputScale > 0 && texelsPerUnit >= 2 * outputScale ? 2 : 1;
        if (device.get() == &target && id && wanted == reduction)
            return id;
        if (auto* old = device.get(); old && id)
            old->destroyTexture(id);
        device = Ref<RenderDevice>(&target);
        Image copy = read();
        if (copy.width != size.first || copy.height != size.second)
            copy = Image(size.first, size.second); // unreadable: drawn transparent; the reader said why
        if (wanted > 1)
            copy = copy.resized(std::max(1, size.first / wanted), std::max(1, size.second / wanted));
        reduction = wanted;
        id = target.createTexture(copy.width, copy.height);
        if (id)
            target.updateTexture(id, 0, 0, copy);
        return id;
    }
    if (device.get() != &target || !id) {
        if (auto* old = device.get(); old && id)
            old->destroyTexture(id);
        device = Ref<RenderDevice>(&target);
        id = target.createTexture(pixels.width, pixels.height);
        dirty = {0, 0, pixels.width, pixels.height};
    }
    if (id && dirty.width > 0 && dirty.height > 0) {
        if (dirty.x == 0 && dirty.y == 0 && dirty.width == pixels.width && dirty.height == pixels.height)
            target.updateTexture(id, 0, 0, pixels);
        else
            target.updateTexture(id, dirty.x, dirty.y, pixels.cropped(dirty.x, dirty.y, dirty.width, dirty.height));
    }
    dirty = {};
    return id;
}

} // namespace orvex
