/*
 * Works buttons, toggles, sliders and an input field as a player would, with pointer events at
 * scene positions, and checks their state and what their handlers heard. A Screen component on an
 * ancestor of the controls logs the calls that handler strings name, so the tests can compare both
 * order and arguments. Controls are built inactive, set up and then activated, because activation
 * is when they take up their settings. After input a test runs frames before it looks at the
 * result.
 */
#include "support/Calls.h"
#include "support/Fresh.h"

#include "engine/input/Collider.h"
#include "engine/input/InputSystem.h"
#include "engine/types/SceneFile.h"
#include "engine/types/Type.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Toggle.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using testing::call;
using ::testing::ElementsAre;

/// What the scene handlers of the controls call.
class Screen : public Component {
public:
    // The names given here are what a handler string refers to: "Screen.take(2)" finds the action
    // "take" and passes 2 as its float.
    static void describe(Type<Screen>& type) {
        type.action("hit", &Screen::hit).action("take", &Screen::take).action("flag", &Screen::flag);
    }
    void hit() { calls.push_back("hit"); }
    // Two fixed decimals make a float comparable as text: 11/15 is logged as "take 0.73".
    void take(float value) { calls.push_back(fmt::format("take {:.2f}", value)); }
    void flag(bool on) { calls.push_back(on ? "on" : "off"); }

    std::vector<std::string> calls;
};
ORVEX_TYPE(Screen, Component);

class Controls : public testing::Fresh {
protected:
    Controls() {
        root.add<UIRoot>();
        screen = &root.add<Screen>();
    }

    /// A sprite with a collider, inactive until `setActive`, so that fields can be set before its hooks run.
    Node& control(std::string name, Vec2 at, Vec2 size = {100, 50}) {
        Node& node = root.addChild(std::move(name));
        node.setActive(false);
        node.setLocalPosition(at);
        node.add<Sprite>().setSize(size);
        node.add<Collider>();
        return node;
    }

    // The pointer goes down and up before a frame runs, so a tap never shows a held button; a test
    // that needs one sends pointerDown and runs frames itself.
    static void tap(Vec2 at) {
        inputSystem().pointerDown(0, at);
        inputSystem().pointerUp(0, at);
        frames();
    }

    // Initialised here because the constructor body already uses it: the base is built first, then
    // the members, then the body runs.
    Node& root = world().createRoot("ui");
    Screen* screen = nullptr;
};

TEST_F(Controls, AButtonRunsItsHandlersInOrderAndNoneWhileDisabled) {
    Node& node = control("ok", {0, 0});
    auto& button = node.add<Button>();
    button.click = {call("Screen.hit"), call("Screen.take(2)")};
    node.setActive(true);
    auto listening = button.clicked.connect([&] { screen->calls.push_back("signal"); });
    // It covers the same point as the button, so a click that fell through, enabled or disabled,
    // would log "behind".
    Node& behind = control("behind", {0, 0}, {300, 300});
    behind.setSiblingIndex(0); // drawn before the button, so below it
    behind.add<Button>().clicked.connect([&] { screen->calls.push_back("behind"); }).release();
    behind.setActive(true);

    tap({0, 0});
    // The calls of the click list run first, in list order, and the listeners of the signal after
    // them.
    EXPECT_THAT(screen->calls, ElementsAre("hit", "take 2.00", "signal"));

    screen->calls.clear();
    button.setIsEnabled(false);
    tap({0, 0});
    EXPECT_FALSE(button.activate());
    EXPECT_TRUE(screen->calls.empty()) << "a disabled button takes the click and does nothing with it";
    EXPECT_EQ(button.state(), ButtonState::Disabled);

    button.setIsEnabled(true);
    // Clears the click list and the signal's listeners alike: the tap below logs neither "hit" nor
    // "signal".
    button.clearHandlers();
    EXPECT_FALSE(button.hasHandlers());
    tap({0, 0});
    EXPECT_TRUE(screen->calls.empty());
}

