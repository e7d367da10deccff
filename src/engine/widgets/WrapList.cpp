/*
 * Shows a long run of indexes with a few child nodes by moving them as a scroll view moves.
 * Enabling hooks `wrap` to the view's `moved` signal; gathering turns the children into rows.
 * `wrap` then finds the window's middle, picks the run of indexes around it and hands each row to
 * `show`, which places, hides or fills it. Rows must be gathered before they can be placed, so
 * both `start` and `wrap` see to that.
 */
#include "engine/widgets/WrapList.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"

#include <algorithm>
#include <cmath>

namespace orvex {

void WrapList::describe(Type<WrapList>& type) {
    type.field("itemSize", &WrapList::itemSize)
        .field("horizontal", &WrapList::horizontal)
        .field("minIndex", &WrapList::minIndex)
        .field("maxIndex", &WrapList::maxIndex)
        .action("resetChildPositions", &WrapList::resetChildPositions)
        .action("wrap", &WrapList::wrap);
}
ORVEX_TYPE(WrapList, Component);

void WrapList::onEnable() {
    if (Node* parent = node().parent())
        scroll = parent->getInParents<ScrollView>();
    if (ScrollView* view = scroll.get()) {
        view->wrapped = this;
        following = view->moved.connect([this] { wrap(); });
    }
}

// The view's `wrapped` is cleared only while it still names this list, since another list may have
// taken it over.
void WrapList::onDisable() {
    following.reset();
    if (ScrollView* view = scroll.get(); view && view->wrapped.get() == this)
        view->wrapped = nullptr;
}

void WrapList::start() {
    if (!gathered)
        resetChildPositions();
}

void WrapList::gather() {
    std::vector<Row> before = std::move(rows);
    rows.clear();
    rowBounds.reset();
    for (Node* child : node().children()) {
        if (child->condemned())
            continue;
        // A row that the list itself hid is inactive too, so the old rows tell it from a child
        // switched off elsewhere, which is left out.
        const bool hiddenHere =
            std::ranges::any_of(before, [&](const Row& r) { return r.hiddenHere && r.node == child; });
        if (!child->activeSelf() && !hiddenHere)
            continue;
        rows.push_back({child, 0, false, hiddenHere});
        if (const auto own = widgetBounds(*child)) {
            // Bounds are taken about the child's own origin, so they hold at any index: a child at
            // y -200 covering -250 to -150 gives -50 to 50.
            const Vec2 origin = Vec2(child->localPosition());
            Rect around = mapRect(*child, node(), *own);
            around = {around.min - origin, around.max - origin};
            rowBounds = rowBounds ? rowBounds->united(around) : around;
        }
    }
    gathered = true;
}

// Only the list's axis is written; the row keeps its other coordinates. With `itemSize` 100, index
// -3 lies at y -300, or at x 300 when horizontal.
Vec3 WrapList::placeOf(const Row& row, int index) const {
    Vec3 at = row.node->localPosition();
    if (horizontal)
        at.x = -float(index) * itemSize;
    else
        at.y = float(index) * itemSize;
    return at;
}

// Without `force`, a row already at its index is left alone, so `fillRow` runs only for rows that
// moved.
void WrapList::show(Row& row, std::size_t place, int index, bool force) {
    if (!row.node || (!force && row.placed && row.index == index))
        return;
    row.index = index;
    row.placed = true;
    Node& at = *row.node;
    at.setLocalPosition(placeOf(row, index));
    if (minIndex <= index && index <= maxIndex) {
        if (row.hiddenHere) {
            row.hiddenHere = false;
            at.setActive(true);
        }
        if (fillRow)
            fillRow(at, int(place), index);
    } else if (at.activeSelf()) {
        // Marked only when the list does the hiding, so a row switched off by others is not
        // switched on again here.
        at.setActive(false);
        row.hiddenHere = true;
    }
}

void WrapList::resetChildPositions() {
    gather();
    for (std::size_t place = 0; place < rows.size(); ++place)
        show(rows[place], place, -int(place), true);
    wrap();
}

std::optional<float> WrapList::viewCentre() const {
    const ScrollView* view = scroll.get();
    if (!view)
        return std::nullopt;
    const Vec2 centre = mapRect(view->node(), node(), view->viewBounds()).centre();
    return horizontal ? centre.x : centre.y;
}

void WrapList::wrap() {
    // A row destroyed since the last gathering would leave a hole in the run.
    if (!gathered || std::ranges::any_of(rows, [](const Row& r) { return !r.node || r.node->condemned(); }))
        gather();
    const auto centre = viewCentre();
    const auto count = std::int64_t(rows.size());
    if (!centre || count == 0 || itemSize <= 0)
        return;
    // The rows cover a run of `count` indexes around the window's middle, kept within bounds when they fit.
    const double middle = std::round((horizontal ? -*centre : *centre) / itemSize);
    // The clamp keeps the conversion to an integer in range. Five rows of size 100 with the
    // window's middle at y -900 give middle -9 and top -7, a run from -7 to -11.
    std::int64_t top = std::int64_t(std::clamp(middle, -2e9, 2e9)) + (count - 1) / 2;
    // When there are fewer indexes than rows, the run starts at `maxIndex` and the surplus rows
    // fall below `minIndex`, where `show` hides them.
    if (std::int64_t(maxIndex) - minIndex + 1 >= count)
        top = std::clamp<std::int64_t>(top, std::int64_t(minIndex) + count - 1, maxIndex);
    else
        top = maxIndex;
    // Index r always goes to the row at place -r modulo the count, so a step of one index moves one row.
    for (std::int64_t place = 0; place < count; ++place) {
        // The second modulo makes a negative remainder positive. With top -7 and 5 rows, place 0
        // gives 3 and so index -10, while place 2 gives 0 and index -7.
        const std::int64_t back = ((top + place) % count + count) % count;
        show(rows[std::size_t(place)], std::size_t(place), int(top - back), false);
    }
}

std::optional<int> WrapList::realIndexOf(const Node& row) const {
    for (const Row& r : rows)
        if (r.node.get() == &row)
            return r.index;
    return std::nullopt;
}

std::optional<Rect> WrapList::extent() const {
    if (minIndex > maxIndex)
        return std::nullopt;
    const Rect one = rowBounds.value_or(Rect::around({0, 0}, {itemSize, itemSize}));
    // Horizontal places are negated, so `maxIndex` gives the left edge and `minIndex` the right.
    if (horizontal)
        return Rect{{-float(maxIndex) * itemSize + one.min.x, one.min.y},
                    {-float(minIndex) * itemSize + one.max.x, one.max.y}};
    return Rect{{one.min.x, float(minIndex) * itemSize + one.min.y},
                {one.max.x, float(maxIndex) * itemSize + one.max.y}};
}

} // namespace orvex
