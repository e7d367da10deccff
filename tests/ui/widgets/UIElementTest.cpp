/*
 * Follows a panel through showing and closing by the order of the events it raises. The fixture
 * writes the events and the close callback into one list, so a test can compare the whole
 * sequence. Without a loaded style, or with one that yields no tween, each step finishes inside
 * the call; with styles the node stays active until the close tween ends, so frames have to be run
 * first. The later tests interrupt, kill or skip those tweens and check that no flag stays set and
 * that the callback runs once per close. The last ones load panels, edit boxes and styles from
 * files.
 */
#include "support/Fresh.h"

#include "engine/assets/FolderSource.h"
#include "engine/services/Services.h"
#include "engine/tween/Tweens.h"
#include "engine/types/SceneFile.h"
#include "engine/widgets/Input.h"
#include "framework/tween/TweenStyleDatbase.h"
#include "ui/widgets/UIElement.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace orvex {
namespace {

using ::testing::ElementsAre;

/// Notes the events that scenes bind to it.
class PanelNotes : public Component {
public:
    // The scene binds this action with an argument of its own, so one component can tell several
    // events apart by the text they send.
    static void describe(Type<PanelNotes>& type) { type.action("note", &PanelNotes::note); }
    void note(std::string what) { heard.push_back(std::move(what)); }
    std::vector<std::string> heard;
};
ORVEX_TYPE(PanelNotes, Component);

// Styles of known lengths: a grow from half size, a shrink to nothing, and one that cannot run on a panel
// (it fades a component that no panel has), so executing it yields no tween.
constexpr const char* styles = R"(<data>
  <TweenStyleDatbase name="TweenStyleDatabase">
    <tweens>
      <TweenScale _IDTween="Grow" duration="0.2" fromRuntime="false"><from value="0.5"/><to value="1"/></TweenScale>
      <TweenScale _IDTween="Shrink" duration="0.2"><to value="0"/></TweenScale>
      <TweenFade _IDTween="Broken" targetComponent="NoSuchThing" duration="0.2"><to value="0"/></TweenFade>
    </tweens>
  </TweenStyleDatbase>
</data>)";

class Panels : public testing::Fresh {
protected:
    // Tests that leave this out run with no styles, which makes shows and closes immediate.
    void loadStyles() {
        files.files["data/TweenStyleDatabase.xml"] = styles;
        ASSERT_TRUE(TweenStyleDatbase::load(scenes, errors)) << (errors.empty() ? "" : errors[0].text());
    }

    /// A hidden panel whose events and close callback are written to `events`.
    UIElement& panel(std::string show, std::string close) {
        Node& node = root.addChild("panel");
        // The node is hidden before the panel is added, so no event is raised until the test calls
        // show(), and the styles are in place by then.
        node.setActive(false);
        auto& element = node.add<UIElement>();
        element._tweenShow = std::move(show);
        element._tweenClose = std::move(close);
        // Builds a callback that appends its own name, so the list records order as well as
        // number.
        const auto note = [this](std::string what) { return [this, what] { events.push_back(what); }; };
        held += element.onEnableEvent.listen(note("enable"));
        held += element.onStartEvent.listen(note("start"));
        held += element.onDisableEvent.listen(note("disable"));
        held += element.onStartClose.listen(note("startClose"));
        // The close callback is a single function held by the panel, unlike the events above,
        // which take listeners. It is recorded in the same list to show where it falls among them.
        element._actionOnClose = note("closed");
        return element;
    }

    /// Shows and closes the panel, which has no tween to play: each step is done within the call.
    void showAndCloseAtOnce(UIElement& element) {
        element.show();
        EXPECT_TRUE(element.node().activeSelf());
        EXPECT_FALSE(element.showTweening());
        element.close();
        EXPECT_FALSE(element.node().activeSelf());
        EXPECT_FALSE(element.closeTweening());
        // The order is a promise to callers: startClose comes while the node is still active,
        // disable as it is hidden, and the callback last, when the panel is gone from view.
        EXPECT_THAT(events, ElementsAre("enable", "start", "startClose", "disable", "closed"));
    }

