/*
 * Checks which node takes the pointer where several overlap, and which events that node receives
 * as a press turns into a click or a drag. The fixture puts a UIRoot on a root node, and its
 * target helper hangs sprites with colliders below it; a Recorder added to such a node logs the
 * calls it gets in order. Hit tests are asked directly, whereas pointer and key input waits in a
 * queue, so a test has to run frames before it reads a log.
 */
#include "support/Fresh.h"

#include "engine/input/Collider.h"
#include "engine/input/InputSystem.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"

#include <gmock/gmock.h>

#include <glm/gtc/quaternion.hpp>

namespace orvex {
namespace {

/// Keeps what the pointer tells its node.
class Recorder : public Component, public PointerTarget {
public:
    void onHover(bool over, const PointerEvent&) override { seen.push_back(over ? "hover" : "leave"); }
    void onPress(bool down, const PointerEvent&) override { seen.push_back(down ? "down" : "up"); }
    void onClick(const PointerEvent&) override { seen.push_back("click"); }
    void onDragStart(const PointerEvent&) override { seen.push_back("drag-start"); }
    void onDrag(const PointerEvent& event) override {
        seen.push_back("drag");
        dragged += event.delta;
    }
    void onDragEnd(const PointerEvent&) override { seen.push_back("drag-end"); }
    void onScroll(const PointerEvent& event) override { seen.push_back(fmt::format("scroll {}", event.wheel)); }

    std::vector<std::string> seen;
    // Sum of the drag steps, kept because the log records that a step came but not how long it
    // was.
    Vec2 dragged{};
};

class Pointing : public testing::Fresh {
protected:
    // The root node is a member with its own initialiser, so it exists before this body runs.
    Pointing() { root.add<UIRoot>(); }

    /// A sprite with a collider.
    Node& target(Node& parent, std::string name, Vec2 at, Vec2 size, int depth = 0) {
        Node& node = parent.addChild(std::move(name));
        node.setLocalPosition(at);
        auto& sprite = node.add<Sprite>();
        sprite.setSize(size);
        sprite.setDepth(depth);
        // No size is given, so the collider takes the sprite's rectangle.
        node.add<Collider>();
        return node;
    }

    [[nodiscard]] std::string hitName(Vec2 at) const {
        const Collider* hit = inputSystem().hitTest(at);
        // A miss becomes a name too, so hits and misses compare in the same way.
        return hit ? hit->node().name() : "nothing";
    }

    Node& root = world().createRoot("ui");
};

TEST_F(Pointing, TheTopmostColliderWinsByPanelDepthWidgetDepthTreeOrderAndClip) {
    // Covers -200 to 200 both ways beneath the other targets, so a target that lets the pointer
    // through shows up as "back", and only a point beyond it, such as (500, 0), hits nothing.
    target(root, "back", {0, 0}, {400, 400});
    target(root, "front", {0, 0}, {100, 100}, 5);
    target(root, "later", {150, 0}, {100, 100});

    Node& list = root.addChild("list");
    auto& clip = list.add<Panel>();
    clip.setDepth(1);
    clip.clipping = true;
    clip.clipCentre = {0, -150};
    clip.clipSize = {100, 100};
    // The row reaches from -150 to 150 across, but the clip shows only -50 to 50, so x = 120 is on
    // the row and outside the clip.
    target(list, "row", {0, -150}, {300, 50});

    Node& dialog = root.addChild("dialog");
    dialog.add<Panel>().setDepth(2);
    dialog.setLocalPosition(Vec2{150, 150});
    target(dialog, "ok", {0, 0}, {60, 60});
    target(root, "badge", {150, 150}, {60, 60}, 50);

    Node& card = target(root, "card", {-120, 120}, {40, 100}, 6);
    card.setLocalEulerAngles({0, 0, 45});
    target(root, "off", {100, 100}, {60, 60}, 9).get<Collider>()->setEnabled(false);
    target(root, "ghost", {-100, -100}, {40, 40}, 9).get<Sprite>()->setAlpha(0);
    target(root, "hidden", {100, -100}, {40, 40}, 9).setActive(false);

    Node& box = root.addChild("box");
    box.setLocalPosition(Vec2{-150, -40});
    auto& own = box.add<Collider>();
    own.size = {30, 30};
    // The offset moves the box's middle to x = -140, so it spans -155 to -125: -140 is inside, and
    // -160 is outside although it is only 10 from the node.
    own.centre = {10, 0};

    // A point 45 along the turned card's long axis, within its half length of 50, is about 31.8
    // away in x and in y. The point 45 straight to the right of the card's middle lies about 31.8
    // across its width, past the half width of 20.
    const float d = 45 * std::sqrt(0.5f);
    const struct {
        Vec2 at;
        std::string hit;
    } cases[] = {
        {{0, 0}, "front"},             // a higher widget depth
        {{80, 0}, "back"},             //
        {{150, 0}, "later"},           // equal depths: later in the tree
        {{0, -150}, "row"},            // a panel above the root's widgets
        {{120, -150}, "back"},         // the row goes on, but its clip ends
        {{150, 150}, "ok"},            // a panel's depth counts before a widget's
        {{-120 - d, 120 + d}, "card"}, // along the turned card's long side
        {{-75, 120}, "back"},          // inside the card's bounding box, off the card
        {{100, 100}, "back"},          // a collider switched off lets the pointer through
        {{-100, -100}, "ghost"},       // an invisible widget still takes the pointer
        {{100, -100}, "back"},         // an inactive node does not
        {{-140, -40}, "box"},          // a box of its own, off centre
        {{-160, -40}, "back"},         //
        {{500, 0}, "nothing"},         //
    };
    for (const auto& [at, hit] : cases)
        EXPECT_EQ(hitName(at), hit) << "at " << at.x << ", " << at.y;

    // Lists every collider under the point, the topmost first, so the first entry is the one a
    // plain hit test returns.
    const auto all = inputSystem().hitsAt({0, 0});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1]->node().name(), "back");
}

