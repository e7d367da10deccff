#pragma once

#include "engine/draw/RenderDevice.h"

#include <span>
#include <vector>

namespace orvex {

/// A rectangle in pixels with fractional edges, y down.
struct ClipBox {
    float left = 0, top = 0, right = 0, bottom = 0;
};

/// Cuts triangles (three indices each, or three vertices each when `indices` is empty) to `box`, interpolating
/// colour and texture coordinates along the cut edges, and appends the pieces to `out` as a plain triangle list.
/// A triangle inside the box is passed as it is, one outside it is dropped. Software rasterizers mis-map and even
/// overrun on triangles that reach past their target, so nothing handed to one should.
void clipTriangles(std::span<const DeviceVertex> vertices, std::span<const int> indices, const ClipBox& box,
                   std::vector<DeviceVertex>& out);

} // namespace orvex
