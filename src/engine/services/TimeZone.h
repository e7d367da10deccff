#pragma once

#include <cstdint>

namespace orvex {

/// A moment as the clock on the wall of a place shows it.
struct LocalDateTime {
    int year = 1970;
    int month = 1; ///< 1 to 12
    int day = 1;   ///< 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 4;       ///< 0 = Sunday
    int offsetSeconds = 0; ///< local time minus UTC

    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

/// Turns Unix time into local date and time. Tests install a `FixedTimeZone`.
class TimeZone {
public:
    virtual ~TimeZone() = default;

    [[nodiscard]] virtual LocalDateTime local(std::int64_t unixSeconds) const = 0;
};

/// The zone that the device is set to (TZ or /etc/localtime).
class SystemTimeZone final : public TimeZone {
public:
    [[nodiscard]] LocalDateTime local(std::int64_t unixSeconds) const override;
};

/// A zone with one offset from UTC all year, such as Vietnam's UTC+7.
class FixedTimeZone final : public TimeZone {
public:
    explicit FixedTimeZone(int offsetSeconds) : offset(offsetSeconds) {}

    [[nodiscard]] LocalDateTime local(std::int64_t unixSeconds) const override;

private:
    int offset;
};

} // namespace orvex
