/*
 * Lays out short texts and checks the lines, sizes, quads and links that come back, with fake
 * glyphs whose fixed widths let each expected number be counted by hand. The fixture owns a glyph
 * source, an atlas cache and a picture resolver, and its layout helper passes the last two to
 * every TextLayout, so layouts made in one test share an atlas. A test that wants pictures assigns
 * the resolver before it lays out its text. Coordinates start at the top left of the box with y
 * pointing up, so the first line spans 0 to -20 and later lines lie further below zero.
 */
#include "engine/draw/TextLayout.h"
#include "engine/draw/DisplayList.h"
#include "engine/draw/GlyphCache.h"
#include "engine/draw/Texture.h"
#include "engine/values/Utf8.h"

#include "engine/draw/Fakes.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

using testing::FakeGlyphs;

/// Fonts of 20 pixels at scale 1: glyphs 10 wide, lines 20 high.
class TextLayoutTest : public ::testing::Test {
protected:
    TextLayout layout(std::string_view text, TextStyle style, float scale = 1) {
        return TextLayout(text, style, scale, cache, pictures);
    }
    static TextStyle style(Overflow overflow, Vec2 box) {
        TextStyle s;
        s.size = 20;
        s.overflow = overflow;
        s.box = box;
        return s;
    }
    // Splits the shown text at its newlines, which stand for wraps as well as typed breaks. The
    // list starts with one empty string, so empty text still counts as one line.
    static std::vector<std::string> lines(const TextLayout& laid) {
        std::vector<std::string> out{""};
        // Going byte by byte is sound for UTF-8, since no byte of a longer sequence equals a
        // newline.
        for (const char c : laid.shownText())
            if (c == '\n')
                out.emplace_back();
            else
                out.back().push_back(c);
        return out;
    }

    // Kept here as well as in the cache, so that a test can read how many glyphs were rasterized.
    std::shared_ptr<FakeGlyphs> glyphs = std::make_shared<FakeGlyphs>();
    // Built from the glyph source above and therefore declared after it: members are initialised
    // in the order of their declaration.
    GlyphCache cache{glyphs, 256, 2};
    PictureResolver pictures;
};

TEST_F(TextLayoutTest, WrapsAtSpacesAndBreaksLongWordsOnlyWhenTheyAloneAreTooWide) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // Ten per glyph: "co-op" needs 50, so at 40 it breaks after its hyphen, which stays on the
    // first line. At 25 two ideographs take 20 and a third would take 30.
    const Case cases[] = {
        {"aaa bbb ccc", 100, {"aaa bbb", "ccc"}}, // 70 fits, 110 does not
        {"aaa bbb ccc", 70, {"aaa bbb", "ccc"}},  // a trailing space needs no room
        {"aaa  bbb", 40, {"aaa", "bbb"}},         // spaces at the break go with neither line
        {"aaaaaaa", 30, {"aaa", "aaa", "a"}},     // too wide alone: broken inside
        {"one\ntwo", 200, {"one", "two"}},        {"co-op", 40, {"co-", "op"}},
        {"中文字符", 25, {"中文", "字符"}}, // no spaces needed between ideographs
    };
    for (const Case& c : cases) {
        const TextLayout laid = layout(c.text, style(Overflow::ResizeHeight, {c.width, 0}));
        EXPECT_EQ(lines(laid), c.lines) << c.text;
        // The box height of 0 is not a limit in this mode; the height follows the text, 40 for two
        // lines.
        EXPECT_FLOAT_EQ(laid.size().y, 20.0f * float(c.lines.size())) << c.text;
    }
}

TEST_F(TextLayoutTest, ResizingModesReportTheirSizeAtOnce) {
    TextStyle free = style(Overflow::ResizeFreely, {10, 10});
    free.lineSpacing = 4;
    const TextLayout laid = layout("abcd\nab", free);
    // The 10 by 10 box plays no part here: the width is the longer line's four glyphs, and the
    // height is two lines of 20 plus one spacing of 4.
    EXPECT_EQ(laid.size(), (Vec2{40, 44}));
    EXPECT_EQ(laid.lines().size(), 2u);
    EXPECT_FLOAT_EQ(laid.lines()[1].top, -24); // the second line starts below the spacing

    const TextLayout fixed = layout("abcd", style(Overflow::Cut, {300, 50}));
    EXPECT_EQ(fixed.size(), (Vec2{300, 50}));
    // In a fixed mode the label's size is its box, so what the text itself takes up has to be
    // asked for separately.
    EXPECT_EQ(fixed.contentSize(), (Vec2{40, 20}));
}

