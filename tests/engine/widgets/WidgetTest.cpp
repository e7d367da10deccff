/*
 * Tests the canvas and its widgets from two sides: how much work a frame does, and what ends up in
 * the draw calls or pixels. A recording device counts calls, while the software device keeps its
 * picture, which lets partial redraws be compared pixel by pixel with whole ones. A change or an
 * `invalidate` marks the canvas as needing a draw, and `draw` takes the mark away unless something
 * changed meanwhile. Other tests cover clipping, slicing, fills, shared picture pages, label sizes
 * and anchors.
 */
#include "support/Fresh.h"

#include "../draw/Fakes.h"
#include "engine/draw/GlyphCache.h"
#include "engine/draw/SoftwareDevice.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Pictures.h"
#include "engine/widgets/Sprite.h"

#include <gmock/gmock.h>

#include <cmath>
#include <set>

namespace orvex {
namespace {

class Widgets : public testing::Fresh {
protected:
    Widgets() {
        root.add<UIRoot>();
        // The fake glyphs have plain widths, a W one em and a digit half an em, on which the label
        // widths worked out below rest.
        setGlyphSource(std::make_shared<testing::FakeGlyphs>());
    }

    Sprite& sprite(Node& parent, Vec2 size, std::string name = "s") {
        auto& made = parent.addChild(std::move(name)).add<Sprite>();
        made.setSize(size);
        return made;
    }

