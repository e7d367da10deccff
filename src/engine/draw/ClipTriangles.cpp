/*
 * Cuts each triangle against the four sides of the box in turn, each cut taking the polygon left
 * by the one before. Triangles wholly inside, or wholly beyond one side, are settled first without
 * cutting. What remains is split into triangles again and appended, so earlier contents of `out`
 * stay.
 */
#include "engine/draw/ClipTriangles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace orvex {
namespace {

/// A convex polygon that a triangle becomes when cut by the four sides: at most seven corners.
struct Polygon {
    // Each side can add at most one corner to a convex polygon, so three corners grow to seven at
    // most and `add` needs no bounds check.
    std::array<DeviceVertex, 8> corners;
    int count = 0;
    void add(const DeviceVertex& v) { corners[std::size_t(count++)] = v; }
};

DeviceVertex between(const DeviceVertex& a, const DeviceVertex& b, float t) {
    const auto mix = [t](std::uint8_t x, std::uint8_t y) {
        return std::uint8_t(std::lround(float(x) + (float(y) - float(x)) * t));
    };
    // The initialisers follow the member order of `DeviceVertex`: position, colour, texture
    // coordinates.
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, mix(a.r, b.r),         mix(a.g, b.g),
            mix(a.b, b.b),         mix(a.a, b.a),         a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t};
}

/// Keeps the part of `in` where `distance` (signed, inside when 0 or more) holds.
template <class Distance>
Polygon keep(const Polygon& in, Distance distance) {
    Polygon out;
    for (int i = 0; i < in.count; ++i) {
        const DeviceVertex& a = in.corners[std::size_t(i)];
        const DeviceVertex& b = in.corners[std::size_t((i + 1) % in.count)];
        const float da = distance(a), db = distance(b);
        if (da >= 0)
            out.add(a);
        // The edge crosses the side. One distance is negative and the other is not, so the divisor
        // cannot be 0. With `da` 2 and `db` -6, `t` is 0.25, a quarter of the way from `a` to `b`.
        if ((da >= 0) != (db >= 0))
            out.add(between(a, b, da / (da - db)));
    }
    return out;
}

bool inside(const DeviceVertex& v, const ClipBox& box) {
    return v.x >= box.left && v.x <= box.right && v.y >= box.top && v.y <= box.bottom;
}

void clipOne(const DeviceVertex& a, const DeviceVertex& b, const DeviceVertex& c, const ClipBox& box,
             std::vector<DeviceVertex>& out) {
    if (inside(a, box) && inside(b, box) && inside(c, box)) {
        out.insert(out.end(), {a, b, c});
        return;
    }
    // Only a quick way out: a triangle that passes a corner of the box diagonally gets through
    // here, and the cuts then leave nothing of it.
    if ((a.x < box.left && b.x < box.left && c.x < box.left) ||
        (a.x > box.right && b.x > box.right && c.x > box.right) || (a.y < box.top && b.y < box.top && c.y < box.top) ||
        (a.y > box.bottom && b.y > box.bottom && c.y > box.bottom))
        return;
    Polygon shape;
    shape.add(a);
    shape.add(b);
    shape.add(c);
    shape = keep(shape, [&](const DeviceVertex& v) { return v.x - box.left; });
    shape = keep(shape, [&](const DeviceVertex& v) { return box.right - v.x; });
    shape = keep(shape, [&](const DeviceVertex& v) { return v.y - box.top; });
    shape = keep(shape, [&](const DeviceVertex& v) { return box.bottom - v.y; });
    // Rounding may leave a cut corner a hair outside.
    for (int i = 0; i < shape.count; ++i) {
        DeviceVertex& v = shape.corners[std::size_t(i)];
        v.x = std::clamp(v.x, box.left, box.right);
        v.y = std::clamp(v.y, box.top, box.bottom);
    }
    // A fan around the first corner, which works because the polygon is convex: five corners give
    // three triangles, fewer than three give none.
    for (int i = 1; i + 1 < shape.count; ++i)
        out.insert(out.end(), {shape.corners[0], shape.corners[std::size_t(i)], shape.corners[std::size_t(i + 1)]});
}

} // namespace

void clipTriangles(std::span<const DeviceVertex> vertices, std::span<const int> indices, const ClipBox& box,
                   std::vector<DeviceVertex>& out) {
    const auto at = [&](std::size_t i) -> const DeviceVertex& {
        return indices.empty() ? vertices[i] : vertices[std::size_t(indices[i])];
    };
    const std::size_t corners = indices.empty() ? vertices.size() : indices.size();
    // One or two corners left over at the end are ignored.
    for (std::size_t i = 0; i + 2 < corners; i += 3)
        clipOne(at(i), at(i + 1), at(i + 2), box, out);
}

} // namespace orvex
