/*
 * Turns a string into positioned, coloured quads and later hands them to a display list. Text is
 * split into items, the items are broken into lines at a pixel size, lines that do not fit may be
 * shrunk or cut, and the result is placed once. Layout runs in pixels with y down from the top of
 * the box, while what is stored is in local units with y up. The quads point into the glyph
 * cache's atlas, so they hold only for the cache generation they were made under; `stale` tells
 * when that has passed.
 */
#include "engine/draw/TextLayout.h"

#include "engine/draw/GlyphCache.h"
#include "engine/draw/Markup.h"
#include "engine/values/Utf8.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace orvex {

/// Does the work of one `TextLayout`: first in pixels at one font size, as often as fitting needs, then once into
/// quads.
class TextSetter {
public:
    // The scale is kept above zero because every stored position is divided by it.
    TextSetter(TextLayout& out, const TextStyle& style, float scale, GlyphCache& cache, const PictureResolver& pictures)
        : out(out), style(style), scale(std::max(scale, 1e-3f)), cache(cache), pictures(pictures) {}

    // The steps depend on each other: `collect` reads `out.source` and fills `runs` and `items`,
    // `wrap` gives lines of indexes into `items`, `limit` may shorten those lines, and only
    // `place` writes geometry. `wrap` leaves the output alone, so it can be tried at many sizes.
    void run(std::string_view text) {
        out.source = composed(text);
        out.cache = &cache;
        collect();

        // Glyphs are made at whole pixel sizes, at least 1: a style size of 12 at a scale of 1.5
        // gives 18.
        const int asked = std::max(1, int(std::lround(style.size * scale)));
        const float width = style.box.x * scale, height = style.box.y * scale;
        int size = asked;
        Lines lines;
        switch (style.overflow) {
        case Overflow::ResizeFreely: lines = wrap(size, false, 0); break;
        case Overflow::ResizeHeight: lines = wrap(size, true, width); break;
        case Overflow::Cut: lines = wrap(size, true, width); break;
        case Overflow::Shrink:
            lines = wrap(size, true, width);
            // Binary search below the size that has just failed. From 20 it tries 10 first, then
            // 15 if 10 fits or 5 if it does not. `best` starts at 1, so when nothing fits the text
            // is set at 1 pixel and `limit` cuts the rest.
            if (!fits(lines, size, height)) {
                // The largest size that fits; fitting only gets easier as the size goes down.
                int low = 1, high = size - 1, best = 1;
                while (low <= high) {
                    const int middle = (low + high) / 2;
                    if (fits(wrap(middle, true, width), middle, height)) {
                        best = middle;
                        low = middle + 1;
                    } else {
                        high = middle - 1;
                    }
                }
                size = best;
                // The last size tried need not be the best one, so the lines are broken again at
                // the size chosen.
                lines = wrap(size, true, width);
            }
            break;
        }
        if (style.overflow == Overflow::Cut || style.overflow == Overflow::Shrink)
            limit(lines, size, width, height);
        place(lines, size, width, height);
    }

private:
    // One character or one picture. `run` indexes `runs` for its colour, face and link, and
    // `source` is the byte offset that `characterPlaces` reports for it.
    struct Item {
        char32_t codePoint = 0;
        int run = 0;
        std::size_t source = 0;
        bool space = false, newline = false, mark = false, picture = false;
    };
    // Lines hold indexes into `items`, not copies. Newline items are in no line; they only start
    // the next one.
    struct LineItems {
        std::vector<int> items;
        bool forced = false; // broken inside a word
    };
    using Lines = std::vector<LineItems>;