    MemorySource files;
    SceneFiles scenes{files};
    std::vector<SceneError> errors;
    Node& root = world().createRoot("ui");
    std::vector<std::string> events;
    Subscription held;
};

TEST_F(Panels, WithoutStylesShowAndCloseAtOnce) {
    UIElement& element = panel("None", "None");
    showAndCloseAtOnce(element);

    // Each close completes at once, so each runs its events.
    events.clear();
    // The node is already hidden, so neither call raises "disable", but the start event and the
    // callback still run for both.
    element.close();
    element.close();
    EXPECT_THAT(events, ElementsAre("startClose", "closed", "startClose", "closed"));
}

/// A panel with a step of its own each frame.
class TickingPanel : public UIElement {
public:
    int ticks = 0;

protected:
    // Overriding this step is what makes a panel ask for frames; the plain panel in the next test
    // does not override it.
    void DoUpdate() override { ++ticks; }
};

TEST_F(Panels, OnlyAPanelWithItsOwnFrameStepKeepsTheFramesComing) {
    UIElement& plain = panel("None", "None");
    plain.show();
    Node& other = root.addChild("ticking");
    auto& ticking = other.add<TickingPanel>();
    frames(3);
    EXPECT_EQ(ticking.ticks, 3);
    // The ticking panel must go before the check, since it would keep the world busy by itself.
    other.destroy();
    frames(2);
    EXPECT_FALSE(world().busy()) << "a panel without a step of its own costs no frames";
}

TEST_F(Panels, ResetTweenRewindsTheTweensOfThePanelAndItsShownChildrenOnly) {
    UIElement& element = panel("None", "None");
    element.show();
    Node& shown = element.node().addChild("shown");
    Node& hidden = element.node().addChild("hidden");
    hidden.setActive(false);
    const auto slide = [](Node& node) {
        // Moves x from its current 0 to 100 in one second. The tween is tied to the node as its
        // target, which is how a reset or a kill can find it.
        tweens()
            .to<float>([&node] { return node.localPosition().x; },
                       [&node](float x) { node.setLocalPosition(Vec3(x, 0, 0)); }, 100, 1)
            ->setTarget(node);
    };
    slide(shown);
    slide(hidden);
    frames(1);
    // Half a second in, x is well away from both ends, so a rewind cannot be mistaken for a tween
    // that never ran.
    tweens().step(0.5f);
    ASSERT_GT(shown.localPosition().x, 10.0f);
    // Taken before the reset: the hidden child must keep this value, as the reset passes over
    // inactive children.
    const float hiddenAt = hidden.localPosition().x;

    element.resetTween();
    EXPECT_FLOAT_EQ(shown.localPosition().x, 0.0f) << "back at its start";
    EXPECT_FLOAT_EQ(hidden.localPosition().x, hiddenAt) << "an inactive child's tween goes on";
    EXPECT_TRUE(tweens().isTweening(shown)) << "and plays again from there";
}

TEST_F(Panels, StylesPlayOnTheNodeAndTheCloseHidesItWhenItEnds) {
    loadStyles();
    UIElement& element = panel("Grow", "Shrink");
    Node& node = element.node();
    element.show();
    EXPECT_TRUE(element.showTweening());
    frames(1);
    // Grow has fromRuntime off and so starts at its own 0.5, whatever scale the node had.
    EXPECT_LT(node.localScale().x, 0.6f) << "it grows from half size";
    // 15 frames in all outlast the 0.2 second style.
    frames(14);
    EXPECT_FALSE(element.showTweening());
    EXPECT_FLOAT_EQ(node.localScale().x, 1);

    element.close();
    // If this second call were not dropped, "startClose" would appear twice in the list below.
    element.close(); // dropped: a close is running
    EXPECT_TRUE(element.closeTweening());
    frames(6);
    EXPECT_TRUE(node.activeSelf()) << "still closing";
    // Halfway through the shrink neither "disable" nor "closed" has been raised: both wait for the
    // end of the tween.
    EXPECT_THAT(events, ElementsAre("enable", "start", "startClose"));
    frames(10);
    EXPECT_FALSE(node.activeSelf());
    EXPECT_FALSE(element.closeTweening());
    EXPECT_THAT(events, ElementsAre("enable", "start", "startClose", "disable", "closed"));
}

