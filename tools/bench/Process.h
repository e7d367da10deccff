#pragma once
/// What this process costs, read from the kernel.

#include <cstdint>

namespace orvex::bench {

/// The most resident memory this process had so far, and what it has now, in MiB.
[[nodiscard]] double peakResidentMib();
[[nodiscard]] double residentMib();
/// Processor time of all this process's threads, in seconds.
[[nodiscard]] double processorSeconds();
/// The system's monotonic clock, which a parent and its child read alike, in nanoseconds.
[[nodiscard]] std::int64_t monotonicNanoseconds();
/// True when a GL library is mapped into this process.
[[nodiscard]] bool glLoaded();

} // namespace orvex::bench
