/*
 * Answers questions about glyphs from maps filled on first request, and turns rasterized glyphs
 * into atlas blocks. A new picture goes from the source through `coverageImage`, unless it is in
 * colour, into `pages`, and its block and pen offsets are kept in `images`. Metrics and kernings
 * outlast an atlas restart, but `images` and `whiteBlock` are tied to the current pages and must
 * be renewed with them.
 */
#include "engine/draw/GlyphCache.h"

#include "engine/base/RunLocal.h"

#include <algorithm>
#include <cmath>

namespace orvex {
namespace {

/// Coverage as white with that alpha, spread by `outline` pixels with a soft round edge.
Image coverageImage(const GlyphBitmap& bitmap, int outline) {
    Image image(bitmap.width + 2 * outline, bitmap.height + 2 * outline);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            std::uint8_t* p = image.at(x, y);
            p[0] = p[1] = p[2] = 255;
        }
    if (outline <= 0) {
        for (int y = 0; y < bitmap.height; ++y)
            for (int x = 0; x < bitmap.width; ++x)
                image.at(x, y)[3] = bitmap.pixels[std::size_t(y) * bitmap.width + x];
        return image;
    }
    // Weight falls from 1 to 0 over the last pixel: with an outline of 2, reach is 2.5, so a
    // source pixel 1 away counts fully, one 2 away by half, and the diagonal at 2.83 not at all.
    const float reach = float(outline) + 0.5f;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            float best = 0;
            for (int dy = -outline; dy <= outline; ++dy) {
                const int sy = y - outline + dy;
                if (sy < 0 || sy >= bitmap.height)
                    continue;
                for (int dx = -outline; dx <= outline; ++dx) {
                    const int sx = x - outline + dx;
                    if (sx < 0 || sx >= bitmap.width)
                        continue;
                    const float weight = std::clamp(reach - std::sqrt(float(dx * dx + dy * dy)), 0.0f, 1.0f);
                    // The strongest neighbour wins instead of a sum, so overlapping strokes cannot
                    // exceed 255.
                    best = std::max(best, weight * bitmap.pixels[std::size_t(sy) * bitmap.width + sx]);
                }
            }
            image.at(x, y)[3] = std::uint8_t(std::lround(best));
        }
    return image;
}

} // namespace

GlyphCache::GlyphCache(std::shared_ptr<GlyphSource> source, int pageSize, int maxPages)
    : glyphs(std::move(source)), pages(pageSize, maxPages) {}

// The reference stays good while the cache lives: map nodes do not move, and nothing erases from
// this map.
const FontMetrics& GlyphCache::metrics(const FontFace& face, int pixelSize) {
    const auto key = std::pair(face, pixelSize);
    auto found = fontMetrics.find(key);
    if (found == fontMetrics.end())
        found = fontMetrics.emplace(key, glyphs->metrics(face, pixelSize)).first;
    return found->second;
}

const GlyphMetrics& GlyphCache::glyph(const FontFace& face, char32_t codePoint, int pixelSize) {
    const GlyphKey key{face, codePoint, pixelSize};
    auto found = glyphMetrics.find(key);
    if (found == glyphMetrics.end())
        found = glyphMetrics.emplace(key, glyphs->glyph(face, codePoint, pixelSize)).first;
    return found->second;
}

float GlyphCache::kerning(const FontFace& face, char32_t left, char32_t right, int pixelSize) {
    const auto key = std::tuple(face, left, right, pixelSize);
    auto found = kernings.find(key);
    if (found == kernings.end())
        found = kernings.emplace(key, glyphs->kerning(face, left, right, pixelSize)).first;
    return found->second;
}

const AtlasRegion& GlyphCache::white() {
    if (!whiteBlock || whiteBlock.generation != pages.generation()) {
        Image block(4, 4);
        std::fill(block.pixels.begin(), block.pixels.end(), std::uint8_t(255));
        whiteBlock = pages.add(block).value_or(AtlasRegion{});
        // Sample the middle, so that filtering never reaches the border.
        const float inset = 1.0f / float(pages.pageSize());
        whiteBlock.uvMin += Vec2{inset, inset};
        whiteBlock.uvMax -= Vec2{inset, inset};
    }
    return whiteBlock;
}

// The reference lasts only until a later call finds the pages full and empties `images`; copy the
// result to hold it longer.
const CachedGlyph& GlyphCache::image(const FontFace& face, char32_t codePoint, int pixelSize, int outline) {
    const ImageKey key{face, codePoint, pixelSize, std::max(0, outline)};
    if (const auto found = images.find(key); found != images.end())
        return found->second;

    const GlyphBitmap bitmap = glyphs->rasterize(face, codePoint, pixelSize);
    const int spread = bitmap.colour ? 0 : std::max(0, outline);
    Image picture;
    if (bitmap.colour) {
        picture = Image(bitmap.width, bitmap.height);
        // Pixels are taken over only when their count matches the picture's size, so its buffer
        // always agrees with its width and height.
        if (bitmap.pixels.size() == picture.pixels.size())
            picture.pixels = bitmap.pixels;
    } else if (bitmap.width > 0 && bitmap.height > 0) {
        picture = coverageImage(bitmap, spread);
    }

    // The margin moves the origin left and up: left 1, top 10 and width 8 with a spread of 2
    // become -1, 12 and 12.
    CachedGlyph glyph{{}, bitmap.left - spread, bitmap.top + spread, picture.width, picture.height, bitmap.colour};
    // A picture too large for even an empty page must not trigger the restart below, which would
    // discard every block in vain. With pages of 1024, the longest side accepted is 1021.
    const bool fits = picture.width + 2 < pages.pageSize() && picture.height + 2 < pages.pageSize();
    if (!picture.empty() && fits) {
        (void)white(); // the white block goes first on a fresh page
        auto region = pages.add(picture);
        if (!region) {
            // Every page is full: start again. Blocks handed out so far are void; `generation` says so.
            images.clear();
            pages.clear();
            (void)white();
            region = pages.add(picture);
        }
        glyph.region = region.value_or(AtlasRegion{});
    }
    // Blank and oversized glyphs are stored too, without a block, so they are rasterized once.
    return images.emplace(key, glyph).first->second;
}

GlyphCache* glyphCache() {
    return runLocal<std::unique_ptr<GlyphCache>>().get();
}

void setGlyphSource(std::shared_ptr<GlyphSource> source) {
    // Replacing the source destroys the previous cache, so pointers from `glyphCache` must not be
    // held across this call.
    runLocal<std::unique_ptr<GlyphCache>>() = source ? std::make_unique<GlyphCache>(std::move(source)) : nullptr;
}

} // namespace orvex
