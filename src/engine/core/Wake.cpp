/*
 * Holds one wake function under a mutex that stays locked while it runs, so it must not call
 * either function here.
 */
#include "engine/core/Wake.h"

#include <mutex>

namespace orvex {
namespace {

std::mutex wakerLock;
std::function<void()>& waker() {
    static std::function<void()> installed;
    return installed;
}

} // namespace

void wakeMainLoop() {
    std::lock_guard lock(wakerLock);
    if (waker())
        waker()();
}

void setMainLoopWaker(std::function<void()> newWaker) {
    std::lock_guard lock(wakerLock);
    waker() = std::move(newWaker);
}

} // namespace orvex
