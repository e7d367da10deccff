/*
 * Packs blocks by keeping only the upper outline of what has been placed, as segments that run
 * left to right and cover the whole width without gaps. An insertion tries the left end of each
 * segment as a position, picks one, then rebuilds the outline around the new block. Space below
 * the outline is never offered again until a clear resets it to one segment at height 0.
 */
#include "engine/draw/AtlasPacker.h"

#include <algorithm>
#include <limits>

namespace orvex {

AtlasPacker::AtlasPacker(int width, int height) : areaWidth(width), areaHeight(height) {
    clear();
}

void AtlasPacker::clear() {
    skyline.assign(1, Segment{0, 0, areaWidth});
    used = 0;
}

float AtlasPacker::occupancy() const {
    return areaWidth > 0 && areaHeight > 0 ? float(double(used) / (double(areaWidth) * areaHeight)) : 1.0f;
}

std::optional<PixelRect> AtlasPacker::insert(int width, int height) {
    if (width <= 0 || height <= 0 || width > areaWidth || height > areaHeight)
        return std::nullopt;

    int bestIndex = -1, bestTop = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < skyline.size(); ++i) {
        if (skyline[i].x + width > areaWidth)
            break;
        // The block rests on the highest segment it spans.
        int top = 0, remaining = width;
        // No bound on `j` is needed: the segments reach `areaWidth`, and the check above keeps the
        // block within it.
        for (std::size_t j = i; remaining > 0; ++j) {
            top = std::max(top, skyline[j].y);
            remaining -= skyline[j].width;
        }
        if (top + height > areaHeight)
            continue;
        // Strictly less, so the leftmost position wins a tie.
        if (top < bestTop) {
            bestIndex = int(i);
            bestTop = top;
        }
    }
    if (bestIndex < 0)
        return std::nullopt;

    const PixelRect placed{skyline[std::size_t(bestIndex)].x, bestTop, width, height};
    // The new segment replaces the covered part of the skyline.
    std::vector<Segment> next;
    next.reserve(skyline.size() + 2);
    for (const Segment& s : skyline) {
        const int end = s.x + s.width;
        if (end <= placed.x || s.x >= placed.x + width) {
            next.push_back(s);
            continue;
        }
        if (s.x < placed.x)
            next.push_back({s.x, s.y, placed.x - s.x});
        // True only at the first covered segment; afterwards the last entry ends beyond
        // `placed.x`. In an area 10 wide, a first 4 by 3 block leaves {0, 3, 4} and {4, 0, 6}.
        if (next.empty() || next.back().x + next.back().width <= placed.x)
            next.push_back({placed.x, bestTop + height, width});
        if (end > placed.x + width)
            next.push_back({placed.x + width, s.y, end - placed.x - width});
    }
    // Neighbours at one height become one segment.
    skyline.clear();
    for (const Segment& s : next) {
        if (!skyline.empty() && skyline.back().y == s.y)
            skyline.back().width += s.width;
        else
            skyline.push_back(s);
    }
    used += (long long)width * height;
    return placed;
}

} // namespace orvex
