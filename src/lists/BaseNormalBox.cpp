/*
 * Turns a record count into visible rows under one container, with the typed subclass supplying
 * each record through `giveRecord`. A fill first drops dead rows and hides the rest, then shows as
 * many as it needs, cloning the template when the owned rows run out. Appending and removing work
 * on the same `items` list, whose order the layout, the tabs and the tournament colouring rely on.
 * Each path also settles which of the loading text and the empty state may show. Over a wrap list,
 * rows are bound again by `WrapData` as the list recycles them.
 */
#include "lists/BaseNormalBox.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/types/ActionCall.h"
#include "engine/types/Type.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/WrapList.h"
#include "framework/util/extensions/ArrayExtension.h"
#include "net/ids/TournamentMessages.h"
#include "ui/widgets/NimoGroupTabWidget.h"
#include "ui/widgets/NimoTabWidget.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace orvex {

// The action names are plain strings that an `ActionCall` refers to, as `tabShownRows` does with a
// row's `onExecuteFirst`, so renaming a method does not rename its action. `oldIndex` is run-time
// state and is not registered.
void ListBox::describe(Type<ListBox>& type) {
    type.field("items", &ListBox::items)
        .field("actionWithData", &ListBox::actionWithData)
        .field("attachMent", &ListBox::attachMent)
        .field("templateItem", &ListBox::templateItem)
        .field("loading", &ListBox::loading)
        .field("emptyState", &ListBox::emptyState)
        .field("createItemEmpty", &ListBox::createItemEmpty)
        .field("autoExpand", &ListBox::autoExpand)
        .field("limitItem", &ListBox::limitItem)
        .field("maxItems", &ListBox::maxItems)
        .field("_scrollView", &ListBox::_scrollView)
        .field("effectOnLoadItem", &ListBox::effectOnLoadItem)
        .action("SetResultTourn", &ListBox::SetResultTourn)
        .action("removeFirstInfo", &ListBox::removeFirstInfo);
}
ORVEX_TYPE(ListBox, Component);

namespace {

constexpr float fadeSeconds = 0.25f;
constexpr float fadeStagger = 0.1f;

} // namespace

// Expects the typed box to have stored its records already, since `giveRecord` reads them by
// index. Without a container it returns early and the old rows stay as they were.
void ListBox::fill(std::size_t count, bool effect) {
    Node* container = attachMent.get();
    if (!container) {
        logError("{}: the list has no container to fill", node().path());
        return;
    }
    // A `Ref` can still resolve while its node is condemned, so both are tested. The loops below
    // use `items[i]` without a null check because of this pass.
    std::erase_if(items, [](const Ref<RowItem>& row) { return !row || row->node().condemned(); });

    WrapList* wrap = container->get<WrapList>();
    if (wrap) {
        // Real indexes run from 1 - count up to the list's maximum, 0, so record k sits at -k.
        wrap->minIndex = int(1 - std::int64_t(std::min<std::size_t>(count, std::numeric_limits<int>::max())));
        // The callback outlives this call, so it holds a `Ref` and does nothing once the box is
        // gone.
        wrap->fillRow = [box = Ref<ListBox>(this)](Node& row, int place, int realIndex) {
            if (ListBox* self = box.get())
                self->WrapData(row, place, realIndex);
        };
    }

    // With 250 records and `maxItems` 100, rows 0 to 99 are filled while the typed box keeps all
    // 250. A negative `maxItems` means no cap.
    if (!wrap && maxItems >= 0 && count > std::size_t(maxItems)) {
        logInfo("{}: {} records; the first {} are shown", node().path(), count, maxItems);
        count = std::size_t(maxItems);
    }
    // `count` stays the number of real records and `shown` adds the fillers: 3 records with
    // `limitItem` 10 give 10 rows, of which 3 to 9 are blanked. The loading and empty states below
    // go by `count`, so fillers do not pass for data.
    std::size_t shown = count;
    if (createItemEmpty && limitItem > 0 && count < std::size_t(limitItem))
        shown = std::size_t(limitItem);

    oldIndex = 0;
    // Hiding everything first leaves the surplus rows of a longer earlier fill hidden but owned,
    // ready for reuse.
    for (const Ref<RowItem>& row : items)
        row->node().setActive(false);
    for (std::size_t i = 0; i < shown; ++i) {
        RowItem* row = nullptr;
        if (i < items.size()) {
            row = items[i].get();
        } else {
            if (!autoExpand)
                break;
            // The clone is appended to `items`, so it lands at index i and the next pass stays in
            // step.
            row = cloneRow();
            if (!row)
                break;
        }
        // `giveRecord` casts the row statically, so a row of another type must be turned away
        // here.
        if (!isRowView(*row)) {
            logError("{}: row {} is not a row of this list", node().path(), row->node().path());
            continue;
        }
        row->_indexItem = oldIndex;
        // The row is switched on before `empty` runs, because blanking skips nodes that are
        // switched off.
        row->node().setActive(true);
        giveRecord(*row, i);
        if (i >= count)
            row->empty();
        if (!actionWithData.empty()) {
            // Reused rows keep the actions of earlier fills; without this test their lists would
            // be extended again on each fill.
            const bool holdsAll = std::ranges::all_of(actionWithData, [&](const EventOnDataItem& action) {
                return std::ranges::find(row->_onData, action) != row->_onData.end();
            });
            if (!holdsAll)
                ArrayExtension::addFromList<EventOnDataItem>(row->_onData, actionWithData);
        }
        ++oldIndex;
    }
    // Rows end a wait that shows its text, which would cover them; no rows leave it, in place of the empty state.
    Node* waiting = loading.get();
    if (waiting && count > 0)
        waiting->setActive(false);
    showEmptyState(count == 0 && !(waiting && waiting->activeSelf()));
    refreshLayout();

    if (wrap) {
        wrap->resetChildPositions();
        if (ScrollView* view = _scrollView.get())
            view->resetPosition();
    }

    // Both the caller's request and the scene's switch are needed for a fade.
    if (effect && effectOnLoadItem) {
        std::vector<RowItem*> active;
        for (const Ref<RowItem>& row : items)
            if (row && row->node().activeSelf())
                active.push_back(row.get());
        fadeIn(active);
    }
}

