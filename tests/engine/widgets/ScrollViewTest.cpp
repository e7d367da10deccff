/*
 * Exercises a scroll view by calling its press, drag and wheel handlers directly and stepping
 * frames of a fixed length, so that speeds and distances can be worked out. The fixture holds a
 * window, a taller column and a bar linked to the view, and measures scrolling by how far the
 * column has risen. A gesture is a press, some drags and a release; `settle` then runs frames
 * until momentum and springs have ended. Further tests cover the wheel, the bar, centring a child
 * and paging.
 */
#include "support/Fresh.h"

#include "engine/widgets/Canvas.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

constexpr float frame = 1.0f / 60;
// Positions go through world units and back, which costs a little precision.
constexpr float near = 1e-3f;

/// A window 200 x 300 on a column 1000 tall whose top starts at the window's top, with a vertical scroll bar.
class Scrolling : public testing::Fresh {
protected:
    Scrolling() {
        root.add<UIRoot>();
        panel.clipping = true;
        panel.clipSize = {200, 300};
        // With the pivot at the top middle, y = 150 is the column's top edge and also the upper
        // edge of a 300 tall window centred on 0. 1000 - 300 leaves 700 to scroll.
        content.setPivot({0.5f, 1});
        content.setSize({200, 1000});
        content.node().setLocalPosition(Vec2{0, 150});
        track.setSize({10, 300});
        bar.thumb = &thumb;
        // The bar is assigned after the view has joined the tree, so the view has to be switched
        // off and on to take it up.
        view.verticalBar = &bar;
        view.node().setActive(false); // rebinds the bar
        view.node().setActive(true);
        frames();
    }

    /// How far the column's top lies above the window's top.
    float scrolled() const { return content.canvasBounds().max.y - 150; }
    // A frame follows each drag step, so the view sees a speed of `dy` per frame. The press and
    // the release are left to the caller.
    void drag(float dy, int count) {
        for (int i = 0; i < count; ++i) {
            view.onDrag({.position = {0, dy * float(i + 1)}, .delta = {0, dy}});
            frames(1, frame);
        }
    }
    /// Frames until nothing moves any more, at most `limit` seconds' worth; returns the seconds run.
    float settle(float limit = 5) {
        float run = 0;
        // The limit ends the loop for a view that doesn't come to rest. The result is then about
        // `limit`, which fails the callers' bounds of 2 or 3 seconds.
        while ((view.velocity() != Vec2(0) || view.springing()) && run < limit) {
            frames(1, frame);
            run += frame;
        }
        return run;
    }

    // References are initialised in the order of declaration, and the later ones are made from the
    // earlier ones, so this order must be kept.
    Node& root = world().createRoot("ui");
    Node& viewNode = root.addChild("view");
    Panel& panel = viewNode.add<Panel>();
    ScrollView& view = viewNode.add<ScrollView>();
    Sprite& content = viewNode.addChild("column").add<Sprite>();
    Sprite& track = root.addChild("bar").add<Sprite>();
    ScrollBar& bar = track.node().add<ScrollBar>();
    Sprite& thumb = track.node().addChild("thumb").add<Sprite>();
};

TEST_F(Scrolling, ADragCarriesOnWithMomentumThatDecaysAndStops) {
    for (const bool inertia : {true, false}) {
        // Both passes have to start from 0, or the second would not find 80 after its drag of 10 *
        // 8.
        view.resetPosition();
        view.inertia = inertia;
        view.onPress(true, {});
        drag(8, 10);
        EXPECT_NEAR(scrolled(), 80, near);
        view.onDragEnd({});
        view.onPress(false, {});
        if (!inertia) {
            frames(10, frame);
            EXPECT_NEAR(scrolled(), 80, near) << "without inertia it stops where it was let go";
            continue;
        }
        std::vector<float> steps;
        float last = scrolled();
        for (int i = 0; i < 30; ++i) {
            frames(1, frame);
            steps.push_back(scrolled() - last);
            last = scrolled();
        }
        // The drag went at 8 units a frame, so the first step after it has to stay near that.
        EXPECT_GT(steps.front(), 5) << "it goes on at about the drag's pace";
        for (std::size_t i = 1; i < steps.size(); ++i)
            EXPECT_LE(steps[i], steps[i - 1]) << "and slows down";
        EXPECT_LT(settle(), 3);
        EXPECT_EQ(view.velocity(), Vec2(0));
        EXPECT_FALSE(world().busy()) << "a still view asks for no frames";
        const float stopped = scrolled();
        frames(10, frame);
        // Compared exactly, as a view at rest must leave the position untouched.
        EXPECT_EQ(scrolled(), stopped);
        // The value is the share of the 700 that has been scrolled; the size is the share of the
        // column in view, 300 / 1000.
        EXPECT_NEAR(bar.value(), stopped / 700, 1e-4);
        EXPECT_NEAR(bar.barSize(), 0.3f, 1e-4);
    }
}