    Node& root = world().createRoot("ui");
    testing::RecordingDevice device;
};

TEST_F(Widgets, TheCanvasDrawsOnlyWhenSomethingChanged) {
    Sprite& box = sprite(root, {100, 50});
    canvas().draw(device);
    ASSERT_EQ(device.calls.size(), 1u);
    EXPECT_FALSE(canvas().needsDraw());
    device.calls.clear();
    canvas().draw(device);
    EXPECT_TRUE(device.calls.empty()) << "nothing changed, nothing drawn";

    // These changes go through a setter or the node and must ask for a draw by themselves, with no
    // `invalidate` to help.
    for (const auto& change : std::vector<std::function<void()>>{
             [&] { box.setColor(Color::rgb(0xff0000)); },
             [&] {
                 box.node().moveBy({4, 0, 0});
             },
             [&] { box.node().setActive(false); },
             [&] { box.node().setActive(true); },
         }) {
        change();
        EXPECT_TRUE(canvas().needsDraw());
        canvas().draw(device);
        EXPECT_FALSE(canvas().needsDraw());
    }
}

TEST_F(Widgets, OnADeviceThatKeepsItsPictureOnlyWhereItemsChangedIsDrawnAndShown) {
    SoftwareDevice screen(1280, 720);
    sprite(root, {1280, 720}, "ground").setColor(Color::rgb(0x203040));
    Sprite& card = sprite(root, {100, 50}, "card");
    Sprite& chip = sprite(root, {20, 20}, "chip");
    chip.node().setLocalPosition(Vec2{300, 200});
    canvas().draw(screen);
    ASSERT_EQ(canvas().lastDrawnAreas(), (std::vector<PixelRect>{{0, 0, 1280, 720}})) << "the first frame is whole";

    // Asks for a frame without changing an item, so the canvas has to find by comparison that
    // nothing differs.
    canvas().invalidate();
    canvas().draw(screen);
    EXPECT_TRUE(canvas().lastDrawnAreas().empty()) << "a frame whose items are the last ones draws nothing";

    // The card moves 30 units to the right: where it was and where it is, and not the chip.
    card.node().moveBy({30, 0, 0});
    canvas().draw(screen);
    std::int64_t drawn = 0;
    for (const PixelRect& area : canvas().lastDrawnAreas())
        drawn += areaOf(area);
    // Old and new place together cover (100 + 30) * 50 = 6500 pixels. A border of one pixel gives
    // 132 * 52 = 6864; taking in the chip's 20 * 20 as well would come to at least 6900 and fail.
    EXPECT_GE(drawn, 130 * 50);
    EXPECT_LE(drawn, 132 * 52);
    // Read before the forced whole drawing, which writes over the same screen.
    const Image partly = screen.readPixels();
    canvas().draw(screen, true);
    EXPECT_EQ(partly.pixels, screen.readPixels().pixels) << "the same picture as a whole drawing";

    // A window uncovered draws it all again.
    canvas().invalidateAll();
    canvas().draw(screen);
    EXPECT_EQ(canvas().lastDrawnAreas(), (std::vector<PixelRect>{{0, 0, 1280, 720}}));
}

namespace {

/// Draws from a colour outside it and never tells of a change: the wrong thing to keep.
class Forgetful : public Widget {
public:
    // Must be set before the first draw, as `fill` reads through it. The widget has no way to
    // notice that the colour behind it changed.
    Color* source = nullptr;
    void fill(DrawContext& context) override {
        context.list.addQuad(context.key, nullptr, localRect(), {0, 0}, {1, 1}, *source * context.tint);
    }

protected:
    // Saying yes lets the canvas reuse the items of an earlier frame without calling `fill` again.
    bool keepsItems() const override { return true; }
};

// A pixel takes four bytes. Red and full alpha are written, and the two bytes between stay as
// `Image` made them.
Image plain(std::uint8_t red) {
    Image image(4, 4);
    for (std::size_t i = 0; i < image.pixels.size(); i += 4)
        image.pixels[i] = red, image.pixels[i + 3] = 255;
    return image;
}

} // namespace

TEST_F(Widgets, AFrameFillsOnlyTheWidgetsThatChangedAndKeepsTheRest) {
    SoftwareDevice screen(1280, 720);
    sprite(root, {1280, 720}, "ground").setColor(Color::rgb(0x203040));
    // A bare node with two labels under it, so that moving it has to refill exactly those two.
    Node& row = root.addChild("row");
    auto& count = row.addChild("count").add<Label>();
    count.setSize({200, 40});
    count.setFontSize(20);
    count.setText("1");
    auto& title = row.addChild("title").add<Label>();
    title.setSize({200, 40});
    title.setFontSize(20);
    title.setText("Bàn 101");
    title.node().setLocalPosition(Vec2{0, 100});
    pictures().add("test/dot", plain(200));
    Sprite& dot = sprite(root, {40, 40}, "dot");
    dot.setPicture("test/dot");
    dot.node().setLocalPosition(Vec2{-300, 0});
    canvas().draw(screen);
    const int all = canvas().filledWidgets();
    // These are ground, count, title and dot; row is a node without a widget.
    ASSERT_EQ(all, 4);
    ASSERT_EQ(canvas().keptWidgets(), 0);
    canvas().draw(screen); // a label's first drawing looks once more at whether its scale holds

    // Each change and the widgets it fills afresh: the others add what they added last time.
    const std::vector<std::pair<std::function<void()>, int>> changes{
        {[&] { count.setText("2"); }, 1},
        {[&] {
             row.moveBy({10, 0, 0});
         },
         2},
        {[&] { title.setColor(Color::rgb(0xffd700)); }, 1},
        {[&] { dot.fillMethod = FillMethod::Vertical, dot.setFillAmount(0.5f); }, 1},
        {[&] { dot.invertFill = true, canvas().invalidate(); }, 1},
        {[&] { pictures().add("test/dot", plain(90)); }, all}, // another picture of the same name
        {[&] { canvas().invalidate(); }, 0},
    };
    // The steps build on one another, each starting from the state the one before left. Setting
    // the plain field `invertFill` needs an `invalidate` to get a frame, yet the dot is refilled,
    // whereas the bare `invalidate` of the last step refills nothing.
    for (std::size_t step = 0; step < changes.size(); ++step) {
        SCOPED_TRACE(step);
        const auto& [change, filled] = changes[step];
        change();
        canvas().draw(screen);
        EXPECT_EQ(canvas().filledWidgets(), filled);
        // Filled and kept must add up to the four, so a widget that was skipped or counted twice
        // would show.
        EXPECT_EQ(canvas().keptWidgets(), all - filled);
        EXPECT_TRUE(canvas().keptMatchesFresh());
        const Image kept = screen.readPixels();
        DisplayList fresh;
        // The check above compares lists; this one compares pixels, setting the partly redrawn
        // screen against a list built from nothing on a second device.
        canvas().buildAfresh(fresh);
        SoftwareDevice whole(1280, 720);
        whole.clear(0x0f, 0x07, 0x14, 255);
        fresh.render(whole, canvas().viewport());
        EXPECT_EQ(kept.pixels, whole.readPixels().pixels) << "the picture of a list built afresh";
    }
}

TEST_F(Widgets, AKeptListIsComparedWithOneBuiltAfreshAtEveryPicture) {
    Color shade = Color::rgb(0x336699);
    auto& forgetful = root.addChild("forgetful").add<Forgetful>();
    forgetful.source = &shade;
    SoftwareDevice screen(320, 180);
    // This draw stores the widget's items with the first shade.
    canvas().drawSettled(screen);
    EXPECT_TRUE(canvas().keptMatchesFresh());
    shade = Color::rgb(0x993366);
    // This asks for a frame but doesn't say that the colour differs, so the kept item still has
    // the old shade while a fresh build gets the new one.
    canvas().invalidate();
    canvas().draw(screen);
    EXPECT_FALSE(canvas().keptMatchesFresh()) << "a look changed without telling shows as a difference";
}

TEST_F(Widgets, AChangeMadeWhileDrawingDrawsOnceMore) {
    Sprite& box = sprite(root, {100, 50});
    Material shared;
    Sprite& later = sprite(root, {10, 10}, "later");
    later.material = shared;
    // Runs in the middle of a draw, when `box` is rendered, and changes the material that `later`
    // uses.
    auto moved = box.rendered.connect([&](Widget&, const DrawContext& drawn) {
        shared.renderQueue = drawn.key.renderQueue + 1;
        canvas().invalidate();
    });
    canvas().draw(device);
    // The mark set during the draw must outlive the draw's own clearing, or the new queue would
    // wait for some other change to reach the screen.
    EXPECT_TRUE(canvas().needsDraw());
    // Disconnects the listener, as otherwise each draw would ask for the next one.
    moved.reset();
    canvas().draw(device);
    EXPECT_FALSE(canvas().needsDraw());
}

TEST_F(Widgets, AnOwnMaterialIsACopyMadeOnceForTheWidgetAlone) {
    Material shared("Custom/Glow");
    shared.renderQueue = 3;
    Sprite& box = sprite(root, {10, 10});
    box.material = shared;
    // Swaps the shared material for a private copy and returns that copy, so the change made
    // through `own` below must not reach `shared`.
    Material& own = box.ownMaterial();
    EXPECT_EQ(box.material.get(), &own);
    EXPECT_EQ(own.shader, "Custom/Glow");
    EXPECT_EQ(own.renderQueue, 3);
    own.renderQueue = 7;
    EXPECT_EQ(shared.renderQueue, 3);
    // A second call finds the copy in place and makes no other, so changes made through it are
    // kept.
    EXPECT_EQ(&box.ownMaterial(), &own);
    box.material = shared; // pointed elsewhere: the next call copies that one
    EXPECT_EQ(box.ownMaterial().renderQueue, 3);
}

TEST_F(Widgets, AlphaIsInheritedAndPositionsAreCanvasUnits) {
    Sprite& outer = sprite(root, {200, 200}, "outer");
    outer.setAlpha(0.5f);
    Sprite& inner = sprite(outer.node(), {20, 10}, "inner");
    inner.node().setLocalPosition(Vec2{100, 0});
    EXPECT_FLOAT_EQ(inner.finalAlpha(), 0.5f);
    // The centre is at x = 100, so a width of 20 starts at 90; around y = 0 a height of 10 reaches
    // 5.
    const Rect bounds = inner.canvasBounds();
    EXPECT_NEAR(bounds.min.x, 90, 1e-3);
    EXPECT_NEAR(bounds.max.y, 5, 1e-3);

    DisplayList list;
    canvas().build(list);
    list.render(device, canvas().viewport());
    ASSERT_EQ(device.lastVertices.size(), 8u) << "both quads in one call";
    // Vertices 0 to 3 are the outer quad and 4 to 7 the inner one. 0.5 * 255 = 127.5, so both 127
    // and 128 pass.
    EXPECT_NEAR(device.lastVertices[4].a, 127, 1) << "the inner quad carries the outer alpha";
}

TEST_F(Widgets, PanelsOrderAndClipTheirWidgets) {
    Node& top = root.addChild("top");
    // This panel comes first in the tree but has the greater depth, so that tree order and depth
    // order disagree.
    top.add<Panel>().setDepth(2);
    sprite(top, {10, 10});
    Node& clipped = root.addChild("clipped");
    auto& panel = clipped.add<Panel>();
    panel.clipping = true;
    panel.clipSize = {100, 40};
    sprite(clipped, {300, 300});

    canvas().draw(device, true);
    // Clipped and unclipped quads cannot share a draw call, hence two.
    ASSERT_EQ(device.calls.size(), 2u);
    ASSERT_TRUE(device.calls[0].clip.has_value()) << "depth 0 draws first";
    EXPECT_EQ(device.calls[0].clip->width, 100);
    EXPECT_EQ(device.calls[0].clip->height, 40);
    EXPECT_FALSE(device.calls[1].clip.has_value());
    // The clip is centred on its node and reaches 50 in x and 20 in y, so 49 is inside and 21 is
    // out.
    EXPECT_TRUE(panel.shows({49, 0}));
    EXPECT_FALSE(panel.shows({0, 21}));
}

TEST_F(Widgets, SpritesSliceAndFill) {
    const Picture& frame = pictures().add("frame", Image(64, 64));
    // Slicing needs a border: 16 on each side of a 64 pixel picture leaves a middle of 32 and so
    // nine parts. `add` returns a const reference, which is why the const is cast away.
    const_cast<Picture&>(frame).border = {16, 16, 16, 16};
    struct Case {
        SpriteKind kind;
        FillMethod method;
        float amount;
        int triangles;
    };
    // A quad is two triangles, so the nine slices give 18. The radial fill divides a whole turn
    // into 64 steps of one triangle, so a quarter gives 16.
    for (const auto& [kind, method, amount, triangles] : std::vector<Case>{
             {SpriteKind::Simple, FillMethod::Horizontal, 1, 2},
             {SpriteKind::Sliced, FillMethod::Horizontal, 1, 18},
             {SpriteKind::Filled, FillMethod::Horizontal, 0.5f, 2},
             {SpriteKind::Filled, FillMethod::Horizontal, 0, 0},
             {SpriteKind::Filled, FillMethod::Radial360, 0.25f, 16},
         }) {
        Sprite& s = sprite(root, {200, 100});
        s.setPicture("frame");
        s.setKind(kind);
        s.fillMethod = method;
        s.setFillAmount(amount);
        DisplayList list;
        canvas().build(list);
        const auto stats = list.render(device, canvas().viewport());
        EXPECT_EQ(stats.triangles, triangles) << int(kind) << " " << amount;
        // Removed again so that the triangles of the next case are counted alone.
        s.node().destroyImmediate();
    }
}

TEST_F(Widgets, DownloadedPicturesShareAPageAndGiveTheirBlocksBack) {
    auto first = pictures().share(Image(200, 150));
    auto second = pictures().share(Image(200, 150));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->texture, second->texture); // one page, so a grid of them is one draw call
    EXPECT_EQ(first->pixels, (Vec2{200, 150}));
    EXPECT_EQ(first->size(), (Vec2{200, 150})); // a pixel a canvas unit
    EXPECT_NE(first->uvMin, second->uvMin);
    // One larger than a page has a texture of its own.
    const auto large = pictures().share(Image(1100, 20));
    EXPECT_NE(large->texture, first->texture);
    EXPECT_EQ(large->uvMax, (Vec2{1, 1}));
    // Once every holder has let go, the page starts empty: the next picture takes the first block again.
    const Vec2 at = first->uvMin;
    // `at` is a copy taken beforehand, because the picture may not be read through `first` once it
    // is let go. Both holders must go, as one that remained would keep the page in use.
    first.reset();
    second.reset();
    EXPECT_EQ(pictures().share(Image(10, 10))->uvMin, at);
}

TEST_F(Widgets, ARadialFillThatRunsDownIsDrawnAgainOnlyNearItsEnd) {
    // A turn ring running down within one sixty-fourth of a turn: only the sweep's last triangle moves.
    SoftwareDevice screen(1280, 720);
    sprite(root, {1280, 720}, "ground").setColor(Color::rgb(0x203040));
    Sprite& ring = sprite(root, {200, 200}, "ring");
    ring.setKind(SpriteKind::Filled);
    ring.fillMethod = FillMethod::Radial360;
    ring.setFillAmount(0.7f);
    canvas().draw(screen);
    // 0.7, 0.69 and 0.6885 of 64 steps are 44.8, 44.16 and 44.06, so the end stays within the 45th
    // step. 0.25 ends far from there and is checked for the right picture but not for a small
    // area.
    for (const float amount : {0.69f, 0.6885f, 0.25f}) {
        ring.setFillAmount(amount);
        canvas().draw(screen);
        std::int64_t drawn = 0;
        for (const PixelRect& area : canvas().lastDrawnAreas())
            drawn += areaOf(area);
        EXPECT_GT(drawn, 0) << amount;
        if (amount > 0.5f) {
            EXPECT_LE(drawn, 200 * 200 / 4) << amount << ": not the whole ring";
        }
        const Image partly = screen.readPixels();
        canvas().draw(screen, true);
        EXPECT_EQ(partly.pixels, screen.readPixels().pixels) << amount << ": the same picture as a whole drawing";
    }
}

TEST_F(Widgets, ALabelKnowsItsSizeAsSoonAsItsTextIsSet) {
    auto& label = root.addChild("label").add<Label>();
    label.setOverflow(Overflow::ResizeFreely);
    label.setFontSize(20);
    label.setText("WWW");
    // Read with no frame in between, so the new text must already count. Three W of 20 units each
    // make 60.
    EXPECT_NEAR(label.width(), 60, 1);
    label.setText("[ff0000]WW[-]");
    EXPECT_NEAR(label.width(), 40, 1) << "markup takes no room";
    EXPECT_EQ(label.shownText(), "WW");
}

TEST_F(Widgets, OnlyALabelThatNamesItsPicturesTurnsCodesIntoThem) {
    pictures().add("emoticons/10", Image(16, 16));
    const auto width = [this](std::optional<std::string> pictureSet) {
        auto& label = root.addChild("label").add<Label>();
        // Without a set the label's default is left as it is, which is the case the first
        // expectation is about.
        if (pictureSet)
            label.inlinePictures = *pictureSet;
        label.setOverflow(Overflow::ResizeFreely);
        label.setFontSize(20);
        label.setText("#100255");
        return label.width();
    };
    // The fake font sets a digit or "#" half an em wide, 10 units here; a picture is one em.
    EXPECT_NEAR(width(std::nullopt), 70, 1) << "by default a match id stays seven characters";
    // "#10" becomes a picture of 20 and the four digits left over take 40, against 7 * 10 without
    // pictures.
    EXPECT_NEAR(width("emoticons"), 60, 1) << "a chat line shows \"#10\" as its picture";
}

TEST_F(Widgets, ALabelGrowingInDrawsItsLastTextUntilItsScaleSettles) {
    auto glyphs = std::make_shared<testing::FakeGlyphs>();
    // Replaces the fixture's source, so that this test can read how many glyphs were rasterized.
    setGlyphSource(glyphs);
    Node& popup = root.addChild("popup");
    auto& label = popup.addChild("label").add<Label>();
    label.setSize({400, 40});
    label.setFontSize(20);
    label.setText("Ván mới sau 5 giây");
    const float unit = canvas().viewport().scale;
    canvas().draw(device);
    const int restingDraw = glyphs->rasterized;

    // A panel growing in from a third of its size, at uneven frame times, then holding still.
    int laidOutSizes = 0, lastSize = label.layout().pixelSize();
    // The step itself grows by 9% a frame, so the scale doesn't change at an even pace.
    for (float scale = 0.3f, step = 0.013f; scale < 1; scale += step, step *= 1.09f) {
        popup.setLocalScale(scale);
        canvas().draw(device);
        if (label.layout().pixelSize() != lastSize)
            ++laidOutSizes, lastSize = label.layout().pixelSize();
    }
    popup.setLocalScale(1);
    canvas().draw(device);
    EXPECT_EQ(laidOutSizes, 0) << "shrinking the text it has keeps it sharp: nothing to draw anew";
    EXPECT_EQ(glyphs->rasterized, restingDraw);

    // Growing from small asks for the sizes of quarter octaves, not for one at every frame.
    popup.setLocalScale(0.25f);
    // The first draw sees the scale change, the second finds it held and lays the text out at 20 *
    // 0.25 = 5 units.
    canvas().draw(device);
    canvas().draw(device);
    ASSERT_EQ(label.layout().pixelSize(), int(std::lround(5 * unit))) << "held still, it is laid out exactly";
    // A set drops repeats and sorts, so it ends up with the distinct sizes in rising order.
    std::set<int> sizes;
    for (float scale = 0.26f, step = 0.011f; scale < 1; scale += step, step *= 1.07f) {
        popup.setLocalScale(scale);
        canvas().draw(device);
        sizes.insert(label.layout().pixelSize());
        EXPECT_TRUE(canvas().needsDraw()) << "while the scale moves, the next frame looks again";
    }
    // These are 5 * 2^(k/4) for k from 0 to 8, rounded: 5, 5.95, 7.07, 8.41, 10, 11.89, 14.14,
    // 16.82 and 20.
    EXPECT_THAT(sizes, ::testing::ElementsAre(5, 6, 7, 8, 10, 12, 14, 17, 20)) << "two octaves of four steps";

    // 20 * 0.8 = 16 lies between the steps 14 and 17, so finding 16 shows an exact layout and not
    // a rounded step. As before, it takes a second draw at the same scale.
    popup.setLocalScale(0.8f);
    canvas().draw(device);
    canvas().draw(device);
    EXPECT_EQ(label.layout().pixelSize(), int(std::lround(16 * unit)));
    EXPECT_FALSE(canvas().needsDraw()) << "a settled label asks for no more frames";
}

TEST_F(Widgets, AnchorsStretchAWidgetOverItsTarget) {
    Sprite& back = sprite(root, {400, 200}, "back");
    Sprite& inset = sprite(back.node(), {10, 10}, "inset");
    // An anchor is a target, a share of its side and an offset in units. Left is -200 + 8 = -192
    // and right is 200 - 8 = 192, which gives 384; the height is 200 - 2 * 16 = 168.
    inset.leftAnchor = {back.node(), 0, 8};
    inset.rightAnchor = {back.node(), 1, -8};
    inset.bottomAnchor = {back.node(), 0, 16};
    inset.topAnchor = {back.node(), 1, -16};
    // Called by hand, as no frame runs here. The 10 x 10 given at creation has to give way to the
    // anchors.
    inset.updateAnchors();
    EXPECT_NEAR(inset.width(), 384, 1e-3);
    EXPECT_NEAR(inset.height(), 168, 1e-3);
    EXPECT_NEAR(inset.canvasBounds().min.x, -192, 1e-3);
}

} // namespace
} // namespace orvex