TEST_F(Panels, AShowInterruptsACloseAndACloseInterruptsAShow) {
    loadStyles();
    UIElement& element = panel("Grow", "Shrink");
    Node& node = element.node();
    element.show();
    frames(15);
    events.clear();

    element.close();
    frames(3);
    // The close is three frames old here. The show has to finish it first, or its end would later
    // hide a panel that is meant to be open.
    element.show();
    EXPECT_THAT(events, ElementsAre("startClose", "enable", "closed"))
        << "the close ends at once and runs its callback; the node never goes inactive";
    EXPECT_TRUE(node.activeSelf());
    EXPECT_TRUE(element.showTweening());
    frames(15);
    EXPECT_TRUE(node.activeSelf());
    // Shrink had already reduced the scale; Grow must bring it back to exactly 1.
    EXPECT_FLOAT_EQ(node.localScale().x, 1);

    events.clear();
    // The node is already active, so this show replays the tween without raising "enable" or
    // "start".
    element.show();
    frames(2);
    // The running show is completed before the close starts, so the two tweens never work on the
    // scale together.
    element.close();
    EXPECT_FALSE(element.showTweening()) << "the show jumped to its end";
    EXPECT_TRUE(element.closeTweening());
    frames(15);
    EXPECT_FALSE(node.activeSelf());
    EXPECT_THAT(events, ElementsAre("startClose", "disable", "closed")) << "a replayed show raises no activation";
}

TEST_F(Panels, CloseNowEndsWithTheNodeHiddenAndTheCallbackRunOnce) {
    loadStyles();
    UIElement& element = panel("Grow", "Shrink");
    // The expected list is the same in both rounds. From shown, closeNow() raises all three
    // entries itself; during a close, "startClose" has already come from close() and must not be
    // repeated.
    for (const bool duringAClose : {false, true}) {
        SCOPED_TRACE(duringAClose ? "during a close" : "from shown");
        element.show();
        frames(15);
        events.clear();
        if (duringAClose) {
            element.close();
            frames(3);
        }
        element.closeNow();
        EXPECT_FALSE(element.node().activeSelf());
        EXPECT_FALSE(element.closeTweening());
        EXPECT_THAT(events, ElementsAre("startClose", "disable", "closed"));
        // Long enough for the interrupted tween to have reached its end, had it been left running;
        // its callback would then be counted twice.
        frames(15);
        EXPECT_EQ(std::ranges::count(events, "closed"), 1) << "nothing is left to run later";
    }
}

TEST_F(Panels, AStyleThatYieldsNoTweenLeavesNoFlagSet) {
    loadStyles();
    // The style is found but fades a component the panel lacks, so there is no tween whose end
    // could clear a flag. The panel has to take the path for no animation.
    UIElement& element = panel("Broken", "Broken");
    showAndCloseAtOnce(element);
    element.show();
    EXPECT_TRUE(element.node().activeSelf()) << "a second show is not dropped";
}

TEST_F(Panels, AnAnimationKilledByOtherCodeLeavesNoFlagSet) {
    loadStyles();
    UIElement& element = panel("Grow", "Shrink");
    element.show();
    // Killing by target removes the tween from outside, without the panel being asked. A flag
    // cleared only by the panel's own end callback would stay set.
    tweens().kill(element.node());
    EXPECT_FALSE(element.showTweening());
    element.close();
    tweens().kill(element.node());
    EXPECT_FALSE(element.closeTweening());
    // With a flag left over from the killed tween, this call would be dropped as a repeat.
    element.close();
    EXPECT_TRUE(element.closeTweening()) << "a new close is not dropped";
}

