/*
 * Steps tweens frame by frame with chosen durations and compares the animated value and the order
 * of callbacks at exact moments. The fixture owns one float, x, which most tweens read and write
 * through lambdas; nothing moves until frames advances the world. Every running tween is
 * registered with tweens(), and the world stays busy while one is running. Completion, whether by
 * time or by kill(true), takes a tween out of the registry, though a shared pointer may still hold
 * it.
 */
#include "support/Fresh.h"

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tweens.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using ::testing::ElementsAre;

class Tweening : public testing::Fresh {
protected:
    float x = 0;
    std::vector<std::string> log;

    std::shared_ptr<ValueTween<float>> tweenX(float end, float duration) {
        auto made = tweenTo([this] { return x; }, [this](float v) { x = v; }, end, duration);
        // Linear keeps the expected numbers proportional to time: 0.5 s into a 1 s tween from 0 to
        // 10 gives 5.
        made->setEase(Ease::Linear);
        return made;
    }
    void logCallbacks(Tween& tween, const std::string& name) {
        // The name is captured by copy because the callbacks run long after this call has
        // returned.
        tween.onStart([this, name] { log.push_back(name + " start"); })
            .onUpdate([this, name] { log.push_back(fmt::format("{} {:g}", name, x)); })
            .onComplete([this, name] { log.push_back(name + " complete"); });
    }
};

TEST_F(Tweening, ReadsTheStartValueWhenTheDelayEnds) {
    auto tween = tweenX(10, 1);
    tween->setDelay(0.5f);
    logCallbacks(*tween, "x");
    frames(1, 0.25f);
    x = 4; // set during the delay: the tween starts from here
    EXPECT_TRUE(log.empty());
    // This frame uses up the delay: the start value 4 is read and the first update writes 4. Half
    // a second later x is 4 + (10 - 4) * 0.5 = 7.
    frames(1, 0.25f);
    frames(1, 0.5f);
    EXPECT_FLOAT_EQ(x, 7);
    frames(1, 0.5f);
    EXPECT_THAT(log, ElementsAre("x start", "x 4", "x 7", "x 10", "x complete"));
    EXPECT_FALSE(tween->active());
    // The registry has let go of the finished tween; only the local pointer keeps the object
    // alive.
    EXPECT_EQ(tweens().count(), 0u);
}

TEST_F(Tweening, AnExplicitStartIsWrittenAtOnce) {
    x = 3;
    auto tween = tweenX(10, 1);
    // from writes its value immediately, without waiting for a frame. Half of the way from 6 to 10
    // is then 8.
    tween->from(6);
    EXPECT_FLOAT_EQ(x, 6);
    frames(1, 0.5f);
    EXPECT_FLOAT_EQ(x, 8);
}

TEST_F(Tweening, KillingWithCompletionFinishesInsideTheCallEvenBeforeTheFirstStep) {
    auto tween = tweenX(10, 1);
    tween->setDelay(2).setId("panel");
    logCallbacks(*tween, "x");
    EXPECT_TRUE(tweens().isTweening("panel"));
    // The result is the number of tweens hit. The remaining delay is skipped, yet start, update
    // and complete each run once and in their usual order.
    EXPECT_EQ(tweens().kill("panel", true), 1);
    EXPECT_THAT(log, ElementsAre("x start", "x 10", "x complete"));
    EXPECT_FALSE(tweens().isTweening("panel"));
    frames(3, 1);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(Tweening, KillingWithCompletionIsReentrant) {
    // Each callback kills again, with and without completion, and the completion starts a new tween.
    auto tween = tweenX(10, 1);
    tween->setId("a");
    std::shared_ptr<ValueTween<float>> next;
    int updates = 0, completions = 0;
    tween->onUpdate([&] {
        ++updates;
        // Called from inside the step at x = 2.5, this completes the tween on the spot: x jumps to
        // 10 and this callback runs a second time. The kill in that nested run must do nothing, or
        // the recursion would not end.
        tweens().kill("a", true);
    });
    tween->onComplete([&] {
        ++completions;
        tweens().kill("a", true);
        tween->kill(false);
        // The new tween takes the same id while the kill for that id is still in progress, and
        // must not be caught by it. It starts from 10, so half a second later x is 15.
        next = tweenX(20, 1);
        next->setId("a");
    });
    frames(1, 0.25f);
    EXPECT_FLOAT_EQ(x, 10);
    EXPECT_EQ(updates, 2); // the step's own update, then the one of the completion
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween->active());
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->active());
    frames(1, 0.5f);
    EXPECT_FLOAT_EQ(x, 15);
}

