// What a journey counts as seen and as tapped: only text drawn on top at its place, and only a target whose middle
// a press reaches, over small scenes of a label and what may cover it.

#include "journey/Screen.h"
#include "engine/draw/Fakes.h"
#include "engine/draw/GlyphCache.h"
#include "engine/input/Collider.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Pictures.h"
#include "engine/widgets/Sprite.h"
#include "support/Fresh.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>

namespace orvex::journey {
namespace {

// Builds small scenes around the origin under one root. The root is a member, set up before the
// constructor's body runs, so the body can already add to it.
class Screen : public testing::Fresh {
protected:
    Screen() {
        root.add<UIRoot>();
        setGlyphSource(std::make_shared<testing::FakeGlyphs>());
        // A frame: an opaque rim a quarter of its height deep around a clear middle.
        Image frame(40, 40);
        // Only alpha is set: 10 of the 40 pixels on each side are opaque, and pixels 10 to 29 both
        // ways stay clear.
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                if (x < 10 || x >= 30 || y < 10 || y >= 30)
                    frame.at(x, y)[3] = 255;
        (void)pictures().add("test/frame", std::move(frame));
    }

    /// "60.000", 20 units a glyph wide and 32 tall, centred on the origin.
    Label& stake(Node& parent) {
        // Six glyphs of 20 units make the drawn text 120 wide, from -60 to 60, and 32 tall, from
        // -16 to 16. The cases below are measured against this and not against the label's 200 by
        // 50.
        auto& label = parent.addChild("stake").add<Label>();
        label.setFontSize(40);
        label.setAlignment(HAlign::Centre);
        label.setSize({200, 50});
        label.setText("60.000");
        return label;
    }
    /// A plain sprite of one colour.
    Sprite& sheet(Node& parent, const std::string& name, Vec2 size, Vec2 at = {}) {
        // The new node becomes the last child, so it is drawn after its siblings unless a case
        // changes its index or depth.
        Node& node = parent.addChild(name);
        node.setLocalPosition(at);
        auto& sprite = node.add<Sprite>();
        sprite.setSize(size);
        return sprite;
    }
    static void clipTo(Node& node, Vec2 size) {
        auto& clip = node.add<Panel>();
        clip.clipping = true;
        clip.clipSize = size;
    }
    // Runs frames first, so that nodes just added, moved or covered are taken into account before
    // the visible texts are gathered.
    bool seen(std::string_view text) {
        frames();
        return journey::findVisibleText(visibleTexts(), text) != nullptr;
    }

