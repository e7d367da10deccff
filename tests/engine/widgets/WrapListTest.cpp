/*
 * Drives a WrapList of ten recycled rows by setting scroll amounts and sending drags to its
 * ScrollView, then checks which record indexes the rows stand for and where they sit. The
 * fixture's fillRow callback logs each fill in calls, so a test clears that log before the step
 * whose cost it measures. Indexes count down from 0, so 100 records run from 0 to -99.
 */
#include "support/Fresh.h"

#include "engine/widgets/Canvas.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WrapList.h"

#include <gmock/gmock.h>

#include <set>

namespace orvex {
namespace {

/// Ten rows 50 tall recycled in a window 300 tall, row 0's top at the window's top.
class Wrapping : public testing::Fresh {
protected:
    Wrapping() {
        root.add<UIRoot>();
        auto& panel = viewNode.add<Panel>();
        panel.clipping = true;
        panel.clipSize = {200, 300};
        view.inertia = false;
        // Rows are placed by their centres: 125 plus half of 50 puts row 0's top at 150, the upper
        // edge of a window that spans -150 to 150.
        rowsNode.setLocalPosition(Vec2{0, 125});
        for (int i = 0; i < 10; ++i)
            rowsNode.addChild(fmt::format("row{}", i)).add<Sprite>().setSize({200, 50});
        list.itemSize = 50;
        list.minIndex = -99;
        list.fillRow = [this](Node& row, int place, int index) {
            calls.emplace_back(place, index);
            // The row must already answer with its new index while the fill is running.
            EXPECT_EQ(list.realIndexOf(row), index);
        };
    }

    std::set<int> shownIndexes() const {
        std::set<int> shown;
        // A row without a record is inactive and a destroyed one can still be listed here, so both
        // are passed over before the optional index is read.
        for (Node* row : rowsNode.children())
            if (row->activeSelf() && !row->condemned())
                shown.insert(*list.realIndexOf(*row));
        return shown;
    }
    // Counts downwards: run(-90, 10) is -90 to -99.
    static std::set<int> run(int top, int count) {
        std::set<int> indexes;
        for (int i = 0; i < count; ++i)
            indexes.insert(top - i);
        return indexes;
    }

