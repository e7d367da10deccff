#include "framework/util/extensions/MathExtends.h"

#include <cmath>

namespace orvex {

float MathExtends::InverseLerpWithOutClamp(float a, float b, float t) {
    // Equal ends would divide by zero below. Otherwise a = 2, b = 6, t = 4 gives 2 / 4 = 0.5.
    if (a == b)
        return 1;
    return (t - a) / std::abs(a - b);
}

Vec3 MathExtends::paraboldDraw(Vec3 start, Vec3 end, float height, float t) {
    const Vec3 straight = start + (end - start) * t;
    // Zero at both ends and exactly `height` at t = 0.5, since 4 * 0.5 * 0.5 = 1.
    const float raise = 4 * height * t * (1 - t);
    if (std::abs(start.y - end.y) < 0.1f)
        return straight + Vec3(0, raise, 0);
    const Vec3 travel = end - start;
    const Vec3 level(end.x - start.x, 0, end.z - start.z);
    const Vec3 right = glm::cross(travel, level);
    Vec3 up = glm::cross(right, level);
    // The double cross product is vertical but points down when the travel climbs, so it is
    // flipped to raise the arc upwards either way.
    if (end.y > start.y)
        up = -up;
    const float length = glm::length(up);
    up = length > 1e-5f ? up / length : Vec3(0);
    return straight + up * raise;
}

std::vector<float> MathExtends::intersectLine(float start1, float start2, float end1, float end2) {
    std::vector<float> inside;
    // The product is negative between the starts and zero on one, whichever start is larger: for 2
    // and 6, x = 4 gives -4 and stays, x = 9 gives 21 and is dropped.
    for (const float x : {end1, end2})
        if ((start1 - x) * (start2 - x) <= 0)
            inside.push_back(x);
    return inside;
}

} // namespace orvex
