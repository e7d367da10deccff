#pragma once

#include "engine/base/Math.h"
#include "engine/draw/AtlasPacker.h"
#include "engine/draw/Texture.h"

#include <memory>
#include <optional>
#include <vector>

namespace orvex {

/// A block of an atlas page. It stays valid until it is released or its atlas is cleared.
struct AtlasRegion {
    Texture* texture = nullptr;
    int page = -1;
    int generation = 0; // of the atlas when the block was given
    PixelRect pixels;
    Vec2 uvMin{}, uvMax{}; // texture coordinates of the block's top-left and bottom-right corners

    explicit operator bool() const { return texture != nullptr; }
};

/// Small pictures packed into a few large textures, so that what uses them draws in few calls. Each picture keeps
/// a transparent border, so that filtering does not bleed between neighbours.
class TextureAtlas {
public:
    explicit TextureAtlas(int pageSize = 1024, int maxPages = 8, int padding = 1);

    /// The picture's block, on a new page when the present ones are full; nothing when it is larger than a page
    /// or every page is full.
    [[nodiscard]] std::optional<AtlasRegion> add(const Image& image);
    /// Gives the block back. A page whose every block has been given back starts empty again.
    void release(const AtlasRegion& region);
    /// Drops every block at once. Holders see the change through `generation`.
    void clear();

    /// Goes up each time every block is dropped.
    [[nodiscard]] int generation() const { return clears; }
    [[nodiscard]] int pageCount() const { return int(pages.size()); }
    [[nodiscard]] int pageSize() const { return size; }
    [[nodiscard]] Texture& page(int index) { return *pages.at(std::size_t(index)).texture; }

private:
    struct Page {
        std::unique_ptr<Texture> texture;
        AtlasPacker packer;
        int live = 0;
    };

    std::optional<AtlasRegion> place(int pageIndex, const Image& image);
    void reset(Page& page);

    int size, maxPages, padding;
    int clears = 0;
    std::vector<Page> pages;
};

} // namespace orvex
