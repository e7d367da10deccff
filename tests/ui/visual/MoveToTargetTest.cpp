/*
 * Checks MoveToTarget, which runs named entries that move its node to a target and raise events at
 * the start and finish. The fixture builds an inactive mover with an action runner; tests add
 * entries first and then activate it, since activation can itself start entries. MoveListener
 * notes the clock time of each event, so tests can compare counts as well as intervals. Time
 * advances in frames of 0.05 s, and the limits are placed around delays, durations and the 0.1 s
 * wait of entries that start on activation.
 */
#include "support/Calls.h"
#include "support/Fresh.h"

#include "engine/assets/Assets.h"
#include "engine/types/SceneFile.h"
#include "engine/types/Type.h"
#include "framework/actions/RootMotionController.h"
#include "ui/visual/MoveToTarget.h"

#include <gmock/gmock.h>

namespace orvex {

/// Counts what a mover reports.
class MoveListener : public Component {
public:
    static void describe(Type<MoveListener>& type) {
        type.action("started", &MoveListener::started).action("finished", &MoveListener::finished);
    }
    // Clock times are kept instead of a counter: the size gives the count, and the difference
    // between two entries gives an interval.
    void started() { starts.push_back(frameClock().time); }
    void finished() { ends.push_back(frameClock().time); }

    std::vector<double> starts, ends;
};
ORVEX_TYPE(MoveListener, Component);

namespace {

constexpr float frame = 0.05f;

using testing::call;

class Moving : public testing::Fresh {
protected:
    Moving() {
        listener = &root.add<MoveListener>();
        target.setPosition({2, 1, 0});
        // Switched off before its components are added, so nothing starts until a test has added
        // its entries and activates the node.
        mover.setActive(false);
        mover.add<RootMotionController>();
        move = &mover.add<MoveToTarget>();
    }

    // Use the returned reference at once, before adding another entry to the same list.
    TargetAction& entry(std::string name, float time, bool loop = false) {
        TargetAction made;
        made.nameAction = std::move(name);
        made.target = &target;
        made.time = time;
        made.isLoop = loop;
        made.onStartAction = {call("MoveListener.started")};
        made.onFinishedAction = {call("MoveListener.finished")};
        move->actions.push_back(made);
        return move->actions.back();
    }
    /// Steps `seconds` of frames of 0.05 s.
    void run(float seconds) { frames(int(std::lround(seconds / frame)), frame); }