TEST_F(Pointing, AFlippedCardIsHitOnItsFaceAndNotEdgeOn) {
    Node& card = target(root, "card", {0, 0}, {40, 100});
    card.setLocalEulerAngles({0, 60, 0}); // half as wide as seen from the front
    // The cosine of 60 degrees is 0.5, so the half width of 20 looks like 10: 8 is on the card and
    // 15 is off it. At 90 degrees no width is left to hit.
    EXPECT_EQ(hitName({8, 0}), "card");
    EXPECT_EQ(hitName({15, 0}), "nothing");
    card.setLocalEulerAngles({0, 90, 0});
    EXPECT_EQ(hitName({0, 0}), "nothing");
}

TEST_F(Pointing, AShortMoveClicksALongerOneDragsTheNodeItBeganOn) {
    auto& a = target(root, "a", {0, 0}, {100, 100}).add<Recorder>();
    auto& b = target(root, "b", {100, 0}, {100, 100}).add<Recorder>();
    InputSystem& input = inputSystem();

    input.pointerDown(0, {0, 0});
    // A move of 6 stays below the drag threshold, so the release still clicks; the 30 further down
    // is beyond it.
    input.pointerMove(0, {6, 0});
    input.pointerUp(0, {6, 0});
    EXPECT_TRUE(input.pending()) << "events wait for the frame's input step";
    frames();
    EXPECT_FALSE(input.pending());
    EXPECT_THAT(a.seen, ::testing::ElementsAre("hover", "down", "up", "click"));

    a.seen.clear();
    input.pointerDown(0, {0, 0});
    input.pointerMove(0, {30, 0});
    frames();
    input.pointerMove(0, {120, 0}); // over b now, but the drag stays with a
    input.pointerUp(0, {120, 0});
    frames();
    // The press moves the hover away from a but not the drag, and the release is told before the
    // drag's end. There is no click, and no second hover at the start, since the pointer had never
    // left.
    EXPECT_THAT(a.seen, ::testing::ElementsAre("down", "drag-start", "drag", "leave", "drag", "up", "drag-end"));
    // 30 in the first frame and 90 in the second: the distance covered before the drag was
    // recognised is not lost.
    EXPECT_EQ(a.dragged, Vec2(120, 0)) << "the steps of a drag add up to the whole movement";
    EXPECT_THAT(b.seen, ::testing::ElementsAre("hover")) << "b is hovered once the drag is over";

    // Down on a, up on b within the threshold: neither is clicked.
    a.seen.clear();
    b.seen.clear();
    // a ends at x = 50, where b begins, so a move of only 7 crosses from one to the other.
    input.pointerDown(0, {45, 0});
    input.pointerUp(0, {52, 0});
    input.wheel({52, 0}, 2);
    frames();
    EXPECT_THAT(a.seen, ::testing::ElementsAre("hover", "down", "up", "leave"));
    // b was still hovered from the drag before, so it is left when the pointer returns to a and
    // hovered again at the release; the wheel goes to the node under it.
    EXPECT_THAT(b.seen, ::testing::ElementsAre("leave", "hover", "scroll 2"));
}

TEST_F(Pointing, ANodeSwitchedOffMidPressIsNotClicked) {
    Node& node = target(root, "a", {0, 0}, {100, 100});
    auto& a = node.add<Recorder>();
    inputSystem().pointerDown(1, {0, 0});
    frames();
    // The press was already delivered in the frame before, so the node still gets its release and
    // is not left pressed, but no click follows.
    node.get<Collider>()->setEnabled(false);
    inputSystem().pointerUp(1, {0, 0});
    frames();
    EXPECT_THAT(a.seen, ::testing::ElementsAre("hover", "down", "up", "leave"));
}

TEST_F(Pointing, BackAndSubmitReachTheAppWhenNothingUsesThem) {
    int back = 0, submit = 0;
    auto listening = inputSystem().backKey.connect([&] { ++back; });
    listening += inputSystem().submitKey.connect([&] { ++submit; });
    inputSystem().key(Key::Back);
    inputSystem().key(Key::Submit);
    // Neither counter listens for this key, so both must stay at 1.
    inputSystem().key(Key::Tab);
    frames();
    EXPECT_EQ(back, 1);
    EXPECT_EQ(submit, 1);

    // The pause is given to the input system and read back from the world once a frame has run.
    inputSystem().setPaused(true);
    frames();
    EXPECT_TRUE(world().applicationPaused());
}

} // namespace
} // namespace orvex
