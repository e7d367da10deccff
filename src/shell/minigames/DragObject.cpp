/*
 * Moves a node by the pointer's step measured in its parent's space, then pushes it back inside
 * its bounds if it is restricted.
 */
#include "shell/minigames/DragObject.h"

#include "engine/core/Node.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "ui/widgets/KeepOnCanvas.h"

namespace orvex {

void DragObject::describe(Type<DragObject>& type) {
    type.field("restrictWithinPanel", &DragObject::restrictWithinPanel).action("keepInside", &DragObject::keepInside);
}
ORVEX_TYPE(DragObject, Component);

void DragObject::onDrag(const PointerEvent& event) {
    const Node* parent = node().parent();
    const Vec3 now = canvasPointIn(parent, event.position);
    const Vec3 before = canvasPointIn(parent, event.position - event.delta);
    node().moveBy(Vec3(now.x - before.x, now.y - before.y, 0));
    if (restrictWithinPanel)
        keepInside();
}

void DragObject::keepInside() {
    const Widget* widget = node().get<Widget>();
    if (!widget)
        return;
    Rect bounds = canvasArea();
    // Only the panel found here is asked for a clip; if it has none, the canvas stays the limit
    // and panels further up are not tried.
    if (const Panel* panel = node().parent() ? node().parent()->getInParents<Panel>() : nullptr)
        if (const auto clip = panel->canvasClip())
            bounds = *clip;
    keepWithin(node(), widget->canvasBounds(), bounds);
}

} // namespace orvex
