#include "support/Fresh.h"

#include "engine/widgets/Canvas.h"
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

} // namespace
} // namespace orvex
