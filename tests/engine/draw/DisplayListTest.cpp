/*
 * Checks the way from canvas items to device calls: sorting, batching, clipping and mapping to
 * pixels, and the textures, atlas and images that feed it. Most tests add quads to a DisplayList,
 * render them on a RecordingDevice and read back the recorded calls, index counts and textures.
 * Items are told apart by the number that adding them returned, which follows the order of adding
 * and not of drawing. Texture pages made with a reader get their pixels only when they are bound
 * or rendered, so those tests count the reads.
 */
#include "engine/draw/DisplayList.h"
#include "engine/draw/AtlasPacker.h"
#include "engine/draw/TextureAtlas.h"
#include "engine/draw/Viewport.h"

#include "engine/draw/Fakes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <thread>

namespace orvex {
namespace {

using testing::RecordingDevice;

// Quads sharing this rectangle overlap fully, so one of them cannot be moved past another that has
// a different texture.
const Rect unit{{0, 0}, {10, 10}};

TEST(DisplayList, SortsByPanelDepthAndQueueThenBatchesRunsOnOneTexture) {
    Texture pageA(64, 64), pageB(64, 64);
    DisplayList list;
    // Added out of order; sorted they run A A B A, with the last two equal in key and kept in order.
    list.addQuad({1, 0, 0}, &pageA, unit, {}, {1, 1}, {});
    // Sorted by key, this quad comes first, followed by the one at (0, 7), the one on pageB, and
    // the two of panel 1. The last two cannot join the first call, because pageB's quad lies
    // between and overlaps them.
    list.addQuad({0, 5, 0}, &pageA, unit, {}, {1, 1}, {});
    list.addQuad({0, 9, 0}, &pageB, unit, {}, {1, 1}, {});
    list.addQuad({1, 0, 1}, &pageA, unit, {}, {1, 1}, {});
    list.addQuad({0, 7, 0}, &pageA, unit, {}, {1, 1}, {});

    RecordingDevice device;
    const auto stats = list.render(device, Viewport::letterbox({1280, 720}));
    EXPECT_EQ(stats.items, 5);
    EXPECT_EQ(stats.drawCalls, 3); // (0,5) (0,7) | (0,9) | (1,0,0) (1,0,1)
    EXPECT_EQ(stats.triangles, 10);
    ASSERT_EQ(device.calls.size(), 3u);
    EXPECT_EQ(device.calls[0].indices, 12);
    EXPECT_EQ(device.calls[1].indices, 6);
    EXPECT_EQ(device.calls[2].indices, 12);
    EXPECT_EQ(device.calls[0].texture, device.calls[2].texture);
    EXPECT_NE(device.calls[0].texture, device.calls[1].texture);
    // Items are numbered as added: 1 is the quad at (0, 5) in the first call, 2 the one on pageB,
    // and 3 the one at (1, 0, 1) in the third call, hence the queue offset of 2.
    EXPECT_EQ(list.drawCallOf(1), 0);
    EXPECT_EQ(list.drawCallOf(2), 1);
    EXPECT_EQ(list.renderQueueOf(3), DisplayList::firstRenderQueue + 2);
    EXPECT_EQ(device.created, 2); // one device texture each, made on first use

    // Drawn again, nothing is uploaded twice.
    const int updates = device.updates;
    (void)list.render(device, Viewport::letterbox({1280, 720}));
    EXPECT_EQ(device.updates, updates);
}

TEST(DisplayList, AnItemJoinsAnEarlierCallOfItsTexturePastOnlyWhatItDoesNotOverlap) {
    // Buttons on the atlas with captions on a glyph page over them, then one more button: where it overlaps no
    // caption it joins the buttons' call, though it lies within the rectangle round the captions; over a caption
    // it must be drawn after it.
    const Rect caption{{2, 2}, {8, 8}};
    const Rect farButton{{40, 0}, {50, 10}}, farCaption{{42, 2}, {48, 8}};
    struct Case {
        bool twoButtons;
        Rect last;
        int drawCalls;
    };
    // The last button at x 20 to 30 lies free between the captions and joins. The one from (5, 5)
    // cuts into the first caption, which ends at (8, 8), and the one from (41, 1) into the far
    // caption, so both need a third call.
    for (const auto& [twoButtons, last, drawCalls] :
         {Case{false, {{20, 0}, {30, 10}}, 2}, Case{false, {{5, 5}, {15, 15}}, 3}, Case{true, {{20, 0}, {30, 10}}, 2},
          Case{true, {{41, 1}, {47, 7}}, 3}}) {
        Texture atlas(64, 64), glyphs(64, 64);
        DisplayList list;
        list.addQuad({}, &atlas, unit, {}, {1, 1}, {});
        list.addQuad({}, &glyphs, caption, {}, {1, 1}, {});
        if (twoButtons) {
            list.addQuad({}, &atlas, farButton, {}, {1, 1}, {});
            list.addQuad({}, &glyphs, farCaption, {}, {1, 1}, {});
        }
        const int item = list.addQuad({}, &atlas, last, {}, {1, 1}, {});
        RecordingDevice device;
        EXPECT_EQ(list.render(device, Viewport::letterbox({1280, 720})).drawCalls, drawCalls);
        // Either the button went into the buttons' call, number 0, or it had to open call 2 behind
        // the captions.
        EXPECT_EQ(list.drawCallOf(item), drawCalls == 2 ? 0 : 2);
        const int buttons = twoButtons ? 2 : 1;
        // Six indices a quad: with two buttons and a third that joins, the first call has 18,
        // otherwise 12.
        EXPECT_EQ(device.calls.front().indices, 6 * (drawCalls == 2 ? buttons + 1 : buttons));
    }
}

TEST(Texture, AReadPageIsReadWhenFirstDrawnAndHalvedWhereTheOutputHasHalfItsTexels) {
    // A reader that has no page at half size gives it whole, and the texture halves it; one that has gives that.
    for (const bool readerHalves : {false, true}) {
        // Declared before the page, whose reader writes to it by reference when the page is bound.
        std::vector<int> reads;
        Texture page(
            64, 32,
            [&](int reduction) {
                reads.push_back(reduction);
                return readerHalves && reduction == 2 ? Image(32, 16) : Image(64, 32);
            },
            2);
        EXPECT_EQ(page.width(), 64);
        EXPECT_TRUE(page.image().empty()) << "no pixels are held";
        EXPECT_TRUE(reads.empty());

        RecordingDevice device;
        // A scale of 1 asks the reader for reduction 2, a scale of 2 for reduction 1. The width on
        // the device comes to 32 either way: the reader hands it over, or the texture halves the
        // 64 itself.
        const TextureId small = page.bind(device, 1);
        EXPECT_EQ(reads, std::vector{2});
        EXPECT_EQ(device.textures.at(small).width, 32);
        EXPECT_EQ(page.bind(device, 1), small);
        EXPECT_EQ(reads.size(), 1u) << "drawn again, it is not read again";

        // A larger output (a window of 2560x1440) wants every texel.
        const TextureId full = page.bind(device, 2);
        EXPECT_EQ(reads, (std::vector{2, 1}));
        EXPECT_EQ(device.textures.at(full).width, 64);
        // The page keeps one device texture at a time; the halved one is destroyed when the full
        // one takes its place.
        EXPECT_FALSE(device.textures.contains(small));
    }
}

TEST(Texture, PagesFirstDrawnInOneFrameAreReadSideBySideOnceEach) {
    // Atomic because the reader may run on several threads at once.
    std::atomic<int> reading = 0, together = 0, reads = 0;
    const auto reader = [&](int) {
        ++reads;
        const int now = ++reading;
        together = std::max(together.load(), now);
        // Holds each read open long enough for the others to begin, so that reads running side by
        // side are seen as such.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        --reading;
        return Image(16, 16);
    };
    std::vector<std::unique_ptr<Texture>> pages;
    DisplayList list;
    for (int k = 0; k < 3; ++k) {
        pages.push_back(std::make_unique<Texture>(16, 16, reader, 2));
        list.addQuad({k}, pages.back().get(), unit, {}, {1, 1}, {});
    }
    list.addQuad({3}, pages.front().get(), unit, {}, {1, 1}, {});

    RecordingDevice device;
    list.render(device, Viewport::letterbox({1280, 720}));
    EXPECT_EQ(reads, 3) << "each page once, though the first is drawn twice";
    // With a single hardware thread, or when the count is unknown and given as 0, overlapping
    // reads are not demanded.
    if (std::thread::hardware_concurrency() > 1) {
        EXPECT_GT(together, 1);
    }
    EXPECT_EQ(device.textures.size(), 3u);
    list.render(device, Viewport::letterbox({1280, 720}));
    EXPECT_EQ(reads, 3);
}

TEST(Texture, PagesOfABudgetNotDrawnLatelyAreLetGoForNewOnesAndReadAgainWhenShown) {
    // Room for two pages of 16x16; a frame's own pages are kept even past it.
    PageBudget budget(2 * 16 * 16 * 4);
    std::map<int, int> reads;
    std::vector<std::unique_ptr<Texture>> pages;
    for (int k = 0; k < 4; ++k)
        pages.push_back(std::make_unique<Texture>(
            16, 16,
            [&reads, k](int) {
                // k is captured by value, since the read happens long after the loop has ended.
                ++reads[k];
                return Image(16, 16);
            },
            0, &budget));
    RecordingDevice device;
    // One call is one frame. The list is built anew each time, so a page counts as shown only if
    // it is named here.
    const auto frame = [&](std::vector<int> shown) {
        DisplayList list;
        for (int k : shown)
            list.addQuad({k}, pages[std::size_t(k)].get(), unit, {}, {1, 1}, {});
        list.render(device, Viewport::letterbox({1280, 720}));
    };
    const auto held = [&] {
        std::vector<int> kept;
        for (int k = 0; k < 4; ++k)
            if (pages[std::size_t(k)]->held())
                kept.push_back(k);
        return kept;
    };

    frame({0});
    frame({1});
    EXPECT_EQ(held(), (std::vector{0, 1})) << "within the budget nothing goes";
    // Page 1 is shown again and page 2 needs 1024 bytes, so page 0 has to go.
    frame({1, 2});
    EXPECT_EQ(held(), (std::vector{1, 2})) << "page 0, drawn longest ago, made the room";
    // Three pages take 3072 bytes, more than the budget. Page 2 is not shown and is let go; none
    // of the three in use may be.
    frame({0, 1, 3});
    EXPECT_EQ(held(), (std::vector{0, 1, 3})) << "a frame keeps all of its own";
    EXPECT_EQ(reads[0], 2) << "read again when shown again";
    EXPECT_EQ(reads[1], 1);
    EXPECT_EQ(device.textures.size(), 3u) << "the device holds only what is kept";
    EXPECT_EQ(budget.heldBytes(), 3u * 16 * 16 * 4);

    // Destroying a page also frees its texture on the device.
    pages.erase(pages.begin());
    EXPECT_EQ(device.textures.size(), 2u);
}

TEST(DisplayList, AClipSplitsACallOnlyWhereItCutsSomething) {
    Texture page(8, 8);
    DisplayList list;
    const Rect clip{{-640, 0}, {0, 360}}; // the top-left quarter of the canvas
    list.addQuad({}, &page, unit, {}, {1, 1}, {});
    const int inside = list.addQuad({}, &page, Rect{{-100, 100}, {-90, 110}}, {}, {1, 1}, {}, clip);
    const int across = list.addQuad({}, &page, Rect{{-10, 100}, {10, 110}}, {0, 0}, {1, 1}, {}, clip);
    const Vertex corners[3] = {{{-10, 200}, {}, {}}, {{10, 200}, {}, {}}, {{0, 220}, {}, {}}};
    const int triangle[3] = {0, 1, 2};
    const int pointed = list.add({}, &page, corners, triangle, {}, clip);
    // A clip of no width leaves nothing to draw, so the item gets no call at all, shown by -1
    // below. The same goes for an item wholly outside its clip.
    const int empty = list.addQuad({}, &page, unit, {}, {1, 1}, {}, Rect{{0, 0}, {0, 10}});
    const int outside = list.addQuad({}, &page, Rect{{10, 10}, {20, 20}}, {}, {1, 1}, {}, clip);

    RecordingDevice device;
    // A window twice the canvas's height: bars left and right of a 2560x1440 canvas.
    const Viewport viewport = Viewport::letterbox({3000, 1440});
    EXPECT_EQ(list.render(device, viewport).drawCalls, 2);
    ASSERT_EQ(device.calls.size(), 2u);
    // The rectangle within the clip draws with the unclipped one; those it cuts keep it, in pixels.
    EXPECT_FALSE(device.calls[0].clip.has_value());
    EXPECT_EQ(device.calls[0].indices, 12);
    // The cut quad and the triangle share one clip and so one call: 6 + 3 indices.
    EXPECT_EQ(device.calls[1].indices, 9);
    // The scale is 1440 / 720 = 2 and the left bar (3000 - 2560) / 2 = 220 wide, so the clip of
    // 640 x 360 units becomes 1280 x 720 pixels from (220, 0).
    EXPECT_EQ(device.calls[1].clip, (PixelRect{220, 0, 1280, 720}));
    EXPECT_EQ(list.drawCallOf(inside), 0);
    EXPECT_EQ(list.drawCallOf(across), 1);
    EXPECT_EQ(list.drawCallOf(pointed), 1);
    EXPECT_EQ(list.drawCallOf(empty), -1);
    EXPECT_EQ(list.drawCallOf(outside), -1);
}

TEST(DisplayList, MapsTheCanvasToPixelsAndTintsVertices) {
    DisplayList list;
    list.addQuad({}, nullptr, Rect{{-640, -360}, {640, 360}}, {}, {1, 1}, Color{1, 0.5f, 0, 1});
    const Vertex corner{{0, 0}, {}, Color{1, 1, 1, 1}};
    const int triangle[3] = {0, 0, 0};
    // One vertex used three times. The white corner times the tint gives half alpha, which is
    // rounded to 128.
    list.add({1}, nullptr, std::span(&corner, 1), triangle, Color{1, 1, 1, 0.5f});

    RecordingDevice device;
    (void)list.render(device, Viewport::letterbox({640, 360}));
    ASSERT_EQ(device.calls.size(), 1u); // untextured items batch too
    EXPECT_EQ(device.calls[0].texture, 0u);
    const DeviceVertex& topLeft = device.lastVertices[0];
    EXPECT_FLOAT_EQ(topLeft.x, 0);
    EXPECT_FLOAT_EQ(topLeft.y, 0);
    EXPECT_EQ(topLeft.g, 128);
    const DeviceVertex& bottomRight = device.lastVertices[2];
    EXPECT_FLOAT_EQ(bottomRight.x, 640);
    EXPECT_FLOAT_EQ(bottomRight.y, 360);
    // The quad's four vertices come first in the shared call, so index 4 is the second item's
    // corner. The canvas centre lands in the middle of 640 x 360.
    const DeviceVertex& middle = device.lastVertices[4];
    EXPECT_FLOAT_EQ(middle.x, 320);
    EXPECT_FLOAT_EQ(middle.y, 180);
    EXPECT_EQ(middle.a, 128);
}

TEST(Viewport, LetterboxesAndMapsBothWays) {
    // The smaller of 1920 / 1280 and 720 / 720 sets the scale, 1, and the 640 pixels left over are
    // split into two bars of 320.
    const Viewport wide = Viewport::letterbox({1920, 720});
    EXPECT_FLOAT_EQ(wide.scale, 1);
    EXPECT_EQ(wide.offset, (Vec2{320, 0}));
    EXPECT_EQ(wide.toPixels({0, 0}), (Vec2{960, 360}));
    EXPECT_EQ(wide.toPixels({-640, 360}), (Vec2{320, 0}));
    // Canvas y points up and pixel y down, so 20 pixels above the centre is +20.
    EXPECT_EQ(wide.toCanvas({960 + 10, 360 - 20}), (Vec2{10, 20}));
    const Viewport tall = Viewport::letterbox({1280, 1440});
    EXPECT_EQ(tall.offset, (Vec2{0, 360}));
}

TEST(AtlasPacker, PacksWithoutOverlapUntilFull) {
    AtlasPacker packer(64, 64);
    std::vector<PixelRect> placed;
    const int sizes[][2] = {{20, 10}, {10, 30}, {30, 20}, {15, 15}, {40, 8}, {8, 40}, {25, 12}, {12, 25}};
    // The sizes add up to 2565 of 4096 pixels a round, so four rounds cannot all fit and some
    // inserts have to fail.
    for (int round = 0; round < 4; ++round)
        for (const auto& size : sizes)
            if (auto spot = packer.insert(size[0], size[1]))
                placed.push_back(*spot);
    ASSERT_GT(placed.size(), 8u);
    long long area = 0;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const PixelRect& a = placed[i];
        area += (long long)a.width * a.height;
        EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.width <= 64 && a.y + a.height <= 64);
        for (std::size_t j = 0; j < i; ++j) {
            const PixelRect& b = placed[j];
            const bool apart =
                a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
            EXPECT_TRUE(apart) << i << " overlaps " << j;
        }
    }
    // The occupancy must agree with the sum of what was really handed out.
    EXPECT_FLOAT_EQ(packer.occupancy(), float(double(area) / (64 * 64)));
    EXPECT_GT(packer.occupancy(), 0.6f);
    // One pixel wider than the page: refused however much room there is.
    EXPECT_FALSE(packer.insert(65, 1));
    packer.clear();
    // Succeeds only if clear() gave back all the space.
    EXPECT_EQ(packer.insert(64, 64), (PixelRect{0, 0, 64, 64}));
}

