/*
 * Runs coroutine routines on a small component and checks in which frame each of their steps
 * happens. Runner's coroutines append to its log as they go, and the tests compare that log after
 * moving the world on by a chosen number of frames of a chosen length. A started routine runs up
 * to its first wait before startRoutine returns; the later steps run within frames(). Follower
 * stands apart from the routines: it covers a component that puts its own updates to rest.
 */
#include "support/Fresh.h"

#include "engine/base/Log.h"

#include <gmock/gmock.h>

#include <limits>

namespace orvex {
namespace {

using ::testing::ElementsAre;

// Something to wait for that ends from outside: the test sets finished, and a routine awaiting it
// goes on in a later frame, once done() is true.
struct Operation {
    bool finished = false;
    [[nodiscard]] bool done() const { return finished; }
};

class Runner : public Component {
public:
    std::vector<std::string> log;

    // The name is taken by value so that the coroutine keeps its own copy. A reference to the
    // caller's temporary would dangle after the first co_await.
    Routine steps(std::string name) {
        log.push_back(name + " begins");
        co_await nextFrame();
        log.push_back(name + " after a frame");
        co_await seconds(0.5f);
        log.push_back(name + " after half a second");
    }
    Routine child() {
        log.push_back("child begins");
        co_await seconds(0.1f);
        log.push_back("child ends");
    }
    Routine parent() {
        co_await child();
        log.push_back("parent goes on");
    }
    Routine waitFor(std::shared_ptr<Operation> operation) {
        co_await operation;
        log.push_back("operation done");
    }
    Routine hideSelfThen() {
        log.push_back("hiding");
        // Ends this routine while it is running. The step still runs on to its next co_await and
        // is never resumed from there.
        node().setActive(false);
        log.push_back("still in the step");
        co_await nextFrame();
        log.push_back("never");
    }
    Routine throws() {
        co_await nextFrame();
        throw std::runtime_error("boom");
    }
};

class RoutineRules : public testing::Fresh {
protected:
    // The base fixture is built before this member, so world() can be used here. Each test gets a
    // new fixture and so an empty log.
    Runner& runner = world().createRoot().add<Runner>();
};

TEST_F(RoutineRules, RunAtOnceUpToTheFirstWaitThenByTheClock) {
    runner.startRoutine(runner.steps("a"));
    EXPECT_THAT(runner.log, ElementsAre("a begins"));
    frames();
    EXPECT_THAT(runner.log, ElementsAre("a begins", "a after a frame"));
    frames(20, 0.02f);
    EXPECT_EQ(runner.log.size(), 2u) << "0.4 s of frame time";
    // 26 frames of 0.02 s make 0.52 s, just past the wait of 0.5 s.
    frames(6, 0.02f);
    EXPECT_EQ(runner.log.back(), "a after half a second");
}

TEST_F(RoutineRules, WaitsFollowTheTimeScale) {
    world().clock().timeScale = 0.5f;
    runner.startRoutine(runner.steps("a"));
    frames(1, 0.01f);
    // At half speed these 50 frames count for 0.25 s, too little for the wait. With the 60 below
    // it is 0.55 s.
    frames(50, 0.01f);
    EXPECT_EQ(runner.log.size(), 2u);
    frames(60, 0.01f);
    EXPECT_EQ(runner.log.size(), 3u);
}

TEST_F(RoutineRules, TheWorldCanSleepUntilTheFirstTimedWaitIsDue) {
    frames(); // the runner's start
    EXPECT_EQ(world().idleFor(), std::numeric_limits<double>::infinity()) << "nothing waits";
    runner.startRoutine(runner.steps("a"));
    EXPECT_EQ(world().idleFor(), 0) << "a wait on a frame wants the next";
    frames();
    world().clock().timeScale = 0.5f;
    EXPECT_NEAR(world().idleFor(), 1.0, 1e-6) << "half a second of frame time, at half speed";
    runner.startRoutine(runner.parent());
    EXPECT_NEAR(world().idleFor(), 0.2, 1e-6) << "the parent waits on its child, the sooner";

    // The loop sleeps through it and moves the clock on: the waits end at the frame after.
    world().clock().pass(0.21);
    frames(2, 0.0f);
    EXPECT_THAT(runner.log, ::testing::Contains("parent goes on"));
    // With the 0.21 s above this makes 1.01 s, just past the 1.0 s that idleFor gave for the first
    // routine.
    world().clock().pass(0.8);
    frames(1, 0.0f);
    EXPECT_EQ(runner.log.back(), "a after half a second");
    EXPECT_EQ(world().idleFor(), std::numeric_limits<double>::infinity());
}

class Follower : public Component {
public:
    int updates = 0;
    void wake() { restUpdates(false); }

protected:
    void update() override {
        ++updates;
        // Resting is asked for within the update itself, so each wake() buys exactly one more
        // update, however many frames follow.
        restUpdates(true);
    }
};

TEST_F(RoutineRules, AComponentThatRestsIsNotUpdatedUntilWoken) {
    auto& follower = world().createRoot().add<Follower>();
    EXPECT_TRUE(world().busy());
    frames(3);
    EXPECT_EQ(follower.updates, 1);
    EXPECT_FALSE(world().busy());
    follower.wake();
    EXPECT_TRUE(world().busy());
    frames(3);
    EXPECT_EQ(follower.updates, 2);
}

TEST_F(RoutineRules, ChildRoutinesAndOperationsAreAwaited) {
    runner.startRoutine(runner.parent());
    auto operation = std::make_shared<Operation>();
    runner.startRoutine(runner.waitFor(operation));
    // 0.2 s is enough for the child's 0.1 s and for the parent after it, while the operation is
    // still unfinished and its routine stays silent.
    frames(10, 0.02f);
    EXPECT_THAT(runner.log, ElementsAre("child begins", "child ends", "parent goes on"));
    operation->finished = true;
    frames();
    EXPECT_EQ(runner.log.back(), "operation done");
}

TEST_F(RoutineRules, EndForGoodWhenTheirNodeTurnsInactiveEvenFromInside) {
    runner.startRoutine(runner.steps("a"));
    runner.node().setActive(false);
    // Turning the node on again must not revive the routine, though the 1.2 s below would be
    // enough for all its steps.
    runner.node().setActive(true);
    frames(60, 0.02f);
    EXPECT_THAT(runner.log, ElementsAre("a begins"));

    runner.log.clear();
    runner.startRoutine(runner.hideSelfThen());
    runner.node().setActive(true);
    frames(3);
    EXPECT_THAT(runner.log, ElementsAre("hiding", "still in the step"));
}

TEST_F(RoutineRules, HandlesStopAndStaleOnesDoNothing) {
    const auto handle = runner.startRoutine(runner.steps("a"));
    EXPECT_TRUE(handle.running());
    runner.stopRoutine(handle);
    EXPECT_FALSE(handle.running());
    frames(60, 0.02f);
    EXPECT_EQ(runner.log.size(), 1u);
    // The handle is stale by now; stopping it a second time must be harmless.
    runner.stopRoutine(handle);

    runner.node().setActive(false);
    const auto none = runner.startRoutine(runner.steps("b"));
    EXPECT_FALSE(none.running());
    EXPECT_EQ(runner.log.size(), 1u) << "nothing starts on an inactive node";
}

TEST_F(RoutineRules, AThrowIsLoggedAndEndsOnlyThatRoutine) {
    std::vector<std::string> errors;
    const auto capture = captureLog([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error)
            errors.emplace_back(text);
    });
    const auto failing = runner.startRoutine(runner.throws());
    runner.startRoutine(runner.steps("a"));
    // The throw comes in the first of these frames. The other routine still gets its 0.5 s out of
    // the 0.8 s.
    frames(40, 0.02f);
    EXPECT_FALSE(failing.running());
    EXPECT_EQ(runner.log.back(), "a after half a second");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], ::testing::HasSubstr("boom"));
}

} // namespace
} // namespace orvex
