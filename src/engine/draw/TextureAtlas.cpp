/*
 * Packs small images into a growing set of square pages, each with its own texture, packer and
 * count of live images. `add` tries the pages in order and opens another while the maximum allows;
 * `release` counts down and wipes a page once it is empty. `clear` wipes them all and moves the
 * generation on, which makes regions handed out earlier void.
 */
#include "engine/draw/TextureAtlas.h"

namespace orvex {

TextureAtlas::TextureAtlas(int pageSize, int maxPages, int padding)
    : size(pageSize), maxPages(maxPages), padding(padding) {}

std::optional<AtlasRegion> TextureAtlas::place(int pageIndex, const Image& image) {
    Page& page = pages[std::size_t(pageIndex)];
    const auto spot = page.packer.insert(image.width + 2 * padding, image.height + 2 * padding);
    if (!spot)
        return std::nullopt;
    // The padding lies on both sides: a 10 by 10 image with padding 1 takes 12 by 12, and from a
    // spot at (0, 0) its block starts at (1, 1).
    const PixelRect block{spot->x + padding, spot->y + padding, image.width, image.height};
    page.texture->write(image, block.x, block.y);
    ++page.live;
    const float scale = 1.0f / float(size);
    return AtlasRegion{page.texture.get(),
                       pageIndex,
                       clears,
                       block,
                       Vec2{float(block.x), float(block.y)} * scale,
                       Vec2{float(block.x + block.width), float(block.y + block.height)} * scale};
}

std::optional<AtlasRegion> TextureAtlas::add(const Image& image) {
    if (image.width + 2 * padding > size || image.height + 2 * padding > size)
        return std::nullopt;
    for (int i = 0; i < pageCount(); ++i)
        if (auto region = place(i, image))
            return region;
    if (pageCount() >= maxPages)
        return std::nullopt;
    // The texture lives on the heap, so the pointers in regions stay valid when `pages` grows and
    // moves its elements.
    pages.push_back(Page{std::make_unique<Texture>(size, size), AtlasPacker(size, size), 0});
    return place(pageCount() - 1, image);
}

void TextureAtlas::reset(Page& page) {
    page.packer.clear();
    page.live = 0;
    // Writing the full page also marks it dirty, so the next `bind` refreshes all of it.
    page.texture->write(Image(size, size), 0, 0);
}

void TextureAtlas::release(const AtlasRegion& region) {
    // A region from before a `clear` must not lower the count of images placed since.
    if (region.generation != clears || region.page < 0 || region.page >= pageCount() ||
        pages[std::size_t(region.page)].texture.get() != region.texture)
        return;
    Page& page = pages[std::size_t(region.page)];
    if (page.live > 0 && --page.live == 0)
        reset(page);
}

void TextureAtlas::clear() {
    for (Page& page : pages)
        reset(page);
    ++clears;
}

} // namespace orvex
