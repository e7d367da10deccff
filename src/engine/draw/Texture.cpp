/*
 * Keeps a picture's device copy in step with its pixels. A texture that holds its own pixels
 * gathers writes into one dirty rectangle, which `bind` passes on; one made from a reader fetches
 * its pixels, at full or half size, when `bind` finds no fitting copy. `prepareFrame` is meant to
 * run before a frame's binds: it stamps the pages drawn, has their budgets drop older copies, and
 * may leave early reads for `bind` to collect.
 */
#include "engine/draw/Texture.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace orvex {

// Members are set in declaration order: `size` reads `image` before the move, and `dirty` comes
// after it, so it must ask `pixels`.
Texture::Texture(Image image)
    : size{image.width, image.height}, pixels(std::move(image)), dirty{0, 0, pixels.width, pixels.height} {}

std::size_t PageBudget::heldBytes() const {
    std::size_t bytes = 0;
    for (const Texture* page : pages)
        if (page->held())
            bytes += page->copyBytes(page->reduction);
    return bytes;
}

void PageBudget::makeRoom(std::size_t wanted) {
    std::size_t held = heldBytes();
    // Filling the limit exactly is allowed. A dropped page has no id and no longer counts as held,
    // so the next round finds another. With a limit of 8 MiB, 8 held and 1 wanted, dropping one 4
    // MiB page leaves 4 + 1 and the loop ends.
    while (held + wanted > limit) {
        Texture* oldest = nullptr;
        for (Texture* page : pages)
            if (page->held() && page->lastDrawn != frame && (!oldest || page->lastDrawn < oldest->lastDrawn))
                oldest = page;
        if (!oldest)
            return;
        held -= oldest->copyBytes(oldest->reduction);
        oldest->letGo();
    }
}

Texture::Texture(int width, int height, Reader read, float texelsPerUnit, PageBudget* budget)
    : size{width, height}, read(std::move(read)), budget(budget), texelsPerUnit(texelsPerUnit), dirty{} {
    if (budget)
        budget->pages.push_back(this);
}

Texture::~Texture() {
    letGo();
    // The budget lists bare pointers, so this one must go before the texture does.
    if (budget)
        std::erase(budget->pages, this);
}

void Texture::letGo() {
    if (auto* owner = device.get(); owner && id)
        owner->destroyTexture(id);
    id = 0;
}

std::uint64_t Texture::nextSerial() {
    // Only ever counts up: a serial names one texture for the whole process, across runs.
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

void Texture::write(const Image& block, int x, int y) {
    pixels.paste(block, x, y);
    ++writes;
    const int left = std::max(0, x), top = std::max(0, y);
    const int right = std::min(pixels.width, x + block.width), bottom = std::min(pixels.height, y + block.height);
    // A block wholly outside the picture leaves the dirty rectangle alone, though it has been
    // counted as a write.
    if (right <= left || bottom <= top)
        return;
    if (dirty.width == 0) {
        dirty = {left, top, right - left, bottom - top};
        return;
    }
    // The old far edges are taken before x and y move. {0, 0, 10, 10} joined with a 4 by 4 block
    // at (20, 5) gives {0, 0, 24, 10}, the gap included.
    const int oldRight = dirty.x + dirty.width, oldBottom = dirty.y + dirty.height;
    dirty.x = std::min(dirty.x, left);
    dirty.y = std::min(dirty.y, top);
    dirty.width = std::max(oldRight, right) - dirty.x;
    dirty.height = std::max(oldBottom, bottom) - dirty.y;
}

int Texture::reductionFor(float outputScale) const {
    // With 2 texels a unit, an output of 1 pixel a unit gives 2 and one of 1.5 gives 1. An unknown
    // scale of 0 keeps full size.
    return texelsPerUnit > 0 && outputScale > 0 && texelsPerUnit >= 2 * outputScale ? 2 : 1;
}

bool Texture::mustRead(const RenderDevice& target, float outputScale) const {
    return read && !(device.get() == &target && id && reductionFor(outputScale) == reduction);
}

std::size_t Texture::copyBytes(int wanted) const {
    // Rounds as `readCopy` does, so the budget counts the size really made: 1024 by 1024 takes 4
    // MiB whole and 1 MiB halved.
    return std::size_t(std::max(1, size.first / wanted)) * std::size_t(std::max(1, size.second / wanted)) * 4;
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

void Texture::prepareFrame(std::span<Texture* const> textures, const RenderDevice& device, float outputScale) {
    std::vector<PageBudget*> budgets;
    std::vector<Texture*> due;
    for (Texture* texture : textures) {
        if (!texture)
            continue;
        if (PageBudget* budget = texture->budget) {
            if (std::ranges::find(budgets, budget) == budgets.end()) {
                budgets.push_back(budget);
                // Advanced once a call however many pages share the budget, so that all of them
                // carry the same stamp and `makeRoom` spares them.
                ++budget->frame;
            }
            texture->lastDrawn = budget->frame;
        }
        if (!texture->readEarly && texture->mustRead(device, outputScale) &&
            std::ranges::find(due, texture) == due.end())
            due.push_back(texture);
    }
    // Room first, so that the pages let go are gone before the new ones are read.
    for (PageBudget* budget : budgets) {
        std::size_t wanted = 0;
        for (const Texture* texture : due)
            if (texture->budget == budget)
                wanted += texture->copyBytes(texture->reductionFor(outputScale));
        if (wanted > 0)
            budget->makeRoom(wanted);
    }
    // One page is read by `bind` as before.
    if (due.size() < 2)
        return;
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The shared counter hands each index to one thread, so no two write the same `readEarly`;
        // `due` holds no duplicates for the same reason.
        for (std::size_t k = next++; k < due.size(); k = next++)
            due[k]->readEarly = due[k]->readCopy(due[k]->reductionFor(outputScale));
    };
    const std::size_t helpers =
        std::min<std::size_t>(due.size(), std::max(1u, std::thread::hardware_concurrency())) - 1;
    // Declared after `next` and `work`, which the threads use: the vector is destroyed first, and
    // its jthreads join there.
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
        // Must come before `device` changes, since the id belongs to the old device.
        letGo();
        device = Ref<RenderDevice>(&target);
        // An early read made for another output scale has a different width and is dropped in
        // favour of a new read.
        Image copy = readEarly && readEarly->width == std::max(1, size.first / wanted) ? *std::exchange(readEarly, {})
                                                                                       : readCopy(wanted);
        readEarly.reset();
        reduction = wanted;
        id = target.adoptTexture(std::move(copy));
        return id;
    }
    if (device.get() != &target || !id) {
        if (auto* old = device.get(); old && id)
            old->destroyTexture(id);
        device = Ref<RenderDevice>(&target);
        // Hands over the whole picture, so earlier dirty areas need no separate refresh.
        id = target.shareTexture(pixels);
    } else if (id && dirty.width > 0 && dirty.height > 0) {
        target.refreshTexture(id, pixels, dirty);
    }
    dirty = {};
    return id;
}

} // namespace orvex
