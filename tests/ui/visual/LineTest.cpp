/*
 * Checks Line, which turns points into triangles, and LineController, which draws a path through
 * copies of a template line and puts markers on its points. The fixture builds a controller from
 * an inactive segment and an inactive marker. Tests give it points in world units, start a drawing
 * and step frames, then read the segments, markers and alpha. Geometry is read from a recording
 * device after a canvas draw. At 100 units a second and 60 frames a second, distances and frame
 * counts convert directly into each other, and many expected values rest on that.
 */
#include "support/Fresh.h"

#include "../../engine/draw/Fakes.h"
#include "engine/assets/Assets.h"
#include "engine/types/SceneFile.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Sprite.h"
#include "framework/actions/RootMotionController.h"
#include "framework/actions/Sequences.h"
#include "ui/visual/Line.h"
#include "ui/visual/LineController.h"

#include <gmock/gmock.h>

#include <cmath>

namespace orvex {
namespace {

constexpr float frame = 1.0f / 60;

class Lines : public testing::Fresh {
protected:
    // The template segment and marker are switched off, so what is shown comes from the copies the
    // controller makes. Its fields are assigned directly and have to be set before the first
    // setPoints or startDraw.
    Lines() {
        root.add<UIRoot>();
        Node& templ = controllerNode.addChild("segment");
        templ.setActive(false);
        auto& line = templ.add<Line>();
        line.setLineWidth(6);
        line.setStartColor(Color::rgb(0xff0000));
        line.setEndColor(Color::rgb(0x00ff00));
        Node& marker = controllerNode.addChild("marker");
        marker.setActive(false);
        marker.add<Sprite>().setSize({10, 10});
        controller.templateLine = &line;
        controller._nodeLine = &marker;
        controller._speed = 100;
    }

    /// World positions of points given in the controller's local units.
    std::vector<Vec3> worldPoints(std::vector<Vec3> local) const {
        // setPoints is given world positions while the tests think in local ones. The controller
        // turns them back, so positions read from its segments match the local numbers again.
        for (Vec3& p : local)
            p = controllerNode.transformPoint(p);
        return local;
    }
    // Entries may be null or switched off; both count as not shown.
    int shownMarkers() const {
        int count = 0;
        for (const auto& marker : controller.markers())
            count += marker && marker->activeSelf() ? 1 : 0;
        return count;
    }
    /// Runs frames until the drawing ends, at most `limit` seconds; returns the seconds run.
    float drawToEnd(float limit = 10) {
        float run = 0;
        // The limit keeps a drawing that never ends from hanging the test. It is checked before a
        // frame is run, so the result can pass it by up to one frame.
        while (controller.drawing() && run < limit) {
            frames(1, frame);
            run += frame;
        }
        return run;
    }

    // The order of these members matters: the node hangs on root and the controller on the node,
    // and the constructor's body uses all three.
    Node& root = world().createRoot("ui");
    Node& controllerNode = root.addChild("payline");
    LineController& controller = controllerNode.add<LineController>();
    testing::RecordingDevice device;
};

TEST_F(Lines, ALineIsABandOfTrianglesWithItsColoursAlongIt) {
    auto& line = root.addChild("line").add<Line>();
    line.setLineWidth(10);
    line.setStartColor(Color::rgb(0xff0000));
    line.setEndColor(Color::rgb(0x0000ff));
    // The last two points coincide. One band 200 long and 10 wide is left, which is four corners
    // and two triangles.
    line.setPositions({{-100, 0, 0}, {100, 0, 0}, {100, 0, 0}});
    canvas().draw(device, true);
    ASSERT_EQ(device.calls.size(), 1u);
    EXPECT_EQ(device.calls[0].vertices, 4) << "the segment of length 0 adds nothing";
    EXPECT_EQ(device.calls[0].indices, 6);
    // The extremes start the wrong way round, so the first vertex replaces all four.
    float top = -1e9f, bottom = 1e9f, left = 1e9f, right = -1e9f;
    for (const DeviceVertex& v : device.lastVertices) {
        top = std::max(top, v.y), bottom = std::min(bottom, v.y);
        left = std::min(left, v.x), right = std::max(right, v.x);
        EXPECT_FALSE(std::isnan(v.x) || std::isnan(v.y));
        // Red at the left end, blue at the right.
        EXPECT_EQ(v.x < 640 ? v.r : v.b, 255);
    }
    EXPECT_NEAR(top - bottom, 10, 1e-3) << "as wide as its width";
    EXPECT_NEAR(right - left, 200, 1e-3);

    // A bend adds a bevel; a line whose points all coincide draws nothing.
    line.setPositions({{-100, 0, 0}, {0, 0, 0}, {0, 100, 0}});
    canvas().draw(device, true);
    // Two segments of four vertices each make 8; the join at the bend brings the other 5.
    EXPECT_EQ(device.calls[0].vertices, 13);
    // Two equal points give no direction to build a band from, so no draw call is made at all.
    line.setPositions({{5, 5, 0}, {5, 5, 0}});
    canvas().draw(device, true);
    EXPECT_TRUE(device.calls.empty());
}

TEST_F(Lines, ADrawingGrowsAtItsSpeedAndMarksEveryPointReached) {
    // The node is moved off the origin so that world and local positions differ. Without this, the
    // check that segments hold local points would prove nothing.
    controllerNode.setLocalPosition(Vec2{50, 20});
    controller.setPoints(worldPoints({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}}), true);
    controller.startDraw();
    EXPECT_EQ(shownMarkers(), 1) << "the start point";
    // 30 frames are 0.5 s, and at 100 units a second that is 50 of the first segment's 100 units.
    frames(30, frame);
    const auto& first = *controller.lines()[0];
    ASSERT_EQ(first.positionCount(), 2);
    EXPECT_NEAR(first.positions()[1].x, 50, 2) << "half the first segment after half a second";
    EXPECT_NEAR(first.positions()[0].x, 0, 1e-3) << "points are in the controller's local units";

