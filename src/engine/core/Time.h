#pragma once

#include <cstdint>

namespace orvex {

/// The frame clock. The frame loop advances it; tests step it by hand. Times are in seconds.
struct FrameClock {
    /// Scaled time since the run began, and the scaled length of this frame.
    double time = 0;
    float deltaTime = 0;
    /// The same, unaffected by `timeScale`.
    double unscaledTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    /// The fixed step's length, unaffected by `timeScale`.
    float fixedDeltaTime = 0.02f;
    std::int64_t frameCount = 0;

    /// Starts the next frame, `elapsed` real seconds after the last.
    void advance(float elapsed) {
        unscaledDeltaTime = elapsed;
        unscaledTime += elapsed;
        deltaTime = elapsed * timeScale;
        time += deltaTime;
        ++frameCount;
    }
    /// Moves the clock on by real seconds through which no frame ran (the loop slept, nothing being due).
    void pass(double seconds) {
        unscaledTime += seconds;
        time += seconds * timeScale;
    }
};

[[nodiscard]] FrameClock& frameClock();

} // namespace orvex