TEST_F(TextLayoutTest, CutEndsTheLastShownLineWithAnEllipsis) {
    struct Case {
        const char* text;
        Vec2 box;
        int maxLines;
        std::vector<std::string> lines;
        bool cut;
    };
    // A word without spaces is cut inside: five digits and the ellipsis fill 60 exactly. Reaching
    // the line limit is not a cut in itself, as the last case shows, where nothing was left out.
    const Case cases[] = {
        {"Nguyen Thi Huong", {80, 0}, 1, {"Nguyen…"}, true},         // 7 glyphs of 10 fit in 80 with the ellipsis
        {"Nguyen Thi Huong", {80, 45}, 0, {"Nguyen", "Thi…"}, true}, // two lines fit in 45
        {"1234567890123", {60, 20}, 0, {"12345…"}, true},
        {"short", {60, 20}, 0, {"short"}, false},
        {"a b", {100, 0}, 1, {"a b"}, false},
    };
    for (const Case& c : cases) {
        // A height of 0 in a case becomes 200, room for ten lines, so that the line limit alone
        // decides. A limit of 0 means none, which leaves the box height to decide.
        TextStyle s = style(Overflow::Cut, c.box.y > 0 ? c.box : Vec2{c.box.x, 200});
        s.maxLines = c.maxLines;
        const TextLayout laid = layout(c.text, s);
        EXPECT_EQ(lines(laid), c.lines) << c.text;
        EXPECT_EQ(laid.cut(), c.cut) << c.text;
        // The ellipsis counts towards the line's width, so text has to be dropped to make room for
        // it.
        for (const TextLayout::Line& line : laid.lines())
            EXPECT_LE(line.right, c.box.x) << c.text;
    }
}

TEST_F(TextLayoutTest, ShrinkTakesTheLargestSizeThatFitsWithoutBreakingWords) {
    TextStyle s = style(Overflow::Shrink, {100, 20});
    s.maxLines = 1;
    const TextLayout amount = layout("1.234.567.890.123", s); // 17 glyphs must fit in 100: 11 px, 5.5 wide
    // At 12 pixels each glyph would be 6 wide and the 17 would take 102; at 11 they take 93.5.
    EXPECT_EQ(amount.pixelSize(), 11);
    EXPECT_EQ(lines(amount), std::vector<std::string>{"1.234.567.890.123"});
    EXPECT_LE(amount.contentSize().x, 100);
    EXPECT_FALSE(amount.cut());

    const TextLayout fits = layout("Lan", s);
    EXPECT_EQ(fits.pixelSize(), 20);

    // Two lines may be used when the box is tall enough; the word is never split.
    const TextLayout twoLines = layout("aaaa bbbb", style(Overflow::Shrink, {40, 40}));
    // On one line the nine glyphs would need 90, but wrapped at the space each word takes 40 and
    // two lines take 40, so the full size already fits.
    EXPECT_EQ(twoLines.pixelSize(), 20);
    EXPECT_EQ(lines(twoLines), (std::vector<std::string>{"aaaa", "bbbb"}));
}

TEST_F(TextLayoutTest, AlignsLinesAndTheBlockInTheBox) {
    struct Case {
        HAlign align;
        VAlign verticalAlign;
        float left, top;
    };
    // The line is 40 by 20 in a box of 100 by 100, which leaves 60 across and 80 down. Centring
    // takes half of each, 30 and -40, and the far edges take all of it.
    const Case cases[] = {
        {HAlign::Left, VAlign::Top, 0, 0},
        {HAlign::Centre, VAlign::Middle, 30, -40},
        {HAlign::Right, VAlign::Bottom, 60, -80},
    };
    for (const Case& c : cases) {
        TextStyle s = style(Overflow::Cut, {100, 100});
        s.align = c.align;
        s.verticalAlign = c.verticalAlign;
        const TextLayout laid = layout("abcd", s);
        ASSERT_EQ(laid.lines().size(), 1u);
        EXPECT_FLOAT_EQ(laid.lines()[0].left, c.left);
        EXPECT_FLOAT_EQ(laid.lines()[0].top, c.top);
        // The glyph quads follow the line.
        EXPECT_FLOAT_EQ(laid.quads().front().rect.min.x, c.left);
    }
}

