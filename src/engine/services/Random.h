#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <random>

namespace orvex {

/// The engine's random numbers. Seeded from the device unless a test seeds it; one seed gives one sequence.
class Random {
public:
    Random();
    explicit Random(std::uint64_t seed) : engine(seed) {}

    void seed(std::uint64_t value) { engine.seed(value); }

    /// Uniform in [min, max]; min when max is not above it.
    [[nodiscard]] float floatIn(float min, float max);
    /// Uniform in [min, maxExclusive); min when the range is empty.
    [[nodiscard]] int intIn(int min, int maxExclusive);
    /// Uniform inside the ball of radius 1.
    [[nodiscard]] Vec3 insideUnitSphere();

private:
    std::mt19937_64 engine;
};

} // namespace orvex
