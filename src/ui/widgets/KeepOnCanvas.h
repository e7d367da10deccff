#pragma once
/// Keeps what a node shows inside an area of the canvas: a pop-up placed beside a seat, a window dragged about.

#include "engine/base/Math.h"

#include <optional>

namespace orvex {

class Node;

/// The canvas point as a point of `space`'s local plane; the world itself when there is none.
[[nodiscard]] Vec3 canvasPointIn(const Node* space, Vec2 canvasPoint);

/// The canvas (1280 x 720, origin in the middle), less `margin` on every side.
[[nodiscard]] Rect canvasArea(float margin = 0);

/// The canvas bounds of the active widgets at and under `part`, or none when it shows nothing.
[[nodiscard]] std::optional<Rect> shownBounds(const Node& part);

/// Moves `node` by the least that brings `shown` (canvas bounds of what it shows) inside `area`; what is larger
/// than the area keeps its top and left edges inside.
void keepWithin(Node& node, const Rect& shown, const Rect& area);

} // namespace orvex