    Node& root = world().createRoot("ui");
};

TEST_F(Screen, TextCountsAsSeenOnlyWhereNothingDrawnAfterItHidesIt) {
    struct Case {
        const char* what;
        std::function<void(Node&)> cover;
        bool seen;
    };
    const Case cases[] = {
        {"alone", [](Node&) {}, true},
        {"under an opaque rim drawn after it, as a gate's rim over its stake",
         [&](Node& gate) {
             // At 236 by 74 the sheet covers the whole 120 by 32 text.
             sheet(gate, "rim", {236, 74});
         },
         false},
        {"over a sheet drawn before it",
         [&](Node& gate) {
             // The stake was added first; index 0 moves the sheet ahead of it in drawing order, so
             // the same sheet now hides nothing.
             sheet(gate, "back", {236, 74}).node().setSiblingIndex(0);
         },
         true},
        {"under a sheet of a higher depth, though added before it",
         [&](Node& gate) {
             // Index 0 alone would put the sheet behind the text, as in the case before; the depth
             // outweighs the order of siblings.
             Sprite& back = sheet(gate, "back", {236, 74});
             back.node().setSiblingIndex(0);
             back.setDepth(3);
         },
         false},
        {"under a panel above, as an overlay over the lobby",
         [&](Node&) {
             // The overlay is the first child of the root, so only its panel's depth of 50 can
             // bring it above the gate.
             Node& overlay = root.addChild("overlay");
             overlay.add<Panel>().setDepth(50);
             overlay.setSiblingIndex(0);
             sheet(overlay, "table", {600, 400});
         },
         false},
        {"under a dimming",
         [&](Node& gate) {
             // An alpha of 0.62 lets 38% of the text through, which still counts as seen.
             sheet(gate, "shade", {1600, 900}).setAlpha(0.62f);
         },
         true},
        {"under a dialog's dimming over a box's",
         [&](Node& gate) {
             // Two dimmings multiply: 0.38 times 0.38 leaves about 14% showing, still enough. The
             // 5% left by the next case is not.
             sheet(gate, "boxShade", {1600, 900}).setAlpha(0.62f);
             sheet(gate, "dialogShade", {1600, 900}).setAlpha(0.62f);
         },
         true},
        {"under a sheet that lets little through",
         [&](Node& gate) {
             sheet(gate, "cover", {236, 74}).setAlpha(0.95f);
         },
         false},
        {"with a third of it covered",
         [&](Node& gate) {
             // The badge spans -60 to -20 and so hides the first two of six glyphs.
             sheet(gate, "badge", {40, 60}, {-40, 0});
         },
         true},
        {"with all but its last glyph covered",
         [&](Node& gate) {
             // The badge spans -60 to 40, hiding five glyphs and leaving only the one from 40 to
             // 60.
             sheet(gate, "badge", {100, 60}, {-10, 0});
         },
         false},
        {"inside a frame whose picture is clear in the middle",
         [&](Node& gate) {
             // Stretched to a height of 74, the rim is 18.5 deep, which leaves a clear band of 37
             // for text 32 tall. Judging by the sprite's rectangle instead of its pixels would
             // fail here.
             sheet(gate, "frame", {236, 74}).setPicture("test/frame");
         },
         true},
        {"under the opaque rim of that frame",
         [&](Node& gate) {
             // Moved by 20, the clear band runs from -38.5 to -1.5, so the rim lies across the
             // middle of the text.
             sheet(gate, "frame", {236, 74}, {0, -20}).setPicture("test/frame");
         },
         false},
        {"mostly cut off by the clip of its list",
         [](Node& gate) {
             // A clip of 40 leaves room for two of the six glyphs.
             clipTo(gate, {40, 50});
         },
         false},
        {"its ends cut off by the clip of its list",
         [](Node& gate) {
             // A clip of 100 cuts only 10 units off each end of the 120.
             clipTo(gate, {100, 50});
         },
         true},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        Node& gate = root.addChild("gate");
        stake(gate);
        one.cover(gate);
        EXPECT_EQ(seen("60.000"), one.seen);
        // The description shown on a failed step must agree with the search: it lists the text
        // exactly when the text is seen.
        EXPECT_EQ(describeScreen().find("\"60.000\"") != std::string::npos, one.seen) << describeScreen();
        // The overlay case leaves a second child beside the gate, so all of the root's children go
        // before the next case.
        for (Node* child : root.children())
            child->destroyImmediate();
    }
}

TEST_F(Screen, ATapReachesOnlyATargetWhoseMiddleIsItsOwnOrItsButtons) {
    Node& button = root.addChild("button");
    // The widget's 200 by 60 makes the button reach from -100 to 100, so a press at 300 misses it
    // while one at 90 lands.
    button.add<Widget>().setSize({200, 60});
    button.add<Collider>();
    Label& caption = stake(button);
    frames();
    EXPECT_TRUE(reaches(button, {0, 0}));
    EXPECT_TRUE(reaches(caption.node(), {0, 0})) << "the label's press goes to its button";
    EXPECT_FALSE(reaches(button, {300, 0})) << "nothing takes a press there";

    // The cover takes only -50 to 50 of the button's width. That is enough to lose the button its
    // middle, though its sides still answer.
    Node& cover = root.addChild("cover");
    cover.add<Widget>().setSize({100, 100});
    cover.add<Collider>();
    frames();
    EXPECT_FALSE(reaches(button, {0, 0}));
    EXPECT_EQ(tappedAt({0, 0}), &cover);
    EXPECT_TRUE(reaches(button, {90, 0})) << "beside the cover the button still takes it";
}

TEST_F(Screen, TheTappableControlsAreThoseAPressAtTheirMiddleReaches) {
    const auto control = [&](const char* name, Vec2 at) -> Node& {
        Node& node = root.addChild(name);
        node.setLocalPosition(at);
        node.add<Widget>().setSize({80, 80});
        node.add<Collider>();
        return node;
    };
    control("tile", {-300, 100});
    control("past the right edge", {700, 0});
    control("off", {300, -100}).setActive(false);
    // Both controls share one middle, and the later one takes the press there. The point 0,0 must
    // therefore appear once, for the cover alone.
    control("under", {0, 0});
    control("cover", {0, 0});
    frames();
    // Rounded to whole units so that the points can be compared exactly.
    std::vector<std::pair<int, int>> found;
    for (const Vec2 at : tappableControls())
        found.emplace_back(int(std::lround(at.x)), int(std::lround(at.y)));
    EXPECT_THAT(found, ::testing::ElementsAre(std::pair{-300, 100}, std::pair{0, 0}))
        << "the tile, and the cover over the control under it; neither the one off the canvas nor the inactive one";
}

} // namespace
} // namespace orvex::journey
