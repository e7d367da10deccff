#pragma once
/// Work that runs on a thread of its own (voice encoding and decoding), counted while it runs, so that a clock
/// that is stepped by hand can wait for it as it waits for traffic. The work hands its result to the main thread
/// itself, before it ends.

#include <functional>

namespace orvex {

/// Starts `work` on a new thread and lets it run to its end. What it throws is logged.
void runInBackground(std::function<void()> work);
/// How many such jobs are running now.
[[nodiscard]] int backgroundJobs();

} // namespace orvex