TEST_F(Panels, RelativeShowsCountAndTheLastHideHidesAtOnce) {
    UIElement& element = panel("None", "None");
    element.showRelative();
    element.showRelative();
    // The count goes 1, 2, 1, so the panel is still wanted by one caller and stays; the next hide
    // brings it to 0 and hides it.
    element.hideRelative();
    EXPECT_TRUE(element.node().activeSelf());
    element.hideRelative();
    EXPECT_FALSE(element.node().activeSelf());
    element.hideRelative();
    // The count is not held at zero: a hide too many takes it to -1, and the next show brings it
    // back to 0.
    EXPECT_EQ(element.relative, -1);
    element.showRelative();
    EXPECT_TRUE(element.node().activeSelf()) << "shown whatever the count";
    // The last hide switches the node off directly, so "startClose" and "closed" are missing, and
    // the hide at -1 adds nothing.
    EXPECT_THAT(events, ElementsAre("enable", "start", "disable", "enable", "start")) << "no close events";
}

TEST_F(Panels, StepEnableFlipsWithoutStylesAndTogglesWithThem) {
    loadStyles();
    // The show style alone decides here: it is "None", so the close style Shrink is not played.
    UIElement& plain = panel("None", "Shrink");
    plain.stepEnable();
    plain.stepEnable();
    // Flipping the node off raises "disable" without the close events, unlike a call to close().
    EXPECT_THAT(events, ElementsAre("enable", "start", "disable"));

    events.clear();
    UIElement& styled = panel("Grow", "Shrink");
    styled.stepEnable();
    EXPECT_TRUE(styled.showTweening());
    frames(15);
    // The show has finished by now and the node is active, so the step goes through close() and
    // its tween.
    styled.stepEnable();
    EXPECT_TRUE(styled.closeTweening());
}

TEST_F(Panels, TheLateEventComesOnceAfterEachActivation) {
    UIElement& element = panel("None", "None");
    int late = 0;
    held += element.onEnableLateUpdateEvent.listen([&] { ++late; });
    element.show();
    // The event waits for a frame after the activation and is not raised inside show().
    EXPECT_EQ(late, 0);
    frames(3);
    EXPECT_EQ(late, 1);
    // Both calls fall between two frames, yet they count as a new activation and earn one more
    // late event.
    element.close();
    element.show();
    frames(1);
    EXPECT_EQ(late, 2);
}

TEST_F(Panels, AScenePanelCopiesItsStylesAsItLoadsAndRunsItsBoundEvents) {
    loadStyles();
    // The quotes inside the attribute have to be written as entities. They mark the text that
    // note() is given as its argument.
    files.files["scenes/shop.xml"] = R"xml(<scene>
  <node name="shop" active="false">
    <PanelNotes/>
    <UIElement _tweenShow="Grow" _tweenClose="Shrink" onStartClose="PanelNotes.note(&quot;saving&quot;)"
               onEnableEvent="PanelNotes.note(&quot;open&quot;)"/>
  </node>
</scene>)xml";
    auto roots = scenes.loadScene("shop", errors);
    ASSERT_TRUE(roots) << errors[0].text();
    Node& shop = world().addRoot(std::move((*roots)[0]));
    auto& element = *shop.get<UIElement>();
    element._tweenShow = "None"; // too late: the copy was made as the panel loaded
    element.show();
    EXPECT_TRUE(element.showTweening());
    // The show must be over before the close, so that each of the two styles is seen to run on its
    // own.
    frames(15);
    element.close();
    frames(15);
    EXPECT_FALSE(shop.activeSelf());
    EXPECT_THAT(shop.get<PanelNotes>()->heard, ElementsAre("open", "saving"));
}

