/*
 * Checks that a frame drawn only where it changed looks like one drawn whole. The first two tests
 * give changedAreas and mergeAreas made-up rectangles and hold the answer from both sides: it must
 * cover the changes, yet stay small. The PartialRedraw tests use a real DisplayList, where fill()
 * builds a scene, batching it yields footprints, and the footprints of two frames are compared to
 * find the areas. Batching has to come before the footprints are read, and the areas must be known
 * before anything is submitted.
 */
#include "engine/draw/DirtyRegion.h"
#include "engine/draw/DisplayList.h"
#include "engine/draw/SoftwareDevice.h"
#include "engine/draw/Texture.h"
#include "engine/draw/Viewport.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace orvex {
namespace {

// Small enough that covers() can go through rectangles pixel by pixel.
const PixelRect output{0, 0, 100, 80};

// Slow but simple on purpose: it shares no merging logic with the code under test beyond
// intersected(). An empty rect counts as covered.
bool covers(const std::vector<PixelRect>& areas, const PixelRect& rect) {
    // Every pixel of `rect` lies in one of the areas.
    for (int y = rect.y; y < rect.y + rect.height; ++y)
        for (int x = rect.x; x < rect.x + rect.width; ++x)
            if (std::ranges::none_of(areas, [&](const PixelRect& a) { return !isEmpty(intersected(a, {x, y, 1, 1})); }))
                return false;
    return true;
}

TEST(DirtyRegion, OnlyWhatChangedCameWentOrWasReorderedIsDrawnAgain) {
    // The leading number tells one item's content from another's: the moved card has a new number
    // as well as new bounds, while an unchanged item has the same of both in the two frames.
    const Footprint back{1, {0, 0, 100, 80}}, card{2, {10, 10, 20, 30}}, chip{3, {60, 40, 10, 10}};
    const Footprint cardMoved{4, {14, 10, 20, 30}}, label{5, {70, 5, 20, 8}}, over{6, {25, 30, 10, 10}};
    struct Case {
        const char* what;
        std::vector<Footprint> before, after;
        std::vector<PixelRect> changed; // each must be covered
        // An upper limit, so that redrawing the whole output of 8000 pixels cannot pass. For the
        // moved card it is exact: x from 10 to 30 and from 14 to 34 join to a width of 24, times
        // the height of 30.
        std::int64_t mostPixels;
    };
    const std::vector<Case> cases = {
        {"a still frame", {back, card, chip}, {back, card, chip}, {}, 0},
        {"a moved card: where it was and where it is",
         {back, card, chip},
         {back, cardMoved, chip},
         {{10, 10, 24, 30}},
         24 * 30},
        {"a label that came", {back, card}, {back, card, label}, {label.bounds}, 20 * 8},
        {"a chip that went", {back, card, chip}, {back, card}, {chip.bounds}, 10 * 10},
        // Where they overlap the other order shows: one of them is drawn again.
        {"two overlapping items drawn the other way round",
         {back, card, over},
         {back, over, card},
         {{25, 30, 5, 10}},
         20 * 30},
        {"an item repeated, one of them gone", {back, chip, chip}, {back, chip}, {chip.bounds}, 10 * 10},
    };
    for (const Case& c : cases) {
        const auto areas = changedAreas(c.before, c.after, output);
        std::int64_t pixels = 0;
        for (const PixelRect& area : areas)
            pixels += areaOf(area);
        for (const PixelRect& changed : c.changed)
            EXPECT_TRUE(covers(areas, changed)) << c.what;
        EXPECT_LE(pixels, c.mostPixels) << c.what;
        if (c.changed.empty()) {
            EXPECT_TRUE(areas.empty()) << c.what << ": nothing is drawn";
        }
    }
}

TEST(DirtyRegion, AreasAreFewCoverEverythingOverlapNothingAndStayInTheOutput) {
    std::vector<PixelRect> scattered;
    for (int i = 0; i < 30; ++i)
        scattered.push_back({(i * 37) % 95, (i * 23) % 75, 4 + i % 7, 3 + i % 5});
    scattered.push_back({90, 70, 40, 40}); // past the output's corner
    const auto areas = mergeAreas(scattered, output, 5);
    EXPECT_LE(areas.size(), 5u);
    // Compared after cutting to the output: of the last rectangle only the 10 x 10 pixels from
    // (90, 70) on can be asked for.
    for (const PixelRect& rect : scattered)
        EXPECT_TRUE(covers(areas, intersected(rect, output)));
    for (std::size_t i = 0; i < areas.size(); ++i) {
        EXPECT_EQ(intersected(areas[i], output), areas[i]);
        // Areas must be disjoint, since a pixel lying in two of them could have a translucent or
        // added colour blended onto it twice.
        for (std::size_t j = i + 1; j < areas.size(); ++j)
            EXPECT_TRUE(isEmpty(intersected(areas[i], areas[j])));
    }
    // Two small changes far apart stay two small areas.
    EXPECT_EQ(mergeAreas({{0, 0, 4, 4}, {90, 70, 4, 4}}, output, 5).size(), 2u);
}

/// Frames of a small scene drawn on the engine's rasterizer: a full drawing, and the next frame drawn only where it
/// changed on the picture of the one before, must give the same pixels.
class PartialRedraw : public ::testing::Test {
protected:
    PartialRedraw() {
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                std::uint8_t* texel = pattern.at(x, y);
                // The largest index is 7, so the value stays within a byte at 210.
                texel[0] = std::uint8_t(x * 30);
                texel[1] = std::uint8_t(y * 30);
                texel[2] = 200;
                texel[3] = (x + y) % 3 == 0 ? 120 : 255;
            }
    }

