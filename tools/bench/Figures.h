#pragma once
/// The measurements, each run in a client process of its own that the benchmark started, against the
/// benchmark's sandbox through a `LinkedServices`.

#include "bench/Link.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace orvex::bench {

struct ClientRun {
    LinkedServices& link;
    /// The build folder: BUILD/shipped holds the bundles that ship with the client.
    std::filesystem::path build;
    /// The client's profile, kept between runs so that downloads stay cached; empty for a fresh one.
    std::filesystem::path profile;
    /// When the benchmark started this process, on the monotonic clock.
    std::int64_t started = 0;
    /// Each measurement briefly, to show that it runs.
    bool quick = false;
    /// Rounds of the soak.
    int rounds = 20;
};

/// The measurements, one client process each, in the order they run.
[[nodiscard]] const std::vector<std::string>& measurements();
/// True for a measurement that opens a real window, on the display that DISPLAY names.
[[nodiscard]] bool inWindow(const std::string& measurement);
/// The figures that they report, in the order they are printed.
[[nodiscard]] const std::vector<std::string>& figureNames();
/// Carries out one measurement and reports its figures over the run's link; false with the cause in `why`.
bool measure(const std::string& name, ClientRun& run, std::string& why);

} // namespace orvex::bench
