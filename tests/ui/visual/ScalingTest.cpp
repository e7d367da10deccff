/*
 * Checks the components that fit widgets to a window, a target, their content or a text. The tests
 * set sizes in canvas units, run frames or call a component directly, and read back scales,
 * positions and bounds. Sprites are placed by their centre, so a bar 600 wide at 0 has its right
 * side at 300, and the expected bounds follow from that.
 */
#include "support/Fresh.h"

#include "../../engine/draw/Fakes.h"
#include "engine/assets/Assets.h"
#include "engine/draw/GlyphCache.h"
#include "engine/types/SceneFile.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "ui/visual/BoxResizeUI.h"
#include "ui/visual/ScaleResolution.h"
#include "ui/visual/WidgetAnchor.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

class Scaling : public testing::Fresh {
protected:
    Scaling() { root.add<UIRoot>(); }

    Sprite& sprite(Node& parent, std::string name, Vec2 size, Vec2 at = {}) {
        Node& node = parent.addChild(std::move(name));
        node.setLocalPosition(at);
        auto& made = node.add<Sprite>();
        made.setSize(size);
        return made;
    }

    Node& root = world().createRoot("ui");
};

// The scale is the smaller of the two ratios: 2340 / 1280 is about 1.83 and 1080 / 720 is 1.5, so
// 1.5 keeps the whole design in the window. The result must be the same by aspect. A design
// without width gives 0 and not a division by zero.
TEST_F(Scaling, TheWholeDesignStaysVisible) {
    struct Case {
        Vec2 window, design;
        float scale;
    };
    for (const auto& [window, design, scale] : std::vector<Case>{{{2340, 1080}, {1280, 720}, 1.5f},
                                                                 {{1024, 768}, {1280, 720}, 0.8f},
                                                                 {{1280, 720}, {1920, 1080}, 2.0f / 3},
                                                                 {{1280, 720}, {0, 720}, 0}})
        for (bool constrained : {false, true})
            EXPECT_FLOAT_EQ(ScaleResolution::scaleFor(window, design, constrained), scale)
                << window.x << "x" << window.y << (constrained ? " by aspect" : " by the smaller ratio");

    // A subtree laid out at 1920 wide, under the canvas, and a root scaled by a clipping panel's window.
    auto& wide = root.addChild("wide").add<ScaleResolution>();
    wide.defaultResolution = {1920, 1080};
    Node& boxed = root.addChild("boxed");
    auto& panel = boxed.add<Panel>();
    panel.clipping = true;
    panel.clipSize = {640, 720};
    auto& fitted = boxed.addChild("fitted").add<ScaleResolution>();
    fitted.panel = &panel;
    frames();
    EXPECT_FLOAT_EQ(wide.node().localScale().x, 2.0f / 3);
    EXPECT_FLOAT_EQ(wide.node().localScale().z, 1);
    EXPECT_FLOAT_EQ(fitted.node().localScale().y, 0.5f);

    // The switch is shared through Instance(). With it off, the new node keeps its scale of 1,
    // where wide with the same design got 2 / 3.
    ScaleConfig::Instance().isEnable = false;
    auto& off = root.addChild("off").add<ScaleResolution>();
    off.defaultResolution = {1920, 1080};
    frames();
    EXPECT_EQ(off.node().localScale(), Vec3(1));
}

// The field nPositionX is a limit on either side: -250 is followed as it is, -400 stops at -300,
// and with isLeft off 400 stops at 300. The node's own y is kept, but its z goes from 7 to 0.
TEST_F(Scaling, AnchorFixFollowsUpToItsLimit) {
    Node& target = root.addChild("target");
    auto& fix = root.addChild("fix").add<AnchorFix>();
    fix.spr = &target;
    fix.isLeft = true;
    fix.nPositionX = 300;
    fix.node().setLocalPosition(Vec3(0, 40, 7));
    target.setLocalPosition(Vec2{-250, 0});
    frames();
    EXPECT_EQ(fix.node().localPosition(), Vec3(-250, 40, 0));
    target.setLocalPosition(Vec2{-400, 0});
    frames();
    EXPECT_EQ(fix.node().localPosition().x, -300);
    fix.isLeft = false;
    target.setLocalPosition(Vec2{400, 0});
    frames();
    EXPECT_EQ(fix.node().localPosition().x, 300);
}

