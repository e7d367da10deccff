/*
 * Checks that clipTriangles cuts triangles to a box without losing or adding area, and that cut
 * edges get blended attributes. Results are judged by their total area and by the bounds of their
 * vertices rather than by an exact list, so the way a cut shape is split into triangles stays
 * free.
 */
#include "engine/draw/ClipTriangles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orvex {
namespace {

DeviceVertex at(float x, float y, float u = 0, float v = 0, std::uint8_t alpha = 255) {
    return {x, y, 255, 255, 255, alpha, u, v};
}

/// Twice the signed area of the triangles, summed.
float area(const std::vector<DeviceVertex>& triangles) {
    // Each triangle counts with its absolute size, so two of opposite winding cannot cancel out.
    // The halving at the end gives the plain area in square pixels.
    float sum = 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const DeviceVertex &a = triangles[i], &b = triangles[i + 1], &c = triangles[i + 2];
        sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    }
    return sum / 2;
}

TEST(ClipTriangles, KeepsWhatIsInsideDropsWhatIsOutsideAndCutsTheRest) {
    const ClipBox box{0, 0, 100, 100};
    struct Case {
        const char* what;
        std::vector<DeviceVertex> triangle;
        float area;
        // 0 leaves the number unchecked; only the untouched triangle has a fixed one.
        std::size_t corners; // vertices handed on
    } cases[] = {
        {"inside", {at(10, 10), at(90, 10), at(10, 90)}, 3200, 3},
        {"beyond one side", {at(110, 10), at(190, 10), at(110, 90)}, 0, 0},
        {"a corner reaching out", {at(50, 50), at(150, 50), at(50, 150)}, 2500, 0},
        {"over the whole box", {at(-1000, -1000), at(3000, -1000), at(-1000, 3000)}, 10000, 0},
    };
    // The expected areas follow from the box. The triangle from (50, 50) has its long side on x +
    // y = 200, which just touches the corner (100, 100), so a square of 50 x 50 = 2500 is left.
    // The huge one covers the box entirely, which leaves 100 x 100.
    for (const Case& c : cases) {
        std::vector<DeviceVertex> out;
        // With no indices the vertices are taken three by three as they come.
        clipTriangles(c.triangle, {}, box, out);
        EXPECT_NEAR(area(out), c.area, 0.5) << c.what;
        if (c.corners) {
            EXPECT_EQ(out.size(), c.corners) << c.what;
        }
        for (const DeviceVertex& v : out) {
            EXPECT_GE(v.x, box.left) << c.what;
            EXPECT_LE(v.x, box.right) << c.what;
            EXPECT_GE(v.y, box.top) << c.what;
            EXPECT_LE(v.y, box.bottom) << c.what;
        }
    }
}

TEST(ClipTriangles, ACutEdgeCarriesItsTextureAndColourAlongAndIndicesAreFollowed) {
    // A quad twice as wide as the box, mapped 0..1 across: the box shows the left half of the picture.
    const std::vector<DeviceVertex> quad{at(0, 0, 0, 0, 0), at(200, 0, 1, 0, 200), at(200, 100, 1, 1, 200),
                                         at(0, 100, 0, 1, 0)};
    const std::vector<int> indices{0, 1, 2, 0, 2, 3};
    std::vector<DeviceVertex> out;
    clipTriangles(quad, indices, ClipBox{0, 0, 100, 100}, out);
    EXPECT_NEAR(area(out), 10000, 0.5);
    // Guards the checks in the loop: without a vertex on the cut they would pass unseen. At x =
    // 100, halfway along the 200 wide edge, u is 0.5 and alpha is halfway from 0 to 200.
    bool sawCut = false;
    for (const DeviceVertex& v : out)
        if (std::abs(v.x - 100) < 0.01f) {
            sawCut = true;
            EXPECT_NEAR(v.u, 0.5f, 1e-4f);
            EXPECT_EQ(v.a, 100);
        }
    EXPECT_TRUE(sawCut);
}

} // namespace
} // namespace orvex
