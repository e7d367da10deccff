#include "support/Fresh.h"

#include "../../engine/draw/Fakes.h"
#include "engine/draw/GlyphCache.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "ui/visual/BoxResizeUI.h"
#include "ui/visual/ScaleResolution.h"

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

TEST_F(Scaling, TheWholeDesignStaysVisible) {
    struct Case {
        Vec2 window, design;
        float scale;
    };
    for (const auto& [window, design, scale] : std::vector<Case>{{{2340, 1080}, {1280, 720}, 1.5f},
                                                                 {{1024, 768}, {1280, 720}, 0.8f},
                                                                 {{1280, 720}, {1920, 1080}, 2.0f / 3},
                                                                 {{1280, 720}, {0, 720}, 0}})
        EXPECT_FLOAT_EQ(ScaleResolution::scaleFor(window, design), scale) << window.x << "x" << window.y;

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
    content.setSize({400.7f, 200});
    frames();
    EXPECT_EQ(box.size(), Vec2(420, 220));
    resize._min = {500, 0};
    frames();
    EXPECT_EQ(box.width(), 500);
}

class Underline : public Scaling {
protected:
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
    const auto count = line.text().size();
    EXPECT_GE(line.width(), main.width());
    EXPECT_EQ(line.text(), std::string(count, '_'));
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
    line.setSize({0, 30});
    main.setText("Xin chào");
    under.executeResizeWidth();
    EXPECT_EQ(line.text(), "__") << "it stops once the line stops growing";
    line.node().setActive(false);
    main.setText("Tạm biệt");
    under.executeResizeWidth();
    EXPECT_EQ(line.text(), "_");
}

} // namespace
} // namespace orvex