TEST_F(Scaling, AWidgetPinnedByOneSideKeepsItsWidth) {
    Sprite& bar = sprite(root, "bar", {600, 40});
    Sprite& tag = sprite(root, "tag", {100, 30});
    tag.setKind(SpriteKind::Sliced);
    tag.node().setActive(false);
    auto& anchor = tag.node().add<WidgetAnchor>();
    anchor.targetLeft = &bar.node();
    anchor.anchorLeft = {1, 10}; // 10 units right of the bar's right side
    anchor._executeOn = ExecuteOn::UPDATE;
    tag.node().setActive(true);
    frames();
    // 600 / 2 + 10 = 310, and once the bar is 800 wide, 400 + 10 = 410. With no right anchor set,
    // the tag moves as a whole.
    EXPECT_NEAR(tag.canvasBounds().min.x, 310, 1e-3);
    EXPECT_NEAR(tag.width(), 100, 1e-3);
    bar.setSize({800, 40});
    frames();
    EXPECT_NEAR(tag.canvasBounds().min.x, 410, 1e-3) << "it follows at every frame";
    EXPECT_NEAR(tag.width(), 100, 1e-3);

    // Placed once, it stays when the target changes; both sides pinned to one target stretch.
    Sprite& once = sprite(root, "once", {50, 50});
    once.setKind(SpriteKind::Sliced);
    once.node().setActive(false);
    auto& pinned = once.node().add<WidgetAnchor>();
    // Here mainTarget serves all four sides, as none is given a target of its own. Left at 0 and
    // right at 0.5 of a bar 800 wide give a width of 400.
    pinned.mainTarget = &bar.node();
    pinned.anchorLeft = {0, 0};
    pinned.anchorRight = {0.5f, 0};
    pinned.anchorBottom = {0, 0};
    pinned.anchorTop = {1, 0};
    once.node().setActive(true);
    frames();
    EXPECT_NEAR(once.width(), 400, 1e-3);
    // The anchors are dropped once the sprite is placed; still tied, it would shrink to 100 with
    // the bar below.
    EXPECT_FALSE(once.anchored());
    bar.setSize({200, 40});
    frames();
    EXPECT_NEAR(once.width(), 400, 1e-3);
}

TEST_F(Scaling, TheAnchoringPiecesLoadFromASceneFile) {
    MemorySource files;
    files.files["scenes/bar.xml"] = R"xml(<scene>
  <node name="bar">
    <node name="track"><Sprite size="600 40"/></node>
    <node name="tag"><Sprite kind="sliced" size="100 30"/><WidgetAnchor targetLeft="../track" anchorLeft="1 10" _executeOn="UPDATE"/></node>
    <node name="follower" at="0 40"><AnchorFix spr="../track" isLeft="true" nPositionX="300"/></node>
    <node name="coin"><ScaleTransform/></node>
  </node>
</scene>)xml";
    SceneFiles scenes(files);
    std::vector<SceneError> errors;
    auto roots = scenes.loadScene("bar", errors);
    ASSERT_TRUE(roots) << errors[0].text();
    Node& bar = root.adopt(std::move((*roots)[0]));
    // Half of 600 to the right of -250 is 50, and 10 more gives the tag's 60. The follower takes
    // -250 unchanged, as it is within its limit of 300.
    bar.find("track")->setLocalPosition(Vec3(-250, 0, 0));
    frames();
    EXPECT_NEAR(bar.find("tag")->get<Sprite>()->canvasBounds().min.x, 60, 1e-3) << "10 right of the track's right side";
    EXPECT_EQ(bar.find("follower")->localPosition(), Vec3(-250, 40, 0));
    bar.find("coin")->get<ScaleTransform>()->setScale(1.5f);
    EXPECT_EQ(bar.find("coin")->localScale(), Vec3(1.5f));
}

