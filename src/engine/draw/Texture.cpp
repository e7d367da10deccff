#include "engine/draw/Texture.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace orvex {

Texture::Texture(Image image)
    : size{image.width, image.height}, pixels(std::move(image)), dirty{0, 0, pixels.width, pixels.height} {}

Texture::Texture(int width, int height, Reader read, float texelsPerUnit)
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

int Texture::reductionFor(float outputScale) const {
    return texelsPerUnit > 0 && outputScale > 0 && texelsPerUnit >= 2 * outputScale ? 2 : 1;
}

bool Texture::mustRead(const RenderDevice& target, float outputScale) const {
    return read && !(device.get() == &target && id && reductionFor(outputScale) == reduction);
}

Image Texture::readCopy(int wanted) const {
    const int width = std::max(1, size.first / wanted), height = std::max(1, size.second / wanted);
    Image copy = read(wanted);
    if (copy.width == width && copy.height == height)
        return copy;
    if (copy.width != size.first || copy.height != size.second)
        copy = Image(size.first, size.second); // unreadable: drawn transparent; the reader said why
    return wanted > 1 ? copy.resized(width, height) : copy;
}

void Texture::readAhead(std::span<Texture* const> textures, const RenderDevice& device, float outputScale) {
    std::vector<Texture*> due;
    for (Texture* texture : textures)
        if (texture && !texture->readEarly && texture->mustRead(device, outputScale) &&
            std::ranges::find(due, texture) == due.end())
            due.push_back(texture);
    // One page is read by `bind` as before.
    if (due.size() < 2)
        return;
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t k = next++; k < due.size(); k = next++)
            due[k]->readEarly = due[k]->readCopy(due[k]->reductionFor(outputScale));
    };
    const std::size_t helpers =
        std::min<std::size_t>(due.size(), std::max(1u, std::thread::hardware_concurrency())) - 1;
    std::vector<std::jthread> threads;
    for (std::size_t k = 0; k < helpers; ++k)
        threads.emplace_back(work);
    work();
}

TextureId Texture::bind(RenderDevice& target, float outputScale) {
    if (read) {
        const int wanted = reductionFor(outputScale);
        if (device.get() == &target && id && wanted == reduction)
            return id;
        if (auto* old = device.get(); old && id)
            old->destroyTexture(id);
        device = Ref<RenderDevice>(&target);
        Image copy = readEarly && readEarly->width == std::max(1, size.first / wanted) ? *std::exchange(readEarly, {})
                                                                                       : readCopy(wanted);
        readEarly.reset();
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
