/*
 * Changes the drawing order by shifting the depths of a whole subtree by one amount, which keeps
 * the order inside it. `BringToFront` and `PushToBack` work out the smallest shift that clears the
 * competing widgets or panels, while the `InActive` pair shifts by a fixed 1000 and then closes
 * the gaps by renumbering. A node with its own panel competes with the panels of the world, any
 * other node with the widgets of its panel. `DepthWidgetController` forwards scene events to these
 * functions.
 */
#include "shell/widgets/NimoWidgetTool.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"

#include <algorithm>
#include <climits>

namespace orvex {
namespace {

/// Renumbers depth holders by their order: ties keep sharing a depth, each change steps by one.
template <class T>
void renumber(std::vector<T*> items, int start) {
    // `front()` below needs at least one item.
    if (items.empty())
        return;
    // The loop below relies on equal depths being adjacent, and the stable sort leaves them in the
    // order they came in.
    std::ranges::stable_sort(items, [](const T* a, const T* b) { return a->depth() < b->depth(); });
    int previousOld = items.front()->depth();
    int depth = start;
    // Compares old depths only: each item's depth is saved in `previousOld` before `setDepth`
    // overwrites it. Depths 3, 3, 7, 1005 from start 0 become 0, 0, 1, 2.
    for (T* item : items) {
        if (item->depth() != previousOld)
            ++depth;
        previousOld = item->depth();
        item->setDepth(depth);
    }
}

std::vector<Panel*> allPanels() {
    std::vector<Panel*> panels;
    for (Node* root : world().roots())
        for (Panel* panel : root->getAllInChildren<Panel>(true))
            panels.push_back(panel);
    return panels;
}

// Climbs from `node` to its root; the subtree's own top node counts as inside.
bool inside(const Node& node, const Node& subtree) {
    for (const Node* at = &node; at; at = at->parent())
        if (at == &subtree)
            return true;
    return false;
}

/// The widgets that the same panel draws as the node's, outside the node's subtree.
std::vector<Widget*> neighbours(Node& node) {
    std::vector<Widget*> found;
    Panel* panel = node.getInParents<Panel>();
    Node* top = panel ? &panel->node() : &node;
    // Without a panel the search widens to the root of the tree, and the filter below then keeps
    // the widgets that have no panel either.
    while (!panel && top->parent())
        top = top->parent();
    // Widgets under a nested panel are found too but dropped, since their depth only competes
    // within that panel.
    for (Widget* widget : top->getAllInChildren<Widget>(true))
        if (!inside(widget->node(), node) && widget->panel() == panel)
            found.push_back(widget);
    return found;
}

/// Moves the subtree above (`front`) or below everything it is drawn with.
void reorder(Node& node, bool front) {
    if (Panel* own = node.get<Panel>()) {
        // Doubles as the mark for "no other panel": if it is unchanged after the loop there is
        // nothing to pass, and adding or subtracting 1 would overflow.
        int edge = front ? INT_MIN : INT_MAX;
        for (Panel* panel : allPanels())
            if (panel != own)
                edge = front ? std::max(edge, panel->depth()) : std::min(edge, panel->depth());
        // With its own panel at 2 and the highest other at 5, the shift is 5 + 1 - 2 = 4, which
        // puts it at 6. Widgets and nested panels of the subtree move by the same 4.
        if (edge != INT_MIN && edge != INT_MAX)
            NimoWidgetTool::AdjustDepth(node, front ? edge + 1 - own->depth() : edge - 1 - own->depth());
        NimoWidgetTool::NormalizePanelDepths();
        return;
    }
    const std::vector<Widget*> mine = node.getAllInChildren<Widget>(true);
    const std::vector<Widget*> others = neighbours(node);
    if (mine.empty() || others.empty())
        return;
    const auto [myLow, myHigh] = std::ranges::minmax(mine, {}, &Widget::depth);
    const auto [otherLow, otherHigh] = std::ranges::minmax(others, {}, &Widget::depth);
    // With own depths 2 to 4 and others 0 to 6, front shifts by 6 + 1 - 2 = 5, giving 7 to 9; back
    // shifts by 0 - 1 - 4 = -5, giving -3 to -1.
    const int delta = front ? otherHigh->depth() + 1 - myLow->depth() : otherLow->depth() - 1 - myHigh->depth();
    // A subtree already clear of the others gets a zero or opposite shift, which would pull it
    // towards them, so it stays put. Depths are not renumbered on this path and may become
    // negative.
    if ((front && delta > 0) || (!front && delta < 0))
        NimoWidgetTool::AdjustDepth(node, delta);
}

} // namespace

NimoWidgetTool::Moved NimoWidgetTool::AdjustDepth(Node& node, int delta) {
    Moved moved;
    for (Widget* widget : node.getAllInChildren<Widget>(true)) {
        widget->setDepth(widget->depth() + delta);
        moved.widgets = true;
    }
    for (Panel* panel : node.getAllInChildren<Panel>(true)) {
        panel->setDepth(panel->depth() + delta);
        moved.panels = true;
    }
    return moved;
}

void NimoWidgetTool::BringForwardInActive(Node& node) {
    // Passes whatever lies less than 1000 above; the renumbering then removes the gap, so repeated
    // calls don't make depths grow without end.
    const Moved moved = AdjustDepth(node, 1000);
    if (moved.widgets)
        NormalizeWidgetDepths(node);
    if (moved.panels)
        NormalizePanelDepths();
}

void NimoWidgetTool::BringBackInActive(Node& node) {
    const Moved moved = AdjustDepth(node, -1000);
    if (moved.widgets)
        NormalizeWidgetDepths(node);
    if (moved.panels)
        NormalizePanelDepths();
}

void NimoWidgetTool::BringToFront(Node& node) {
    reorder(node, true);
}

void NimoWidgetTool::PushToBack(Node& node) {
    reorder(node, false);
}

void NimoWidgetTool::NormalizeWidgetDepths(Node& node) {
    // A root node has no siblings to renumber with, so it stands in as its own parent.
    Node& parent = node.parent() ? *node.parent() : node;
    int start = 0;
    if (!parent.get<Panel>())
        if (const Widget* widget = parent.get<Widget>())
            start = widget->depth() + 1;
    std::vector<Widget*> widgets = parent.getAllInChildren<Widget>(true);
    // The parent's own widget is part of the search result but keeps its depth, as `start` is
    // derived from it: a parent at 4 puts its first child at 5.
    std::erase_if(widgets, [&](const Widget* widget) { return &widget->node() == &parent; });
    NormalizeWidgetDepths(std::move(widgets), start);
}

void NimoWidgetTool::NormalizeWidgetDepths(std::vector<Widget*> widgets, int start) {
    renumber(std::move(widgets), start);
}

void NimoWidgetTool::NormalizePanelDepths() {
    renumber(allPanels(), 0);
}

void DepthWidgetController::describe(Type<DepthWidgetController>& type) {
    type.field("isPressBringToFrontEnable", &DepthWidgetController::isPressBringToFrontEnable)
        .field("isPressBringToFront", &DepthWidgetController::isPressBringToFront)
        .field("_objectBringToFront", &DepthWidgetController::_objectBringToFront)
        .action("BringMySelfForward", &DepthWidgetController::BringMySelfForward)
        .action("BringSomeThingToFront", &DepthWidgetController::BringSomeThingToFront)
        .action("BringMyParrentPanelToFront", &DepthWidgetController::BringMyParrentPanelToFront)
        .action("BringSomeThingToBack", &DepthWidgetController::BringSomeThingToBack)
        .action("BringMySelfToBack", &DepthWidgetController::BringMySelfToBack);
}
ORVEX_TYPE(DepthWidgetController, Component);

void DepthWidgetController::onEnable() {
    first = true;
}

void DepthWidgetController::lateUpdate() {
    // `first` is spent only when the flag is set, so turning the flag on later still brings the
    // node forward once.
    if (first && isPressBringToFrontEnable) {
        first = false;
        BringMySelfForward();
    }
}

void DepthWidgetController::onPress(bool down, const PointerEvent&) {
    if (down && isPressBringToFront && _objectBringToFront)
        NimoWidgetTool::BringToFront(*_objectBringToFront);
}

void DepthWidgetController::BringMySelfForward() {
    NimoWidgetTool::BringToFront(node());
}

void DepthWidgetController::BringSomeThingToFront(Ref<Node> target) {
    if (target)
        NimoWidgetTool::BringToFront(*target);
}

void DepthWidgetController::BringMyParrentPanelToFront() {
    if (Panel* panel = node().getInParents<Panel>())
        NimoWidgetTool::BringToFront(panel->node());
}

void DepthWidgetController::BringSomeThingToBack(Ref<Node> target) {
    // Uses the fixed shift of -1000 with renumbering, whereas `BringMySelfToBack` computes the
    // shift from the neighbours.
    if (target)
        NimoWidgetTool::BringBackInActive(*target);
}

void DepthWidgetController::BringMySelfToBack() {
    NimoWidgetTool::PushToBack(node());
}

} // namespace orvex