TEST_F(TextLayoutTest, DrawsAtThePixelScaleButMeasuresInCanvasUnits) {
    const TextLayout laid = layout("ab", style(Overflow::ResizeFreely, {}), 1.5f);
    // The font is rasterized at 20 times 1.5 pixels, and the measures are divided by the scale
    // again, so the layout's size does not depend on the screen.
    EXPECT_EQ(laid.pixelSize(), 30);
    EXPECT_FLOAT_EQ(laid.size().x, 20);
    EXPECT_FLOAT_EQ(laid.size().y, 20);
    ASSERT_EQ(laid.quads().size(), 2u);
    EXPECT_FLOAT_EQ(laid.quads()[0].rect.size().x, 10); // a 15 pixel glyph
}

TEST_F(TextLayoutTest, ComposesMarksAndKeepsLoneMarksOnTheirLetter) {
    // "ễ" written as e, circumflex, tilde becomes one letter.
    const TextLayout composedText = layout("Nguye\u0302\u0303n", style(Overflow::ResizeFreely, {}));
    // Eight code points were typed, but six letters are kept and measured.
    EXPECT_EQ(composedText.text(), "Nguyễn");
    EXPECT_FLOAT_EQ(composedText.size().x, 60);

    // A mark with no composed form has no width and does not start a line.
    const TextLayout lone = layout("aaa\u0333", style(Overflow::ResizeHeight, {30, 0}));
    // Three letters fill the 30 exactly, so a mark with any width of its own would have started a
    // second line.
    EXPECT_EQ(lone.lines().size(), 1u);
    EXPECT_FLOAT_EQ(lone.contentSize().x, 30);
}

TEST_F(TextLayoutTest, FindsTheLinkUnderAPoint) {
    const TextLayout laid =
        layout("see [url=rules]the rules[/url]\nor [url=help]help[/url]", style(Overflow::ResizeFreely, {}));
    ASSERT_EQ(laid.links(), (std::vector<std::string>{"rules", "help"}));
    EXPECT_EQ(laid.linkAt({45, -10}), "rules");  // "see " is 40 wide
    EXPECT_EQ(laid.linkAt({125, -10}), "rules"); // the link runs to 130
    EXPECT_EQ(laid.linkAt({135, -10}), std::nullopt);
    EXPECT_EQ(laid.linkAt({35, -10}), std::nullopt);
    // An x of 35 is tried at three heights: on the first line it falls before the link, on the
    // second inside it, and at -50 it is below the text.
    EXPECT_EQ(laid.linkAt({35, -30}), "help"); // "or " is 30 wide, on the second line
    EXPECT_EQ(laid.linkAt({35, -50}), std::nullopt);
}