// Row k starts 0.1 s after row k - 1, so the third row fades from 0.2 s to 0.45 s. A row without a
// widget is skipped but still uses up its delay.
void ListBox::fadeIn(const std::vector<RowItem*>& rows) {
    for (std::size_t k = 0; k < rows.size(); ++k) {
        auto* widget = rows[k]->node().get<Widget>();
        if (!widget)
            continue;
        // The tween ends with the widget, so a row destroyed mid-fade is never touched.
        tweenTo([widget] { return widget->alpha(); }, [widget](float alpha) { widget->setAlpha(alpha); }, 1.0f,
                fadeSeconds)
            ->from(0.0f)
            .setDelay(fadeStagger * float(k))
            .setTarget(*widget);
    }
}

// Leaves numbering and showing to the caller. A copy without the right row view is destroyed
// before it can enter `items`.
RowItem* ListBox::cloneRow() {
    RowItem* pattern = templateItem.get();
    if (!pattern) {
        logError("{}: the list has no row template", node().path());
        return nullptr;
    }
    Node& copy = pattern->node().cloneUnder(attachMent.get());
    RowItem* row = rowViewOn(copy);
    if (!row) {
        logError("{}: the row template {} is not a row of this list", node().path(), pattern->node().path());
        copy.destroy();
        return nullptr;
    }
    items.emplace_back(row);
    return row;
}

RowItem* ListBox::appendRow() {
    if (!attachMent) {
        logError("{}: the list has no container to add to", node().path());
        return nullptr;
    }
    std::erase_if(items, [](const Ref<RowItem>& row) { return !row || row->node().condemned(); });
    RowItem* row = nullptr;
    // With `maxItems` 3 and rows A, B, C, the new record goes to A and the order becomes B, C, A.
    // Being above zero, the limit guarantees that `front` has a row after the trimming loop.
    if (maxItems > 0 && !attachMent->get<WrapList>() && items.size() >= std::size_t(maxItems)) {
        // A full box moves its first row to the end for the new record, so a flood of lines clones nothing.
        while (items.size() > std::size_t(maxItems))
            removeFirstInfo();
        // A copy of the reference, because the erase below destroys the element it came from.
        Ref<RowItem> first = items.front();
        items.erase(items.begin());
        items.push_back(first);
        // The node moves along with its entry, so that the order under the container matches
        // `items`.
        first->node().setSiblingIndex(SIZE_MAX);
        row = first.get();
    } else {
        row = cloneRow();
    }
    if (!row)
        return nullptr;
    // Numbers run on and the other rows keep theirs: after a fill of 100 rows, the first appended
    // one gets 100 even when it reuses row 0.
    row->_indexItem = oldIndex++;
    row->node().setActive(true);
    showEmptyState(false);
    return row;
}

