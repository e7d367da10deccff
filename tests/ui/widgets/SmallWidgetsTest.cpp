/*
 * Exercises the small widgets one by one, first on nodes built in code and then on whole scenes
 * loaded from XML held in memory. Nodes whose component reads its fields on waking are built
 * inactive, wired, and only then activated. The scene tests add the loaded root to the world and
 * run a frame before they look, so that the components have started. Positions, depths, colours
 * and days are compared with values that can be worked out from the numbers set up in each test.
 */
#include "support/Fresh.h"

#include "engine/input/InputSystem.h"
#include "engine/services/Services.h"
#include "engine/types/SceneFile.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "framework/util/extensions/WidgetExtension.h"
#include "net/connection/ConnectManager.h"
#include "ui/widgets/ActiveAlpha.h"
#include "ui/widgets/BoxDate.h"
#include "ui/widgets/ButtonCustom.h"
#include "ui/widgets/NimoFrameCache.h"
#include "ui/widgets/NimoGroupTabWidget.h"
#include "ui/widgets/NimoTabWidget.h"
#include "ui/widgets/ToogleSlider.h"
#include "ui/widgets/UILabelLockRegion.h"
#include "ui/widgets/UINimoText.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using ::testing::ElementsAre;

class SmallWidgets : public testing::Fresh {
protected:
    Node& root = world().createRoot("ui");
};

TEST_F(SmallWidgets, ANodeWithAWidgetFadesAndOneWithoutIsSwitched) {
    Node& root = world().createRoot("ui");
    Node& drawn = root.addChild("drawn");
    drawn.add<Widget>();
    // Starting inactive shows that the fade also switches the node on: a node with a widget is
    // hidden by alpha 0, not by its active flag.
    drawn.setActive(false);
    Node& plain = root.addChild("plain");

    ActiveAlpha::setActiveAlpha(&drawn, false);
    EXPECT_TRUE(drawn.activeSelf()) << "a drawn node stays active";
    EXPECT_FLOAT_EQ(drawn.get<Widget>()->alpha(), 0.0f);
    ActiveAlpha::setActiveAlpha(&drawn, true);
    EXPECT_FLOAT_EQ(drawn.get<Widget>()->alpha(), 1.0f);

    ActiveAlpha::setActiveAlpha(&plain, false);
    EXPECT_FALSE(plain.activeSelf());
    ActiveAlpha::setActiveAlpha(&plain, true);
    EXPECT_TRUE(plain.activeSelf());
    // A null node is accepted; the test passes if the call simply returns.
    ActiveAlpha::setActiveAlpha(nullptr, true);
}

TEST_F(SmallWidgets, TheDayPickerReportsTheChosenDay) {
    // 2024-03-01 08:30 in Vietnam (UTC+7).
    services().clock.install<ManualClock>().setUnixSeconds(1709256600);
    // The offset is in seconds. The picker must cut days at local midnight: at 08:30 local time it
    // is 01:30 UTC, and the local day began on the previous UTC date.
    services().timeZone.install<FixedTimeZone>(7 * 3600);
    Node& box = root.addChild("date");
    // The box stays inactive until its buttons and label are assigned, so that the picker finds
    // them when it wakes.
    box.setActive(false);
    auto& picker = box.add<BoxDate>();
    picker.btnNext = &box.addChild("next").add<Button>();
    picker.btnPreviois = &box.addChild("previous").add<Button>();
    picker.labelDate = &box.addChild("label").add<Label>();
    std::vector<std::int64_t> days;
    Subscription hearing =
        picker.eventLoadOnDate.addListener([&](DataItem& day) { days.push_back(*day.as<std::int64_t>()); });
    box.setActive(true);

    picker.reload();
    EXPECT_EQ(picker.labelDate->text(), "03/01/2024");
    EXPECT_FALSE(picker.btnNext->node().activeSelf()) << "nothing after today";
    // One step back from March 1 lands on February 29, as 2024 is a leap year, and it brings the
    // next button back.
    ASSERT_TRUE(picker.btnPreviois->activate());
    EXPECT_EQ(picker.labelDate->text(), "02/29/2024");
    EXPECT_TRUE(picker.btnNext->node().activeSelf());
    ASSERT_TRUE(picker.btnNext->activate());
    EXPECT_FALSE(picker.btnNext->node().activeSelf());
    // Local midnights: 2024-03-01 00:00 +07 is 2024-02-29 17:00 UTC.
    EXPECT_THAT(days, ElementsAre(1709226000, 1709226000 - 86400, 1709226000));
}

