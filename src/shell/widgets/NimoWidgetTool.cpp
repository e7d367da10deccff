#include "shell/widgets/NimoWidgetTool.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"

#include <algorithm>
#include <climits>

namespace orvex {
namespace {

/// The widgets below `node`, itself left out, inactive ones included, in tree order.
std::vector<Widget*> widgetsBelow(const Node& node) {
    std::vector<Widget*> found;
    for (Node* child : node.children())
        for (Widget* widget : child->getAllInChildren<Widget>(true))
            found.push_back(widget);
    return found;
}

/// Widgets that the same panels draw as the subtree's, outside the subtree.
std::vector<Widget*> neighbours(Node& node) {
    Panel* panel = node.getInParents<Panel>();
    Node& scope = panel ? panel->node() : node.root();
    std::vector<Widget*> found;
    for (Widget* widget : scope.getAllInChildren<Widget>(true))
        if (&widget->node() != &node && !node.isAncestorOf(widget->node()) && widget->panel() == panel)
            found.push_back(widget);
    return found;
}

std::vector<Panel*> allPanels() {
    std::vector<Panel*> found;
    for (Node* root : world().roots())
        for (Panel* panel : root->getAllInChildren<Panel>(true))
            found.push_back(panel);
    return found;
}

/// Shifts the subtree so that its lowest depth sits just past the others' highest (`front`), or its highest just
/// below their lowest.
void moveAgainst(Node& node, bool front) {
    const auto panels = node.getAllInChildren<Panel>(true);
    int mine = front ? INT_MAX : INT_MIN, others = front ? INT_MIN : INT_MAX;
    const auto take = [front](int& edge, int depth, bool own) {
        edge = (front == own) ? std::min(edge, depth) : std::max(edge, depth);
    };
    if (!panels.empty()) {
        for (Panel* panel : allPanels()) {
            const bool own = &panel->node() == &node || node.isAncestorOf(panel->node());
            take(own ? mine : others, panel->depth(), own);
        }
    } else {
        for (Widget* widget : node.getAllInChildren<Widget>(true))
            take(mine, widget->depth(), true);
        for (Widget* widget : neighbours(node))
            take(others, widget->depth(), false);
    }
    if (mine == INT_MAX || mine == INT_MIN || others == INT_MAX || others == INT_MIN)
        return;
    const int delta = front ? (others + 1 - mine) : (others - 1 - mine);
    if ((front && delta > 0) || (!front && delta < 0))
        NimoWidgetTool::AdjustDepth(node, delta);
}

} // namespace

NimoWidgetTool::Moved NimoWidgetTool::AdjustDepth(Node& node, int delta) {
    if (const auto panels = node.getAllInChildren<Panel>(true); !panels.empty()) {
        for (Panel* panel : panels)
            panel->setDepth(panel->depth() + delta);
        return PANELS;
    }
    const auto widgets = node.getAllInChildren<Widget>(true);
    for (Widget* widget : widgets)
        widget->setDepth(widget->depth() + delta);
    return widgets.empty() ? NOTHING : WIDGETS;
}

static void renumberAfter(Node& node, NimoWidgetTool::Moved moved) {
    if (moved == NimoWidgetTool::WIDGETS)
        NimoWidgetTool::NormalizeWidgetDepths(node);
    else if (moved == NimoWidgetTool::PANELS)
        NimoWidgetTool::NormalizePanelDepths();
}

void NimoWidgetTool::BringForwardInActive(Node& node) {
    renumberAfter(node, AdjustDepth(node, 1000));
}

void NimoWidgetTool::BringBackInActive(Node& node) {
    renumberAfter(node, AdjustDepth(node, -1000));
}

void NimoWidgetTool::BringToFront(Node& node) {
    moveAgainst(node, true);
}

void NimoWidgetTool::PushToBack(Node& node) {
    moveAgainst(node, false);
}

void NimoWidgetTool::NormalizeWidgetDepths(Node& node) {
    Node* parent = node.parent();
    if (!parent)
        return;
    int start = 0;
    if (!parent->get<Panel>())
        if (const Widget* own = parent->get<Widget>())
            start = own->depth() + 1;
    NormalizeWidgetDepths(widgetsBelow(*parent), start);
}

void NimoWidgetTool::NormalizeWidgetDepths(std::vector<Widget*> widgets, int start) {
    if (widgets.empty())
        return;
    std::ranges::stable_sort(widgets, {}, [](const Widget* widget) { return widget->depth(); });
    int previousOld = widgets.front()->depth();
    int depth = start;
    for (Widget* widget : widgets) {
        const int old = widget->depth();
        if (old != previousOld)
            ++depth;
        previousOld = old;
        widget->setDepth(depth);
    }
}

void NimoWidgetTool::NormalizePanelDepths() {
    auto panels = allPanels();
    if (panels.empty())
        return;
    std::ranges::stable_sort(panels, {}, [](const Panel* panel) { return panel->depth(); });
    int previousOld = panels.front()->depth();
    int depth = 0;
    for (Panel* panel : panels) {
        const int old = panel->depth();
        if (old != previousOld)
            ++depth;
        previousOld = old;
        panel->setDepth(depth);
    }
}

// --- The controller ---

void DepthWidgetController::describe(Type<DepthWidgetController>& type) {
    type.field("isPressBringToFrontEnable", &DepthWidgetController::isPressBringToFrontEnable)
        .field("isPressBringToFront", &DepthWidgetController::isPressBringToFront)
        .field("_objectBringToFront", &DepthWidgetController::_objectBringToFront)
        .action("BringMySelfForward", &DepthWidgetController::BringMySelfForward)
        .action("BringSomeThingToFront", &DepthWidgetController::BringSomeThingToFront)
        .action("BringSomeThingToBack", &DepthWidgetController::BringSomeThingToBack)
        .action("BringMyParrentPanelToFront", &DepthWidgetController::BringMyParrentPanelToFront)
        .action("BringMySelfToBack", &DepthWidgetController::BringMySelfToBack);
}
ORVEX_TYPE(DepthWidgetController, Component);

void DepthWidgetController::lateUpdate() {
    if (first && isPressBringToFrontEnable) {
        first = false;
        NimoWidgetTool::BringToFront(node());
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

void DepthWidgetController::BringSomeThingToBack(Ref<Node> target) {
    if (target)
        NimoWidgetTool::BringBackInActive(*target);
}

void DepthWidgetController::BringMyParrentPanelToFront() {
    if (Panel* panel = node().getInParents<Panel>())
        NimoWidgetTool::BringToFront(panel->node());
}

void DepthWidgetController::BringMySelfToBack() {
    NimoWidgetTool::PushToBack(node());
}

} // namespace orvex
