/*
 * Checks where Grid and Table put their children and that scene files can set up the layout
 * widgets. Children are small named sprites, found again by name, and their local positions are
 * compared with hand-computed ones. A layout runs in three ways here: by itself in the first
 * frame, by calling reposition(), or through the "Reposition" message. After a child or a setting
 * changes, the tests ask for a new layout before they look again.
 */
#include "support/Fresh.h"

#include "engine/assets/Assets.h"
#include "engine/types/SceneFile.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WrapList.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

class Layouts : public testing::Fresh {
protected:
    Layouts() { root.add<UIRoot>(); }

    // Returns the sprite and not its node, so that a caller can go on to set its pivot.
    Sprite& sprite(Node& parent, std::string name, Vec2 size) {
        auto& made = parent.addChild(std::move(name)).add<Sprite>();
        made.setSize(size);
        return made;
    }
    static Vec2 at(const Node& node) {
        // Whole units are all a layout here gives; rounding hides the float noise of its sums.
        return glm::round(Vec2(node.localPosition()) * 1000.0f) / 1000.0f;
    }

    Node& root = world().createRoot("ui");
};

TEST_F(Layouts, GridPlacesCellsInItsOrder) {
    struct Case {
        LayoutSort sorting;
        Grid::Arrangement arrangement;
        int perLine;
        Vec2 pivot;
        std::vector<std::string> order; // the children by cell, first to last
        std::vector<Vec2> cells;        // where the first three cells' middles lie
    };
    // Cells are 100 x 40. With the pivot {0, 1} the grid hangs from its top left: the first middle
    // is (50, -20), the next is 100 to the right, and with two per line the third drops by 40 to
    // -60. In the last case perLine 0 puts all four cells on one line, 400 wide and centred, so
    // the middles start at -200 + 50 = -150.
    const std::vector<Case> cases{
        {LayoutSort::None,
         Grid::Arrangement::Horizontal,
         2,
         {0, 1},
         {"c", "a", "d", "b"},
         {{50, -20}, {150, -20}, {50, -60}}},
        {LayoutSort::ByName,
         Grid::Arrangement::Horizontal,
         2,
         {0, 1},
         {"a", "b", "c", "d"},
         {{50, -20}, {150, -20}, {50, -60}}},
        {LayoutSort::Custom,
         Grid::Arrangement::Vertical,
         3,
         {0, 1},
         {"d", "c", "b", "a"},
         {{50, -20}, {50, -60}, {50, -100}}},
        {LayoutSort::None,
         Grid::Arrangement::Horizontal,
         0,
         {0.5f, 0.5f},
         {"c", "a", "d", "b"},
         {{-150, 0}, {-50, 0}, {50, 0}}},
    };
    for (const Case& c : cases) {
        Node& host = root.addChild("grid");
        // Added out of alphabetical order, so that child order, order by name and the custom order
        // give different results.
        for (const char* name : {"c", "a", "d", "b"})
            sprite(host, name, {10, 10});
        auto& grid = host.add<Grid>();
        grid.cellSize = {100, 40};
        grid.sorting = c.sorting;
        grid.arrangement = c.arrangement;
        grid.perLine = c.perLine;
        grid.pivot = c.pivot;
        // Sorts by name backwards. It is set in every case but must count only for
        // LayoutSort::Custom; the other cases would fail if it were used.
        grid.customSort = [](const Node& a, const Node& b) { return a.name() > b.name(); };
        frames(); // lays out before its first frame
        for (std::size_t i = 0; i < c.cells.size(); ++i)
            EXPECT_EQ(at(*host.childNamed(c.order[i])), c.cells[i]) << int(c.sorting) << " cell " << i;
        host.destroyImmediate();
    }
}