    // These initialise in order, each using a node made above it; the constructor body then finds
    // the whole tree in place.
    Node& root = world().createRoot("ui");
    Node& viewNode = root.addChild("view");
    ScrollView& view = viewNode.add<ScrollView>();
    Node& rowsNode = viewNode.addChild("rows");
    WrapList& list = rowsNode.add<WrapList>();
    std::vector<std::pair<int, int>> calls;
};

TEST_F(Wrapping, RowsShowIndexesWithinBoundsAtBothEndsAndAfterAReset) {
    frames(); // the first reset
    ASSERT_EQ(calls.size(), 10u);
    for (int place = 0; place < 10; ++place) {
        EXPECT_EQ(calls[std::size_t(place)], std::pair(place, -place));
        EXPECT_EQ(rowsNode.child(std::size_t(place))->localPosition().y, -50.0f * float(place));
    }

    view.setScrollAmount({0, 1});
    EXPECT_EQ(shownIndexes(), run(-90, 10));
    for (Node* row : rowsNode.children()) {
        const int index = *list.realIndexOf(*row);
        EXPECT_EQ(row->localPosition().y, 50.0f * float(index));
        // Index -93, for example, sits at y -4650 on row 3.
        EXPECT_EQ((-index) % 10, int(row->siblingIndex())) << "an index always lands on the same row";
    }
    Node& last = *rowsNode.child(9);
    EXPECT_EQ(*list.realIndexOf(last), -99);
    EXPECT_NEAR(last.get<Sprite>()->canvasBounds().min.y, -150, 1e-3) << "the last record ends the window";

    // The bounds are the whole list's: a drag past the end springs back to it.
    view.onPress(true, {});
    // The list is already at its end, so these 120 units are all overshoot; the two seconds of
    // frames below give the spring time to finish.
    view.onDrag({.delta = {0, 120}});
    view.onPress(false, {});
    frames(120, 1.0f / 60);
    EXPECT_NEAR(last.get<Sprite>()->canvasBounds().min.y, -150, 1e-3);
    EXPECT_EQ(shownIndexes(), run(-90, 10));

    view.setScrollAmount({0, 0});
    EXPECT_EQ(shownIndexes(), run(0, 10));

    // Three records: only their rows are asked for and shown; a wider range brings the others back.
    list.minIndex = -2;
    calls.clear();
    list.resetChildPositions();
    EXPECT_THAT(calls, ::testing::ElementsAre(std::pair(0, 0), std::pair(1, -1), std::pair(2, -2)));
    EXPECT_EQ(shownIndexes(), run(0, 3));
    list.minIndex = -99;
    list.resetChildPositions();
    EXPECT_EQ(shownIndexes(), run(0, 10));

    // A row destroyed meanwhile leaves no hole in the run.
    rowsNode.child(0)->destroy();
    // The list is 5000 tall and the window 300, so half of the 4700 scroll range is 2350, or 47
    // rows. Indexes -47 to -52 fill the window, and the nine rows left still cover them without a
    // gap.
    view.setScrollAmount({0, 0.5f});
    EXPECT_EQ(shownIndexes(), run(-46, 9));

    // No records at all.
    list.minIndex = 1;
    calls.clear();
    list.resetChildPositions();
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(shownIndexes().empty());
    EXPECT_FALSE(view.contentBounds());
}

TEST_F(Wrapping, AHundredOrTenThousandRecordsCostTheSame) {
    std::vector<std::size_t> fills;
    for (const int records : {100, 10000}) {
        list.minIndex = 1 - records;
        list.resetChildPositions();
        view.resetPosition();
        // Drops the fills made by the reset, so that the log holds those caused by dragging.
        calls.clear();
        view.onPress(true, {});
        for (int i = 0; i < 30; ++i) {
            // A step of 20 is less than a row's 50, so one frame brings in at most one new index.
            view.onDrag({.delta = {0, 20}});
            frames(1, 1.0f / 60);
            EXPECT_LE(calls.size(), std::size_t(i + 1)) << "a row or so a frame";
        }
        view.onPress(false, {});
        fills.push_back(calls.size());

        calls.clear();
        view.setScrollAmount({0, 0.5f});
        EXPECT_LE(calls.size(), 10u) << "a jump fills each row once at most";
        EXPECT_EQ(shownIndexes(), run(4 - records / 2, 10)) << "ten rows around the middle of " << records;
    }
    EXPECT_EQ(fills[0], fills[1]);
    // Thirty drags of 20 make 600 units, twelve rows. One row stays above the window, so the run
    // goes from 0..-9 to -11..-20.
    EXPECT_EQ(fills[0], 11u) << "the run of rows went eleven indexes down, one fill for each";
}

TEST_F(Wrapping, AHorizontalListRunsItsIndexesToTheRight) {
    view.movement = ScrollMovement::Horizontal;
    list.horizontal = true;
    list.itemSize = 100;
    list.minIndex = -19;
    // The window is 200 wide, so a centre at -50 puts the left edge of a 100 wide row at -100, the
    // window's own left edge.
    rowsNode.setLocalPosition(Vec2{-50, 0});
    for (Node* row : rowsNode.children())
        row->get<Sprite>()->setSize({100, 300});
    list.resetChildPositions();
    view.setScrollAmount({1, 0});
    EXPECT_EQ(shownIndexes(), run(-10, 10));
    Node& last = *rowsNode.child(9);
    EXPECT_EQ(*list.realIndexOf(last), -19);
    // Indexes still count down while x grows: -19 stands at 19 times 100.
    EXPECT_EQ(last.localPosition().x, 1900);
    EXPECT_NEAR(last.get<Sprite>()->canvasBounds().max.x, 100, 1e-3);
}

} // namespace
} // namespace orvex
