/*
 * Checks how a tab group turns one chosen index into a visible layer, a pressed tab and a message
 * to its listeners. Tabs and layers sit in two lists that pair up by index. The group chooses its
 * first tab in its first frame, so a listener that is bound beforehand hears 0 before anything the
 * test does. Choices then come from changeTab(), from a tap on a tab's button or from activating
 * the group again, and the tests compare the state of all layers and tabs after each one.
 */
#include "support/Fresh.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "ui/widgets/NimoGroupTabWidget.h"
#include "ui/widgets/NimoTabWidget.h"
#include "ui/widgets/UIElement.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using ::testing::ElementsAre;

/// Hears the chosen tab through a scene-style call.
class TabListener : public Component {
public:
    // Binding by component and action name needs this registration; the fixture uses it in the
    // same form as a scene would.
    static void describe(Type<TabListener>& type) { type.action("onTab", &TabListener::onTab); }
    void onTab(std::int32_t index) { heard.push_back(index); }
    std::vector<std::int32_t> heard;
};
ORVEX_TYPE(TabListener, Component);

class Tabs : public testing::Fresh {
protected:
    /// A group of `count` tabs and layers, built while inactive and then activated.
    NimoGroupTabWidget& group(int count, bool sameFirstAndLast = false) {
        Node& box = root.addChild("box");
        // The lists must be complete before the group wakes, so the box is activated after both
        // loops.
        box.setActive(false);
        listener = &box.add<TabListener>();
        auto& made = box.add<NimoGroupTabWidget>();
        // The call has no arguments of its own, so the listener is given the chosen index.
        made.onChooseIndex.push_back({"TabListener", "onTab", {}, {}});
        for (int i = 0; i < count; ++i) {
            Node& tab = box.addChild("tab" + std::to_string(i));
            tab.add<Sprite>();
            tab.add<Button>();
            auto& widget = tab.add<NimoTabWidget>();
            widget.colorPressed = Color::rgb(0xffd75e);
            made.groupTab.emplace_back(&widget);
        }
        for (int i = 0; i < count; ++i) {
            // With sameFirstAndLast the last tab points at the first tab's layer, so three tabs
            // have two distinct layers: 0, 1, 0.
            const bool shared = sameFirstAndLast && i == count - 1;
            made.groupLayer.emplace_back(shared ? made.groupLayer.front().get()
                                                : &box.addChild("layer" + std::to_string(i)));
        }
        box.setActive(true);
        // This frame starts the group, which chooses tab 0 and sends the listener its first entry.
        frames(1);
        return made;
    }

    static std::vector<bool> shown(const NimoGroupTabWidget& tabs) {
        std::vector<bool> active;
        for (const auto& layer : tabs.groupLayer)
            active.push_back(layer->activeSelf());
        return active;
    }
    static std::vector<bool> pressed(const NimoGroupTabWidget& tabs) {
        std::vector<bool> down;
        for (const auto& tab : tabs.groupTab)
            down.push_back(tab->Pressed());
        return down;
    }

    Node& root = world().createRoot("ui");
    TabListener* listener = nullptr;
};

TEST_F(Tabs, AChangeShowsTheChosenLayerPressesItsTabAndTellsTheListeners) {
    auto& tabs = group(3);
    EXPECT_THAT(shown(tabs), ElementsAre(true, false, false)) << "the first tab as the group starts";
    std::vector<std::int32_t> signalled;
    // Connected after the group has started, so this signal misses the first choice and hears 1
    // alone, while the listener has 0 and 1.
    Subscription hearing = tabs.chosen.connect([&](std::int32_t index) { signalled.push_back(index); });

    tabs.changeTab(1);
    EXPECT_THAT(shown(tabs), ElementsAre(false, true, false));
    EXPECT_THAT(pressed(tabs), ElementsAre(false, true, false));
    EXPECT_EQ(tabs.groupTab[1]->node().get<Sprite>()->color(), Color::rgb(0xffd75e));
    EXPECT_EQ(tabs.CurrentTab(), 1);
    EXPECT_THAT(listener->heard, ElementsAre(0, 1));
    EXPECT_THAT(signalled, ElementsAre(1));
}

TEST_F(Tabs, LayersOfOneNameInTabsMadeFromOneTemplateAreStillTheirOwn) {
    // Each tab carries its chosen look as a child "on", as a tab template makes it.
    Node& box = root.addChild("prices");
    box.setActive(false);
    auto& tabs = box.add<NimoGroupTabWidget>();
    for (int i = 0; i < 3; ++i) {
        Node& tab = box.addChild("t" + std::to_string(i));
        tab.add<Button>();
        tabs.groupTab.emplace_back(&tab.add<NimoTabWidget>());
        // The three layers share the name "on" under different parents. A group that told layers
        // apart by name would take them all for the chosen one and hide none.
        tabs.groupLayer.emplace_back(&tab.addChild("on"));
    }
    box.setActive(true);
    frames(1);
    tabs.changeTab(2);
    EXPECT_THAT(shown(tabs), ElementsAre(false, false, true));
}

