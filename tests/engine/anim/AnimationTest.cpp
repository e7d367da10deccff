/*
 * Drives the animation classes by hand-sized time steps and checks poses, events, state changes
 * and completion signals. Clips and controllers come either from XML text, loaded through an
 * in-memory source, or from objects filled in the test. ClipPlayer is advanced directly by the
 * tests, while Animator and SkeletonAnimation run with the world's frames. The expected numbers
 * follow from the key times and the sum of the steps, so a changed step or key changes them too.
 */
#include "support/Fresh.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Log.h"
#include "engine/types/SceneFile.h"
#include "engine/widgets/Sprite.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using ::testing::ElementsAre;

/// Hears animation events by name and writes down what they carried and when.
class Listener : public Component {
public:
    // Clip events name their target as text, and these registered names are the ones they use. One
    // handler takes the event and the other takes nothing, so both forms are covered.
    static void describe(Type<Listener>& type) {
        type.action("onHit", &Listener::onHit).action("onEnd", &Listener::onEnd);
    }
    void onHit(Ref<AnimationEvent> event) {
        heard.push_back(fmt::format("hit {} {} {} at {:.2f}", event->stringParameter, event->floatParameter,
                                    event->intParameter, frameClock().time));
        carried = event->objectParameter;
    }
    void onEnd() { heard.push_back(fmt::format("end at {:.2f}", frameClock().time)); }

    std::vector<std::string> heard;
    Ref<Object> carried;
};
ORVEX_TYPE(Listener, Component);

/// Counts how often it entered, updated and left its state.
struct Counting : StateBehaviour {
    int entered = 0, updated = 0, left = 0;
    void onStateEnter(Animator&, const AnimatorStateInfo&) override { ++entered; }
    void onStateUpdate(Animator&, const AnimatorStateInfo&) override { ++updated; }
    void onStateExit(Animator&, const AnimatorStateInfo&) override { ++left; }
    static void describe(Type<Counting>&) {}
};
ORVEX_TYPE(Counting, StateBehaviour);

// Gives each test an in-memory file source and a scene loader that reads from it.
class Animation : public testing::Fresh {
protected:
    /// Loads "data/anim.xml" and returns the asset of that name.
    template <class T>
    T* load(const std::string& text, std::string_view name) {
        // Each call writes to the same path, so a second load in one test replaces the text of the
        // first.
        files.files["data/anim.xml"] = text;
        std::vector<SceneError> errors;
        // The message checks for an empty list first, because indexing it would be undefined when
        // loading fails without an error entry.
        EXPECT_TRUE(scenes.loadData("data/anim.xml", errors)) << (errors.empty() ? "" : errors[0].text());
        return dataAssets().find<T>(name);
    }

    // Must stay above the loader: members are initialised in order of declaration, and the loader
    // is given this source.
    MemorySource files;
    SceneFiles scenes{files};
};