TEST_F(SmallWidgets, TheSliderMovesItsKnobAndRaisesOnlyWhenTurned) {
    Node& slider = root.addChild("slider");
    // Inactive until the knob and both end positions are set, since activation already places the
    // knob.
    slider.setActive(false);
    auto& toggle = slider.add<ToogleSlider>();
    Node& knob = slider.addChild("knob");
    knob.add<Sprite>();
    toggle.slide = &knob.add<NimoFrameCache>();
    toggle.slide->_frameCache = {"switch/off", "switch/on"};
    toggle.posTrue = &slider.addChild("on");
    toggle.posTrue->setLocalPosition(Vec3(0.1f, 0, 0));
    toggle.posFalse = &slider.addChild("off");
    toggle.posFalse->setLocalPosition(Vec3(-0.1f, 0, 0));
    std::vector<bool> heard;
    Subscription hearing = toggle.eventOnChange.listen([&](bool on) { heard.push_back(on); });
    slider.setActive(true);
    // The value starts as false, so waking puts the knob at posFalse.
    EXPECT_FLOAT_EQ(knob.position().x, -0.1f);

    // Setting the value moves the slider without an event, so code can load a stored setting
    // without hearing its own change.
    toggle.setValue(true);
    EXPECT_TRUE(heard.empty());
    // The value is true here, so the two turns report false and then true, and the knob ends at
    // posTrue.
    toggle.turnValue();
    toggle.turnValue();
    EXPECT_THAT(heard, ElementsAre(false, true));
    EXPECT_FLOAT_EQ(knob.position().x, 0.1f);
    EXPECT_EQ(knob.get<Sprite>()->pictureName(), "switch/on");
}

TEST_F(SmallWidgets, AddedChildrenLandJustAboveTheirParentUnlessItHasAPanel) {
    Node& parent = root.addChild("list");
    parent.add<Sprite>().setDepth(10);
    Node& row = root.addChild("row");
    // The template row is inactive and keeps its own depths; the depths checked below are those of
    // the copies.
    row.setActive(false);
    row.add<Sprite>().setDepth(3);
    row.addChild("icon").add<Sprite>().setDepth(5);
    Node& copy = WidgetSupport::addChildSceneNodeWidget(parent, row);
    // The lowest depth of the row, 3, moves to one above the parent's 10. That shift of 8 applies
    // to the whole copy, so the icon goes from 5 to 13 and stays in front of its row.
    EXPECT_EQ(copy.get<Sprite>()->depth(), 11);
    EXPECT_EQ(copy.find("icon")->get<Sprite>()->depth(), 13);

    Node& clipped = root.addChild("clipped");
    clipped.add<Panel>();
    Node& kept = WidgetSupport::addChildSceneNodeWidget(clipped, row);
    // A panel on the parent leaves the depths as they were, so the copy keeps 3.
    EXPECT_EQ(kept.get<Sprite>()->depth(), 3);
}

TEST_F(SmallWidgets, ALabelThatOutgrowsItsRegionIsPushedBackInside) {
    Node& region = root.addChild("region");
    auto& panel = region.add<Panel>();
    panel.clipping = true;
    // The region is centred on the origin, so its right edge lies at x = 100.
    panel.clipSize = {200, 40};
    Node& name = region.addChild("name");
    name.setLocalPosition(Vec3(30, 0, 0));
    auto& label = name.add<Label>();
    label.setSize({50, 20});
    auto& lock = name.add<UILabelLockRegion>();
    lock.regionLock = &panel;
    // One frame lets the lock start before the label grows; after that a new size takes effect
    // within the call.
    frames(1);

    // At x = 30 a width of 100 spans -20 to 80, inside the region.
    label.setSize({100, 20});
    EXPECT_FLOAT_EQ(name.position().x, 30) << "it fits where it stands";
    // A width of 180 would span -60 to 120, which is 20 past the right edge, so the label moves
    // from 30 to 10 and spans -80 to 100.
    label.setSize({180, 20});
    EXPECT_FLOAT_EQ(name.position().x, 10) << "its right edge meets the region's";
}

/// Counts the taps a scene sends it.
class Taps : public Component {
public:
    // The action name is what lets the scene below bind a button to "Taps.tap".
    static void describe(Type<Taps>& type) { type.action("tap", &Taps::tap); }
    void tap() { ++count; }
    int count = 0;
};
ORVEX_TYPE(Taps, Component);

