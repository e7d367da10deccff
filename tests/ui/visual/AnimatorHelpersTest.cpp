/*
 * Checks the components that link an Animator or a clip with the rest of a node: events going out
 * as calls, parameters set from calls, a looping state that ends itself, and animated colour
 * copied to a sprite. Scenes and animation data are XML text loaded from memory, and time moves
 * only when a test steps frames or advances a player. Three of the tests share one controller, so
 * a change to its clips or transitions alters the times and values they expect.
 */
#include "support/Fresh.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/types/SceneFile.h"
#include "engine/widgets/Sprite.h"
#include "framework/actions/RootMotionController.h"
#include "ui/visual/AnimationMachine.h"
#include "ui/visual/AnimatorSetBool.h"
#include "ui/visual/AnimatorTrigger.h"
#include "ui/visual/AnimatorWidget.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using ::testing::ElementsAre;

/// Writes down the calls that reach it, with the text of an event when one comes.
class Heard : public Component {
public:
    // These names are what scene text such as "Heard.first" refers to.
    static void describe(Type<Heard>& type) {
        type.action("event", &Heard::event).action("first", &Heard::first).action("second", &Heard::second);
    }
    // A null event is written down as "event none", so a call that lost its event can be
    // recognised.
    void event(Ref<AnimationEvent> ev) { calls.push_back("event " + (ev ? ev->stringParameter : "none")); }
    void first() { calls.push_back("first"); }
    void second() { calls.push_back("second"); }
    std::vector<std::string> calls;
};
ORVEX_TYPE(Heard, Component);

class AnimatorHelpers : public testing::Fresh {
protected:
    /// The first root of "scenes/test.xml", added to the world; `data` is loaded first as "data/anim.xml".
    Node& load(const std::string& scene, const std::string& data = {}) {
        std::vector<SceneError> errors;
        SceneFiles scenes(files);
        // The data goes first because a scene refers to it by name, as in controller="@boss".
        if (!data.empty()) {
            files.files["data/anim.xml"] = data;
            EXPECT_TRUE(scenes.loadData("data/anim.xml", errors)) << (errors.empty() ? "" : errors[0].text());
        }
        files.files["scenes/test.xml"] = scene;
        auto roots = scenes.loadScene("test", errors);
        EXPECT_TRUE(roots && errors.empty()) << (errors.empty() ? "no scene" : errors[0].text());
        // Taken before the other roots are added, so the caller gets the scene's first node
        // whatever follows it.
        Node& first = world().addRoot(std::move(roots->front()));
        for (std::size_t i = 1; i < roots->size(); ++i)
            world().addRoot(std::move((*roots)[i]));
        return first;
    }

    MemorySource files;
};

TEST_F(AnimatorHelpers, AnimationEventsRaiseTheDelegateAndTheListOfTheirText) {
    // Texts and lists pair up by position: "a" raises the first item and "b" the second. The
    // action attribute names the delegate, which is called for every event.
    Node& hero = load(R"xml(<scene><node name="hero"><Heard/>
  <AnimatorTrigger action="Heard.event" eventStrings="a;b">
    <actions><item calls="Heard.first"/><item calls="Heard.second"/></actions>
  </AnimatorTrigger></node></scene>)xml");
    AnimationClip clip;
    // The events are in order of time but not of their texts, so the calls expected below follow
    // the clip and not the list.
    for (const auto& [time, text] : {std::pair{0.1f, "b"}, {0.2f, "c"}, {0.3f, "a"}})
        clip.events.push_back({time, "trigger", text, 0, 0, nullptr});
    ClipPlayer player;
    player.start(hero, clip);
    // One step of 1 s passes all three events, and each is raised in turn, with the delegate
    // before its list.
    player.advance(1);
    EXPECT_THAT(hero.get<Heard>()->calls, ElementsAre("event b", "second", "event c", "first", "event a", "first"))
        << "a text that is not listed raises the first list";

    hero.get<Heard>()->calls.clear();
    hero.get<AnimatorTrigger>()->actions.clear();
    player.start(hero, clip);
    // Only the event at 0.1 s lies within this step.
    player.advance(0.15f);
    EXPECT_THAT(hero.get<Heard>()->calls, ElementsAre("event b")) << "with no lists only the delegate";
}

