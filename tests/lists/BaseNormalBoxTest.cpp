/*
 * Exercises a list box that fills a container with rows cloned from a template. A fill reuses the
 * owned rows in order, clones more where its settings allow, and hides the surplus instead of
 * destroying it, so items can hold more rows than are shown. The order of fills within a test
 * therefore matters: each one starts from the rows and records the last one left. The
 * parameterised test covers row counts; the others cover actions, appending, the row cap, the
 * empty and loading texts, fading, shading and wrap lists.
 */
#include "ListFixture.h"

#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WrapList.h"
#include "net/ids/TournamentMessages.h"

#include <gmock/gmock.h>

namespace orvex::testing {
namespace {

using ::testing::ElementsAre;

struct FillCase {
    const char* what;
    int owned;
    int records;
    // Pads a short list with blank rows up to ten: 3 records get 7 fillers, 12 get none.
    bool createItemEmpty;
    // Whether a fill may clone rows beyond those owned: with 3 owned and 5 records, false stays at
    // 3 rows and true goes to 5.
    bool autoExpand;
    std::size_t rows; // rows owned afterwards
    int shownRecords; // rows showing records
    int fillers;      // blank rows after them
};

class Fills : public ListFixture, public ::testing::WithParamInterface<FillCase> {
protected:
    // The fixture places its rows while it is being constructed, so the count has to be passed to
    // the base here.
    Fills() : ListFixture(GetParam().owned) {}
};

TEST_P(Fills, ShowTheRecordsThenFillersAndHideTheRest) {
    const FillCase& c = GetParam();
    // Old records on every owned row, to tell hidden rows from reused ones.
    box->executeInfos(records(c.owned, "old"));
    // Set after the first fill, so that the case's flags shape the second fill alone.
    box->createItemEmpty = c.createItemEmpty;
    box->autoExpand = c.autoExpand;
    box->executeInfos(records(c.records));

    ASSERT_EQ(box->items.size(), c.rows);
    std::vector<std::string> expected;
    for (int i = 0; i < c.shownRecords; ++i)
        expected.push_back("r" + std::to_string(i));
    // Resizing adds one empty string for each filler, matching the blank label that shown() reads:
    // 3 records and 7 fillers give r0 to r2 and then seven empty texts.
    expected.resize(std::size_t(c.shownRecords + c.fillers));
    EXPECT_EQ(shown(), expected);
    // oldIndex counts the rows in use, fillers included, and not the rows owned: 2 in the case
    // with 5 owned and 2 records.
    EXPECT_EQ(box->oldIndex, c.shownRecords + c.fillers);
    for (std::size_t i = 0; i < box->items.size(); ++i) {
        NameItem& row = *box->item(i);
        if (row.node().activeSelf()) {
            EXPECT_EQ(row._indexItem, int(i));
            if (int(i) >= c.shownRecords) {
                EXPECT_EQ(row._info.name, "") << "a filler row holds a default record";
            }
        } else {
            // With 5 owned and 2 records, rows 2 to 4 still hold old2 to old4, which shows that
            // hiding a row does not clear it.
            EXPECT_EQ(row._info.name, "old" + std::to_string(i)) << "a hidden row keeps its record";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ListBox, Fills,
                         ::testing::Values(FillCase{"empty", 2, 0, false, true, 2, 0, 0},
                                           FillCase{"empty padded", 0, 0, true, true, 10, 0, 10},
                                           FillCase{"short padded", 0, 3, true, true, 10, 3, 7},
                                           FillCase{"short", 0, 3, false, true, 3, 3, 0},
                                           FillCase{"long padded", 0, 12, true, true, 12, 12, 0},
                                           FillCase{"fewer than owned", 5, 2, false, true, 5, 2, 0},
                                           FillCase{"more, no expanding", 3, 5, false, false, 3, 3, 0},
                                           FillCase{"more, expanding", 3, 5, false, true, 5, 5, 0}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "more, expanding" becomes "moreexpanding". Case names
                             // must stay distinct once spaces and commas are gone.
                             std::string name = info.param.what;
                             std::erase(name, ' ');
                             std::erase(name, ',');
                             return name;
                         });

// Starts without placed rows, so rows are clones of the template unless a test adds its own.
class Boxes : public ListFixture {};

TEST_F(Boxes, RowsGetTheBoxActionsOnceBehindTheirPresets) {
    EventOnDataItem preset, first, second;
    // Put on the template before the first fill, because a clone takes over the actions its
    // template has at that time.
    templateNode.get<NameItem>()->_onData.push_back(preset);
    box->actionWithData = {first, second};
    std::vector<std::string> raised;
    Subscription a = first.addListener([&](DataItem& d) { raised.push_back("first " + d.as<NameInfo>()->name); });
    Subscription b = second.addListener([&](DataItem& d) { raised.push_back("second " + d.as<NameInfo>()->name); });
    // The same two rows are filled three times; adding the box's actions on each fill would leave
    // them on the row three times over.
    for (int fill = 0; fill < 3; ++fill)
        box->executeInfos(records(2));

    NameItem& row = *box->item(1);
    EXPECT_THAT(row._onData, ElementsAre(preset, first, second));
    // The preset holds index 0, which moves the box's actions to 1 and 2. Index 3 is past the end
    // and raises nothing.
    row.onExecute(1);
    row.onExecute(2);
    row.onExecute(3);
    EXPECT_THAT(raised, ElementsAre("first r1", "second r1"));
}

TEST_F(Boxes, AppendedRowsFollowEveryOwnedRowAndDroppingTakesTheFirst) {
    box->executeInfos(records(5));
    box->executeInfos(records(3));
    // Rows 3 and 4 are hidden by now, but the appended row does not reuse them. It becomes
    // items[5], while its _indexItem is 3 because that number continues from oldIndex.
    box->addMoreInfo({"line", 0});
    ASSERT_EQ(box->items.size(), 6u);
    EXPECT_EQ(box->item(5)->_indexItem, 3);
    EXPECT_EQ(box->item(5)->_info.name, "line");
    EXPECT_EQ(box->oldIndex, 4);
    box->addMoreInfo({"next", 0});
    EXPECT_EQ(box->item(6)->_indexItem, 4);
    EXPECT_EQ(box->datas.size(), 3u) << "appending leaves the records alone";

    // The first row goes, shown or hidden.
    box->executeInfos({});
    // Taken before the removal, since item(0) is a different row afterwards.
    Node* first = &box->item(0)->node();
    box->removeFirstInfo();
    // Removal marks the node for destruction and no frame has run since, so the pointer can still
    // be read.
    EXPECT_TRUE(first->condemned());
    EXPECT_EQ(box->items.size(), 6u);
    while (!box->items.empty())
        box->removeFirstInfo();
    EXPECT_THROW(box->removeFirstInfo(), std::out_of_range);
}

TEST_F(Boxes, AListFromTheServerShowsNoMoreRowsThanTheBoxHolds) {
    // Ten thousand records from a server once cloned ten thousand rows on the main thread.
    box->maxItems = 20;
    box->executeInfos(records(10000));
    EXPECT_EQ(box->items.size(), 20u);
    EXPECT_EQ(shown().front(), "r0");
    EXPECT_EQ(shown().back(), "r19");
    EXPECT_EQ(box->datas.size(), 10000u) << "the records stay for the screen to page through";

    // Appended lines past the cap let go of the first.
    for (int i = 0; i < 1000; ++i)
        box->addMoreInfo({"line" + std::to_string(i), 0});
    // The frame lets pending destruction finish. A Ref to a destroyed row then tests false and is
    // erased below, so the count covers living rows.
    world().frame(0.01f);
    std::erase_if(box->items, [](const Ref<RowItem>& row) { return !row; });
    EXPECT_EQ(box->items.size(), 20u);
    EXPECT_EQ(box->item(19)->_info.name, "line999");
    // 1000 appended lines with a cap of 20 leave the last twenty, line980 to line999.
    EXPECT_EQ(box->item(0)->_info.name, "line980");
}

TEST_F(Boxes, TheEmptyStateShowsOnlyWithoutRecords) {
    Node& state = screenNode.addChild("none");
    state.add<Label>().setText("Chưa có dữ liệu");
    box->emptyState = &state;
    box->createItemEmpty = true;
    box->executeInfos({});
    EXPECT_TRUE(state.activeSelf()) << "filler rows are no records";
    box->executeInfos(records(1));
    EXPECT_FALSE(state.activeSelf());
    box->executeInfos({});
    // Appending does not add to datas, so the empty state has to be hidden by the append itself
    // and not by a count of records.
    box->addMoreInfo({"line", 0});
    EXPECT_FALSE(state.activeSelf());
}

TEST_F(Boxes, TheLoadingTextTakesThePlaceOfTheEmptyStateAndNeverCoversRows) {
    Node& state = screenNode.addChild("none");
    Node& wait = screenNode.addChild("wait");
    wait.setActive(false);
    box->emptyState = &state;
    box->setLoading(true);
    EXPECT_TRUE(state.activeSelf()) << "without a loading node the empty state stays";

    box->loading = &wait;
    box->setLoading(true);
    EXPECT_TRUE(wait.activeSelf());
    EXPECT_FALSE(state.activeSelf()) << "the two texts share one place";
    box->setLoading(false);
    EXPECT_FALSE(wait.activeSelf());
    EXPECT_TRUE(state.activeSelf()) << "a wait that brought nothing leaves the list empty, not blank";

    box->executeInfos(records(2));
    // A wait that starts while rows are shown must change nothing, and ending it must not bring up
    // the empty state either.
    box->setLoading(true);
    EXPECT_FALSE(wait.activeSelf()) << "the rows of the last fill stay in view, uncovered";
    box->setLoading(false);
    EXPECT_FALSE(state.activeSelf());

    // Rows that come while the text shows end the wait; no rows leave it in the empty state's place.
    box->executeInfos({});
    box->setLoading(true);
    ASSERT_TRUE(wait.activeSelf());
    // An empty fill does not end the wait; a fill with rows does, without a call to
    // setLoading(false).
    box->executeInfos({});
    EXPECT_TRUE(wait.activeSelf());
    EXPECT_FALSE(state.activeSelf());
    box->executeInfos(records(3));
    EXPECT_FALSE(wait.activeSelf()) << "the text would cover the rows";
    EXPECT_FALSE(state.activeSelf());
}

TEST_F(Boxes, TheFadeStartsEachShownRowOneTenthLaterFromZeroAtOnce) {
    // Four placed rows, the second without a widget.
    box->items.clear();
    std::vector<Widget*> widgets;
    for (int i = 0; i < 4; ++i) {
        Node& row = container.addChild("row" + std::to_string(i));
        // Row 1 has no widget, so widgets[1] and widgets[2] belong to rows 2 and 3.
        if (i != 1)
            widgets.push_back(&row.add<Widget>());
        box->items.emplace_back(&row.add<NameItem>());
    }
    box->executeInfos(records(4), true);
    EXPECT_EQ(widgets[0]->alpha(), 1) << "the fade needs the box's consent";
    box->effectOnLoadItem = true;
    box->executeInfos(records(4));
    EXPECT_EQ(widgets[0]->alpha(), 1) << "the one-argument fill never fades";

    // The fade needs both the flag on the box and the true argument. Alpha is checked before any
    // frame runs, because rows still waiting for their turn must already be invisible.
    box->executeInfos(records(4), true);
    for (Widget* widget : widgets)
        EXPECT_EQ(widget->alpha(), 0);
    // A row without a widget still uses up its delay: widgets[1] sits on row 2 and starts at 0.2
    // s, not at 0.1 s.
    frames(1, 0.15f);
    frames(1, 0.1f); // 0.25 s in: the first is done, the third (k = 2) is on its way, the fourth waits
    EXPECT_FLOAT_EQ(widgets[0]->alpha(), 1);
    EXPECT_GT(widgets[1]->alpha(), 0);
    EXPECT_LT(widgets[1]->alpha(), 1);
    EXPECT_EQ(widgets[2]->alpha(), 0);
    // A row destroyed mid-fade is left alone.
    widgets[2]->node().destroy();
    frames(10, 0.1f);
    EXPECT_FLOAT_EQ(widgets[1]->alpha(), 1);
    // The tween of the destroyed row has to end too, or the count would not reach zero.
    EXPECT_EQ(tweens().count(), 0u);
}

TEST_F(Boxes, TournamentShadingColoursShownRowsUnlessTheFinalsAreOn) {
    box->executeInfos(records(6));
    // Going from six records to four leaves rows 4 and 5 owned but hidden for the shading check.
    box->executeInfos(records(4));
    const auto colours = [&] {
        std::vector<float> reds;
        for (std::size_t i = 0; i < box->items.size(); ++i)
            reds.push_back(box->item(i)->node().get<Label>()->color().r);
        return reds;
    };
    // In these two states nothing is painted. The label starts blue with red at 0, so shading the
    // first row would show up as red 1.
    for (const auto running : {TournamentState::STARTING_THE_FINALS, TournamentState::THE_FINALS}) {
        box->item(0)->node().get<Label>()->setColor({0, 0, 1, 1});
        box->SetResultTourn(running);
        EXPECT_EQ(colours()[0], 0);
    }
    // 0.2 differs from both painted values, 1 and 0.5, so an untouched row can be told from a
    // shaded one.
    for (std::size_t i = 0; i < 6; ++i)
        box->item(i)->node().get<Label>()->setColor({0.2f, 0.2f, 0.2f, 1});
    box->SetResultTourn(TournamentState::ENDED);
    EXPECT_THAT(colours(), ElementsAre(1, 1, 0.5f, 0.5f, 0.2f, 0.2f)) << "hidden rows are skipped";
    EXPECT_EQ(box->item(3)->node().get<Label>()->color().a, 1);
}

TEST_F(Boxes, WrapListRowsShowRecordsByRealIndexWithinBounds) {
    // Added before the fill, because the fill sets the wrap list's minIndex.
    auto& wrap = container.add<WrapList>();
    box->executeInfos(records(3));
    // Real indexes run downwards from 0, so minIndex is 1 minus the record count: 3 records give
    // -2, and index -2 shows record 2. With no records it is 1, above the first index.
    EXPECT_EQ(wrap.minIndex, -2);
    Node& row = box->item(0)->node();
    box->WrapData(row, 0, -2);
    EXPECT_EQ(box->item(0)->_info.name, "r2");
    EXPECT_EQ(box->item(0)->_indexItem, 2);
    // These would be records -1 and 3, both outside the list, so the row keeps what it shows.
    for (const int outside : {1, -3}) {
        box->WrapData(row, 0, outside);
        EXPECT_EQ(box->item(0)->_info.name, "r2");
    }
    box->executeInfos({});
    EXPECT_EQ(wrap.minIndex, 1) << "no index is shown";
}

TEST_F(Boxes, ABoxWithoutContainerOrTemplateLogsAndFillsNothing) {
    std::vector<std::string> errors;
    Subscription log = captureLog([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error)
            errors.emplace_back(text);
    });
    box->templateItem = nullptr;
    box->executeInfos(records(2));
    EXPECT_TRUE(box->items.empty());
    box->addMoreInfo({"line", 0});
    box->attachMent = nullptr;
    box->executeInfos(records(2));
    box->addMoreInfo({"line", 0});
    // One error for each of the two fills and two appends, whether the template alone or the
    // container as well is absent.
    EXPECT_EQ(errors.size(), 4u);
    EXPECT_TRUE(box->items.empty());
}

} // namespace
} // namespace orvex::testing
