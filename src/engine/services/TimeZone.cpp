/*
 * Turns a moment in Unix seconds into calendar fields, either by the C library's rules for the
 * device's zone or by adding one fixed offset. Both ways clamp the moment to the supported years
 * first. When the C library cannot convert it, the system zone falls back on the fixed one with
 * offset zero, so a caller gets UTC rather than an error.
 */
#include "engine/services/TimeZone.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace orvex {
namespace {

/// The moments a calendar of years 1 to 9999 holds; a time beyond, as a server may send, reads as its end.
std::int64_t onCalendar(std::int64_t unixSeconds) {
    constexpr std::int64_t first = -62'135'596'800; // 0001-01-01 00:00:00 UTC
    constexpr std::int64_t last = 253'402'300'799;  // 9999-12-31 23:59:59 UTC
    return std::clamp(unixSeconds, first, last);
}

} // namespace

LocalDateTime SystemTimeZone::local(std::int64_t unixSeconds) const {
    unixSeconds = onCalendar(unixSeconds);
    const auto seconds = static_cast<std::time_t>(unixSeconds);
    std::tm parts{};
    if (!localtime_r(&seconds, &parts))
        return FixedTimeZone(0).local(unixSeconds);
    // The C library counts years from 1900 and months from 0: January 1970 arrives as 70 and 0.
    return {.year = parts.tm_year + 1900,
            .month = parts.tm_mon + 1,
            .day = parts.tm_mday,
            .hour = parts.tm_hour,
            .minute = parts.tm_min,
            .second = parts.tm_sec,
            .weekday = parts.tm_wday,
            .offsetSeconds = static_cast<int>(parts.tm_gmtoff)};
}

LocalDateTime FixedTimeZone::local(std::int64_t unixSeconds) const {
    using namespace std::chrono;
    // Shifting the moment lets plain UTC arithmetic give local fields: with offset 25200, second 0
    // reads as 07:00 on 1970-01-01.
    const sys_seconds moment{seconds(onCalendar(unixSeconds) + offset)};
    // Rounding down, not toward zero, keeps the time of day from going negative before 1970: at
    // offset 0, second -1 is 23:59:59 on 1969-12-31.
    const sys_days date = floor<days>(moment);
    const year_month_day calendar{date};
    const hh_mm_ss clock{moment - date};
    return {.year = int(calendar.year()),
            .month = int(unsigned(calendar.month())),
            .day = int(unsigned(calendar.day())),
            .hour = int(clock.hours().count()),
            .minute = int(clock.minutes().count()),
            .second = int(clock.seconds().count()),
            .weekday = int(weekday(date).c_encoding()),
            .offsetSeconds = offset};
}

} // namespace orvex
