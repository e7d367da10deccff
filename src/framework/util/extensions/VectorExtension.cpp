/*
 * Works out plane angles, rotations and points without shared state. `Rotate2DAround` and `Angle`
 * measure clockwise from +y, whereas `Rotate` turns counter-clockwise.
 */
#include "framework/util/extensions/VectorExtension.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace orvex {

Vec2 VectorExtension::Rotate2DAround(Vec2 /*v*/, Vec2 pivot, float radius, float angle) {
    const float a = glm::radians(angle);
    return {pivot.x + std::sin(a) * radius, pivot.y + std::cos(a) * radius};
}

float VectorExtension::Angle(Vec2 p) {
    // Passing x before y measures from +y. Points left of the axis come out negative and are
    // lifted by a full turn: (-1, 0) gives -90, then 270.
    float angle = glm::degrees(std::atan2(p.x, p.y));
    if (p.x < 0)
        angle += 360;
    return angle;
}

Vec2 VectorExtension::Rotate(Vec2 v, float degrees) {
    const float a = glm::radians(degrees);
    const float c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Pos VectorExtension::ConvetPos(Vec2 v) {
    return {std::int32_t(v.x), std::int32_t(v.y)};
}

Vec3 VectorExtension::insert(Vec3 point, Vec2 flat) {
    return {flat.x, flat.y, point.z};
}

Vec3 VectorExtension::changeDestinationByDirection(Vec3 from, Vec3 to, float distance) {
    const float length = glm::length(to - from);
    if (length == 0)
        return from;
    // The distance is not limited to the gap: 3 towards (10, 0, 0) from the origin gives (3, 0,
    // 0), and 12 passes beyond `to`.
    return from + (to - from) * (distance / length);
}

} // namespace orvex