// The colour track keeps an alpha of 0.2 while the alpha track runs from 0 to 1, so a sprite shows
// which of them was used. The "spin" state is left only when "state" equals 4, the value its
// AnimationMachine sets after the passes it counts.
constexpr const char* machine = R"xml(<data>
  <AnimationClip name="fade">
    <tracks>
      <item component="AnimatorWidget" property="color"><keys><item time="0" value="1 0 0 0.2"/><item time="1" value="0 0 1 0.2"/></keys></item>
      <item component="AnimatorWidget" property="alpha"><keys><item time="0" value="0"/><item time="1" value="1"/></keys></item>
    </tracks>
  </AnimationClip>
  <AnimationClip name="spin" wrap="loop">
    <tracks><item property="rotation"><keys><item time="0" value="0"/><item time="1" value="90"/></keys></item></tracks>
  </AnimationClip>
  <AnimatorController name="boss">
    <parameters>
      <item name="open" kind="bool"/><item name="JumpState" kind="int"/><item name="LaserState" kind="int"/>
      <item name="Rocket" kind="int"/><item name="state" kind="int"/>
    </parameters>
    <states>
      <item name="idle" clip="@fade">
        <transitions><item to="spin"><conditions><item parameter="open"/></conditions></item></transitions>
      </item>
      <item name="spin" clip="@spin">
        <behaviours><AnimationMachine _loopTime="3" _resetState="4"/></behaviours>
        <transitions><item to="idle"><conditions><item parameter="state" mode="equals" threshold="4"/></conditions></item></transitions>
      </item>
    </states>
  </AnimatorController>
</data>)xml";

TEST_F(AnimatorHelpers, ButtonsAndEventsSetTheAnimatorsParameters) {
    Node& boss = load(R"xml(<scene><node name="boss"><Animator controller="@boss"/><AnimatorWidget/>
  <AnimatorSetBool _param="none"/><EngineAnimatorEvent nameParameter="open"/><AnimatorTrigger/></node>
  <node name="bare"><EngineAnimatorEvent nameParameter="open"/></node></scene>)xml",
                      machine);
    auto& animator = *boss.get<Animator>();
    ActionCall call;
    // Parsed from text as a scene's button would have it. The first call replaces the parameter
    // name "none" with "open", which the second call then sets.
    ASSERT_TRUE(ActionCall::parse("AnimatorSetBool.setParameter(\"open\")", call));
    call.invoke(boss);
    ASSERT_TRUE(ActionCall::parse("AnimatorSetBool.setBool(true)", call));
    call.invoke(boss);
    EXPECT_TRUE(animator.getBool("open"));
    boss.get<EngineAnimatorEvent>()->setBool(false);
    EXPECT_FALSE(animator.getBool("open"));
    world().find("bare")->get<EngineAnimatorEvent>()->setBool(true); // no animator: nothing

    auto& trigger = *boss.get<AnimatorTrigger>();
    // Each of these sets one integer parameter to 1.
    trigger.JumpBoss();
    trigger.laser();
    trigger.rocket();
    EXPECT_EQ(animator.getInteger("JumpState"), 1);
    EXPECT_EQ(animator.getInteger("LaserState"), 1);
    EXPECT_EQ(animator.getInteger("Rocket"), 1);
}

