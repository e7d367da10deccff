#include "engine/services/Services.h"

#include "engine/base/RunLocal.h"

#include <cxxabi.h>
#include <stdexcept>

namespace orvex {

void throwMissingService(const std::type_info& service) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(service.name(), nullptr, nullptr, &status),
                                                std::free);
    throw std::logic_error(fmt::format("No {} is installed", name ? name.get() : service.name()));
}

Services::Services() {
    clock.install<SystemClock>();
    timeZone.install<SystemTimeZone>();
    preferences.install<FilePreferences>();
}

Services& services() {
    return runLocal<Services>();
}

LocalDateTime localNow() {
    Services& installed = services();
    return installed.timeZone->local(installed.clock->unixSeconds());
}

} // namespace orvex