TEST(TextureAtlas, OpensPagesAsNeededAndEmptiesAPageWhoseBlocksAllCameBack) {
    TextureAtlas atlas(32, 2);
    Image block(14, 14);
    std::fill(block.pixels.begin(), block.pixels.end(), std::uint8_t(200));
    std::vector<AtlasRegion> regions;
    for (int i = 0; i < 4; ++i)
        regions.push_back(atlas.add(block).value());
    EXPECT_EQ(atlas.pageCount(), 1); // four blocks of 16 with their borders
    const AtlasRegion fifth = atlas.add(block).value();
    EXPECT_EQ(fifth.page, 1);
    EXPECT_EQ(atlas.page(0).image().at(1, 1)[0], 200);
    EXPECT_EQ(atlas.page(0).image().at(0, 0)[3], 0); // the transparent border
    // The coordinates point at the block itself, one texel in from its border.
    EXPECT_EQ(regions[0].uvMin, (Vec2{1.0f / 32, 1.0f / 32}));
    // 40 texels cannot fit a page of 32, whatever is free.
    EXPECT_FALSE(atlas.add(Image(40, 4)));

    for (const AtlasRegion& region : regions)
        atlas.release(region);
    // Once the last of the four is released the page is wiped, and the next block goes there
    // rather than to page 1.
    EXPECT_EQ(atlas.page(0).image().at(1, 1)[0], 0);
    EXPECT_EQ(atlas.add(block)->page, 0);

    atlas.clear();
    atlas.release(fifth); // from before the clear: ignored
    EXPECT_EQ(atlas.generation(), 1);
}

TEST(Image, ResizesByAveragingAndWithoutDarkFringes) {
    // The left half is set to opaque red and the right half stays transparent black.
    Image image(4, 2);
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y) {
            std::uint8_t* p = image.at(x, y);
            p[0] = 255;
            p[3] = 255;
        }
    const Image half = image.resized(2, 1);
    EXPECT_EQ(half.at(0, 0)[0], 255);
    EXPECT_EQ(half.at(0, 0)[3], 255);
    EXPECT_EQ(half.at(1, 0)[3], 0);
    const Image one = image.resized(1, 1);
    // Colours are weighted by alpha: a plain average would give a red of about 128. Alpha itself
    // is averaged plainly, 4 of 8 texels opaque, so 127.5 is rounded to 128.
    EXPECT_EQ(one.at(0, 0)[0], 255); // the transparent half does not darken the red
    EXPECT_EQ(one.at(0, 0)[3], 128);
}

} // namespace
} // namespace orvex