TEST_F(AnimatorHelpers, ALoopingStateEndsAfterItsPassesAndStopsTheRootMotion) {
    Node& boss = load(
        R"xml(<scene><node name="boss"><Animator controller="@boss"/><AnimatorWidget/></node></scene>)xml", machine);
    auto& runner = boss.add<RootMotionController>();
    runner.enableRootMotion = TypeRoot::ANIMATOR;
    auto& animator = *boss.get<Animator>();
    frames(1);
    animator.setBool("open", true);
    frames(1, 0.25f);
    ASSERT_EQ(animator.currentState(), "spin");
    // Cleared once "spin" is reached, or "idle" would lead straight back to it after the reset.
    animator.setBool("open", false);

    // The first pass ends in the fourth frame; with three passes asked for, the reset comes two frames later.
    frames(5, 0.25f);
    EXPECT_EQ(animator.currentState(), "spin");
    EXPECT_EQ(animator.getInteger("state"), 0);
    EXPECT_EQ(runner.enableRootMotion, TypeRoot::ANIMATOR);
    // The sixth frame of 0.25 s. The AnimationMachine sets "state" to 4, which opens the
    // transition to "idle", and root motion is turned off.
    frames(1, 0.25f);
    EXPECT_EQ(animator.currentState(), "idle") << "the reset was set, and the transition it opens taken";
    EXPECT_EQ(animator.getInteger("state"), 4);
    EXPECT_EQ(runner.enableRootMotion, TypeRoot::NONE);

    // Back in: the count starts again.
    animator.setInteger("state", 0);
    // "state" has to be 0 again before this, since a 4 left over would open the way out of "spin"
    // without waiting for the passes.
    animator.setBool("open", true);
    frames(1, 0.25f);
    animator.setBool("open", false);
    frames(5, 0.25f);
    EXPECT_EQ(animator.currentState(), "spin");
    frames(1, 0.25f);
    EXPECT_EQ(animator.currentState(), "idle");
}

TEST_F(AnimatorHelpers, TheWidgetTakesTheAnimatedColourThenAlphaUntilCopyingStops) {
    Node& card = load(R"xml(<scene><node name="card"><Sprite/><Animator controller="@boss"/>
  <AnimatorWidget update="true"/></node></scene>)xml",
                      machine);
    auto& sprite = *card.get<Sprite>();
    auto& copier = *card.get<AnimatorWidget>();
    // Two frames of 0.25 s reach the middle of the 1 s clip: red falls from 1 to 0.5, blue rises
    // from 0 to 0.5, and the alpha track stands at 0.5.
    frames(1, 0.25f);
    frames(1, 0.25f);
    EXPECT_NEAR(sprite.color().r, 0.5f, 1e-4);
    EXPECT_NEAR(sprite.color().b, 0.5f, 1e-4);
    EXPECT_NEAR(sprite.alpha(), 0.5f, 1e-4) << "the alpha wins over the colour's own";

    // The animation runs on to 0.75 s while the sprite keeps its values from 0.5 s.
    copier.update = false;
    frames(1, 0.25f);
    EXPECT_NEAR(sprite.alpha(), 0.5f, 1e-4) << "not copied";
    copier.StopUpdate();
    EXPECT_NEAR(sprite.alpha(), 0.75f, 1e-4) << "stopping copies the last frame's values once";

    // With copying stopped, the setters write straight to the sprite and no later frame overwrites
    // them.
    copier.setAlpha(0.1f);
    EXPECT_FLOAT_EQ(sprite.alpha(), 0.1f);
    // A colour brings its own alpha, so the 0.1 set above becomes 1.
    copier.setColor(Color{0, 1, 0, 1});
    EXPECT_EQ(copier.Color(), (Color{0, 1, 0, 1}));
    EXPECT_FLOAT_EQ(copier.Alpha(), 1) << "reading gives the widget's";
    // The next frame is the fourth of 0.25 s, which puts the alpha track at its end value of 1.
    copier.StartUpdate();
    frames(1, 0.25f);
    EXPECT_FLOAT_EQ(sprite.alpha(), 1) << "copying again takes the animation's alpha";
}

} // namespace
} // namespace orvex