TEST_F(Panels, AnEditBoxGivesItsInputTheHintAndTextOfTheSceneAndOfItsCallers) {
    // An empty string is the result of a load without errors, hence the comparison.
    ASSERT_EQ(services().texts.load(R"({"txt_hint_code": "Nhập mã", "txt_hint_phone": "Số điện thoại"})"), "");
    // The three inputs cover a hint given by key, a text given directly and an edit box that sets
    // nothing. The first one starts inactive, so that its waking can be watched separately.
    files.files["scenes/form.xml"] = R"xml(<scene>
  <node name="form">
    <node name="code" active="false">
      <Input hint="mã" label="t"/><UIEditBox><_hint tag="txt_hint_code" xml="true"/></UIEditBox>
      <node name="t"><Label/></node>
    </node>
    <node name="name">
      <Input hint="Tên" label="t"/><UIEditBox><_text default="Lan"/></UIEditBox><node name="t"><Label/></node>
    </node>
    <node name="plain"><Input hint="Tên" label="t"/><UIEditBox/><node name="t"><Label/></node></node>
  </node>
</scene>)xml";
    auto roots = scenes.loadScene("form", errors);
    ASSERT_TRUE(roots) << errors[0].text();
    Node& form = world().addRoot(std::move((*roots)[0]));
    const auto input = [&](std::string_view name) { return form.find(name)->get<Input>(); };
    auto& code = *form.find("code")->get<UIEditBox>();

    EXPECT_EQ(input("name")->hint(), "Tên") << "an empty hint leaves the input's own";
    EXPECT_EQ(input("name")->value(), "Lan");
    EXPECT_EQ(input("plain")->value(), "");
    // Showing the node wakes the edit box, which replaces the input's own hint with the text found
    // under the key.
    code.show();
    EXPECT_EQ(input("code")->hint(), "Nhập mã") << "a key is looked up as the box wakes";

    code.setHint("txt_hint_phone", true);
    EXPECT_EQ(input("code")->hint(), "Số điện thoại");
    code.setHint("txt_hint_phone");
    EXPECT_EQ(input("code")->hint(), "txt_hint_phone") << "the one-argument form shows the text as it stands";
    code.setText("0911222333");
    EXPECT_EQ(input("code")->value(), "0911222333");
    // An edit box is also a panel and closes like one.
    code.closeNow();
    EXPECT_FALSE(code.node().activeSelf());
}

TEST_F(Panels, TheShippedPanelStylesOpenAndClose) {
    const auto folder = std::filesystem::path(ORVEX_SOURCE_DIR) / "assets/core";
    // Reads the styles from the source tree, so a change to their names or lengths in the assets
    // is tested here too.
    auto core = FolderSource::open(folder);
    ASSERT_TRUE(core && core->contains(TweenStyleDatbase::file));
    SceneFiles shipped(*core);
    ASSERT_TRUE(TweenStyleDatbase::load(shipped, errors)) << (errors.empty() ? "" : errors[0].text());

    // The tab group writes these same two names into its layers when its effects are on.
    UIElement& element = panel("ElementShow", "ElementClose");
    Node& node = element.node();
    element.show();
    EXPECT_TRUE(element.showTweening());
    frames(1);
    EXPECT_LT(node.localScale().x, 1) << "it opens from smaller";
    frames(30);
    EXPECT_FALSE(element.showTweening());
    EXPECT_NEAR(node.localScale().x, 1, 1e-4);
    element.close();
    EXPECT_TRUE(element.closeTweening());
    // The test allows 30 frames for the shipped close; a style made longer than that would fail at
    // the next check.
    frames(30);
    EXPECT_FALSE(node.activeSelf());
    EXPECT_THAT(events, ElementsAre("enable", "start", "startClose", "disable", "closed"));
}

} // namespace
} // namespace orvex
