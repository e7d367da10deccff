#pragma once

#include "engine/services/TimeZone.h"

namespace orvex {

/// Turns the server's timestamps into the device's local date and time.
class TimeExtension {
public:
    /// Seconds since 1970-01-01 00:00:00 UTC (fractions dropped, towards the past) in the installed time zone.
    [[nodiscard]] static LocalDateTime UnixTimeStampToDateTime(double unixTimeStamp);
};

} // namespace orvex
