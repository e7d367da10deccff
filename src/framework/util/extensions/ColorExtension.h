#pragma once

#include "engine/base/Math.h"

namespace orvex {

/// Helpers over colours.
struct ColorExtension {
    [[nodiscard]] static Color setAlpha(Color color, float a) { return color.withAlpha(a); }
    /// Black with alpha `v`.
    [[nodiscard]] static Color converFloatToColorA(float v) { return {0, 0, 0, v}; }
    [[nodiscard]] static Vec3 convertColortoVector3(Color color) { return {color.r, color.g, color.b}; }
    /// The channels from `v`, the alpha kept.
    [[nodiscard]] static Color coppyFromVector3(Color color, Vec3 v) { return {v.x, v.y, v.z, color.a}; }
};

} // namespace orvex
