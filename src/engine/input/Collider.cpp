/*
 * Turns a canvas point into a node's local units and tests it against the collider's box and the
 * clip above it. The point is cast as a ray through the inverse of the node's world matrix, so
 * rotation and scale need no special case. The two depth methods give the numbers by which
 * overlapping hits are ranked.
 */
#include "engine/input/Collider.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"

#include <cmath>

namespace orvex {

void Collider::describe(Type<Collider>& type) {
    type.field("fitWidget", &Collider::fitWidget).field("size", &Collider::size).field("centre", &Collider::centre);
}
ORVEX_TYPE(Collider, Component);

Rect Collider::localBox() const {
    if (fitWidget)
        if (const auto* widget = node().get<Widget>())
            return widget->localRect();
    return Rect::around(centre, size);
}

std::optional<Vec2> canvasToLocal(const Matrix& toLocal, Vec2 canvasPoint) {
    // The pointer is a ray along the world's z axis; it meets the node's plane (local z = 0) once unless the node
    // stands edge-on to it, when nothing of it can be seen.
    const glm::vec4 from = toLocal * glm::vec4(Canvas::canvasToWorld(canvasPoint), 1);
    const glm::vec4 along = toLocal * glm::vec4(0, 0, 1, 0);
    // Inverting a nearly flat matrix can give infinities or NaN, which must not reach the box
    // test.
    if (!std::isfinite(from.x) || !std::isfinite(from.y) || !std::isfinite(from.z))
        return std::nullopt;
    if (std::abs(along.z) < 1e-4f)
        return std::nullopt;
    // Solves from.z + t * along.z = 0: with from.z = 6 and along.z = -2, t is 3.
    const float t = -from.z / along.z;
    return Vec2(from.x + t * along.x, from.y + t * along.y);
}

std::optional<Vec2> Collider::toLocal(Vec2 canvasPoint) const {
    const Matrix& world = node().worldMatrix();
    // A node scaled to nothing has no usable inverse, so it cannot be hit.
    if (std::abs(glm::determinant(world)) < 1e-12f)
        return std::nullopt;
    return canvasToLocal(glm::inverse(world), canvasPoint);
}

bool Collider::clipShows(Vec2 canvasPoint) const {
    const Panel* panel = node().getInParents<Panel>();
    return !panel || panel->shows(canvasPoint);
}

bool Collider::contains(Vec2 canvasPoint) const {
    const auto local = toLocal(canvasPoint);
    return local && localBox().contains(*local) && clipShows(canvasPoint);
}

int Collider::panelDepth() const {
    // A disabled panel is passed over and the search goes on upwards; with none enabled the depth
    // is 0.
    for (const Node* at = &node(); at; at = at->parent())
        if (const auto* panel = at->get<Panel>(); panel && panel->enabled())
            return panel->depth();
    return 0;
}

int Collider::widgetDepth() const {
    const auto* widget = node().getInParents<Widget>();
    return widget ? widget->depth() : 0;
}

} // namespace orvex
