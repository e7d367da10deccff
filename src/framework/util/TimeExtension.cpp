#include "framework/util/TimeExtension.h"

#include "engine/services/Services.h"

#include <cmath>

namespace orvex {

LocalDateTime TimeExtension::UnixTimeStampToDateTime(double unixTimeStamp) {
    return services().timeZone->local(std::int64_t(std::floor(unixTimeStamp)));
}

} // namespace orvex