TEST_F(Tabs, ClickingATabChoosesIt) {
    auto& tabs = group(3);
    // If this handler survived the reload, the tap would add 99 to the listener.
    tabs.groupTab[2]->node().get<Button>()->click.push_back({"TabListener", "onTab", {Value(99)}, {}});
    tabs.reloadTabs(); // replaces what the scene set
    ASSERT_TRUE(tabs.groupTab[2]->node().get<Button>()->activate());
    EXPECT_THAT(shown(tabs), ElementsAre(false, false, true));
    EXPECT_EQ(tabs.groupTab[2]->Index(), 2);
    // 0 comes from the group's start and 2 from the tap, now wired to the tab's own index.
    EXPECT_THAT(listener->heard, ElementsAre(0, 2));
}

TEST_F(Tabs, TabsThatAScreenFilledBeforeTheGroupsFirstFrameKeepItsWiringAndChoice) {
    // A list of rooms whose answer came in the frame after the box opened, before the group started.
    Node& box = root.addChild("rooms");
    listener = &box.add<TabListener>();
    auto& tabs = box.add<NimoGroupTabWidget>();
    for (int i = 0; i < 3; ++i) {
        Node& tab = box.addChild("room" + std::to_string(i));
        tab.add<Button>();
        tabs.groupTab.emplace_back(&tab.add<NimoTabWidget>());
    }
    // The group has not had its first frame yet, so this call does the wiring early. The handler
    // added next must outlive the start that follows.
    tabs.reloadTabs();
    Button& room = *tabs.groupTab[2]->node().get<Button>();
    room.click.push_back({"TabListener", "onTab", {Value(99)}, {}});
    tabs.changeTab(1);
    // The group starts here. Wiring again would drop the handler, and choosing the first tab would
    // undo changeTab(1).
    frames(1);

    EXPECT_EQ(tabs.CurrentTab(), 1) << "the screen's choice stands";
    ASSERT_TRUE(room.activate());
    EXPECT_EQ(tabs.CurrentTab(), 2);
    // This group has no onChooseIndex call, so the listener hears the tap's own handler and
    // nothing else.
    EXPECT_THAT(listener->heard, ElementsAre(99)) << "the screen's own handler still runs on a tap";
}

TEST_F(Tabs, ALayerSharedByTwoTabsStaysShown) {
    auto& tabs = group(3, true);
    // Tabs 0 and 2 own the same layer. Hiding the layer of each tab that is not chosen would also
    // hide the chosen one, so the group has to compare the layers themselves.
    tabs.changeTab(0);
    EXPECT_TRUE(tabs.groupLayer[0]->activeSelf());
    tabs.changeTab(2);
    EXPECT_TRUE(tabs.groupLayer[2]->activeSelf());
    EXPECT_FALSE(tabs.groupLayer[1]->activeSelf());
}

TEST_F(Tabs, AnIndexThatNamesNoTabChangesNothing) {
    auto& tabs = group(3);
    tabs.changeTab(1);
    // 3 is the first index past the end and -1 the first below it. A refused index leaves the
    // layers and the current tab alone and sends no message.
    for (const std::int32_t wrong : {3, 40, -1}) {
        SCOPED_TRACE(wrong);
        tabs.changeTab(wrong);
        EXPECT_THAT(shown(tabs), ElementsAre(false, true, false));
        EXPECT_EQ(tabs.CurrentTab(), 1);
    }
    EXPECT_THAT(listener->heard, ElementsAre(0, 1));
}

TEST_F(Tabs, AGroupKeepsItsTabWhenActivatedAgainUnlessItReloads) {
    auto& tabs = group(3);
    tabs.changeTab(2);
    listener->heard.clear();
    // Without isReload, going off and on again neither changes the tab nor tells the listeners a
    // second time.
    tabs.node().setActive(false);
    tabs.node().setActive(true);
    EXPECT_EQ(tabs.CurrentTab(), 2);
    EXPECT_TRUE(listener->heard.empty());

    tabs.isReload = true;
    tabs.node().setActive(false);
    tabs.node().setActive(true);
    // With isReload the same step goes back to tab 0 and reports it like a normal choice.
    EXPECT_EQ(tabs.CurrentTab(), 0);
    EXPECT_THAT(listener->heard, ElementsAre(0));
}

TEST_F(Tabs, WithEffectsLayersCloseAndOpenThroughTheirPanels) {
    auto& tabs = group(2);
    // Effects are turned on after the start, so changeTab(1) is the first change to go through the
    // panels.
    tabs.effectChangeTab = true;
    for (const auto& layer : tabs.groupLayer)
        layer->add<UIElement>();
    tabs.changeTab(1);
    // The group writes the style names into the panels itself: the show style on the layer that
    // opens, the close style on the one that closes.
    EXPECT_EQ(tabs.groupLayer[1]->get<UIElement>()->_tweenShow.tween, "ElementShow");
    EXPECT_EQ(tabs.groupLayer[0]->get<UIElement>()->_tweenClose.tween, "ElementClose");
    // No style database is loaded, so the names mean no animation: the change is immediate.
    EXPECT_THAT(shown(tabs), ElementsAre(false, true));
}

TEST_F(Tabs, AGroupWithoutLayersOnlyPressesTabs) {
    auto& tabs = group(3);
    // An empty layer list is allowed; pressing tabs and telling listeners do not depend on it.
    tabs.groupLayer.clear();
    tabs.changeTab(2);
    EXPECT_THAT(pressed(tabs), ElementsAre(false, false, true));
    EXPECT_THAT(listener->heard, ElementsAre(0, 2));
}

} // namespace
} // namespace orvex