TEST_F(SmallWidgets, TheSeasonsBackgroundAndATappablePictureLoadFromAScene) {
    // Theme 2 picks the entry at index 2 of the background's frame list, bg/tet.
    ConnectManager::Instance().nThemeId = 2;
    MemorySource files;
    files.files["scenes/result.xml"] = R"xml(<scene>
  <node name="result"><UIRoot/><Taps/>
    <node name="plain"><Sprite picture="bg/normal"/><NimoRectUI color="#20304080"/></node>
    <node name="background"><Sprite/><NimoFrameCache _frameCache="bg/normal;bg/noel;bg/tet"/><BackgroundScripts/></node>
    <node name="close" at="200 0"><Sprite size="60 60"/><ButtonCustom buttonNColor="#808080ff" onClicked="Taps.tap"/></node>
    <node name="strip"><Panel clipping="true" clipSize="200 40"/>
      <node name="name" at="30 0"><Label size="50 20"/><UILabelLockRegion regionLock=".."/></node>
    </node>
  </node>
</scene>)xml";
    SceneFiles scenes(files);
    std::vector<SceneError> errors;
    auto roots = scenes.loadScene("result", errors);
    ASSERT_TRUE(roots) << errors[0].text();
    Node& result = world().addRoot(std::move((*roots)[0]));
    frames(1);
    EXPECT_EQ(result.find("background")->get<Sprite>()->pictureName(), "bg/tet");
    // The rectangle component clears the picture its sprite was given in the scene. Its colour
    // carries alpha in the last byte, 0x80, which is 128 / 255.
    EXPECT_EQ(result.find("plain")->get<Sprite>()->pictureName(), "") << "a plain rectangle";
    EXPECT_EQ(result.find("plain")->get<Sprite>()->color(), Color::rgb(0x203040, 128 / 255.0f));

    const Sprite& close = *result.find("close")->get<Sprite>();
    EXPECT_EQ(close.color(), (Color{1, 1, 1, 1}));
    // The button is centred at x = 200 and is 60 wide, so this point hits its middle.
    inputSystem().pointerDown(1, {200, 0});
    frames(1);
    EXPECT_EQ(close.color(), (Color{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1})) << "the frame a press begins";
    frames(1);
    // The pressed colour lasts one frame, although the pointer is still down.
    EXPECT_EQ(close.color(), (Color{1, 1, 1, 1}));
    // A press alone is no tap; the action runs once the pointer is released over the button.
    EXPECT_EQ(result.get<Taps>()->count, 0);
    inputSystem().pointerUp(1, {200, 0});
    frames(1);
    EXPECT_EQ(result.get<Taps>()->count, 1);

    Node& name = *result.find("strip/name");
    name.get<Label>()->setSize({180, 20});
    // The same sizes as in the region test, now with the panel found through the path "..": the
    // right edge at 30 + 90 = 120 is pulled back to 100.
    EXPECT_NEAR(name.localPosition().x, 10, 1e-3);
}

TEST_F(SmallWidgets, TheKitLoadsFromAScene) {
    MemorySource files;
    // Paths in the attributes are relative to the node that carries the component, and a semicolon
    // separates the entries of a list. Tabs and layers pair up by their order in the two lists.
    files.files["scenes/settings.xml"] = R"xml(<scene>
  <node name="settings">
    <NimoGroupTabWidget groupTab="tabs/sound;tabs/about" groupLayer="sound;about"/>
    <node name="tabs">
      <node name="sound"><Sprite/><Button/><NimoTabWidget colorPressed="#ffd75e" pressedSprite="tab/on" normalSprite="tab/off"/></node>
      <node name="about"><Sprite/><Button/><NimoTabWidget/></node>
    </node>
    <node name="sound">
      <ToogleSlider slide="knob" posTrue="on" posFalse="off" value="true"/>
      <node name="knob"><Sprite/><NimoFrameCache _frameCache="switch/off;switch/on" claimSize="40 20"/></node>
      <node name="on" at="30 0"/><node name="off" at="-30 0"/>
    </node>
    <node name="about">
      <Label/><UINimoText isBreakLineReplace="true"><_string default="Phiên bản {0}"/></UINimoText>
    </node>
  </node>
</scene>)xml";
    SceneFiles scenes(files);
    std::vector<SceneError> errors;
    auto roots = scenes.loadScene("settings", errors);
    ASSERT_TRUE(roots) << errors[0].text();
    Node& settings = world().addRoot(std::move((*roots)[0]));
    frames(1);
    // Starting the group chooses tab 0, which shows the first layer, hides the second and gives
    // the first tab its pressed picture.
    EXPECT_TRUE(settings.find("sound")->activeSelf());
    EXPECT_FALSE(settings.find("about")->activeSelf());
    EXPECT_EQ(settings.find("tabs/sound")->get<Sprite>()->pictureName(), "tab/on");
    EXPECT_EQ(settings.find("sound/knob")->get<Sprite>()->pictureName(), "switch/on");
    // The layer is hidden at this point, yet a parameter set on it still reaches its label.
    settings.find("about")->get<UINimoText>()->setParrameter("1.2");
    EXPECT_EQ(settings.find("about")->get<Label>()->text(), "Phiên bản 1.2");
}

} // namespace
} // namespace orvex
