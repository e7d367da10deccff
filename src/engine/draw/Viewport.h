#pragma once

#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>

namespace orvex {

/// Where the 1280x720 canvas lies in the output: scaled uniformly to fit and centred, with bars on the sides that
/// do not fit. Canvas points have their origin in the middle and y up; pixels have theirs at the top-left, y down.
struct Viewport {
    Vec2 output{canvasSize}; // the output's size in pixels
    float scale = 1;         // pixels per canvas unit
    Vec2 offset{};           // pixel of the canvas's top-left corner

    [[nodiscard]] static Viewport letterbox(Vec2 outputPixels, Vec2 canvas = canvasSize) {
        Viewport view;
        view.output = outputPixels;
        view.scale = std::max(0.0f, std::min(outputPixels.x / canvas.x, outputPixels.y / canvas.y));
        view.offset = (outputPixels - canvas * view.scale) / 2.0f;
        return view;
    }

    [[nodiscard]] Vec2 toPixels(Vec2 point) const {
        return offset + Vec2{point.x + canvasSize.x / 2, canvasSize.y / 2 - point.y} * scale;
    }
    [[nodiscard]] Vec2 toCanvas(Vec2 pixel) const {
        const Vec2 p = (pixel - offset) / scale;
        return {p.x - canvasSize.x / 2, canvasSize.y / 2 - p.y};
    }
    /// The canvas point nearest to `point` that falls on a pixel corner, so that text drawn from it stays sharp.
    [[nodiscard]] Vec2 snapped(Vec2 point) const {
        const Vec2 pixel = toPixels(point);
        return toCanvas({std::round(pixel.x), std::round(pixel.y)});
    }
    /// The canvas itself, in pixels.
    [[nodiscard]] Rect canvasPixels() const { return {offset, offset + canvasSize * scale}; }
};

} // namespace orvex