TEST_F(TextLayoutTest, ColoursRunsAndShowsPictures) {
    Texture emoticons(64, 32);
    pictures = [&](int id) -> std::optional<InlinePicture> {
        if (id != 7)
            return std::nullopt;
        return InlinePicture{&emoticons, {0.5f, 0}, {1, 1}, 2};
    };
    const TextLayout laid = layout("[ff0000]a[-]#07b#08", style(Overflow::ResizeFreely, {}));
    // Tags vanish from the shown text, but a picture's code stays in it, although one quad is
    // drawn in place of its three characters.
    EXPECT_EQ(laid.shownText(), "a#07b#08");
    // a, the picture (20 high, 40 wide), b, then "#08" as text.
    EXPECT_FLOAT_EQ(laid.size().x, 10 + 40 + 10 + 30);
    ASSERT_EQ(laid.quads().size(), 6u);
    EXPECT_EQ(laid.quads()[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(laid.quads()[1].texture, &emoticons);
    EXPECT_EQ(laid.quads()[1].rect, (Rect{{10, -20}, {50, 0}}));
    EXPECT_EQ(laid.quads()[1].uvMin, (Vec2{0.5f, 0}));
    EXPECT_EQ(laid.quads()[2].color, (Color{1, 1, 1, 1}));
}

TEST_F(TextLayoutTest, WithoutMarkupOnlyTheNamedPicturesAreRead) {
    // A text field's own text: brackets stay as typed, and an emoticon's code shows its picture.
    Texture emoticons(32, 32);
    pictures = [&](int id) -> std::optional<InlinePicture> {
        if (id != 7)
            return std::nullopt;
        return InlinePicture{&emoticons, {0, 0}, {1, 1}, 1};
    };
    TextStyle plain = style(Overflow::ResizeFreely, {});
    // Switches off the bracket tags alone; picture codes are still looked up.
    plain.markup = false;
    const TextLayout laid = layout("[b]a#07#08", plain);
    EXPECT_EQ(laid.shownText(), "[b]a#07#08");
    // Four typed characters, one picture, and three characters for the code that the resolver does
    // not know.
    ASSERT_EQ(laid.quads().size(), 4u + 1u + 3u);
    EXPECT_EQ(laid.quads()[4].texture, &emoticons);
    EXPECT_FLOAT_EQ(laid.size().x, 4 * 10 + 20 + 3 * 10);
}

TEST_F(TextLayoutTest, TintColoursTheTextButOnlyFadesPictures) {
    Texture emoticons(64, 32);
    pictures = [&](int) -> std::optional<InlinePicture> { return InlinePicture{&emoticons, {0, 0}, {1, 1}, 1}; };
    const TextLayout laid = layout("a#07", style(Overflow::ResizeFreely, {}));
    // A dark label at half alpha, as a chat bubble on a light plate draws its text.
    const Color tint{0.2f, 0.1f, 0.1f, 0.5f};
    DisplayList list;
    laid.emit(list, DrawKey{}, Matrix(1.0f), tint);
    // An item has a single texture, so the letter from the atlas and the picture need one each.
    ASSERT_EQ(list.size(), 2);
    for (int i = 0; i < list.size(); ++i) {
        const DisplayList::ItemView item = list.item(i);
        // The letter has no colour tag, so it carries the tint itself; the picture keeps its own
        // colours and takes only the alpha of 0.5.
        const Color wanted = item.texture == &emoticons ? Color{1, 1, 1, 0.5f} : tint;
        for (const Vertex& v : item.vertices)
            EXPECT_EQ(v.color, wanted) << "item " << i;
    }
}

TEST_F(TextLayoutTest, DrawsShadowsThenOutlinesThenGlyphsAndUnderlines) {
    TextStyle s = style(Overflow::ResizeFreely, {});
    s.outline = 2;
    s.outlineColor = Color{0, 0, 0, 1};
    s.shadowOffset = {1, -1};
    const TextLayout laid = layout("a[u]b[/u]", s);
    // Two shadows, two outlines, two glyphs and one underline, in that order, so that later quads
    // paint over earlier ones.
    ASSERT_EQ(laid.quads().size(), 2u + 2u + 2u + 1u);
    EXPECT_EQ(laid.quads()[0].color, s.shadowColor);
    EXPECT_EQ(laid.quads()[2].color, s.outlineColor);
    EXPECT_EQ(laid.quads()[2].rect.size(), (Vec2{14, 20})); // 10 by 16, 2 more on each side
    // The shadow is compared with the outline and not with the bare glyph: its corner is the
    // outlined shape's corner moved by the shadow offset.
    EXPECT_EQ(laid.quads()[0].rect.min - laid.quads()[2].rect.min, (Vec2{1, -1}));
    const Rect underline = laid.quads().back().rect;
    EXPECT_FLOAT_EQ(underline.min.x, 10);
    EXPECT_FLOAT_EQ(underline.max.x, 20);
    EXPECT_LT(underline.max.y, -16); // below the baseline
}

TEST_F(TextLayoutTest, ACountingLabelReusesItsGlyphs) {
    for (int i = 0; i <= 1000; ++i)
        (void)layout(std::to_string(i), style(Overflow::ResizeFreely, {}));
    // All 1001 numbers are written with the same ten digits, so each digit is rasterized once and
    // then taken from the cache.
    EXPECT_EQ(glyphs->rasterized, 10);
    EXPECT_EQ(cache.atlas().pageCount(), 1);
}

TEST_F(TextLayoutTest, StartsTheAtlasAgainWhenFullAndTellsOldLayouts) {
    const TextLayout first = layout("a", style(Overflow::ResizeFreely, {}));
    // Large glyphs of many letters fill both small pages.
    TextStyle big = style(Overflow::ResizeFreely, {});
    big.size = 60;
    // Each letter has to be a new one, because a repeated letter would be found in the cache and
    // take no more room.
    for (char32_t c = U'b'; c < U'b' + 120; ++c) {
        std::string text;
        appendUtf8(text, c);
        (void)layout(text, big);
    }
    // The old quads refer to places in an atlas that has since been started again, so the layout
    // has to report that it can no longer be drawn as it is.
    EXPECT_TRUE(first.stale());
    const TextLayout again = layout("a", style(Overflow::ResizeFreely, {}));
    EXPECT_FALSE(again.stale());
    EXPECT_TRUE(again.quads().front().texture != nullptr);
}

} // namespace
} // namespace orvex