    // Flattens the runs into `items`, so that line breaking can cross run borders without knowing
    // of them. Without markup and without pictures the whole text is a single run.
    void collect() {
        MarkupText markup;
        if (style.markup || pictures) {
            std::function<bool(int)> hasPicture;
            if (pictures)
                hasPicture = [this](int id) { return pictures(id).has_value(); };
            // Without markup the pictures a label names are still read: an emoticon typed into a field shows.
            markup = parseMarkup(out.source, style.color, hasPicture, style.markup);
        } else {
            markup.runs.push_back(TextRun{out.source, 0, style.color});
        }
        runs = std::move(markup.runs);
        out.urls = std::move(markup.links);
        for (int r = 0; r < int(runs.size()); ++r) {
            const TextRun& run = runs[std::size_t(r)];
            if (run.picture >= 0) {
                // A picture is one item with code point 0, however long the text that named it, so
                // a line can't break inside it.
                items.push_back(Item{0, r, run.source, false, false, false, true});
                continue;
            }
            for (std::size_t at = 0; at < run.text.size();) {
                const std::size_t start = at;
                char32_t c = nextCodePoint(run.text, at);
                // Dropping the carriage return makes "\r\n" a single line break.
                if (c == U'\r')
                    continue;
                if (c == U'\t')
                    c = U' ';
                // `start` was taken before decoding moved `at` on, so the offset names the first
                // byte of the character.
                items.push_back(
                    Item{c, r, run.source + start, c == U' ' || c == U'\u3000', c == U'\n', isCombiningMark(c), false});
            }
        }
    }

    // A run can add bold or italic to the style's font but can't take them away.
    FontFace faceOf(const Item& item) const {
        FontFace face = style.font;
        const TextRun& run = runs[std::size_t(item.run)];
        face.bold = face.bold || run.bold;
        face.italic = face.italic || run.italic;
        return face;
    }

    // Measured from the style's own font, not the run's face, so pictures in bold and plain runs
    // come out equally tall.
    float pictureHeight(int size) {
        const FontMetrics& m = cache.metrics(style.font, size);
        return std::round(m.ascent + m.descent);
    }

    float advance(const Item& item, int size) {
        if (item.newline)
            return 0;
        // The width follows from the height: with an ascent of 15, a descent of 4 and an aspect of
        // 1.5 it is 28.5, rounded to 29. Without an answer from the resolver the picture counts as
        // square.
        if (item.picture) {
            const auto picture = pictures(runs[std::size_t(item.run)].picture);
            return std::round(pictureHeight(size) * (picture ? picture->aspect : 1.0f));
        }
        return cache.glyph(faceOf(item), item.codePoint, size).advance;
    }

    /// Advance of `item` including its kerning against the item before it on the line.
    float step(const Item* before, const Item& item, int size) {
        float value = advance(item, size);
        // Kerning is asked of one face, so it applies only between two characters of the same run,
        // and not beside a picture.
        if (before && !before->picture && !item.picture && before->run == item.run)
            value += cache.kerning(faceOf(item), before->codePoint, item.codePoint, size);
        return value;
    }

    // Trailing spaces do not count, which keeps centred and right-aligned lines true to what is
    // seen. With advances of 8 for a letter and 4 for a space, "a b " measures 20, not 24; a line
    // of spaces alone measures 0.
    float lineWidth(const std::vector<int>& line, int size) {
        float width = 0, printedWidth = 0;
        const Item* before = nullptr;
        for (const int index : line) {
            const Item& item = items[std::size_t(index)];
            width += step(before, item, size);
            before = &item;
            if (!item.space)
                printedWidth = width;
        }
        return printedWidth;
    }