TEST_F(Controls, AButtonShowsItsStatesAndAPressNearItsEdgeStillClicks) {
    Node& node = control("ok", {0, 0});
    node.get<Sprite>()->setColor(Color::rgb(0xf0bf4c));
    auto& button = node.add<Button>();
    button.duration = 0.1f;
    button.disabledPicture = "buttons/off";
    int clicks = 0;
    auto listening = button.clicked.connect([&] { ++clicks; });
    node.setActive(true);
    Sprite& sprite = *node.get<Sprite>();
    const Color gold = Color::rgb(0xf0bf4c);

    // The button is 100 wide, so 48 is inside its half of 50. Pressed, it shrinks to 0.95 and its
    // half to 47.5, which leaves the same point outside. The release must therefore be judged by
    // the size at the press.
    inputSystem().pointerDown(0, {48, 0});
    frames(10);
    EXPECT_EQ(button.state(), ButtonState::Pressed);
    // The tint multiplies the sprite's own colour instead of replacing it.
    EXPECT_NEAR(sprite.color().r, gold.r * button.pressedTint.r, 1e-4);
    EXPECT_NEAR(node.localScale().x, 0.95f, 1e-4);
    inputSystem().pointerUp(0, {48, 0}); // outside the shrunk button, inside the one that was pressed
    frames(10);
    EXPECT_EQ(clicks, 1);
    EXPECT_NE(button.state(), ButtonState::Pressed);
    EXPECT_NEAR(node.localScale().x, 1, 1e-4);
    // Compared exactly: the colour has to come back from the one kept, since dividing the tint out
    // again could leave a rounding error.
    EXPECT_EQ(sprite.color(), gold);

    button.setIsEnabled(false);
    frames(10);
    EXPECT_EQ(sprite.pictureName(), "buttons/off");
    EXPECT_NEAR(sprite.color().g, gold.g * button.disabledTint.g, 1e-4);
    button.setIsEnabled(true);
    frames(10);
    EXPECT_EQ(sprite.pictureName(), "");
}

TEST_F(Controls, AButtonDisabledBeforeItWakesKeepsItsOwnColourForLater) {
    // A screen may set its buttons up as it activates, before the buttons below it have woken.
    Node& node = control("later", {0, 0});
    const Color gold = Color::rgb(0xf0bf4c);
    node.get<Sprite>()->setColor(gold);
    auto& button = node.add<Button>();
    // The node is still inactive here. If the button tinted the sprite first and only then took
    // its colour as its own, enabling it later would bring back the darkened gold.
    button.setIsEnabled(false);
    node.setActive(true);
    frames();
    Sprite& sprite = *node.get<Sprite>();
    EXPECT_NEAR(sprite.color().g, gold.g * button.disabledTint.g, 1e-4);
    button.setIsEnabled(true);
    frames(30);
    EXPECT_EQ(sprite.color(), gold);
}

TEST_F(Controls, ScenesDeclareTheControlsAndTheirHandlers) {
    MemorySource files;
    // The key is the path that loadScene("box") asks for: the folder, the scene's name and the
    // extension.
    files.files["scenes/box.xml"] = R"xml(<scene>
  <node name="box"><Screen/>
    <node name="send"><Sprite size="200 60"/><Collider/><Button click="Screen.hit;Screen.take(3)"/></node>
    <node name="code" at="0 100"><Sprite size="300 48"/><Collider/><node name="text"><Label size="280 40"/></node>
      <Input label="text" hint="Nhập mã" characterLimit="12" change="Screen.hit"/></node>
    <node name="sound" at="0 -100"><Sprite/><Collider/><Toggle group="2" value="true" change="Screen.flag"/></node>
    <node name="time" at="0 200"><Sprite size="200 20"/><Collider/><Slider steps="16" change="Screen.take"/></node>
  </node>
</scene>)xml";
    SceneFiles scenes(files);
    std::vector<SceneError> errors;
    auto roots = scenes.loadScene("box", errors);
    // Fatal on purpose, since the roots are dereferenced right after.
    ASSERT_TRUE(errors.empty()) << errors[0].text();
    // Moves the loaded tree under the fixture's root; from here on the returned reference is used,
    // not the emptied entry in roots.
    Node& box = root.adopt(std::move((*roots)[0]));
    tap({0, 0});
    tap({0, -100});
    // The slider is 200 wide around x = 0, so x = 50 is at (50 + 100) / 200 = 0.75. Its 16 steps
    // leave 15 intervals: 0.75 * 15 = 11.25 rounds to 11, and 11/15 is 0.73.
    tap({50, 200});
    // The calls land on the Screen of the loaded box, the nearer ancestor, not on the fixture's.
    // The tap on the toggle logs nothing, because it is already on.
    EXPECT_THAT(box.get<Screen>()->calls, ElementsAre("hit", "take 3.00", "take 0.73"));
    EXPECT_EQ(box.find("code")->get<Input>()->hint(), "Nhập mã");
    EXPECT_EQ(box.find("code")->get<Input>()->characterLimit, 12);
    EXPECT_TRUE(box.find("sound")->get<Toggle>()->value()) << "a grouped toggle that is on stays on";
}