    // In canvas units, drawn a tenth of a pixel each on a 128 x 72 output.
    struct Scene {
        // At a tenth of a pixel per unit, moving this by 34 shifts the card by 3.4 pixels, so its
        // edges fall on other fractions of a pixel.
        Vec2 card{-200, 0};
        Color chip = Color::rgb(0x2060c0);
        float glowAlpha = 0.5f;
        /// Three dots of one draw call: the first and the last side by side, the middle one far below them.
        std::array<Color, 3> dots{Color::rgb(0xe0e0e0), Color::rgb(0xe0e0e0), Color::rgb(0xe0e0e0)};
    };

    void fill(DisplayList& list, const Scene& scene) {
        list.clear();
        list.addQuad({0, 0}, nullptr, Rect{{-640, -360}, {640, 360}}, {}, {}, Color::rgb(0x204020));
        list.addQuad({0, 1}, &page, Rect{scene.card, scene.card + Vec2{173, 236}}, {}, {1, 1}, {});
        const Vertex triangle[3] = {
            {{100, -300}, {}, scene.chip}, {{400, -300}, {}, Color::rgb(0xffffff)}, {{250, 50}, {}, scene.chip}};
        const int indices[3] = {0, 1, 2};
        list.add({0, 2}, nullptr, triangle, indices);
        // The clipped glow lies over a strip of the card and over part of the triangle. Redrawing
        // either must therefore bring back the light on top of it, in the right order.
        list.addQuad({0, 3}, nullptr, Rect{{-100, -100}, {300, 120}}, {}, {}, Color{1, 0.9f, 0.2f, scene.glowAlpha},
                     Rect{{-50, -200}, {450, 80}}, BlendMode::Add);
        // In pixels the first and the last dot start at x 4 and x 8 near the top, the middle one
        // near the bottom at y 67. When only the outer two change, the redraw has to pick items
        // out of the middle of a batch.
        const Vec2 dotAt[3] = {{-600, 300}, {-600, -340}, {-560, 300}};
        for (std::size_t k = 0; k < 3; ++k)
            list.addQuad({0, 4}, nullptr, Rect{dotAt[k], dotAt[k] + Vec2{30, 30}}, {}, {}, scene.dots[k]);
    }

    /// Draws `next` over a picture of `first` where it changed, and checks it against `next` drawn whole.
    void expectSamePixels(const Scene& first, const Scene& next) {
        DisplayList list;
        SoftwareDevice partly(picture.width, picture.height), whole(picture.width, picture.height);
        fill(list, first);
        partly.clear(0, 0, 0, 255);
        list.render(partly, view);
        // A copy, because the next fill() clears the list.
        const std::vector<Footprint> before = list.footprints();

        fill(list, next);
        // Sorts and batches without drawing, which is enough to get the new footprints. Both
        // submits below then draw from this same batch.
        list.batch(view);
        const auto areas = changedAreas(before, list.footprints(), picture);
        // The old pixels must go first, or translucent and added colours would be blended onto the
        // previous frame.
        for (const PixelRect& area : areas)
            partly.clearArea(area, 0, 0, 0, 255);
        // When nothing changed the list of areas is empty and nothing may be drawn: the glow added
        // a second time would alter the picture.
        list.submit(partly, areas);
        whole.clear(0, 0, 0, 255);
        list.submit(whole);

        std::int64_t drawn = 0;
        for (const PixelRect& area : areas)
            drawn += areaOf(area);
        // Without this limit, 4608 of 9216 pixels, redrawing everything would pass the comparison
        // below as well.
        EXPECT_LT(drawn, areaOf(picture) / 2) << "only a part is drawn";
        EXPECT_EQ(partly.picture().pixels, whole.picture().pixels);
    }

    const PixelRect picture{0, 0, 128, 72};
    Image pattern{8, 8};
    Texture page{pattern};
    const Viewport view = Viewport::letterbox({128, 72});
};

TEST_F(PartialRedraw, GivesThePixelsOfAWholeDrawing) {
    const Scene first;
    const std::vector<std::pair<const char*, std::function<void(Scene&)>>> changes = {
        {"the card moves by a fraction of a pixel", [](Scene& s) { s.card.x += 34; }},
        {"a vertex colour changes", [](Scene& s) { s.chip = Color::rgb(0xc02020); }},
        {"an added light fades", [](Scene& s) { s.glowAlpha = 0.2f; }},
        {"two items of a call change, and one between them does not",
         [](Scene& s) { s.dots[0] = s.dots[2] = Color::rgb(0x40a040); }},
        {"nothing", [](Scene&) {}},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        Scene next = first;
        change(next);
        expectSamePixels(first, next);
    }
}

TEST_F(PartialRedraw, NewPixelsInATextureRedrawWhatShowsIt) {
    const Scene scene;
    DisplayList list;
    fill(list, scene);
    list.batch(view);
    const std::vector<Footprint> before = list.footprints();
    Image red(2, 2);
    for (std::size_t i = 0; i < red.pixels.size(); i += 4)
        red.pixels[i] = red.pixels[i + 3] = 255;
    // Changes texels only. The scene filled in next is the same as before, so the difference can
    // reach the footprints only through the texture.
    page.write(red, 3, 3);
    fill(list, scene);
    list.batch(view);
    // The rectangle checked below holds the pixels that lie wholly within the card, x 44 to 61 and
    // y 13 to 36.
    const auto areas = changedAreas(before, list.footprints(), picture);
    ASSERT_FALSE(areas.empty()) << "the same triangles, but the texture they show changed";
    // The card's pixels: from (44, 12.4) to (61.3, 36).
    EXPECT_TRUE(covers(areas, {44, 13, 17, 23}));
}

} // namespace
} // namespace orvex