    Node& root = world().createRoot("root");
    Node& target = root.addChild("target");
    Node& mover = root.addChild("mover");
    MoveToTarget* move = nullptr;
    MoveListener* listener = nullptr;
};

TEST_F(Moving, EntriesStartOnTheFirstOrOnEveryActivation) {
    entry("once", 0).isAwake = true;
    entry("always", 0).isEnable = true;
    mover.setActive(true);
    // One frame is 0.05 s, inside the wait of 0.1 s; the two frames after it bring the time to
    // 0.15 s.
    run(0.05f);
    EXPECT_TRUE(listener->starts.empty()) << "they wait 0.1 s";
    run(0.1f);
    EXPECT_EQ(listener->starts.size(), 2u);
    mover.setActive(false);
    mover.setActive(true);
    // The second activation starts "always" again but not "once", so the count goes from 2 to 3.
    run(0.2f);
    EXPECT_EQ(listener->starts.size(), 3u) << "only the one that runs on every activation";
}

TEST_F(Moving, TheNodeGoesWhereTheTargetIsWhenTheMoveBegins) {
    entry("go", 0.5f).delayBeforeAction = {0.3f, 0.3f};
    mover.setActive(true);
    move->runActionName("go");
    run(0.1f);
    target.setPosition({-1, 3, 0}); // moved during the delay
    // 0.4 s after the start the delay of 0.3 s is over and the node has been moving for about 0.1
    // s, towards the target's new place.
    run(0.3f);
    EXPECT_NE(mover.position(), Vec3(0));
    EXPECT_TRUE(listener->ends.empty());
    // At 0.55 s the finish event has been raised, as it counts 0.5 s from the start and leaves out
    // the delay. The node arrives at about 0.8 s, which the next 0.4 s cover.
    run(0.15f);
    ASSERT_EQ(listener->ends.size(), 1u) << "half a second after the start, before the node arrives";
    EXPECT_NEAR(listener->ends[0] - listener->starts[0], 0.5, 1e-6) << "the event counts from the start";
    run(0.4f);
    EXPECT_NEAR(mover.position().x, -1, 1e-4);
    EXPECT_NEAR(mover.position().y, 3, 1e-4);
}

TEST_F(Moving, ALoopJumpsBackAndStartsAgain) {
    mover.setPosition({0, -1, 0});
    entry("spin", 0.2f, true);
    mover.setActive(true);
    move->runActionName("spin");
    run(0.1f);
    EXPECT_GT(mover.position().x, 0.2f) << "moving at once without a delay";
    run(1.0f);
    const auto rounds = listener->starts.size();
    // 1.1 s hold about five rounds of 0.2 s; one either way is allowed for frames lost between
    // rounds.
    EXPECT_GE(rounds, 4u);
    EXPECT_LE(rounds, 6u);
    // The round in progress has started but not finished, so the finishes may be one behind the
    // starts.
    EXPECT_EQ(listener->ends.size() + 1 >= rounds, true);
}

TEST_F(Moving, TwoLoopingEntriesOfOneNameDoNotMultiply) {
    // Both entries ask to start on activation and share a name. If each ran the name, and each
    // round did so again, the starts would grow with every round.
    entry("float", 0.2f, true).isEnable = true;
    entry("float", 0.2f, true).isEnable = true;
    mover.setActive(true);
    run(0.15f);
    ASSERT_EQ(listener->starts.size(), 2u) << "the name runs once, each of its entries once";
    run(1.0f);
    const auto first = listener->starts.size();
    run(1.0f);
    const auto second = listener->starts.size() - first;
    EXPECT_LE(second, first + 2) << "each round restarts each entry once, no more";
    // One second holds about five rounds of 0.2 s with two starts in each, so about 10; 12 leaves
    // room for one more round.
    EXPECT_LE(second, 12u);
    // Stopping the node's actions also ends the loop: no restart is left waiting to raise another
    // start.
    RootMotionController::stopAllAction(&mover);
    const auto stopped = listener->starts.size();
    run(1.0f);
    EXPECT_EQ(listener->starts.size(), stopped);
}

TEST_F(Moving, WithoutARunnerOnlyTheEventsHappen) {
    // Removed while the mover is still inactive, so the component wakes without a runner. The
    // start and finish are still raised once each, and the node stays at the origin.
    mover.get<RootMotionController>()->destroy(true);
    entry("go", 0.3f);
    mover.setActive(true);
    move->runActionName("go");
    run(1);
    EXPECT_EQ(listener->starts.size(), 1u);
    EXPECT_EQ(listener->ends.size(), 1u);
    EXPECT_EQ(mover.position(), Vec3(0));
}

TEST_F(Moving, ScenesDeclareTheEntries) {
    MemorySource files;
    files.files["scenes/fx.xml"] = R"xml(<scene>
  <node name="fx"><MoveListener/>
    <node name="to" at="1 0"/>
    <node name="coin"><RootMotionController/>
      <MoveToTarget><actions>
        <item nameAction="fly" target="../to" time="0.4" isAwake="true" onStartAction="MoveListener.started"/>
      </actions></MoveToTarget>
    </node>
  </node>
</scene>)xml";
    std::vector<SceneError> errors;
    auto roots = SceneFiles(files).loadScene("fx", errors);
    ASSERT_TRUE(errors.empty()) << errors[0].text();
    Node& fx = world().addRoot(std::move((*roots)[0]));
    // The entry starts after the 0.1 s wait and takes 0.4 s, so one second is enough to arrive.
    // Its target path is read from the node "coin", which makes "to" its sibling.
    run(1);
    EXPECT_EQ(fx.get<MoveListener>()->starts.size(), 1u);
    EXPECT_NEAR(fx.find("coin")->position().x, 1, 1e-4);
}

} // namespace
} // namespace orvex