    /// Greedy line breaking: after spaces, between characters of scripts without spaces, and inside a word only
    /// when the word alone is wider than the line.
    Lines wrap(int size, bool wrapping, float width) {
        Lines lines(1);
        float pen = 0;
        int lastBreak = -1; // index into the line's items after which it may break
        const Item* before = nullptr;
        for (int index = 0; index < int(items.size()); ++index) {
            const Item& item = items[std::size_t(index)];
            // A newline at the very end still opens a line, so such text has an empty last line
            // that counts towards the height.
            if (item.newline) {
                lines.emplace_back();
                pen = 0;
                lastBreak = -1;
                before = nullptr;
                continue;
            }
            LineItems& line = lines.back();
            const float next = pen + step(before, item, size);
            // Spaces may hang past the edge, and a combining mark stays with the character before
            // it. An empty line takes its first item however wide it is, so each line gets
            // something. The 0.01 absorbs float error when a line fills the width exactly.
            const bool over = wrapping && !item.space && !item.mark && next > width + 0.01f && !line.items.empty();
            if (over) {
                LineItems moved;
                // For "ab cd" with the overflow at "d", `lastBreak` is 2, the space: "c" moves to
                // the new line, the old one keeps "ab" and its space, and the space is then
                // dropped.
                if (lastBreak >= 0) {
                    moved.items.assign(line.items.begin() + lastBreak + 1, line.items.end());
                    line.items.resize(std::size_t(lastBreak + 1));
                    // Spaces where a line breaks belong to neither line.
                    while (!line.items.empty() && items[std::size_t(line.items.back())].space)
                        line.items.pop_back();
                } else {
                    line.forced = true; // the word alone is wider than the line
                }
                // Spaces at the start of the new line are dropped.
                while (!moved.items.empty() && items[std::size_t(moved.items.front())].space)
                    moved.items.erase(moved.items.begin());
                // Adding to `lines` may move its elements, so `line` must not be used after this;
                // `fresh` and `target` are fetched anew.
                lines.push_back(std::move(moved));
                lastBreak = -1;
                LineItems& fresh = lines.back();
                pen = 0;
                before = nullptr;
                // The carried items are measured again because the first of them no longer has a
                // neighbour to kern against, and dropped spaces no longer count.
                for (const int carried : fresh.items) {
                    pen += step(before, items[std::size_t(carried)], size);
                    before = &items[std::size_t(carried)];
                }
                pen += step(before, item, size);
            } else {
                pen = next;
            }
            // A character that allows breaks on both sides sets `lastBreak` twice: to the item
            // before it here, and to itself once it has been added.
            LineItems& target = lines.back();
            if (breaksAnywhere(item.codePoint) && !target.items.empty())
                lastBreak = int(target.items.size()) - 1;
            target.items.push_back(index);
            before = &item;
            // The break comes after the item, so a hyphen stays at the end of the line it closes.
            if (item.space || item.codePoint == U'-' || breaksAnywhere(item.codePoint))
                lastBreak = int(target.items.size()) - 1;
        }
        return lines;
    }

    float lineStep(int size) { return cache.metrics(style.font, size).lineHeight + style.lineSpacing * scale; }

    float contentHeight(std::size_t count, int size) {
        if (count == 0)
            return 0;
        return float(count) * lineStep(size) - style.lineSpacing * scale;
    }

    // The reverse of `contentHeight`, with the same half pixel of slack: a height of 68 gives (68
    // + 4 + 0.5) / 24, so 3 lines. At least one line is kept, even in a box too low for it.
    int lineLimit(int size, float height) {
        int limit = style.maxLines > 0 ? style.maxLines : INT_MAX;
        const float fitting = (height + style.lineSpacing * scale + 0.5f) / lineStep(size);
        return std::min(limit, std::max(1, int(std::floor(fitting))));
    }

    // A line broken inside a word counts as not fitting, so shrinking goes on to a smaller size
    // before it splits words.
    bool fits(const Lines& lines, int size, float height) {
        if (style.maxLines > 0 && int(lines.size()) > style.maxLines)
            return false;
        if (contentHeight(lines.size(), size) > height + 0.5f)
            return false;
        return std::none_of(lines.begin(), lines.end(), [](const LineItems& line) { return line.forced; });
    }

