/*
 * Spins a column of five elements frame by frame and checks where they stand, how often they wrap
 * and when the stop callback runs. `makeReel` builds the column under an inactive root, lets the
 * test set the fields and then wakes it; `startRoll` begins the motion and `frames` advances it in
 * fixed steps, so at a constant speed the scroll is speed times time. The elements' out-of-side
 * signals feed the counters in `wraps`, and `expectAtRest` states the layout a finished spin must
 * return to.
 */
#include "support/Fresh.h"

#include "framework/util/reel/NimoParallax.h"

#include <gmock/gmock.h>

#include <cmath>

namespace orvex {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;

class Symbol : public Component, public IElementReset {
public:
    int resets = 0;
    void resetToBegin() override { ++resets; }
};

class Reel : public testing::Fresh {
protected:
    /// A column of five elements 100 apart, set up by `configure` before it wakes.
    NimoParallax& makeReel(const std::function<void(NimoParallax&)>& configure) {
        Node& root = world().createRoot("reel");
        // Inactive before anything is added, so the reel wakes only at `setActive(true)`, when its
        // fields and all five children are in place.
        root.setActive(false);
        auto& reel = root.add<NimoParallax>();
        reel.side = ParallaxSide::VERTICAL;
        reel.distance = 100;
        reel.curveStop = AnimationCurve::linear();
        for (int i = 0; i < 5; ++i) {
            Node& child = root.addChild("e" + std::to_string(i));
            // The layout must bring this x of 7 to 0 and leave the z of 3, so both differ from a
            // node's untouched position.
            child.setLocalPosition(Vec3(7, 0, 3));
            auto& element = child.add<NimoParallaxElement>();
            child.add<Symbol>();
            // `i` is captured by value so that each listener counts in its own slot after the loop
            // has ended.
            element._onOutSide.connect([this, i] { ++wraps[std::size_t(i)]; }).release();
        }
        configure(reel);
        root.setActive(true);
        return reel;
    }
    static std::vector<float> ys(const NimoParallax& reel) {
        std::vector<float> list;
        for (const auto& element : reel.Elements())
            list.push_back(element->node().localPosition().y);
        return list;
    }
    static void expectAtRest(const NimoParallax& reel) {
        EXPECT_THAT(ys(reel), ElementsAre(FloatNear(-200, 1e-3f), FloatNear(-100, 1e-3f), FloatNear(0, 1e-3f),
                                          FloatNear(100, 1e-3f), FloatNear(200, 1e-3f)));
    }

