/*
 * Measures what a node shows, finds the shift in canvas units that brings this box into an area,
 * and moves the node by that shift converted to its parent's space.
 */
#include "ui/widgets/KeepOnCanvas.h"

#include "engine/core/Node.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widget.h"

#include <algorithm>

namespace orvex {

Vec3 canvasPointIn(const Node* space, Vec2 canvasPoint) {
    const Vec3 world = Canvas::canvasToWorld(canvasPoint);
    return space ? space->inverseTransformPoint(world) : world;
}

Rect canvasArea(float margin) {
    return {Vec2(-640 + margin, -360 + margin), Vec2(640 - margin, 360 - margin)};
}

std::optional<Rect> shownBounds(const Node& part) {
    // Stays empty until the first active widget, so no default box at the origin widens the
    // result.
    std::optional<Rect> bounds;
    for (const Widget* widget : part.getAllInChildren<Widget>())
        if (widget->activeAndEnabled())
            bounds = bounds ? bounds->united(widget->canvasBounds()) : widget->canvasBounds();
    return bounds;
}

void keepWithin(Node& node, const Rect& shown, const Rect& area) {
    // In an area from -640 to 640, a box from 600 to 700 shifts by -60. One from -600 to 800
    // shifts by max(-160, -40) = -40, leaving its left edge at -640.
    Vec2 shift{0};
    // x grows to the right and y upwards: a box too wide keeps its left edge in, one too tall its top edge.
    if (shown.min.x < area.min.x)
        shift.x = area.min.x - shown.min.x;
    else if (shown.max.x > area.max.x)
        shift.x = std::max(area.max.x - shown.max.x, area.min.x - shown.min.x);
    if (shown.max.y > area.max.y)
        shift.y = area.max.y - shown.max.y;
    else if (shown.min.y < area.min.y)
        shift.y = std::min(area.min.y - shown.min.y, area.max.y - shown.max.y);
    if (shift == Vec2(0))
        return;
    const Node* parent = node.parent();
    const Vec2 centre = shown.centre();
    // Subtracting two converted points cancels the parent's position and keeps its scale and
    // rotation.
    const Vec3 now = canvasPointIn(parent, centre + shift);
    const Vec3 before = canvasPointIn(parent, centre);
    node.moveBy(Vec3(now.x - before.x, now.y - before.y, 0));
}

} // namespace orvex