// The key times 0.5, 0.6 and 0.8 lie on both sides of the sample at 0.625 s, so passed and pending
// keys are checked together.
TEST_F(Animation, ClipFromDataMovesNodeAndWidgetAndFiresEventsAtTheirTime) {
    auto* clip = load<AnimationClip>(R"(<data>
  <AnimationClip name="slide">
    <tracks>
      <item path="icon" property="position"><keys><item time="0" value="0 0"/><item time="1" value="100 50"/></keys></item>
      <item path="icon" property="rotation" curve="ease"><keys><item time="0" value="0"/><item time="1" value="90"/></keys></item>
      <item path="icon" property="alpha"><keys><item time="0" value="0"/><item time="0.5" value="1"/></keys></item>
      <item path="icon" component="Sprite" property="picture"><keys><item time="0" value="a"/><item time="0.6" value="b"/></keys></item>
      <item path="icon" property="fillAmount" curve="constant"><keys><item time="0" value="0.25"/><item time="0.8" value="1"/></keys></item>
    </tracks>
    <events>
      <item time="0.5" function="onHit" stringParameter="boom" floatParameter="1.5" intParameter="7" objectParameter="@slide"/>
      <item time="1" function="onEnd"/>
    </events>
  </AnimationClip>
</data>)",
                                     "slide");
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->length(), 1);

    Node& root = world().createRoot("hero");
    auto& listener = root.add<Listener>();
    Node& icon = root.addChild("icon");
    auto& sprite = icon.add<Sprite>();
    ClipPlayer player;
    player.start(root, clip);
    EXPECT_EQ(sprite.pictureName(), "a") << "the start pose is applied at once";
    EXPECT_FLOAT_EQ(sprite.alpha(), 0);

    // Steps of 0.125 have an exact binary form, so five of them give exactly 0.625 and the fourth
    // lands on the event at 0.5.
    for (int i = 0; i < 5; ++i) {
        // The world goes first, so that the clock already shows the new time when the player
        // delivers an event. In the other order the listener would write down 0.38 in place of
        // 0.50.
        world().frame(0.125f);
        player.advance(0.125f);
    }
    // At 0.625 s.
    EXPECT_NEAR(icon.localPosition().x, 62.5f, 1e-3);
    EXPECT_NEAR(icon.localPosition().y, 31.25f, 1e-3);
    // The ease curve is t * t * (3 - 2t): at 0.625 it gives about 0.684, hence about 61.5 of the
    // 90 degrees.
    const float eased = 0.625f * 0.625f * (3 - 2 * 0.625f);
    EXPECT_NEAR(icon.localEulerAngles().z, 90 * eased, 1e-2);
    // The last alpha key is at 0.5 s, and its value holds for the rest of the clip.
    EXPECT_FLOAT_EQ(sprite.alpha(), 1);
    EXPECT_EQ(sprite.pictureName(), "b");
    EXPECT_FLOAT_EQ(sprite.fillAmount(), 0.25f) << "a constant curve holds the key's value";
    EXPECT_THAT(listener.heard, ElementsAre("hit boom 1.5 7 at 0.50"));
    EXPECT_EQ(listener.carried.get(), clip);

    ClipPlayer::Progress last;
    // Three steps lead from 0.625 to 1; the fourth is a spare that the break leaves unused.
    for (int i = 0; i < 4; ++i) {
        world().frame(0.125f);
        last = player.advance(0.125f);
        if (last.finished)
            break;
    }
    EXPECT_TRUE(last.finished);
    EXPECT_FALSE(player.running());
    EXPECT_EQ(icon.localPosition(), Vec3(100, 50, 0));
    EXPECT_FLOAT_EQ(sprite.fillAmount(), 1);
    // An event that lies exactly on the clip's end is still delivered in the step that finishes
    // it.
    EXPECT_THAT(listener.heard, ElementsAre("hit boom 1.5 7 at 0.50", "end at 1.00"));
}

TEST_F(Animation, LoopingClipDeliversEachPassAndScalesEvenly) {
    AnimationClip clip;
    clip.wrap = WrapMode::Loop;
    auto& pulse = clip.track("", "scale");
    // A single number scales all axes evenly: the key "2" has to read back as Vec3(2).
    pulse.keys = {{0, Value("1")}, {0.5f, Value("2")}, {1, Value("1 1")}};
    clip.events.push_back({0.25f, "onHit", "tick", 0, 0, nullptr});

    Node& root = world().createRoot();
    auto& listener = root.add<Listener>();
    ClipPlayer player;
    player.start(root, clip);
    const auto step = player.advance(0.5f);
    EXPECT_EQ(root.localScale(), Vec3(2));
    EXPECT_EQ(step.passesEnded, 0);
    // This one step runs from 0.5 to 1.5 and crosses the end of the pass, so it has to report that
    // pass and also deliver the event at 1.25.
    EXPECT_EQ(player.advance(1.0f).passesEnded, 1);
    EXPECT_EQ(root.localScale(), Vec3(2)) << "at 1.5 s, half way into the second pass";
    EXPECT_EQ(listener.heard.size(), 2u) << "at 0.25 and 1.25";
    EXPECT_TRUE(player.running());
}