    std::array<int, 5> wraps{};
};

TEST_F(Reel, LaysItsElementsOutAroundTheMiddle) {
    NimoParallax& reel = makeReel([](NimoParallax&) {});
    EXPECT_FLOAT_EQ(reel.TotalSize(), 500);
    expectAtRest(reel);
    std::vector<float> offsets;
    for (const auto& element : reel.Elements()) {
        offsets.push_back(element->OffsetElement());
        EXPECT_EQ(element->Parrent(), &reel);
        EXPECT_EQ(element->node().localPosition().x, 0);
        EXPECT_EQ(element->node().localPosition().z, 3) << "z is kept";
    }
    // An offset is the middle of an element's slot, (i + 0.5) / 5, and y follows as (offset - 0.5)
    // * 500: element 0 has 0.1 and stands at -200.
    EXPECT_THAT(offsets, ElementsAre(FloatNear(0.1f, 1e-6f), FloatNear(0.3f, 1e-6f), FloatNear(0.5f, 1e-6f),
                                     FloatNear(0.7f, 1e-6f), FloatNear(0.9f, 1e-6f)));
    EXPECT_EQ(reel.Elements()[3]->index, 3);
}

// Whole turns are added or taken until the value lies from 0 to 1, both ends included: -1.3 + 2 =
// 0.7. A whole number lands on the end it comes in by, so 2 gives 0 and -3 gives 1.
TEST_F(Reel, WrapsTheStripIntoOneTurn) {
    EXPECT_FLOAT_EQ(NimoParallax::wrap(-1.3f), 0.7f);
    EXPECT_FLOAT_EQ(NimoParallax::wrap(2.0f), 0.0f);
    EXPECT_FLOAT_EQ(NimoParallax::wrap(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(NimoParallax::wrap(-3.0f), 1.0f);
    EXPECT_FLOAT_EQ(NimoParallax::wrap(0.4f), 0.4f);
}

TEST_F(Reel, AnElementWrapsOnceAsItCrossesTheEnd) {
    NimoParallax& reel = makeReel([](NimoParallax& r) {
        r.startSpeed = r.maxSpeed = 1;
        r.isForever = true;
    });
    reel.startRoll();
    frames(3, 0.05f);
    EXPECT_NEAR(reel.Scroll(), 0.15f, 1e-5f);
    // Element 4 starts at 0.9, so a scroll of 0.15 takes it to 1.05, which wraps to 0.05: (0.05 -
    // 0.5) * 500 = -225. Element 3 only reaches 0.85 and does not wrap.
    EXPECT_NEAR(reel.Elements()[4]->node().localPosition().y, -225, 1e-2f);
    EXPECT_THAT(wraps, ElementsAre(0, 0, 0, 0, 1));
}

TEST_F(Reel, AStopEndsOnTheRestLayoutAfterWholeTurnsEitherWay) {
    for (const float speed : {0.25f, -0.25f}) {
        SCOPED_TRACE(speed);
        endRun();
        wraps = {};
        int stops = 0;
        NimoParallax& reel = makeReel([&](NimoParallax& r) {
            r.startSpeed = r.maxSpeed = speed;
            r.durationAtMaxSpeed = 1;
            r.countRoll = 3;
            r.callBackStop = [&] {
                ++stops;
                // The reel must already count as stopped when the callback runs.
                EXPECT_FALSE(r.Rolling());
            };
        });
        reel.startRoll();
        for (const auto& element : reel.Elements())
            EXPECT_EQ(element->node().get<Symbol>()->resets, 1);
        frames(4, 0.25f); // the stop begins at 0.25 (or 0.75) turns
        EXPECT_TRUE(reel.Rolling());
        // Four frames were the second at top speed; the stop takes four more, so after these three
        // the callback must still be waiting.
        frames(3, 0.25f);
        EXPECT_EQ(stops, 0);
        frames(1, 0.25f);
        EXPECT_EQ(stops, 1);
        EXPECT_FALSE(reel.Rolling());
        // Both ends mean the same layout; the direction of the spin decides which one the scroll
        // rests on.
        EXPECT_FLOAT_EQ(reel.Scroll(), speed > 0 ? 0.0f : 1.0f);
        expectAtRest(reel);
        frames(2, 0.25f);
        EXPECT_EQ(stops, 1);
    }
}

TEST_F(Reel, AForeverSpinHoldsTopSpeedUntilReleased) {
    int stops = 0;
    NimoParallax& reel = makeReel([&](NimoParallax& r) {
        r.startSpeed = 0;
        r.maxSpeed = 2;
        r.durationToMaxSpeed = 0.5f;
        r.isForever = true;
        r.callBackStop = [&] { ++stops; };
    });
    reel.startRoll();
    frames(600, 0.1f);
    EXPECT_TRUE(reel.Rolling());
    EXPECT_EQ(stops, 0);
    // Clearing the flag during the spin is enough to let it stop; no second `startRoll` is needed.
    reel.isForever = false;
    frames(12, 0.1f);
    EXPECT_EQ(stops, 1);
    expectAtRest(reel);
}

TEST_F(Reel, ZeroDurationsAndSpeedsStillStopOnTheRestLayout) {
    int stops = 0;
    NimoParallax& reel = makeReel([&](NimoParallax& r) {
        r.startSpeed = 0;
        r.maxSpeed = 0;
        r.durationToMaxSpeed = 0;
        r.timeStop = 0;
        r.callBackStop = [&] { ++stops; };
    });
    reel.startRoll();
    frames(3, 0.1f);
    EXPECT_EQ(stops, 1);
    // A ramp or stop of zero length must not divide zero by zero, as a NaN scroll would spread to
    // every position.
    EXPECT_FALSE(std::isnan(reel.Scroll()));
    expectAtRest(reel);
}

TEST_F(Reel, AHorizontalReelMovesNoElement) {
    int stops = 0;
    NimoParallax& reel = makeReel([&](NimoParallax& r) {
        r.side = ParallaxSide::HORIZONTAL;
        r.startSpeed = r.maxSpeed = 0.3f;
        r.callBackStop = [&] { ++stops; };
    });
    reel.startRoll();
    frames(1, 0.5f);
    EXPECT_GT(reel.Scroll(), 0);
    frames(3, 0.5f);
    EXPECT_EQ(stops, 1);
    for (const auto& element : reel.Elements())
        EXPECT_EQ(element->node().localPosition(), Vec3(0, element->node().localPosition().y, 3));
    EXPECT_THAT(wraps, ElementsAre(0, 0, 0, 0, 0));
}

TEST_F(Reel, AnEmptyColumnIsFilledFromItsTemplate) {
    Node templ("symbol");
    auto& item = templ.add<NimoParallaxElement>();
    Node& root = world().createRoot("reel");
    root.setActive(false);
    auto& reel = root.add<NimoParallax>();
    reel.side = ParallaxSide::VERTICAL;
    reel.distance = 50;
    reel.templateItem = item;
    // The column has no children of its own, so waking it makes three copies of the template, 3 *
    // 50 = 150 in size.
    reel.countItem = 3;
    root.setActive(true);
    EXPECT_EQ(root.childCount(), 3u);
    EXPECT_EQ(reel.Elements().size(), 3u);
    EXPECT_FLOAT_EQ(reel.TotalSize(), 150);
}

} // namespace
} // namespace orvex