    // The 0.5 s already run is added back. The path is 100 + 100 units, 2 s in all, with a few
    // frames allowed for passing from one segment to the next.
    const float took = drawToEnd() + 0.5f;
    EXPECT_NEAR(took, 2, 3 * frame);
    EXPECT_EQ(shownMarkers(), 3);
    EXPECT_EQ(controller.lines()[1]->positions()[1], Vec3(100, 100, 0));
    EXPECT_EQ(controller.markers()[2]->localPosition(), Vec3(100, 100, 0));
}

TEST_F(Lines, ANewDrawingStartsFromItsFirstPointWhateverCameBefore) {
    controller.setPoints(worldPoints({{0, 0, 0}, {100, 0, 0}}), true);
    controller.startDraw();
    frames(54, frame); // 0.9 of the way
    controller.setPoints(worldPoints({{0, 0, 0}, {0, 100, 0}, {0, 200, 0}}), true);
    controller.startDraw();
    frames(1, frame);
    ASSERT_TRUE(controller.drawing());
    // One frame covers 100 / 60, about 1.67 units. Had the earlier 0.9 been carried over, the end
    // would be near 90.
    EXPECT_NEAR(controller.lines()[0]->positions()[1].y, 100 * frame, 1e-3)
        << "nothing of the earlier progress is kept";
    // Three points need two segments, yet the controller holds one line a point. Code that walks
    // lines() has to expect the extra one.
    EXPECT_EQ(controller.lines().size(), 3u) << "one segment a point, as given this time";
    EXPECT_EQ(shownMarkers(), 1);
    drawToEnd();
    EXPECT_EQ(shownMarkers(), 3);
}

TEST_F(Lines, SegmentsOfLengthZeroAndShortDrawingsEndWithoutFault) {
    // Two segments of length 0 come before one of 50 units. Dividing by such a length would give
    // NaN, which the loop further down looks for.
    controller.setPoints(worldPoints({{10, 10, 0}, {10, 10, 0}, {10, 10, 0}, {60, 10, 0}}), true);
    controller.startDraw();
    frames(1, 0); // a paused clock: no time, no progress
    EXPECT_EQ(controller.lines()[0]->positions()[1], Vec3(10, 10, 0));
    // These two frames use up the two empty segments, so the third is active afterwards and needs
    // about half a second more.
    frames(2, frame);
    EXPECT_EQ(controller.lines()[1]->positions()[1], Vec3(10, 10, 0)) << "each empty segment takes one frame";
    EXPECT_TRUE(controller.lines()[2]->node().activeSelf());
    drawToEnd();
    EXPECT_FALSE(controller.drawing());
    for (const auto& line : controller.lines())
        for (const Vec3& p : line->positions())
            EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y));
    EXPECT_EQ(controller.lines()[2]->positions()[1], Vec3(60, 10, 0));

    // One point shows its marker and draws nothing; none shows nothing.
    controller.setPoints(worldPoints({{0, 0, 0}}), true);
    controller.startDraw();
    EXPECT_FALSE(controller.drawing());
    EXPECT_EQ(shownMarkers(), 1);
    // An empty path also has to hide the marker left over from the drawing before it.
    controller.setPoints({}, true);
    controller.startDraw();
    frames(2, frame);
    EXPECT_EQ(shownMarkers(), 0);
}

TEST_F(Lines, AlphaFadesSegmentsAndMarkersKeepingTheirColour) {
    controller.setPoints(worldPoints({{0, 0, 0}, {30, 0, 0}}), true);
    controller.startDraw();
    drawToEnd();
    // Setting 0 and then 1 brings back the template's red and green, so the alpha is replaced and
    // the colour is not scaled down with it. Markers follow through their widget's alpha.
    controller.setAlpha(0);
    const Line& segment = *controller.lines()[0];
    EXPECT_EQ(segment.startColor(), Color::rgb(0xff0000, 0));
    EXPECT_EQ(segment.endColor(), Color::rgb(0x00ff00, 0));
    EXPECT_EQ(controller.markers()[0]->get<Widget>()->alpha(), 0);
    EXPECT_TRUE(segment.node().activeSelf()) << "hidden, not deactivated";
    controller.setAlpha(1);
    EXPECT_EQ(segment.startColor(), Color::rgb(0xff0000));
    EXPECT_EQ(controller.markers()[1]->get<Widget>()->alpha(), 1);
}