TEST_F(Animation, TriggerWaitsForTheExitTimeAndIsConsumed) {
    auto* controller = load<AnimatorController>(R"(<data>
  <AnimationClip name="idle" wrap="loop">
    <tracks><item property="position"><keys><item time="0" value="0 0"/><item time="1" value="10 0"/></keys></item></tracks>
  </AnimationClip>
  <AnimationClip name="jump">
    <tracks><item property="position"><keys><item time="0" value="0 100"/><item time="0.5" value="0 200"/></keys></item></tracks>
    <events><item time="0.5" function="onEnd"/></events>
  </AnimationClip>
  <AnimatorController name="badge" defaultState="idle">
    <parameters><item name="go" kind="trigger"/><item name="level" kind="int"/></parameters>
    <states>
      <item name="idle" clip="@idle">
        <transitions>
          <item to="jump" hasExitTime="true" exitTime="1"><conditions><item parameter="go"/></conditions></item>
        </transitions>
        <behaviours><Counting/></behaviours>
      </item>
      <item name="jump" clip="@jump">
        <transitions><item to="idle" hasExitTime="true" exitTime="1"/></transitions>
      </item>
    </states>
    <anyState>
      <item to="idle"><conditions><item parameter="level" mode="greater" threshold="2"/></conditions></item>
    </anyState>
  </AnimatorController>
</data>)",
                                                "badge");
    ASSERT_NE(controller, nullptr);
    Node& root = world().createRoot("badge");
    auto& listener = root.add<Listener>();
    auto& animator = root.add<Animator>();
    animator.setController(controller);
    EXPECT_EQ(animator.currentState(), "idle");
    EXPECT_TRUE(world().busy());

    frames(3, 0.1f);
    // Set at about 0.3 s, long before the exit time, so the trigger has to stay set until the pass
    // ends.
    animator.setTrigger("go");
    EXPECT_TRUE(animator.getBool("go"));
    frames(6, 0.1f); // 0.9 s
    EXPECT_EQ(animator.currentState(), "idle") << "the exit time is not reached yet";
    EXPECT_NEAR(root.localPosition().x, 9, 1e-3);
    frames(2, 0.1f); // 1.1 s: the pass ended during the tenth frame
    EXPECT_EQ(animator.currentState(), "jump");
    // The jump rises from 100 to 200 in 0.5 s, so 0.1 s into it the height is 100 + 100 * 0.1 /
    // 0.5 = 120.
    EXPECT_NEAR(root.localPosition().y, 120, 1e-3) << "0.1 s into the jump";
    EXPECT_FALSE(animator.getBool("go"));

    frames(5, 0.1f);
    // Only the start of the text is compared, as the exact time depends on when the jump began.
    EXPECT_THAT(listener.heard, ElementsAre(::testing::StartsWith("end at")));
    EXPECT_EQ(animator.currentState(), "idle") << "back at the end of the jump, and the trigger was used up";
    // These 1.2 s pass the exit time of idle once more, so a trigger that was still set would lead
    // into the jump again.
    frames(12, 0.1f);
    EXPECT_EQ(animator.currentState(), "idle");

    // Copies of the behaviours belong to the animator.
    const auto* counting = dynamic_cast<const Counting*>(controller->states[0].behaviours[0].get());
    // Looks at the object the controller itself holds. Idle has been entered twice by now, so a
    // shared object would have counted.
    EXPECT_EQ(counting->entered, 0);

    // 3 is above the threshold of 2, and the transition has no exit time, so one frame is enough
    // to leave the jump.
    animator.setInteger("level", 3);
    animator.play("jump");
    frames(1, 0.1f);
    EXPECT_EQ(animator.currentState(), "idle") << "any-state transition";
}

