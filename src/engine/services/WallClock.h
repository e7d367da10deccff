#pragma once

#include <chrono>
#include <cstdint>

namespace orvex {

/// The date and time of the world, as opposed to the frame clock. Tests install a `ManualClock`.
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    virtual ~WallClock() = default;

    [[nodiscard]] virtual TimePoint now() const = 0;
    /// Whole seconds since 1970-01-01 00:00 UTC, rounded down.
    [[nodiscard]] std::int64_t unixSeconds() const;
};

/// The device's own clock.
class SystemClock final : public WallClock {
public:
    [[nodiscard]] TimePoint now() const override { return std::chrono::system_clock::now(); }
};

/// A clock that moves only when told to.
class ManualClock final : public WallClock {
public:
    explicit ManualClock(TimePoint start = TimePoint{}) : current(start) {}

    [[nodiscard]] TimePoint now() const override { return current; }
    void set(TimePoint time) { current = time; }
    void setUnixSeconds(std::int64_t seconds) { current = TimePoint{std::chrono::seconds(seconds)}; }
    void advance(std::chrono::system_clock::duration step) { current += step; }

private:
    TimePoint current;
};

} // namespace orvex
