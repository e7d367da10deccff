/*
 * Reads this process's own memory, processor time and mapped libraries from /proc and the system
 * clocks, afresh at each call.
 */
#include "bench/Process.h"

#include <ctime>
#include <fstream>
#include <string>

namespace orvex::bench {
namespace {

/// A "Name:   1234 kB" line of /proc/self/status, in MiB.
double statusMib(const std::string& name) {
    // `stod` stops before the unit, so "VmRSS:  204800 kB" gives 204800 / 1024 = 200; a missing
    // line gives 0.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(name + ":"))
            return std::stod(line.substr(name.size() + 1)) / 1024;
    return 0;
}

double seconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

} // namespace

double peakResidentMib() {
    return statusMib("VmHWM");
}

double residentMib() {
    return statusMib("VmRSS");
}

double processorSeconds() {
    return seconds(CLOCK_PROCESS_CPUTIME_ID);
}

std::int64_t monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Integers keep the nanoseconds exact, which a double does only up to 2^53 of them, about 104
    // days.
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

bool glLoaded() {
    std::ifstream maps("/proc/self/maps");
    // The prefix `/libGL` also matches libraries such as libGLX and libGLESv2.
    for (std::string line; std::getline(maps, line);)
        if (line.find("/libGL") != std::string::npos || line.find("/libEGL") != std::string::npos ||
            line.find("/libOpenGL") != std::string::npos)
            return true;
    return false;
}

} // namespace orvex::bench