TEST_F(Controls, OneToggleOfAGroupIsOn) {
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        // Sprites 100 wide stand 120 apart, so a tap on one cannot touch its neighbour.
        Node& node = control(fmt::format("t{}", i), {float(i) * 120, 0});
        auto& toggle = node.add<Toggle>();
        toggle.group = 1;
        toggle.change = {call("Screen.flag")};
        // Sets the starting state without calling the handler, which keeps the log empty until the
        // first tap.
        toggle.setValueSilently(i == 0);
        node.setActive(true);
        toggles.push_back(&toggle);
    }
    tap({120, 0});
    EXPECT_FALSE(toggles[0]->value());
    EXPECT_TRUE(toggles[1]->value());
    EXPECT_THAT(screen->calls, ElementsAre("off", "on")) << "the group is settled before anyone hears of it";
    screen->calls.clear();
    tap({120, 0});
    EXPECT_TRUE(toggles[1]->value()) << "the one that is on stays on";
    EXPECT_TRUE(screen->calls.empty());

    // Outside a group a click flips it; a disabled button on its node stops it.
    toggles[2]->group = 0;
    tap({240, 0});
    tap({240, 0});
    EXPECT_THAT(screen->calls, ElementsAre("on", "off"));
    toggles[2]->node().add<Button>().setIsEnabled(false);
    // The two taps before left the toggle off, so a click that got through would show as on.
    tap({240, 0});
    EXPECT_FALSE(toggles[2]->value());
}

TEST_F(Controls, ASliderFollowsThePointerAndAHandlerSettingItDoesNotReenter) {
    Node& node = control("time", {0, 0}, {200, 20});
    auto& slider = node.add<Slider>();
    Node& thumb = node.addChild("thumb");
    slider.thumb = &thumb;
    node.setActive(true);
    int rounds = 0;
    // As a setting box keeps the value on whole seconds of a 15-second range.
    auto listening = slider.changed.connect([&](float value) {
        ++rounds;
        slider.setValue(std::round(value * 15) / 15);
    });

    slider.setValue(0.5f);
    EXPECT_EQ(rounds, 1);
    EXPECT_FLOAT_EQ(slider.value(), 8.0f / 15);
    // Without the listener nothing rounds 0.2 to fifteenths, yet the thumb still moves: -100 + 0.2
    // * 200 = -60.
    slider.setValueSilently(0.2f);
    EXPECT_EQ(rounds, 1);
    EXPECT_NEAR(thumb.localPosition().x, -60, 1e-3);

    // x = 50 is 0.75 of the track; the listener turns 11.25 fifteenths into 11.
    inputSystem().pointerDown(0, {50, 0});
    frames();
    EXPECT_FLOAT_EQ(slider.value(), 11.0f / 15);
    inputSystem().pointerMove(0, {-150, 0});
    frames();
    EXPECT_FLOAT_EQ(slider.value(), 0) << "a drag beyond the end stops at the end";
    EXPECT_EQ(rounds, 3);

    // Three steps allow 0, 0.5 and 1, and 0.7 snaps to 0.5. The listener then asks for 8/15, which
    // snaps to 0.5 again.
    slider.steps = 3;
    slider.setValue(0.7f);
    EXPECT_FLOAT_EQ(slider.value(), 0.5f);
}

} // namespace
} // namespace orvex