TEST_F(Tweening, KillingWithoutCompletionStopsWhereItIs) {
    auto tween = tweenX(10, 1);
    logCallbacks(*tween, "x");
    frames(1, 0.5f);
    // Without an argument the tween is not completed: x stays at 5 and no complete line is logged.
    tween->kill();
    frames(1, 0.5f);
    EXPECT_FLOAT_EQ(x, 5);
    EXPECT_THAT(log, ElementsAre("x start", "x 5"));
}

TEST_F(Tweening, LoopsRestartYoyoOrGoOnByTheSameChange) {
    struct Case {
        LoopType type;
        std::vector<float> seen; // every 0.5 s, over two loops of 1 s from 0 to 10
    };
    // At 1 s the first loop has just ended. Restart already shows the start of the second loop, 0,
    // and reaches 10 only at the very end; Yoyo turns round and finishes at 0; Incremental adds
    // another 10 to where the first loop stopped.
    const std::vector<Case> cases = {
        {LoopType::Restart, {5, 0, 5, 10}},
        {LoopType::Yoyo, {5, 10, 5, 0}},
        {LoopType::Incremental, {5, 10, 15, 20}},
    };
    for (const auto& [type, seen] : cases) {
        // A tween reads its start from x, so the value left by the previous case has to be reset.
        x = 0;
        auto tween = tweenX(10, 1);
        tween->setLoops(2, type);
        std::vector<float> values;
        for (int i = 0; i < 4; ++i) {
            frames(1, 0.5f);
            values.push_back(x);
        }
        EXPECT_EQ(values, seen) << int(type);
        EXPECT_FALSE(tween->active());
    }
}

TEST_F(Tweening, NegativeLoopsRepeatUntilKilledAndZeroPlaysOnce) {
    auto forever = tweenX(10, 1);
    forever->setLoops(-1);
    frames(40, 0.25f);
    EXPECT_TRUE(forever->active());
    EXPECT_TRUE(world().busy());
    // An endless tween has no last loop to jump to, so completion takes it to the end of a loop.
    forever->kill(true);
    EXPECT_FLOAT_EQ(x, 10);
    EXPECT_FALSE(world().busy());

    x = 0;
    auto once = tweenX(10, 1);
    once->setLoops(0);
    frames(5, 0.25f);
    EXPECT_FALSE(once->active());
    EXPECT_FLOAT_EQ(x, 10);
}

TEST_F(Tweening, RelativeEndsAreChangesFromTheStart) {
    x = 4;
    auto tween = tweenX(10, 1);
    // The end value 10 counts from the start: 4 to 14 in the first loop and 14 to 24 in the
    // second. kill(true) runs through to the last loop's end.
    tween->setRelative().setLoops(2, LoopType::Incremental);
    frames(1, 1);
    EXPECT_FLOAT_EQ(x, 14);
    tween->kill(true);
    EXPECT_FLOAT_EQ(x, 24);
}

TEST_F(Tweening, SequencesAppendAndJoin) {
    float y = 0;
    auto sequence = tweens().sequence();
    auto first = tweenX(10, 1);
    auto alongside = tweenTo([&] { return y; }, [&](float v) { y = v; }, 1.0f, 2);
    alongside->setEase(Ease::Linear);
    auto after = tweenX(0, 1);
    after->setDelay(0.5f);
    logCallbacks(*sequence, "seq");
    sequence->append(first).join(alongside).append(after);
    // The joined tween starts together with the first, so that part lasts as long as the longer
    // one: 2 s, then the 0.5 s delay and 1 s for the last.
    EXPECT_FLOAT_EQ(sequence->duration(), 3.5f);
    // Children are driven by their sequence and leave the registry; if they were stepped there as
    // well, they would run twice.
    EXPECT_EQ(tweens().count(), 1u);

    frames(1, 1);
    EXPECT_FLOAT_EQ(x, 10);
    EXPECT_FLOAT_EQ(y, 0.5f);
    frames(1, 1);
    EXPECT_FLOAT_EQ(y, 1);
    EXPECT_FLOAT_EQ(x, 10); // the appended one waits for the longer of the two, then its own delay
    // At 3 s the last tween has run since 2.5 s. It read its start, 10, only then, so halfway to 0
    // is 5.
    frames(1, 1);
    EXPECT_FLOAT_EQ(x, 5);
    EXPECT_TRUE(sequence->active());
    frames(1, 1);
    EXPECT_FLOAT_EQ(x, 0);
    EXPECT_FALSE(sequence->active());
    EXPECT_EQ(log.front(), "seq start");
    EXPECT_EQ(log.back(), "seq complete");
}

