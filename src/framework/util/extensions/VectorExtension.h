#pragma once

#include "engine/base/Math.h"
#include "framework/util/extensions/Pos.h"

namespace orvex {

/// Helpers over vectors. Angles are in degrees.
struct VectorExtension {
    /// (pivot.x + sin(angle) r, pivot.y + cos(angle) r): angles run from +y towards +x. `v` is not used.
    [[nodiscard]] static Vec2 Rotate2DAround(Vec2 v, Vec2 pivot, float radius, float angle);
    /// The angle of `p` from +y towards +x, in [0, 360).
    [[nodiscard]] static float Angle(Vec2 p);
    /// `v` turned counter-clockwise.
    [[nodiscard]] static Vec2 Rotate(Vec2 v, float degrees);
    /// The coordinates truncated towards zero.
    [[nodiscard]] static Pos ConvetPos(Vec2 v);
    /// x and y from `flat`, z from `point`.
    [[nodiscard]] static Vec3 insert(Vec3 point, Vec2 flat);
    /// The point `distance` away from `from` towards `to`; `from` itself when the two are one point.
    [[nodiscard]] static Vec3 changeDestinationByDirection(Vec3 from, Vec3 to, float distance);
};

} // namespace orvex
