#pragma once

#include "engine/draw/GlyphSource.h"
#include "engine/draw/TextureAtlas.h"

#include <map>
#include <memory>
#include <tuple>

namespace orvex {

/// A glyph as drawn: its block in the glyph atlas (none for a blank) and where the block sits on the pen.
struct CachedGlyph {
    AtlasRegion region;
    int left = 0, top = 0; // pixels, y up, as in `GlyphBitmap`
    int width = 0, height = 0;
    bool colour = false;
};

/// Remembers glyph metrics and keeps drawn glyphs in atlas pages, so that text whose glyphs were seen before
/// (a counting label) costs no texture and no rasterizing. When the pages are full it starts again, and
/// `generation` tells holders of old blocks to fetch them anew. Main thread only.
class GlyphCache {
public:
    explicit GlyphCache(std::shared_ptr<GlyphSource> source, int pageSize = 1024, int maxPages = 4);

    [[nodiscard]] GlyphSource& source() { return *glyphs; }

    [[nodiscard]] const FontMetrics& metrics(const FontFace& face, int pixelSize);
    [[nodiscard]] const GlyphMetrics& glyph(const FontFace& face, char32_t codePoint, int pixelSize);
    [[nodiscard]] float kerning(const FontFace& face, char32_t left, char32_t right, int pixelSize);
    /// The glyph drawn, widened by `outline` pixels on every side when that is above 0. Colour glyphs get no
    /// outline.
    [[nodiscard]] const CachedGlyph& image(const FontFace& face, char32_t codePoint, int pixelSize, int outline = 0);
    /// A small opaque white block of the atlas, for underlines and plain rectangles that batch with text.
    [[nodiscard]] const AtlasRegion& white();

    [[nodiscard]] int generation() const { return pages.generation(); }
    [[nodiscard]] TextureAtlas& atlas() { return pages; }

private:
    using GlyphKey = std::tuple<FontFace, char32_t, int>;
    using ImageKey = std::tuple<FontFace, char32_t, int, int>;

    std::shared_ptr<GlyphSource> glyphs;
    TextureAtlas pages;
    AtlasRegion whiteBlock;
    std::map<std::pair<FontFace, int>, FontMetrics> fontMetrics;
    std::map<GlyphKey, GlyphMetrics> glyphMetrics;
    std::map<std::tuple<FontFace, char32_t, char32_t, int>, float> kernings;
    std::map<ImageKey, CachedGlyph> images;
};

/// The glyph cache of this run, on the source set last; null before any is set.
[[nodiscard]] GlyphCache* glyphCache();
void setGlyphSource(std::shared_ptr<GlyphSource> source);

} // namespace orvex
