#include "engine/core/Jobs.h"

#include "engine/base/Log.h"

#include <atomic>
#include <exception>
#include <thread>

namespace orvex {
namespace {

/// Counts threads, which outlive runs; it needs no resetting.
std::atomic<int> running{0};

} // namespace

void runInBackground(std::function<void()> work) {
    ++running;
    std::thread([work = std::move(work)] {
        try {
            work();
        } catch (const std::exception& failure) {
            logError("A background job failed: {}", failure.what());
        } catch (...) {
            logError("A background job failed");
        }
        --running;
    }).detach();
}

int backgroundJobs() {
    return running.load();
}

} // namespace orvex
