/*
 * Finds the child of this node that belongs in the middle of the enclosing scroll view and asks
 * that view to spring it there. While the component is enabled, a finished drag leads through
 * `recenter` to `centerOn`, which records the child before it raises the signal.
 */
#include "engine/widgets/CenterOnChild.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/ScrollView.h"

#include <limits>

namespace orvex {

void CenterOnChild::describe(Type<CenterOnChild>& type) {
    type.field("springStrength", &CenterOnChild::springStrength).action("recenter", &CenterOnChild::recenter);
}
ORVEX_TYPE(CenterOnChild, Component);

void CenterOnChild::onEnable() {
    scroll = node().getInParents<ScrollView>();
    if (ScrollView* view = scroll.get())
        following = view->dragFinished.connect([this] { recenter(); });
}

void CenterOnChild::onDisable() {
    following.reset();
}

void CenterOnChild::centerOn(Node& child) {
    last = &child;
    if (ScrollView* view = scroll.get())
        view->centerOn(child, springStrength);
    centered(&child);
}

void CenterOnChild::recenter() {
    ScrollView* view = scroll.get();
    Node* nearest = nullptr;
    if (view) {
        const Vec2 middle = view->viewBounds().centre();
        float best = std::numeric_limits<float>::max();
        for (Node* child : node().children()) {
            if (child->condemned() || !child->activeSelf())
                continue;
            // Distances are taken in the scroll view's own space, and an axis it does not scroll
            // counts as zero: scrolling sideways only, offsets (30, 400) and (50, 0) measure 30
            // and 50, so the first wins.
            Vec2 apart = Vec2(view->node().inverseTransformPoint(child->position())) - middle;
            apart = {view->horizontal() ? apart.x : 0.0f, view->vertical() ? apart.y : 0.0f};
            if (const float distance = glm::length(apart); distance < best) {
                best = distance;
                nearest = child;
            }
        }
    }
    if (nearest) {
        centerOn(*nearest);
    } else {
        last = nullptr;
        centered(nullptr);
    }
}

} // namespace orvex