TEST_F(Tweening, SequenceLoopsReplayTheirChildren) {
    int completions = 0;
    auto sequence = tweens().sequence();
    auto child = tweenX(10, 1);
    child->setRelative().onComplete([&] { ++completions; });
    sequence->append(child).setLoops(3, LoopType::Incremental);
    // A single frame crosses the loop boundary: the first loop ends at 10 and the second is half
    // done at 15.
    frames(1, 1.5f);
    EXPECT_FLOAT_EQ(x, 15);
    sequence->kill(true);
    EXPECT_FLOAT_EQ(x, 30);
    // The child completes once per loop, including the loops that kill(true) runs through.
    EXPECT_EQ(completions, 3);
}

TEST_F(Tweening, TweensGoOnWhileTheirTargetIsInactiveAndEndWithIt) {
    Node& node = world().createRoot("card");
    auto tween =
        tweenTo([&] { return node.localPosition(); }, [&](Vec3 v) { node.setLocalPosition(v); }, Vec3(10, 0, 0), 1);
    // The lambdas hold the node by reference, so the tween must stop once its target is gone.
    // setTarget ties the two together, and also lets isTweening find the tween by node.
    tween->setEase(Ease::Linear).setTarget(node);
    bool completed = false;
    tween->onComplete([&] { completed = true; });
    EXPECT_TRUE(tweens().isTweening(node));
    node.setActive(false);
    frames(1, 0.5f);
    EXPECT_FLOAT_EQ(node.localPosition().x, 5);
    node.destroy();
    frames(1, 0.25f); // the node goes at the end of this frame
    frames(1, 0.25f);
    EXPECT_FALSE(tween->active());
    // Losing the target counts as a kill without completion.
    EXPECT_FALSE(completed);
    EXPECT_FALSE(world().busy());
}

TEST_F(Tweening, KeepsTheLoopBusyWhileRunning) {
    frames(1);
    EXPECT_FALSE(world().busy());
    auto tween = tweenX(1, 0.5f);
    EXPECT_TRUE(world().busy());
    frames(1, 0.5f);
    EXPECT_FALSE(world().busy());
}

TEST_F(Tweening, EasingsRunFromStartToEnd) {
    // Walks the enum by number, which relies on its values being contiguous from Unset to
    // InOutFlash.
    for (int kind = int(Ease::Unset); kind <= int(Ease::InOutFlash); ++kind) {
        EXPECT_NEAR(easeFraction(Ease(kind), 0), 0, 1e-6) << kind;
        EXPECT_NEAR(easeFraction(Ease(kind), 1), 1, 1e-6) << kind;
    }
    EXPECT_FLOAT_EQ(easeFraction(Ease::Linear, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(easeFraction(Ease::InQuad, 0.5f), 0.25f);
    // Unset is not linear: it gives 1 - (1 - 0.5)^2 = 0.75, the same as a quadratic ease-out.
    EXPECT_FLOAT_EQ(easeFraction(Ease::Unset, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(easeFraction(Ease::InOutCubic, 0.25f), 0.0625f);
    // OutBack overshoots, so fractions between the two ends may lie outside 0 to 1.
    EXPECT_GT(easeFraction(Ease::OutBack, 0.7f), 1);

    const AnimationCurve curve = AnimationCurve::easeInOut();
    EXPECT_FLOAT_EQ(curve.evaluate(0.5f), 0.5f);
    // The curve follows 3t^2 - 2t^3: 0.1875 - 0.03125 = 0.15625 at a quarter.
    EXPECT_FLOAT_EQ(curve.evaluate(0.25f), 0.15625f);
    x = 0;
    auto tween = tweenX(8, 1);
    tween->setEase([&](float t) { return curve.evaluate(t); });
    frames(1, 0.5f);
    EXPECT_FLOAT_EQ(x, 4);
}

} // namespace
} // namespace orvex
