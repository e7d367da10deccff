/*
 * Plays hand-built clips on a node and checks how the components beside them respond: a
 * RootMotionController passes clip events to its callbacks, and RootMotionCurves turns animated
 * positions into offsets from a rest position. The fixture advances its ClipPlayer in the Routines
 * phase, so a test starts a clip and then steps frames. The other tests cover the rest position
 * read from a scene file and scheduling through a cached component.
 */
#include "support/Fresh.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/types/SceneFile.h"
#include "framework/actions/RootMotionController.h"
#include "framework/actions/RootMotionCurves.h"
#include "framework/util/extensions/CacheBehaviorExtension.h"
#include "framework/util/pools/ScheduleLayer.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

class AnimationHooks : public testing::Fresh {
protected:
    Node& node = world().createRoot("figure");
    // Declared before the subscription whose callback uses it, so it is destroyed after it.
    ClipPlayer player;
    /// The player moves in the frame's routine step while its clip runs, as the animator does.
    Subscription animating = world().onPhase(FramePhase::Routines, [this] {
        if (player.running())
            player.advance(frameClock().deltaTime);
    });
};

TEST_F(AnimationHooks, ClipEventsReachTheRunnersReceivers) {
    auto& runner = node.add<RootMotionController>();
    std::vector<std::string> heard;
    runner.addAnimationEvent([&](AnimationEvent& e) { heard.push_back("first " + e.stringParameter); });
    // Takes the place of the callback above, so "first" is never heard.
    runner.addAnimationEvent([&](AnimationEvent& e) { heard.push_back("cached " + e.stringParameter); });
    runner.setEventAnimator([&](AnimationEvent& e) { heard.push_back("replaced " + e.stringParameter); });
    runner.setEventAnimator([&](AnimationEvent& e) { heard.push_back("animator " + e.stringParameter); });
    // Joins the callback set before it instead of replacing it; both hear the same event, in the
    // order they were given.
    runner.addEventAnimator([&](AnimationEvent& e) { heard.push_back("added " + std::to_string(e.intParameter)); });

    AnimationClip clip;
    clip.setLength(1);
    // The event's function name picks the receivers: onAnimation reaches the addAnimationEvent
    // callback, onEventAnimator those of the animator.
    clip.events.push_back({0.25f, "onAnimation", "hit", 0, 0, nullptr});
    clip.events.push_back({0.5f, "onEventAnimator", "land", 0, 7, nullptr});
    player.start(node, &clip);
    frames(4, 0.25f);
    EXPECT_THAT(heard, ::testing::ElementsAre("cached hit", "animator land", "added 7"));
}

TEST_F(AnimationHooks, CurvesPlayAnOffsetAnimationAroundTheRestPositionWithoutDrifting) {
    auto& curves = node.add<RootMotionCurves>();
    node.setLocalPosition(Vec3(5, 2, 0));
    // The component needs a frame to take the node's position as its rest position, so the node is
    // placed first.
    frames(1);
    EXPECT_EQ(curves.DefaultPos(), Vec3(5, 2, 0));

    curves.setApplyRoot(true);
    AnimationClip clip;
    // The keys are offsets: at 0.5 s the clip writes x = 1, which becomes 5 + 1 = 6 with the rest
    // position added.
    clip.track("", "position").keys = {{0, Value(Vec3(0))}, {1, Value(Vec3(2, 0, 0))}};
    player.start(node, &clip);
    frames(2, 0.25f);
    EXPECT_EQ(node.localPosition(), Vec3(6, 2, 0));
    frames(4, 0.25f); // the clip ends at 1 s and writes no more
    EXPECT_EQ(node.localPosition(), Vec3(7, 2, 0));
    // With the clip over nothing rewrites the position. Adding the rest position again in these
    // frames would carry x on from 7 to 12 and beyond.
    frames(3, 0.25f);
    EXPECT_EQ(node.localPosition(), Vec3(7, 2, 0));
}

TEST_F(AnimationHooks, ASceneSetsTheRestPositionAndWhetherItApplies) {
    MemorySource files;
    files.files["scenes/s.xml"] = R"xml(<scene>
  <node name="table">
    <node name="resting" at="5 2"><RootMotionCurves/></node>
    <node name="posed" at="1 0"><RootMotionCurves defaultPos="0 3 0" applyRoot="true"/></node>
  </node>
</scene>)xml";
    SceneFiles scenes(files);
    std::vector<SceneError> errors;
    auto roots = scenes.loadScene("s", errors);
    ASSERT_TRUE(roots) << errors[0].text();
    Node& table = world().addRoot(std::move((*roots)[0]));
    // Three frames rather than one, to show that the offset is added a single time: the posed node
    // gets y = 0 + 3, not 9.
    frames(3);
    EXPECT_EQ(table.find("resting")->get<RootMotionCurves>()->DefaultPos(), Vec3(5, 2, 0));
    EXPECT_EQ(table.find("resting")->localPosition(), Vec3(5, 2, 0));
    EXPECT_EQ(table.find("posed")->localPosition(), Vec3(1, 3, 0)) << "once: nothing posed it again";
}

TEST_F(AnimationHooks, SchedulingThroughACachedComponentAddsTheLayerOnce) {
    auto& runner = node.add<RootMotionController>();
    int calls = 0;
    CacheBehaviorExtension::scheduleUpdate(runner, std::make_shared<UpdateObject>([&](float) { ++calls; }, 0));
    CacheBehaviorExtension::scheduleUpdate(runner, std::make_shared<UpdateObject>([&](float) { ++calls; }, 0));
    // The runner and one ScheduleLayer: the second call reuses the layer that the first one added.
    EXPECT_EQ(node.components().size(), 2u);
    EXPECT_EQ(runner.Schedule(), node.get<ScheduleLayer>());
    frames(1);
    // Sharing a layer loses neither callback; both run in the same frame.
    EXPECT_EQ(calls, 2);
}

} // namespace
} // namespace orvex