    /// Keeps the lines that fit, and ends the last with "…" when any were left out.
    void limit(Lines& lines, int size, float width, float height) {
        const int keep = lineLimit(size, height);
        if (int(lines.size()) <= keep)
            return;
        lines.resize(std::size_t(keep));
        out.wasCut = true;
        std::vector<int>& last = lines.back().items;
        // The ellipsis takes the run of the last item kept, and with it the colour, face and link.
        // Both values are read before the line is trimmed. If the line is empty, the first item of
        // the text lends its run.
        const int run = last.empty() ? (items.empty() ? 0 : items.front().run) : items[std::size_t(last.back())].run;
        const std::size_t cutAt = last.empty() ? 0 : items[std::size_t(last.back())].source;
        items.push_back(Item{U'\u2026', run, cutAt});
        const int ellipsis = int(items.size()) - 1;
        const float ellipsisWidth = advance(items.back(), size);
        // Items go one by one until the ellipsis fits beside what is left; in a very narrow box it
        // ends up alone.
        while (!last.empty() && lineWidth(last, size) + ellipsisWidth > width + 0.01f)
            last.pop_back();
        while (!last.empty() && (items[std::size_t(last.back())].space || items[std::size_t(last.back())].mark))
            last.pop_back();
        last.push_back(ellipsis);
    }

