#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace orvex {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Matrix = glm::mat4;

/// a + b, held at the limits of 64 bits rather than overflowing: amounts that a server sends may be anything.
[[nodiscard]] constexpr std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

/// a - b, held at the limits of 64 bits.
[[nodiscard]] constexpr std::int64_t saturatingSubtract(std::int64_t a, std::int64_t b) {
    std::int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference))
        return difference;
    return b < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

/// The canvas has its origin in the middle and y up.
inline constexpr Vec2 canvasSize{1280, 720};
/// Local positions are in canvas units and world positions in world units.
inline constexpr float canvasUnitsPerWorldUnit = 360;

[[nodiscard]] constexpr float clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    [[nodiscard]] static constexpr Color rgb(std::uint32_t value, float alpha = 1) {
        return {float(value >> 16 & 0xff) / 255, float(value >> 8 & 0xff) / 255, float(value & 0xff) / 255, alpha};
    }
    [[nodiscard]] constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
    friend constexpr bool operator==(Color, Color) = default;
};

/// An axis-aligned box.
struct Rect {
    Vec2 min{}, max{};

    [[nodiscard]] static Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    [[nodiscard]] Vec2 size() const { return max - min; }
    [[nodiscard]] Vec2 centre() const { return (min + max) / 2.0f; }
    [[nodiscard]] bool empty() const { return max.x <= min.x || max.y <= min.y; }
    [[nodiscard]] bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    [[nodiscard]] Rect united(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    [[nodiscard]] Rect clipped(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace orvex