TEST_F(Animation, AnimatorSleepsAfterASinglePassAndWakesOnAParameter) {
    AnimationClip once;
    once.track("", "position").keys = {{0, Value(Vec3(0))}, {0.2f, Value(Vec3(5, 0, 0))}};
    AnimationClip other;
    other.track("", "position").keys = {{0, Value(Vec3(0, 9, 0))}};
    AnimatorController controller;
    controller.parameters = {{"again", ParameterKind::Bool, 0}};
    controller.states.resize(2);
    controller.states[0].name = "show";
    controller.states[0].clip = once;
    // Does not wait for an exit time, so the change of state comes with the first frame after the
    // parameter is set.
    controller.states[0].transitions.push_back({"hold", {{"again", ConditionMode::If, 0}}, false, 1});
    controller.states[1].name = "hold";
    controller.states[1].clip = other;

    Node& root = world().createRoot();
    auto& animator = root.add<Animator>();
    animator.setController(controller);
    // 0.4 s is twice the clip's length, which leaves frames after its end for the animator to come
    // to rest.
    frames(4, 0.1f);
    EXPECT_FALSE(world().busy()) << "nothing moves after the single pass";
    EXPECT_EQ(root.localPosition().x, 5);

    animator.setBool("again", true);
    EXPECT_TRUE(world().busy());
    frames(1);
    EXPECT_EQ(animator.currentState(), "hold");
    EXPECT_EQ(root.localPosition().y, 9);

    // Declared before the capture, so that it outlives the callback that writes to it.
    std::vector<std::string> logged;
    const auto capture = captureLog([&](LogLevel, std::string_view line) { logged.emplace_back(line); });
    // Each of these three calls is a mistake that logs one line: a trigger call on a Bool
    // parameter, an unknown parameter and an unknown state.
    animator.setTrigger("again");
    animator.setFloat("missing", 1);
    EXPECT_FALSE(animator.play("nowhere"));
    EXPECT_EQ(logged.size(), 3u);
}

TEST_F(Animation, SkeletonPlaysNamedAnimationsTintsItsPartsAndReportsCompletion) {
    AnimationClip win;
    win.setName("win");
    win.track("arm", "rotation").keys = {{0, Value(0.0)}, {0.4f, Value(40.0)}};
    AnimationClip idle;
    idle.setName("idle");
    idle.wrap = WrapMode::Loop;
    idle.track("arm", "rotation").keys = {{0, Value(0.0)}, {0.2f, Value(10.0)}};

    Node& root = world().createRoot();
    auto& skeleton = root.add<SkeletonAnimation>();
    skeleton.animations = {win, idle};
    // The tracks address the part by this name, so the child has to exist before the skeleton
    // plays.
    root.addChild("arm");
    std::vector<std::string> completions;
    const auto heard =
        skeleton.completed.connect([&](SkeletonAnimation&, const std::string& name) { completions.push_back(name); });

    EXPECT_TRUE(skeleton.play("win", false));
    // At double speed a frame of 0.1 s moves the clip by 0.2 s, half of its 0.4 s, so the arm
    // stands at 20 of 40 degrees. The second frame completes it.
    skeleton.timeScale = 2;
    frames(1, 0.1f);
    EXPECT_NEAR(root.find("arm")->localEulerAngles().z, 20, 1e-3);
    frames(1, 0.1f);
    EXPECT_THAT(completions, ElementsAre("win"));
    EXPECT_FALSE(skeleton.playing());
    EXPECT_FALSE(world().busy());

    skeleton.timeScale = 1;
    EXPECT_TRUE(skeleton.play("idle", true));
    // 0.5 s of a 0.2 s loop is two full passes and a half, which is why "idle" is reported twice.
    frames(5, 0.1f);
    EXPECT_THAT(completions, ElementsAre("win", "idle", "idle"));
    EXPECT_TRUE(skeleton.playing());
    EXPECT_TRUE(world().busy());
    // An unknown name is refused and leaves the running animation as it was.
    EXPECT_FALSE(skeleton.play("dance", true));
    EXPECT_EQ(skeleton.animationName(), "idle");

    skeleton.setSkeletonColor(Color{1, 0, 0, 1});
    // Replaces just the alpha that the colour brought along; red, green and blue stay.
    skeleton.setSkeletonAlpha(0.5f);
    EXPECT_EQ(skeleton.skeletonColor(), (Color{1, 0, 0, 0.5f}));
}

} // namespace
} // namespace orvex
