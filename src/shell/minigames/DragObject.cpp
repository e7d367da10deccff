#include "shell/minigames/DragObject.h"

#include "engine/core/Node.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"

#include <algorithm>

namespace orvex {
namespace {

/// The canvas point as a point of `space`'s local plane; the world itself when there is none.
Vec3 inSpace(const Node* space, Vec2 canvasPoint) {
    const Vec3 world = Canvas::canvasToWorld(canvasPoint);
    return space ? space->inverseTransformPoint(world) : world;
}

} // namespace

void DragObject::describe(Type<DragObject>& type) {
    type.field("restrictWithinPanel", &DragObject::restrictWithinPanel).action("keepInside", &DragObject::keepInside);
}
ORVEX_TYPE(DragObject, Component);

void DragObject::onDrag(const PointerEvent& event) {
    const Node* parent = node().parent();
    const Vec3 now = inSpace(parent, event.position);
    const Vec3 before = inSpace(parent, event.position - event.delta);
    node().moveBy(Vec3(now.x - before.x, now.y - before.y, 0));
    if (restrictWithinPanel)
        keepInside();
}

void DragObject::keepInside() {
    const Widget* widget = node().get<Widget>();
    if (!widget)
        return;
    Rect bounds{Vec2(-640, -360), Vec2(640, 360)};
    if (const Panel* panel = node().parent() ? node().parent()->getInParents<Panel>() : nullptr)
        if (const auto clip = panel->canvasClip())
            bounds = *clip;
    const Rect mine = widget->canvasBounds();
    Vec2 shift{0};
    for (int axis = 0; axis < 2; ++axis) {
        if (mine.min[axis] < bounds.min[axis])
            shift[axis] = bounds.min[axis] - mine.min[axis];
        else if (mine.max[axis] > bounds.max[axis])
            shift[axis] = std::max(bounds.max[axis] - mine.max[axis], bounds.min[axis] - mine.min[axis]);
    }
    if (shift == Vec2(0))
        return;
    const Node* parent = node().parent();
    const Vec2 centre = (mine.min + mine.max) * 0.5f;
    const Vec3 now = inSpace(parent, centre + shift);
    const Vec3 before = inSpace(parent, centre);
    node().moveBy(Vec3(now.x - before.x, now.y - before.y, 0));
}

} // namespace orvex
