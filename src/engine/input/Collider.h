#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"

#include <optional>

namespace orvex {

template <class>
class Type;

/// Makes its node hittable by the pointer: the widget's rectangle on the same node, or a box of its own.
///
/// A collider is switched on and off by its own `setEnabled`, apart from what is drawn: a widget with alpha 0
/// still takes hits, and a disabled collider lets the pointer through to what lies below. It follows any
/// rotation or scale of its node (a fanned card, a flipped one).
class Collider : public Component {
public:
    static void describe(Type<Collider>& type);

    /// Take the rectangle of the widget on this node, when there is one; otherwise the box below.
    bool fitWidget = true;
    /// The box's size and centre in the node's local units.
    Vec2 size{100, 100};
    Vec2 centre{};

    /// The hit area in the node's local units.
    [[nodiscard]] Rect localBox() const;
    /// Where a canvas point falls on the node's plane, in its local units; none when the node stands edge-on.
    [[nodiscard]] std::optional<Vec2> toLocal(Vec2 canvasPoint) const;
    /// True when the point lies on the hit area and inside every clip above it.
    [[nodiscard]] bool contains(Vec2 canvasPoint) const;
    /// True when every clipping panel above lets the point through.
    [[nodiscard]] bool clipShows(Vec2 canvasPoint) const;

    /// The depth of the nearest enabled panel at or above it, and of the nearest widget at or above it: with the
    /// order of the tree they rank colliders as the canvas ranks what it draws.
    [[nodiscard]] int panelDepth() const;
    [[nodiscard]] int widgetDepth() const;
};

/// Where a canvas point falls on the plane of a node whose world matrix has the inverse `toLocal`.
[[nodiscard]] std::optional<Vec2> canvasToLocal(const Matrix& toLocal, Vec2 canvasPoint);

} // namespace orvex
