#pragma once

#include "engine/draw/RenderDevice.h"

#include <optional>
#include <vector>

namespace orvex {

/// Places rectangles in a fixed area by the skyline rule: each goes where its top edge ends lowest, leftmost on a
/// tie. Space is only given back all at once.
class AtlasPacker {
public:
    AtlasPacker(int width, int height);

    /// Where a block of this size goes, or nothing when it does not fit any more.
    [[nodiscard]] std::optional<PixelRect> insert(int width, int height);
    void clear();

    [[nodiscard]] int width() const { return areaWidth; }
    [[nodiscard]] int height() const { return areaHeight; }
    /// The share of the area given out, from 0 to 1.
    [[nodiscard]] float occupancy() const;

private:
    struct Segment {
        int x, y, width; // the skyline is at height y from x to x + width
    };

    int areaWidth, areaHeight;
    long long used = 0;
    std::vector<Segment> skyline;
};

} // namespace orvex
