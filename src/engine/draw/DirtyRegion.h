#pragma once
/// What a frame must draw again: the parts of the output where the items drawn differ from the frame before.

#include "engine/draw/RenderDevice.h"

#include <cstdint>
#include <span>
#include <vector>

namespace orvex {

/// One drawn item as the output sees it: a digest of everything that decides its pixels (texture and its
/// revision, blend, clip, the triangles in pixels with their colours and texture coordinates), and the pixels it
/// may touch.
struct Footprint {
    std::uint64_t digest = 0;
    PixelRect bounds;
    friend bool operator==(const Footprint&, const Footprint&) = default;
};

/// The smallest rectangle that holds both; an empty one holds nothing.
[[nodiscard]] PixelRect united(const PixelRect& a, const PixelRect& b);
/// What two rectangles share; empty when nothing.
[[nodiscard]] PixelRect intersected(const PixelRect& a, const PixelRect& b);
[[nodiscard]] inline bool isEmpty(const PixelRect& rect) {
    return rect.width <= 0 || rect.height <= 0;
}
[[nodiscard]] inline std::int64_t areaOf(const PixelRect& rect) {
    return isEmpty(rect) ? 0 : std::int64_t(rect.width) * rect.height;
}

/// The rectangles of `output` whose pixels can differ between a frame drawn from `before` and one drawn from
/// `after` (each in drawing order) over the same background, at most `most` of them, none overlapping another.
/// Items found in both, in the same order, are unchanged; the others (new, gone, changed, or drawn in another order
/// than their neighbours) mark their bounds. Nothing changed gives none.
[[nodiscard]] std::vector<PixelRect> changedAreas(std::span<const Footprint> before, std::span<const Footprint> after,
                                                  const PixelRect& output, int most = 12);

/// Joins rectangles (clipped to `output`) into at most `most` that cover them all and overlap none: those that
/// overlap or whose join adds few pixels, then, while there are too many, the two whose join adds the fewest.
[[nodiscard]] std::vector<PixelRect> mergeAreas(std::vector<PixelRect> areas, const PixelRect& output, int most);

} // namespace orvex