void ListBox::removeFirstInfo() {
    std::erase_if(items, [](const Ref<RowItem>& row) { return !row || row->node().condemned(); });
    if (items.empty())
        throw std::out_of_range("removeFirstInfo on a list without rows");
    items.front()->node().destroy();
    items.erase(items.begin());
    // Hidden rows do not count, so the empty state can appear while `items` still holds some.
    if (std::ranges::none_of(items, [](const Ref<RowItem>& row) { return row->node().activeSelf(); }))
        showEmptyState(true);
    refreshLayout();
}

void ListBox::refreshLayout() {
    Node* container = attachMent.get();
    if (!container)
        return;
    if (auto* grid = container->get<Grid>())
        grid->setEnabled(true);
    else if (auto* table = container->get<Table>())
        table->setEnabled(true);
    container->sendMessage("Reposition");
}

// Works on the rows active at the time of the call, so it belongs after a fill. The order matters:
// `reloadTabs` needs the new group, and handlers added before it would be lost.
NimoGroupTabWidget* ListBox::tabShownRows(std::string_view rowType) {
    NimoGroupTabWidget* tabs = attachMent ? attachMent->get<NimoGroupTabWidget>() : nullptr;
    if (!tabs)
        return nullptr;
    tabs->GroupTab().clear();
    for (const Ref<RowItem>& row : items)
        if (row && row->node().activeSelf())
            if (auto* tab = row->node().get<NimoTabWidget>())
                tabs->GroupTab().emplace_back(tab);
    tabs->reloadTabs();
    // The tabs' wiring replaced the rows' own handler: a tap marks the tab and runs the row's first action too.
    for (const Ref<RowItem>& row : items)
        if (row && row->node().activeSelf())
            if (auto* button = row->node().get<Button>())
                button->click.push_back(
                    ActionCall{std::string(rowType), "onExecuteFirst", {}, Ref<Component>(row.get())});
    return tabs;
}

// A box without a loading node returns at once and its empty state is left alone.
void ListBox::setLoading(bool shown) {
    Node* indicator = loading.get();
    if (!indicator)
        return;
    const bool anyRow = std::ranges::any_of(
        items, [](const Ref<RowItem>& row) { return row && !row->node().condemned() && row->node().activeSelf(); });
    // Rows of the last fill stay in view until the next fill replaces them; the text would cover them.
    indicator->setActive(shown && !anyRow);
    showEmptyState(!shown && !anyRow);
}

void ListBox::showEmptyState(bool shown) {
    if (Node* state = emptyState.get(); state && state->activeSelf() != shown)
        state->setActive(shown);
}

void ListBox::WrapData(Node& pObject, int /*index*/, int index1) {
    RowItem* row = rowViewOn(pObject);
    // Index -7 means record 7. Widening before the negation keeps the lowest 32-bit value from
    // overflowing; a positive index gives a negative record and is rejected below, leaving the row
    // unchanged.
    const std::int64_t record = -std::int64_t(index1);
    if (!row || record < 0 || std::uint64_t(record) >= recordCount())
        return;
    row->_indexItem = std::int32_t(record);
    giveRecord(*row, std::size_t(record));
}

void ListBox::SetResultTourn(std::int32_t state) {
    if (state == TournamentState::STARTING_THE_FINALS || state == TournamentState::THE_FINALS)
        return;
    for (std::size_t i = 0; i < items.size(); ++i) {
        RowItem* row = items[i].get();
        Label* label = row ? row->node().getInChildren<Label>() : nullptr;
        if (!label)
            continue;
        // The position in `items` decides, not `_indexItem`, and a skipped row still takes up its
        // place.
        const float shade = i < 2 ? 1.0f : 0.5f;
        label->setColor({shade, shade, shade, 1});
    }
}

void ListBox::scrollToEnd() {
    if (ScrollView* view = _scrollView.get()) {
        view->restrictWithinBounds(true);
        view->setScrollAmount(Vec2(0, 1));
    }
}

bool ListBox::showsEnd() const {
    const ScrollView* view = _scrollView.get();
    const auto content = view ? view->contentBounds() : std::nullopt;
    // Y grows upwards, so rows still below the view put the content's lower edge under the view's.
    // With the view's edge at -400, content ending at -400.3 counts as the end and -401 does not.
    if (!content)
        return true;
    // Half a unit of slack for the spring's last step.
    return content->min.y >= view->viewBounds().min.y - 0.5f;
}

} // namespace orvex