TEST_F(Scrolling, LetGoBeyondItsBoundsItSpringsBack) {
    view.onPress(true, {});
    // The pointer goes 10 * 10 = 100 units past the start, so a position short of -100 shows the
    // resistance.
    drag(-10, 10);
    EXPECT_LT(scrolled(), 0);
    EXPECT_GT(scrolled(), -100) << "beyond the start it follows the pointer at half pace";
    EXPECT_LT(bar.barSize(), 0.3f) << "the thumb shrinks as the window shows empty space";
    // The release by itself starts the spring; no `onDragEnd` comes before it here.
    view.onPress(false, {});
    EXPECT_TRUE(view.springing());
    EXPECT_LT(settle(), 2);
    EXPECT_NEAR(scrolled(), 0, near);
    EXPECT_NEAR(bar.barSize(), 0.3f, 1e-5);
    EXPECT_NEAR(bar.value(), 0, 1e-5);

    // Past the end, a fling overshoots a little and comes back to the end.
    view.setScrollAmount({0, 1});
    EXPECT_NEAR(scrolled(), 700, near);
    view.onPress(true, {});
    drag(30, 5);
    view.onPress(false, {});
    settle();
    EXPECT_NEAR(scrolled(), 700, 0.1f);

    view.restrictWithinPanel = false;
    view.onPress(true, {});
    // 700 + 5 * 10 = 750 is as far as the pointer takes it, so ending beyond that needs the full
    // pace outside the bounds and the momentum after it.
    drag(10, 5);
    view.onPress(false, {});
    settle();
    EXPECT_GT(scrolled(), 750) << "unrestricted, it stays beyond the end";
}

TEST_F(Scrolling, TheWheelScrollsByStepsWithinBounds) {
    struct Case {
        float wheel;
        float after;
    };
    // The cases run on from one another at 60 units a notch: 60, 180, 120. Then 120 - 300 stops at
    // 0, and 0 + 1200 stops at 700.
    for (const auto& [wheel, after] : std::vector<Case>{{-1, 60}, {-2, 180}, {1, 120}, {5, 0}, {-20, 700}}) {
        // No frame runs before the check, so the wheel has to move the content at once and not
        // through momentum.
        view.onScroll({.wheel = wheel});
        EXPECT_NEAR(scrolled(), after, near) << wheel;
    }
    EXPECT_FLOAT_EQ(bar.value(), 1);

    // A horizontal view scrolls sideways, away from the user towards its left end.
    view.movement = ScrollMovement::Horizontal;
    // An item 600 wide with its top left corner at the window's, which leaves 400 to scroll
    // sideways.
    content.setSize({600, 300});
    content.setPivot({0, 1});
    content.node().setLocalPosition(Vec2{-100, 150});
    view.resetPosition();
    const float left = content.canvasBounds().min.x;
    view.onScroll({.wheel = -1});
    EXPECT_NEAR(content.canvasBounds().min.x, left - 60, near);
}

TEST_F(Scrolling, TheBarAndResetMoveIt) {
    bar.setValue(0.5f);
    EXPECT_NEAR(scrolled(), 350, near);
    // The thumb is 0.3 * 300 = 90 tall and travels 300 - 90 = 210. Its middle starts 45 below the
    // track's top and goes down by 105, which comes to 0.
    EXPECT_NEAR(thumb.node().localPosition().y, 150 - 45 - 0.5f * 210, 1e-3) << "the thumb follows";
    EXPECT_FLOAT_EQ(thumb.height(), 90);

    // A row passes its drag to the view above it.
    auto& forward = content.node().addChild("row").add<DragScrollView>();
    forward.onPress(true, {});
    forward.onDrag({.delta = {0, 20}});
    forward.onPress(false, {});
    // Drops the momentum the drag left, so that 350 + 20 is the whole movement.
    view.stopMovement();
    EXPECT_NEAR(scrolled(), 370, near);

    view.resetPosition();
    EXPECT_NEAR(scrolled(), 0, near);
    EXPECT_NEAR(bar.value(), 0, 1e-5);
}

TEST_F(Scrolling, ItCentresAChildWithASpring) {
    Node& target = content.node().addChild("mark");
    target.setLocalPosition(Vec2{0, -600}); // 450 below the window's middle
    view.centerOn(target);
    EXPECT_TRUE(view.springing());
    frames(1, frame);
    // The mark starts at 150 - 600 = -450 canvas units, or -1.25 in world units at 360 to one.
    // After one frame it must have left that place without having arrived at 0.
    const float first = target.position().y;
    EXPECT_GT(first, -450.0f / 360);
    EXPECT_LT(first, 0.0f) << "a spring, not a jump";
    EXPECT_LT(settle(), 2);
    EXPECT_NEAR(target.position().y * 360, 0, 1e-3);
}

TEST_F(Scrolling, PagesCentreTheNearestAfterADrag) {
    view.movement = ScrollMovement::Horizontal;
    // The column is switched off, which leaves the three pages as the view's active content.
    content.node().setActive(false);
    Node& pages = viewNode.addChild("pages");
    for (int i = 0; i < 3; ++i) {
        Node& page = pages.addChild(fmt::format("page{}", i));
        page.add<Sprite>().setSize({200, 300});
        page.setLocalPosition(Vec2{200.0f * float(i), 0});
    }
    auto& centre = pages.add<CenterOnChild>();
    std::vector<std::string> centred;
    // The listener writes to `centred` by reference, so the vector is declared first and outlives
    // the connection handle.
    auto listening = centre.centered.connect([&](Node* page) { centred.push_back(page ? page->name() : "none"); });

    // Four steps of -30 put page0 120 to the left of the middle and page1 80 to the right of it,
    // so page1 is the nearer one.
    view.onPress(true, {});
    for (int i = 0; i < 4; ++i)
        view.onDrag({.delta = {-30, 0}});
    view.onPress(false, {});
    // Checked before `settle`: the signal comes once, on release, and not when the page arrives.
    EXPECT_THAT(centred, ::testing::ElementsAre("page1"));
    settle();
    EXPECT_NEAR(pages.childNamed("page1")->position().x * 360, 0, 1e-3);
    EXPECT_EQ(centre.centeredObject(), pages.childNamed("page1"));
}

} // namespace
} // namespace orvex
