#include "engine/services/Random.h"

#include <cmath>
#include <limits>

namespace orvex {

Random::Random() {
    std::random_device device;
    engine.seed(std::uint64_t(device()) << 32 | device());
}

float Random::floatIn(float min, float max) {
    if (!(max > min))
        return min;
    return std::uniform_real_distribution<float>(min,
                                                 std::nextafter(max, std::numeric_limits<float>::infinity()))(engine);
}

int Random::intIn(int min, int maxExclusive) {
    if (maxExclusive <= min)
        return min;
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(engine);
}

Vec3 Random::insideUnitSphere() {
    std::uniform_real_distribution<float> axis(-1, 1);
    for (;;) {
        const Vec3 point{axis(engine), axis(engine), axis(engine)};
        if (glm::dot(point, point) <= 1)
            return point;
    }
}

} // namespace orvex
