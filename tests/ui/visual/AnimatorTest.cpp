/*
 * Checks how animation events, looping states and animated widget fields reach the components
 * beside an animator. Events are raised by hand on an AnimatorTrigger, and the Effects component
 * writes down which calls arrive and in what order. The other tests load clips and a controller
 * from XML into the shared asset store, attach an Animator to the fixture's root and step frames
 * of 0.1 s. Frame counts are tied to clips one second long, so changing a step or a key time moves
 * the expected results.
 */
#include "support/Fresh.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/types/DataAsset.h"
#include "engine/types/SceneFile.h"
#include "engine/types/Type.h"
#include "engine/widgets/Sprite.h"
#include "framework/actions/RootMotionController.h"
#include "ui/visual/AnimationMachine.h"
#include "ui/visual/AnimatorWidget.h"

#include <gmock/gmock.h>

namespace orvex {

/// Hears what an animator's helpers raise.
class Effects : public Component {
public:
    // These names are what call texts such as "Effects.any" refer to, so renaming an action here
    // means changing the texts in the tests too.
    static void describe(Type<Effects>& type) {
        type.action("any", &Effects::any).action("first", &Effects::first).action("second", &Effects::second);
    }
    // The event may be null: "any " is then recorded with nothing after it.
    void any(Ref<AnimationEvent> event) { heard.push_back("any " + (event ? event->stringParameter : "")); }
    void first() { heard.push_back("first"); }
    void second() { heard.push_back("second"); }
    std::vector<std::string> heard;
};
ORVEX_TYPE(Effects, Component);

namespace {

using ::testing::ElementsAre;

// A text that fails to parse marks the test as failed but does not end it; the call is returned as
// parse left it.
ActionCall call(std::string_view text) {
    ActionCall made;
    EXPECT_TRUE(ActionCall::parse(text, made)) << text;
    return made;
}

class Animators : public testing::Fresh {
protected:
    // Each load writes to the same path, replacing the text of the one before. A load error is
    // reported without stopping, so callers test the returned pointer before using it.
    template <class T>
    T* load(const std::string& text, std::string_view name) {
        files.files["data/anim.xml"] = text;
        std::vector<SceneError> errors;
        EXPECT_TRUE(SceneFiles(files).loadData("data/anim.xml", errors)) << (errors.empty() ? "" : errors[0].text());
        return dataAssets().find<T>(name);
    }

    // Declaration order matters: effects is built on root, so root has to come first.
    Node& root = world().createRoot("fx");
    Effects& effects = root.add<Effects>();
    MemorySource files;
};

// The place of the event's text in eventStrings picks the list in actions: "b" is at index 1 and
// raises "second". "c" is not listed and falls back to list 0, "first". The shared action hears
// the event before the picked list runs.
TEST_F(Animators, AnEventRaisesTheListOfItsText) {
    auto& trigger = root.add<AnimatorTrigger>();
    trigger.action = {call("Effects.any")};
    trigger.eventStrings = {"a", "b"};
    trigger.actions = {{{call("Effects.first")}}, {{call("Effects.second")}}};
    AnimationEvent b, c;
    b.stringParameter = "b";
    c.stringParameter = "c";
    trigger.trigger(&b);
    trigger.trigger(&c);
    EXPECT_THAT(effects.heard, ElementsAre("any b", "second", "any c", "first"));

    effects.heard.clear();
    trigger.actions.clear();
    trigger.trigger(&b);
    EXPECT_THAT(effects.heard, ElementsAre("any b")) << "with no lists only the delegate";
}

TEST_F(Animators, ALoopingStateIsLeftAfterItsPasses) {
    auto* controller = load<AnimatorController>(R"(<data>
  <AnimationClip name="spin" wrap="loop">
    <tracks><item property="rotation"><keys><item time="0" value="0"/><item time="1" value="360"/></keys></item></tracks>
  </AnimationClip>
  <AnimationClip name="rest"/>
  <AnimatorController name="boss" defaultState="spin">
    <parameters><item name="state" kind="int"/></parameters>
    <states>
      <item name="spin" clip="@spin">
        <transitions><item to="rest"><conditions><item parameter="state" mode="equals" threshold="5"/></conditions></item></transitions>
        <behaviours><AnimationMachine _loopTime="2" _resetState="5"/></behaviours>
      </item>
      <item name="rest" clip="@rest"/>
    </states>
  </AnimatorController>
</data>)",
                                                "boss");
    ASSERT_NE(controller, nullptr);
    auto& runner = root.add<RootMotionController>();
    runner.enableRootMotion = TypeRoot::ANIMATOR;
    auto& animator = root.add<Animator>();
    animator.setController(controller);
    // 0.9 s into a clip of 1 s: the first pass is not over, so nothing has been counted or
    // written.
    frames(9, 0.1f);
    EXPECT_EQ(animator.currentState(), "spin");
    EXPECT_EQ(animator.getInteger("state"), 0);
    frames(1, 0.1f); // the first pass ends: one
    EXPECT_EQ(animator.getInteger("state"), 0);
    frames(1, 0.1f); // and every frame after it counts: two
    EXPECT_EQ(animator.getInteger("state"), 5);
    EXPECT_EQ(runner.enableRootMotion, TypeRoot::NONE);
    // The 5 written on the previous frame meets the transition's condition, and this further frame
    // makes the change to "rest".
    frames(1, 0.1f);
    EXPECT_EQ(animator.currentState(), "rest");
}

TEST_F(Animators, AWidgetTakesTheAnimatedColourAndAlpha) {
    auto* clip = load<AnimationClip>(R"(<data>
  <AnimationClip name="pulse">
    <tracks>
      <item component="AnimatorWidget" property="alpha"><keys><item time="0" value="1"/><item time="1" value="0"/></keys></item>
      <item component="AnimatorWidget" property="color"><keys><item time="0" value="#ffffff"/><item time="1" value="#ff0000"/></keys></item>
    </tracks>
  </AnimationClip>
  <AnimatorController name="card" defaultState="pulse"><states><item name="pulse" clip="@pulse"/></states></AnimatorController>
</data>)",
                                     "pulse");
    ASSERT_NE(clip, nullptr);
    auto& sprite = root.add<Sprite>();
    auto& copy = root.add<AnimatorWidget>();
    copy.StartUpdate();
    root.add<Animator>().setController(dataAssets().find<AnimatorController>("card"));
    // Half way through the clip, alpha has gone from 1 to 0.5 and green from 1 to 0.5. The colour
    // keys are opaque, so an alpha of 0.5 can come only from the alpha track.
    frames(5, 0.1f);
    EXPECT_NEAR(sprite.alpha(), 0.5f, 1e-3) << "the alpha wins over the colour's";
    EXPECT_NEAR(sprite.color().g, 0.5f, 1e-3);
    copy.StopUpdate();
    // Taken after StopUpdate, so that whatever stopping itself does to the sprite is part of the
    // reference.
    const Color stopped = sprite.color();
    // Three more frames bring the clip to 0.8 s, where its alpha is 1 - 0.8 = 0.2. That value
    // shows in the component's field while the sprite keeps its colour.
    frames(3, 0.1f);
    EXPECT_EQ(sprite.color(), stopped) << "no more copies once stopped";
    EXPECT_NEAR(copy.alpha, 0.2f, 1e-3) << "the clip goes on writing its fields";
    copy.setAlpha(0.9f);
    EXPECT_FLOAT_EQ(copy.Alpha(), 0.9f);
}

} // namespace
} // namespace orvex
