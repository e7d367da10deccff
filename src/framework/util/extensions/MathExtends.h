#pragma once

#include "engine/base/Math.h"

#include <vector>

namespace orvex {

/// Interpolation helpers that do not clamp, the thrown-item arc, and a line overlap test.
struct MathExtends {
    [[nodiscard]] static float LerpWithOutClamp(float a, float b, float t) { return a + (b - a) * t; }
    /// (t - a) / |a - b|; 1 when a equals b.
    [[nodiscard]] static float InverseLerpWithOutClamp(float a, float b, float t);
    /// The straight point at `t` raised by 4 h t (1 - t): on y when the ends are level (within 0.1), else along
    /// the up direction of the travel, which is none on a vertical line.
    [[nodiscard]] static Vec3 paraboldDraw(Vec3 start, Vec3 end, float height, float t);
    /// Those of `end1` and `end2`, in that order, inside the closed interval between `start1` and `start2`.
    [[nodiscard]] static std::vector<float> intersectLine(float start1, float start2, float end1, float end2);
};

} // namespace orvex