    void place(const Lines& lines, int size, float width, float height) {
        const FontMetrics& metrics = cache.metrics(style.font, size);
        out.pixels = size;
        float widest = 0;
        std::vector<float> widths;
        for (const LineItems& line : lines) {
            widths.push_back(lineWidth(line.items, size));
            widest = std::max(widest, widths.back());
        }
        const float content = contentHeight(lines.size(), size);
        // A box that sizes itself takes its measure from the lines before alignment is worked out,
        // so the widest line then starts at 0.
        if (style.overflow == Overflow::ResizeFreely)
            width = widest;
        if (style.overflow == Overflow::ResizeFreely || style.overflow == Overflow::ResizeHeight)
            height = content;
        out.boxSize = Vec2{width, height} / scale;
        out.printed = Vec2{widest, content} / scale;

        float top = 0;
        if (style.verticalAlign == VAlign::Middle)
            top = std::round((height - content) / 2);
        else if (style.verticalAlign == VAlign::Bottom)
            top = std::round(height - content);

        // Half of what the line height leaves beyond ascent and descent goes above the text: 24
        // with an ascent of 15 and a descent of 5 gives 2.
        const float leading = std::round((metrics.lineHeight - metrics.ascent - metrics.descent) / 2);
        const int outline = std::max(0, int(std::lround(style.outline * scale)));
        const bool shadow = style.shadowOffset != Vec2{} && style.shadowColor.a > 0;
        // The style's offset has y up and pixels have y down, hence the sign: (1, -2) at a scale
        // of 2 shifts the shadow 2 right and 4 down.
        const Vec2 shadowShift =
            Vec2{std::round(style.shadowOffset.x * scale), std::round(-style.shadowOffset.y * scale)};
        // Kept apart so that all shadows lie under all rims, and those under all fills; otherwise
        // one letter's rim would cover its neighbour.
        std::vector<TextLayout::Quad> shadows, rims, fills;

        for (std::size_t l = 0; l < lines.size(); ++l) {
            const float lineTop = top + float(l) * lineStep(size);
            const float baseline = lineTop + leading + std::round(metrics.ascent);
            float left = 0;
            if (style.align == HAlign::Centre)
                left = std::round((width - widths[l]) / 2);
            else if (style.align == HAlign::Right)
                left = std::round(width - widths[l]);
            out.lineBoxes.push_back(TextLayout::Line{-lineTop / scale, -(lineTop + metrics.lineHeight) / scale,
                                                     left / scale, (left + widths[l]) / scale, -baseline / scale});

            float pen = left;
            const Item* before = nullptr;
            for (const int index : lines[l].items) {
                const Item& item = items[std::size_t(index)];
                const TextRun& run = runs[std::size_t(item.run)];
                const float stepWidth = step(before, item, size);
                // The kerning moves the pen before the item is placed, so the item's box,
                // underline and link area cover its own advance only.
                const float kern = stepWidth - advance(item, size);
                pen += kern;
                const float itemAdvance = stepWidth - kern;
                before = &item;
                out.characterPlaces.push_back(
                    TextLayout::Place{item.source, int(l), pen / scale, (pen + itemAdvance) / scale});
                if (item.picture)
                    out.shown += run.text;
                else
                    appendUtf8(out.shown, item.codePoint);

                if (item.picture) {
                    // A picture without a texture still takes up its width but adds no quad.
                    if (const auto picture = pictures(run.picture); picture && picture->texture) {
                        const float h = pictureHeight(size);
                        const Rect box = pixelRect(pen, baseline - std::round(metrics.ascent), itemAdvance, h);
                        fills.push_back(
                            {picture->texture, box, picture->uvMin, picture->uvMax, Color{1, 1, 1, run.color.a}, true});
                    }
                } else if (!item.space) {
                    const FontFace face = faceOf(item);
                    const CachedGlyph& glyph = cache.image(face, item.codePoint, size);
                    if (glyph.region) {
                        // Only the drawn position is rounded, not the pen, so the errors do not
                        // add up: advances of 7.4 put glyphs at 0, 7 and 15, not at 0, 7 and 14.
                        const float x = std::round(pen) + float(glyph.left), y = baseline - float(glyph.top);
                        const Color color = glyph.colour ? Color{1, 1, 1, run.color.a} : run.color;
                        fills.push_back(quad(glyph, x, y, color));
                        fills.back().ownColour = glyph.colour;
                        // With an outline the shadow is cast by the rim further down, so a glyph
                        // never gets two.
                        if (shadow && outline == 0 && !glyph.colour)
                            shadows.push_back(quad(glyph, x + shadowShift.x, y + shadowShift.y,
                                                   style.shadowColor * Color{1, 1, 1, run.color.a}));
                    }
                    if (outline > 0 && !glyph.colour) {
                        const CachedGlyph& rim = cache.image(face, item.codePoint, size, outline);
                        if (rim.region) {
                            const float x = std::round(pen) + float(rim.left), y = baseline - float(rim.top);
                            rims.push_back(quad(rim, x, y, style.outlineColor * Color{1, 1, 1, run.color.a}));
                            if (shadow)
                                shadows.push_back(quad(rim, x + shadowShift.x, y + shadowShift.y,
                                                       style.shadowColor * Color{1, 1, 1, run.color.a}));
                        }
                    }
                }
                if ((run.underline || style.underline) && !item.newline) {
                    // A sixteenth of the size, but at least one pixel: size 20 gives 1 and size 40
                    // gives 3.
                    const float thickness = std::max(1.0f, std::round(float(size) / 16));
                    const float y = baseline + std::max(1.0f, std::round(metrics.descent / 3));
                    const float x0 = std::round(pen), x1 = std::round(pen + itemAdvance);
                    const AtlasRegion& white = cache.white();
                    if (white && x1 > x0)
                        fills.push_back(
                            {white.texture, pixelRect(x0, y, x1 - x0, thickness), white.uvMin, white.uvMax, run.color});
                }
                if (run.link >= 0) {
                    const Rect box = pixelRect(pen, lineTop, itemAdvance, metrics.lineHeight);
                    auto& boxes = out.linkRects;
                    // Items of one link on one line grow a single box. The top edges are compared
                    // so that a link that wraps gets a separate box on each line.
                    if (!boxes.empty() && boxes.back().link == run.link &&
                        std::abs(boxes.back().rect.max.y - box.max.y) < 1e-3f)
                        boxes.back().rect = boxes.back().rect.united(box);
                    else
                        boxes.push_back({run.link, box});
                }
                pen += itemAdvance;
            }
            if (l + 1 < lines.size())
                out.shown += '\n';
        }
        out.glyphQuads = std::move(shadows);
        out.glyphQuads.insert(out.glyphQuads.end(), rims.begin(), rims.end());
        out.glyphQuads.insert(out.glyphQuads.end(), fills.begin(), fills.end());
        out.generation = cache.generation();
    }

