#pragma once

#include "engine/base/Math.h"
#include "engine/draw/DisplayList.h"
#include "engine/draw/GlyphSource.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

class GlyphCache;
class Texture;

enum class HAlign : std::uint8_t { Left, Centre, Right };
enum class VAlign : std::uint8_t { Top, Middle, Bottom };

/// What a label does with text that does not fit its box.
enum class Overflow : std::uint8_t {
    Shrink,       // wraps, then takes the largest font size at which the text fits without breaking a word
    Cut,          // wraps, drops the lines that do not fit and ends the last one shown with "…"
    ResizeFreely, // breaks only at line breaks; the box takes the text's size
    ResizeHeight, // wraps at the box's width; the box takes the text's height
};

/// A picture shown in the text in place of a "#NN" code, as tall as the font's line.
struct InlinePicture {
    Texture* texture = nullptr; // must live as long as the layout is drawn
    Vec2 uvMin{0, 0}, uvMax{1, 1};
    float aspect = 1; // width over height
};
using PictureResolver = std::function<std::optional<InlinePicture>(int id)>;

/// How a label sets its text. Lengths are in canvas units.
struct TextStyle {
    FontFace font;
    float size = 24;
    Color color{};
    HAlign align = HAlign::Left;
    VAlign verticalAlign = VAlign::Top;
    Overflow overflow = Overflow::Cut;
    Vec2 box{200, 40};
    int maxLines = 0;      // 0: as many as the box holds
    float lineSpacing = 0; // added between lines
    bool markup = true;
    bool underline = false;
    float outline = 0; // width of a rim around each glyph
    Color outlineColor{0, 0, 0, 1};
    Vec2 shadowOffset{}; // a copy of the text drawn behind it, moved by this; none when zero
    Color shadowColor{0, 0, 0, 0.5f};
};

/// Text set in a box, ready to draw: glyph quads, lines, character places and links. It is complete when made,
/// so a label knows its size at once.
///
/// Local coordinates are canvas units with the origin at the box's top-left corner and y up, so the text lies
/// below 0. Glyphs are drawn at `pixelScale` pixels a unit, the label's real scale on screen, so that text is
/// sharp at any window size.
class TextLayout {
public:
    struct Quad {
        Texture* texture = nullptr;
        Rect rect;
        Vec2 uvMin{}, uvMax{}; // uvMin goes with the top-left corner
        Color color{};
        bool ownColour = false; // a picture or a colour glyph: a tint changes its alpha, never its colours
    };
    struct Line {
        float top = 0, bottom = 0, left = 0, right = 0, baseline = 0;
    };
    /// One shown character (a picture counts as one), for carets and hit tests.
    struct Place {
        std::size_t source = 0; // byte offset in `text()`
        int line = 0;
        float left = 0, right = 0;
    };
    struct LinkBox {
        int link = -1;
        Rect rect;
    };

    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style, float pixelScale, GlyphCache& cache,
               const PictureResolver& pictures = {});

    /// The box the label takes: the style's, or the text's own for the resizing modes.
    [[nodiscard]] Vec2 size() const { return boxSize; }
    /// The extent of what is printed.
    [[nodiscard]] Vec2 contentSize() const { return printed; }
    /// The font's size in pixels as drawn, lower than asked for after shrinking.
    [[nodiscard]] int pixelSize() const { return pixels; }
    /// True when text was left out to fit.
    [[nodiscard]] bool cut() const { return wasCut; }

    /// The text laid out, in composed form; `Place::source` indexes it.
    [[nodiscard]] const std::string& text() const { return source; }
    /// What a reader sees, markup aside, with "…" where text was cut.
    [[nodiscard]] const std::string& shownText() const { return shown; }

    [[nodiscard]] const std::vector<Quad>& quads() const { return glyphQuads; }
    [[nodiscard]] const std::vector<Line>& lines() const { return lineBoxes; }
    [[nodiscard]] const std::vector<Place>& places() const { return characterPlaces; }
    [[nodiscard]] const std::vector<std::string>& links() const { return urls; }
    [[nodiscard]] const std::vector<LinkBox>& linkBoxes() const { return linkRects; }
    /// The link under a local point, if any.
    [[nodiscard]] std::optional<std::string> linkAt(Vec2 point) const;

    /// True when the glyph atlas has started again since; lay the text out anew before drawing it.
    [[nodiscard]] bool stale() const;

    /// Adds the quads, through `transform` from local to canvas coordinates, in as few items as their textures
    /// allow.
    void emit(DisplayList& list, const DrawKey& key, const Matrix& transform, Color tint = {},
              std::optional<Rect> clip = std::nullopt) const;

private:
    friend class TextSetter;

    std::string source;
    std::string shown;
    Vec2 boxSize{}, printed{};
    int pixels = 0;
    bool wasCut = false;
    std::vector<Quad> glyphQuads;
    std::vector<Line> lineBoxes;
    std::vector<Place> characterPlaces;
    std::vector<std::string> urls;
    std::vector<LinkBox> linkRects;
    const GlyphCache* cache = nullptr;
    int generation = 0;
};

} // namespace orvex