TEST_F(Layouts, ACondemnedChildLeavesAtOnceAndInactiveOnesAsAsked) {
    Node& host = root.addChild("grid");
    for (const char* name : {"a", "b", "c", "d"})
        sprite(host, name, {10, 10});
    auto& grid = host.add<Grid>();
    grid.cellSize = {100, 100};
    grid.hideInactive = false;
    host.childNamed("b")->setActive(false);
    grid.reposition();
    // "a", the inactive "b" and "c" take cells 0, 1 and 2, so the middle of "c" is at 2 * 100 +
    // 50.
    EXPECT_EQ(at(*host.childNamed("c")), Vec2(250, -50)) << "an inactive child keeps its cell";

    host.childNamed("c")->destroy(); // still a child until the frame ends
    // Sent with an argument here and without one below; the layout has to answer both.
    host.sendMessage("Reposition", {Ref<Node>(host)});
    // "d" moves up into the cell of "c", although "c" is still in the list of children.
    EXPECT_EQ(at(*host.childNamed("d")), Vec2(250, -50));

    grid.hideInactive = true;
    host.sendMessage("Reposition");
    // Now "b" gives up its cell as well, and "d" follows "a" directly in cell 1.
    EXPECT_EQ(at(*host.childNamed("d")), Vec2(150, -50));
}

TEST_F(Layouts, TableSizesCellsByTheirWidgets) {
    Node& host = root.addChild("table");
    sprite(host, "0", {100, 20});
    sprite(host, "1", {40, 60});
    sprite(host, "2", {80, 10});
    // With this pivot the position is the sprite's bottom-left corner, which tests that the layout
    // goes by a widget's bounds and not by its position.
    sprite(host, "3", {30, 30}).setPivot({0, 0});
    auto& table = host.add<Table>();
    table.columns = 2;
    // Applied on both sides of a cell: the first column is 100 + 2 * 5 = 110 wide, the first row
    // 60 + 2 * 5 = 70 high.
    table.padding = {5, 5};
    table.reposition();
    // Columns of 110 and 50, rows of 70 and 40; each widget's top-left sits at its cell's, inside the padding.
    EXPECT_EQ(at(*host.childNamed("0")), Vec2(55, -15));
    EXPECT_EQ(at(*host.childNamed("1")), Vec2(135, -35));
    EXPECT_EQ(at(*host.childNamed("2")), Vec2(45, -80));
    // The cell starts at (110, -70). Padding moves the sprite's top left to (115, -75), and its
    // bottom left is 30 lower, at -105.
    EXPECT_EQ(at(*host.childNamed("3")), Vec2(115, -105));
}

TEST_F(Layouts, SceneFilesBuildThem) {
    MemorySource files;
    files.files["scenes/list.xml"] = R"(<scene>
  <node name="view">
    <Panel clipping="true" clipSize="200 300"/>
    <ScrollView movement="vertical" inertia="false" wheelStep="30" verticalBar="/bar"/>
    <node name="rows"><WrapList itemSize="50" minIndex="-9" maxIndex="0"/></node>
    <node name="grid"><Grid cellSize="10 20" perLine="3" sorting="name" arrangement="vertical" pivot="0.5 0.5"/></node>
    <node name="table"><Table columns="2" padding="4 6" hideInactive="false"/></node>
  </node>
  <node name="bar"><Sprite size="10 300"/><ScrollBar vertical="true" thumb="thumb"/><node name="thumb"><Sprite/></node></node>
</scene>)";
    std::vector<SceneError> errors;
    // The roots own the loaded nodes, so they have to stay alive as long as the reference to the
    // view is used.
    auto roots = SceneFiles(files).loadScene("list", errors);
    ASSERT_TRUE(errors.empty()) << errors[0].text();
    Node& view = *(*roots)[0];
    EXPECT_FALSE(view.get<ScrollView>()->inertia);
    // "/bar" names the second root, which comes after the view in the file, so the reference can
    // only be resolved once both are built.
    EXPECT_TRUE(view.get<ScrollView>()->verticalBar);
    EXPECT_EQ(view.find("rows")->get<WrapList>()->minIndex, -9);
    EXPECT_EQ(view.find("grid")->get<Grid>()->sorting, LayoutSort::ByName);
    EXPECT_EQ(view.find("grid")->get<Grid>()->arrangement, Grid::Arrangement::Vertical);
    EXPECT_EQ(view.find("table")->get<Table>()->padding, Vec2(4, 6));
    EXPECT_FALSE(view.find("table")->get<Table>()->hideInactive);
}

} // namespace
} // namespace orvex