    /// A pixel block of the box (y down from its top) in local units.
    Rect pixelRect(float x, float y, float w, float h) const {
        // At a scale of 2, a block at (4, 10) that is 6 wide and 20 high becomes (2, -15) to (5,
        // -5): its upper edge turns into the larger y.
        return Rect{{x / scale, -(y + h) / scale}, {(x + w) / scale, -y / scale}};
    }

    TextLayout::Quad quad(const CachedGlyph& glyph, float x, float y, Color color) const {
        return {glyph.region.texture, pixelRect(x, y, float(glyph.width), float(glyph.height)), glyph.region.uvMin,
                glyph.region.uvMax, color};
    }

    TextLayout& out;
    const TextStyle& style;
    float scale;
    GlyphCache& cache;
    const PictureResolver& pictures;
    std::vector<TextRun> runs;
    // `limit` appends the ellipsis here, and nothing is removed or reordered, so the indexes held
    // by the lines stay valid.
    std::vector<Item> items;
};

TextLayout::TextLayout(std::string_view text, const TextStyle& style, float pixelScale, GlyphCache& glyphs,
                       const PictureResolver& pictures) {
    const int before = glyphs.generation();
    TextSetter(*this, style, pixelScale, glyphs, pictures).run(text);
    // Drawing the glyphs may have made the atlas start again, voiding blocks taken earlier in this layout; once
    // more then, on the fresh pages.
    if (glyphs.generation() != before) {
        *this = TextLayout();
        TextSetter(*this, style, pixelScale, glyphs, pictures).run(text);
    }
}

// The point is in the local units of `linkRects`. The first box that contains it and has a valid
// index into `urls` wins.
std::optional<std::string> TextLayout::linkAt(Vec2 point) const {
    for (const LinkBox& box : linkRects)
        if (box.rect.contains(point) && box.link >= 0 && box.link < int(urls.size()))
            return urls[std::size_t(box.link)];
    return std::nullopt;
}

// A layout made by default has no cache and so is never stale.
bool TextLayout::stale() const {
    return cache && cache->generation() != generation;
}

// Walks the quads in their stored order and adds one batch for each stretch that shares a texture.
// Sorting by texture would save batches but break the order of shadows, rims and fills.
void TextLayout::emit(DisplayList& list, const DrawKey& key, const Matrix& transform, Color tint,
                      std::optional<Rect> clip) const {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    const auto flush = [&](Texture* texture) {
        if (!indices.empty())
            list.add(key, texture, vertices, indices, Color{}, clip);
        vertices.clear();
        indices.clear();
    };
    const auto at = [&](float x, float y) {
        const auto p = transform * glm::vec4(x, y, 0, 1);
        return Vec2{p.x, p.y};
    };
    Texture* current = nullptr;
    for (const Quad& q : glyphQuads) {
        if (q.texture != current) {
            flush(current);
            current = q.texture;
        }
        // The tint (the label's colour) colours the text; emoji and pictures keep their own colours under it.
        const Color color = q.color * (q.ownColour ? Color{1, 1, 1, tint.a} : tint);
        const int base = int(vertices.size());
        // The corners run from the upper left through upper right and lower right to lower left.
        // `max.y` is the upper edge, so it pairs with `uvMin.y`.
        vertices.push_back({at(q.rect.min.x, q.rect.max.y), {q.uvMin.x, q.uvMin.y}, color});
        vertices.push_back({at(q.rect.max.x, q.rect.max.y), {q.uvMax.x, q.uvMin.y}, color});
        vertices.push_back({at(q.rect.max.x, q.rect.min.y), {q.uvMax.x, q.uvMax.y}, color});
        vertices.push_back({at(q.rect.min.x, q.rect.min.y), {q.uvMin.x, q.uvMax.y}, color});
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(base + corner);
    }
    // The last batch has no change of texture after it to send it off.
    flush(current);
}

} // namespace orvex
