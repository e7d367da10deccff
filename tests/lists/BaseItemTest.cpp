/*
 * Checks how a row passes its record to the actions bound to it, and how blanking a row treats its
 * labels. A raise wraps a copy of the record in a DataItem, so a listener may change what it
 * receives without touching the row. Tests give the row a record through setInfo and then call the
 * onExecute methods, because a raise carries whatever the row holds at that moment. One test wires
 * actions in code; another lets a scene file bind them to a component's method.
 */
#include "ListFixture.h"

#include "engine/assets/Assets.h"
#include "engine/types/SceneFile.h"

#include <gmock/gmock.h>

#include <memory>

namespace orvex::testing {

/// A screen whose row action is bound in a scene file.
class PickScreen : public Component {
public:
    static void describe(Type<PickScreen>& type) { type.action("pick", &PickScreen::pick); }
    void pick(Ref<DataItem> data) {
        // On a null reference the assertion returns from pick at once, so the dereferences below
        // are not reached.
        ASSERT_TRUE(data);
        picked.push_back(*data->as<NameInfo>());
        // Changed after the copy above is stored, so the entry just added keeps the name it
        // arrived with and a later call in the same raise sees the new one.
        data->as<NameInfo>()->name = "changed by the listener";
    }
    std::vector<NameInfo> picked;
};
ORVEX_TYPE(PickScreen, Component);
ORVEX_TYPE(NameItem, RowItem);

struct ClassInfo {
    int id = 0;
};
class ClassItem : public BaseItem<std::shared_ptr<ClassInfo>> {};

namespace {

class RowItems : public Fresh {};

TEST_F(RowItems, ActionsRaiseACopyOfTheRecordTheRowShows) {
    Node& root = world().createRoot("row");
    auto& row = root.add<NameItem>();
    row.onExecuteFirst();
    row.onExecuteSecond(); // no actions: nothing

    EventOnDataItem action;
    std::vector<std::string> seen;
    Subscription listening = action.addListener([&](DataItem& data) {
        seen.push_back(data.as<NameInfo>()->name);
        data.as<NameInfo>()->name = "changed";
    });
    // The row stores a copy of the event, yet raising it reaches the listener added earlier:
    // copies of an event share their listeners.
    row._onData.push_back(action);
    row.setInfo({"A", 1});
    row.setInfo({"B", 2});
    row.onExecuteFirst();
    row.onExecuteFirst();
    // One action is bound, so index 0 alone exists; the second action, -1 and 1 raise nothing and
    // seen stays at two entries.
    row.onExecuteSecond();
    row.onExecute(-1);
    row.onExecute(1);
    EXPECT_THAT(seen, ::testing::ElementsAre("B", "B"))
        << "the listener's change reaches neither the row nor later taps";
    EXPECT_EQ(row._info.name, "B");

    // A class record is shared, and a row never given one raises with none.
    auto& shared = root.addChild("shared").add<ClassItem>();
    EventOnDataItem classAction;
    std::vector<std::shared_ptr<ClassInfo>> got;
    Subscription more =
        classAction.addListener([&](DataItem& data) { got.push_back(*data.as<std::shared_ptr<ClassInfo>>()); });
    shared._onData.push_back(classAction);
    // Raised before any setInfo: the listener still runs and finds a null shared_ptr inside the
    // DataItem.
    shared.onExecuteFirst();
    const auto record = std::make_shared<ClassInfo>(ClassInfo{7});
    shared.setInfo(record);
    shared.onExecuteFirst();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], nullptr);
    // Pointer equality shows that copying this record copies the shared_ptr and not the ClassInfo
    // behind it.
    EXPECT_EQ(got[1], record);
}

TEST_F(RowItems, EmptyBlanksOnlyLabelsActiveInTheSceneAndKeepsTheRecord) {
    Node& root = world().createRoot("row");
    auto& own = root.add<Label>();
    auto& row = root.add<NameItem>();
    Node& shownChild = root.addChild("shown");
    auto& shownLabel = shownChild.add<Label>();
    auto& switchedOff = shownChild.addChild("off").add<Label>();
    switchedOff.setEnabled(false);
    Node& hiddenChild = root.addChild("hidden");
    auto& hiddenLabel = hiddenChild.add<Label>();
    for (Label* label : {&own, &shownLabel, &switchedOff, &hiddenLabel})
        label->setText("text");
    // Switched off after all four texts are set, so this label has a text that empty() could have
    // wiped.
    hiddenChild.setActive(false);
    row.setInfo({"kept", 3});

    row.empty();
    EXPECT_EQ(own.text(), "");
    EXPECT_EQ(shownLabel.text(), "");
    EXPECT_EQ(switchedOff.text(), "") << "a label switched off on an active node is included";
    hiddenChild.setActive(true);
    EXPECT_EQ(hiddenLabel.text(), "text");
    EXPECT_EQ(row._info.name, "kept");
}

TEST_F(RowItems, ASceneBindsRowActionsThatReachTheScreenWithTheRecord) {
    MemorySource files;
    files.files["scenes/pick.xml"] = R"(<scene>
      <node name="screen"><PickScreen/>
        <node name="row"><NameItem _onData="PickScreen.pick | PickScreen.pick"/></node>
      </node>
    </scene>)";
    std::vector<SceneError> errors;
    auto roots = SceneFiles(files).loadScene("pick", errors);
    ASSERT_TRUE(roots) << (errors.empty() ? "" : errors.front().text());
    // The loaded root is moved into the test world; roots->front() must not be used afterwards.
    Node& screen = world().addRoot(std::move(roots->front()));
    auto& row = *screen.find("row")->get<NameItem>();
    row.setInfo({"ticket", 5});
    row.onExecuteFirst();
    const auto& picked = screen.get<PickScreen>()->picked;
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_EQ(picked[0].name, "ticket");
    EXPECT_EQ(picked[1].name, "changed by the listener") << "both calls of one raise share its copy";
    EXPECT_EQ(row._info.name, "ticket");
}

} // namespace
} // namespace orvex::testing