TEST_F(Lines, AFadeIsAnActionOnTheLineAndANewDrawingEndsIt) {
    controller.setPoints(worldPoints({{0, 0, 0}, {30, 0, 0}}), true);
    controller.startDraw();
    drawToEnd();
    // The sequence lasts 1.2 s: a fade to 0 until 0.5 s, a pause until 0.7 s, then a fade from 0.5
    // up to 1.
    RootMotionController::runAction(&controllerNode,
                                    {Sequences::create({LineFade::to(0, 0.5f, true), DelayTime::create(0.2f),
                                                        LineFade::to(1, 0.5f, true)->from(0.5f)})});
    // 0.25 s is half of the first fade, from the line's alpha of 1 down to 0.5.
    frames(15, frame);
    EXPECT_NEAR(controller.Alpha(), 0.5f, 0.05f) << "from the line's own alpha";
    frames(18, frame); // into the pause
    EXPECT_FLOAT_EQ(controller.Alpha(), 0);
    EXPECT_EQ(controller.lines()[0]->startColor().a, 0);
    // 47 frames are now run, 0.78 s, so the second fade is 0.08 s in and the alpha about 0.58.
    // Starting from the line's own 0 instead would give about 0.17.
    frames(14, frame); // the second fade has begun
    EXPECT_GE(controller.Alpha(), 0.5f) << "from the given start";
    EXPECT_LT(controller.Alpha(), 0.7f);
    controller.startDraw();
    // Read after startDraw, so the check compares the frames that follow and does not depend on
    // what startDraw does to the alpha.
    const float now = controller.Alpha();
    frames(10, frame);
    EXPECT_EQ(controller.Alpha(), now) << "the fade was stopped";
}

TEST_F(Lines, ANodeChainIsFollowedEveryFrame) {
    Node& a = root.addChild("a");
    Node& b = root.addChild("b");
    Node& c = root.addChild("c");
    b.setLocalPosition(Vec2{100, 0});
    c.setLocalPosition(Vec2{100, 100});
    Node& live = root.addChild("live");
    // The node stays inactive until the points, the template and the badge are in place, because
    // the controller takes up its chain and looks for child sprites when it wakes.
    live.setActive(false);
    auto& follower = live.add<LineController>();
    follower.templateLine = controller.templateLine;
    follower._nodePoint = {&a, &b, &c};
    auto& badge = live.addChild("badge").add<Sprite>();
    live.setActive(true);
    frames(1, frame);
    auto lines = live.getAllInChildren<Line>();
    // A chain of three nodes makes two lines, unlike setPoints, which makes one a point. These
    // lines use world space, so they are compared with the nodes' world positions.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0]->useWorldSpace());
    EXPECT_EQ(lines[1]->positions()[0], b.position());
    c.setLocalPosition(Vec2{200, 300});
    frames(1, frame);
    EXPECT_EQ(lines[1]->positions()[1], c.position());
    follower.setRenderQueue(3000);
    EXPECT_EQ(lines[0]->renderQueue(), 3000);
    ASSERT_TRUE(badge.material);
    EXPECT_EQ(badge.material->renderQueue, 3001) << "a sprite found when the controller woke draws above";
    // The segments go down to 10, but the badge keeps the 3001 it got from the earlier queue and
    // so remains above them.
    follower.setRenderOrder(10);
    EXPECT_EQ(lines[1]->renderQueue(), 10);
    EXPECT_EQ(badge.material->renderQueue, 3001) << "not below a segment";
}

TEST_F(Lines, ScenesDeclareAPayLine) {
    MemorySource files;
    // _nodePoint lists node paths separated by semicolons and read from the controller's own node;
    // templateLine names a child that is declared inactive.
    files.files["scenes/slot.xml"] = R"xml(<scene>
  <node name="ui"><UIRoot/>
    <node name="a" at="-200 0"/><node name="b" at="0 80"/><node name="c" at="200 0"/>
    <node name="line1"><LineController _nodePoint="../a;../b;../c" templateLine="segment" _speed="300"/>
      <node name="segment" active="false"><Line width="8" startColor="#ffd75e" endColor="#ffd75e"/></node>
    </node>
  </node>
</scene>)xml";
    std::vector<SceneError> errors;
    auto roots = SceneFiles(files).loadScene("slot", errors);
    ASSERT_TRUE(errors.empty()) << errors[0].text();
    Node& ui = world().addRoot(std::move((*roots)[0]));
    frames(1, frame);
    // The fixture's own UI is switched off, so the calls counted come from the loaded scene.
    root.setActive(false);
    canvas().draw(device, true);
    ASSERT_EQ(device.calls.size(), 1u) << "both segments in one call";
    // Two segments of four vertices. They are separate lines, so the bend at "b" gets no bevel,
    // unlike a bend within a single line.
    EXPECT_EQ(device.calls[0].vertices, 8);
    EXPECT_EQ(ui.find("line1")->get<LineController>()->_speed, 300);
}

} // namespace
} // namespace orvex