TEST_F(Scaling, BoxResizeUIWrapsItsContent) {
    Sprite& box = sprite(root, "box", {10, 10});
    Sprite& content = sprite(box.node(), "content", {300, 90});
    auto& resize = box.node().add<BoxResizeUI>();
    resize._content = &content;
    resize._offsetOut = 20;
    resize._offsetOutY = 20;
    resize._min = {0, 100};
    frames();
    EXPECT_EQ(box.size(), Vec2(320, 100));
    // The fraction is dropped: 400.7 + 20 gives a width of 420.
    content.setSize({400.7f, 200});
    frames();
    EXPECT_EQ(box.size(), Vec2(420, 220));
    frames(3);
    EXPECT_FALSE(world().busy()) << "with nothing changing it asks for no frames";
    resize._min = {500, 0};
    resize.reUpdate(); // margins set in code take effect so
    frames();
    EXPECT_EQ(box.width(), 500);
}

TEST_F(Scaling, ChildrenAnchoredWhereTheyLieStretchWithTheirBox) {
    Sprite& box = sprite(root, "box", {400, 200});
    // The sprite inside is tied to corner and not to box: a sprite takes the nearest node above it
    // that has a rectangle.
    Node& group = box.node().addChild("group"); // no rectangle: looked through
    Sprite& corner = sprite(group, "corner", {100, 50}, {150, 75});
    Sprite& inner = sprite(corner.node(), "inner", {50, 10});
    auto& relative = box.node().add<AutoRelativeChild>();
    relative.setRelativeAllchild();
    // The corner spans 100 to 200 in a box from -200 to 200: (200 + 200) / 400 = 1 and (100 + 200)
    // / 400 = 0.75.
    EXPECT_FLOAT_EQ(corner.rightAnchor.relative, 1);
    EXPECT_FLOAT_EQ(corner.leftAnchor.relative, 0.75f);
    EXPECT_EQ(inner.topAnchor.target.get(), &corner.node());
    box.setSize({800, 400});
    // One build is enough for the anchors to follow the new size, with no frame run; the list it
    // fills is thrown away.
    canvas().build(*std::make_unique<DisplayList>());
    EXPECT_NEAR(corner.canvasBounds().max.x, 400, 1e-3);
    EXPECT_NEAR(corner.width(), 200, 1e-3);
    relative.clearRelativeAllchild();
    EXPECT_FALSE(corner.anchored());
    EXPECT_FALSE(inner.anchored());
}

class Underline : public Scaling {
protected:
    // ResizeFreely lets a label take its size from its text, which the comparison of widths relies
    // on.
    Underline() {
        main.setOverflow(Overflow::ResizeFreely);
        line.setOverflow(Overflow::ResizeFreely);
        under._labelMain = &main;
    }

    Label& main = root.addChild("title").add<Label>();
    Label& line = root.addChild("underline").add<Label>();
    BottomLineLabelWidget& under = line.node().add<BottomLineLabelWidget>();
};

TEST_F(Underline, TheUnderlineIsAsWideAsTheText) {
    setGlyphSource(std::make_shared<testing::FakeGlyphs>());
    main.setText("Xin chào");
    under.executeResizeWidth();
    // The number of underscores depends on the glyph widths, so it is taken from the result and
    // only the characters are checked.
    const auto count = line.text().size();
    EXPECT_GE(line.width(), main.width());
    EXPECT_EQ(line.text(), std::string(count, '_'));
    // Shortened by hand, the line stays so, which shows that the second call did no work for a
    // text already handled.
    line.setText("_");
    under.executeResizeWidth();
    EXPECT_EQ(line.text(), "_") << "the same text again changes nothing";
    main.setText("");
    under.executeResizeWidth();
    EXPECT_EQ(line.text(), "_") << "an empty text still gets one";
}

TEST_F(Underline, ALabelThatCannotBeMeasuredEndsTheLoop) {
    // No glyph source: the labels never take a size from their text.
    main.setSize({300, 30});
    // The line starts narrower than the title and never grows, so a loop that waited for the width
    // alone would not end.
    line.setSize({0, 30});
    main.setText("Xin chào");
    under.executeResizeWidth();
    EXPECT_EQ(line.text(), "__") << "it stops once the line stops growing";
    line.node().setActive(false);
    // A new text is needed, since the old one would be skipped. With the line inactive it gets a
    // single underscore.
    main.setText("Tạm biệt");
    under.executeResizeWidth();
    EXPECT_EQ(line.text(), "_");
}

} // namespace
} // namespace orvex
