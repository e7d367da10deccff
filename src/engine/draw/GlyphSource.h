#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvex {

/// A typeface as labels name it: a family ("Roboto", "Roboto Medium") and a style.
struct FontFace {
    std::string family = "Roboto";
    bool bold = false;
    bool italic = false;

    friend auto operator<=>(const FontFace&, const FontFace&) = default;
};

/// Sizes of a face at one pixel size, in pixels.
struct FontMetrics {
    float ascent = 0;     // from the baseline up
    float descent = 0;    // from the baseline down, positive
    float lineHeight = 0; // from one baseline to the next
};

/// How one glyph sits on the pen, in pixels, y up.
struct GlyphMetrics {
    float advance = 0;
    bool found = false; // false: no face of the fallback chain has it, and a placeholder box is drawn
};

/// One glyph drawn at a pixel size. A coverage bitmap has one byte a pixel; a colour one (emoji) four, RGBA.
struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0; // from the pen to the bitmap's left edge
    int top = 0;  // from the baseline up to the bitmap's top edge
    bool colour = false;
    std::vector<std::uint8_t> pixels;
};

/// Where glyphs come from; the platform implements it on its font library. Each call falls back from the face
/// asked for to the faces that cover other scripts and emoji. Main thread only.
class GlyphSource {
public:
    virtual ~GlyphSource() = default;

    [[nodiscard]] virtual FontMetrics metrics(const FontFace& face, int pixelSize) = 0;
    [[nodiscard]] virtual GlyphMetrics glyph(const FontFace& face, char32_t codePoint, int pixelSize) = 0;
    [[nodiscard]] virtual GlyphBitmap rasterize(const FontFace& face, char32_t codePoint, int pixelSize) = 0;
    /// Extra advance between two glyphs of one face, usually negative.
    [[nodiscard]] virtual float kerning(const FontFace&, char32_t, char32_t, int) { return 0; }
};

} // namespace orvex
