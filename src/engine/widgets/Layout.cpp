/*
 * Arranges a node's direct children in equal cells or in a table fitted to their sizes.
 * `reposition` drives both kinds: it collects the children through `layoutChildren`, has the
 * subclass's `place` set their local positions with the block's top-left corner at the origin,
 * then shifts them all by the pivot and updates the bars of an enclosing scroll view. No
 * measurement is kept between calls, so a change to the children shows only after another
 * `reposition`.
 */
#include "engine/widgets/Layout.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"

#include <algorithm>

namespace orvex {

template <>
struct EnumNames<LayoutSort> {
    static constexpr std::pair<LayoutSort, std::string_view> entries[] = {
        {LayoutSort::None, "none"}, {LayoutSort::ByName, "name"}, {LayoutSort::Custom, "custom"}};
    static constexpr std::span<const std::pair<LayoutSort, std::string_view>> list{entries};
};
template <>
struct EnumNames<Grid::Arrangement> {
    static constexpr std::pair<Grid::Arrangement, std::string_view> entries[] = {
        {Grid::Arrangement::Horizontal, "horizontal"}, {Grid::Arrangement::Vertical, "vertical"}};
    static constexpr std::span<const std::pair<Grid::Arrangement, std::string_view>> list{entries};
};

void Layout::describe(Type<Layout>& type) {
    type.field("sorting", &Layout::sorting)
        .field("hideInactive", &Layout::hideInactive)
        .field("pivot", &Layout::pivot)
        .action("Reposition", &Layout::reposition);
}
ORVEX_TYPE(Layout, Component);

void Layout::start() {
    reposition();
}

std::vector<Node*> Layout::layoutChildren() const {
    std::vector<Node*> taken;
    for (Node* child : node().children())
        if (!child->condemned() && (child->activeSelf() || !hideInactive))
            taken.push_back(child);
    // `customSort` must be a strict order that returns false for two equal nodes, as
    // std::stable_sort requires.
    if (sorting == LayoutSort::ByName)
        std::stable_sort(taken.begin(), taken.end(),
                         [](const Node* a, const Node* b) { return a->name() < b->name(); });
    else if (sorting == LayoutSort::Custom && customSort)
        std::stable_sort(taken.begin(), taken.end(), [&](const Node* a, const Node* b) { return customSort(*a, *b); });
    return taken;
}

void Layout::reposition() {
    const std::vector<Node*> children = layoutChildren();
    // `place` writes x and y afresh each time, so the shift below does not add up over repeated
    // calls.
    const Vec2 size = place(children);
    // The block hangs below the origin, since y runs upwards. A block of 400 by 200 with pivot
    // (0.5, 0.5) moves by (-200, 100); the default pivot gives no shift.
    const Vec3 shift(-size.x * pivot.x, size.y * (1 - pivot.y), 0);
    if (shift != Vec3(0))
        for (Node* child : children)
            child->moveBy(shift);
    // The content of a scroll view changed size, so its bars are out of date.
    if (Node* parent = node().parent())
        if (ScrollView* view = parent->getInParents<ScrollView>())
            view->updateScrollBars();
}

void Grid::describe(Type<Grid>& type) {
    type.field("arrangement", &Grid::arrangement).field("cellSize", &Grid::cellSize).field("perLine", &Grid::perLine);
}
ORVEX_TYPE(Grid, Layout);

Vec2 Grid::place(const std::vector<Node*>& children) {
    const int count = int(children.size());
    // Without this return `line` would be 0 and the division below would fail.
    if (count == 0)
        return {};
    // Capped at the count so that a single part-filled line is reported at its true length: 3
    // children with `perLine` 5 make a block 3 cells long.
    const int line = perLine > 0 ? std::min(perLine, count) : count;
    // Rounds up: 7 children, 3 to a line, give (7 + 2) / 3 = 3 lines, the last holding one child.
    const int lines = (count + line - 1) / line;
    for (int i = 0; i < count; ++i) {
        const int along = i % line, across = i / line;
        const int column = arrangement == Arrangement::Horizontal ? along : across;
        const int row = arrangement == Arrangement::Horizontal ? across : along;
        const Vec2 centre{(float(column) + 0.5f) * cellSize.x, -(float(row) + 0.5f) * cellSize.y};
        children[std::size_t(i)]->setLocalPosition(Vec3(centre, children[std::size_t(i)]->localPosition().z));
    }
    const int columnCount = arrangement == Arrangement::Horizontal ? line : lines;
    const int rowCount = arrangement == Arrangement::Horizontal ? lines : line;
    return {float(columnCount) * cellSize.x, float(rowCount) * cellSize.y};
}

void Table::describe(Type<Table>& type) {
    type.field("columns", &Table::columns).field("padding", &Table::padding);
}
ORVEX_TYPE(Table, Layout);

namespace {

/// The child's widget bounds around its origin, in its parent's units (its scale and rotation applied).
Rect boundsAroundOrigin(const Node& child) {
    const auto own = widgetBounds(child);
    if (!own)
        return {};
    // The points are mapped with w = 0, which leaves out the child's translation. The bounds
    // therefore don't depend on where an earlier layout put the child.
    const Matrix turn = child.localMatrix();
    const auto map = [&](Vec2 p) { return Vec2(turn * glm::vec4(p, 0, 0)); };
    // All four corners are needed because a rotation can make any of them the outermost: a 100 by
    // 20 widget turned by 90 degrees measures 20 by 100.
    const Vec2 corners[] = {map(own->min), map({own->min.x, own->max.y}), map(own->max), map({own->max.x, own->min.y})};
    Rect box{corners[0], corners[0]};
    for (const Vec2& corner : corners)
        box = box.united({corner, corner});
    return box;
}

} // namespace

Vec2 Table::place(const std::vector<Node*>& children) {
    const std::size_t count = children.size();
    if (count == 0)
        return {};
    const std::size_t perRow = columns > 0 ? std::size_t(columns) : count;
    std::vector<Rect> bounds;
    bounds.reserve(count);
    for (const Node* child : children)
        bounds.push_back(boundsAroundOrigin(*child));
    // Widths and heights must be complete before anything is placed, as a late child may widen an
    // early column. 5 children in 3 columns give 3 widths and (5 + 2) / 3 = 2 heights.
    std::vector<float> widths(std::min(perRow, count), 0), heights((count + perRow - 1) / perRow, 0);
    for (std::size_t i = 0; i < count; ++i) {
        widths[i % perRow] = std::max(widths[i % perRow], bounds[i].size().x + 2 * padding.x);
        heights[i / perRow] = std::max(heights[i / perRow], bounds[i].size().y + 2 * padding.y);
    }
    float top = 0;
    for (std::size_t row = 0; row < heights.size(); ++row) {
        float left = 0;
        for (std::size_t column = 0; column < widths.size(); ++column) {
            const std::size_t i = row * perRow + column;
            if (i >= count)
                break;
            // Subtracting the bounds' own corner makes the placement independent of where the
            // child's origin lies in them. With `left` 0, padding 10 and bounds from x = -50, the
            // origin goes to 60 and the visible left edge to 10.
            const Vec2 origin{left + padding.x - bounds[i].min.x, top - padding.y - bounds[i].max.y};
            children[i]->setLocalPosition(Vec3(origin, children[i]->localPosition().z));
            left += widths[column];
        }
        top -= heights[row];
    }
    float width = 0, height = 0;
    for (float w : widths)
        width += w;
    for (float h : heights)
        height += h;
    return {width, height};
}

} // namespace orvex
