#pragma once

#include <functional>

namespace orvex {

/// Asks the frame loop, from any thread, to run a frame soon even though nothing on screen changed: a message
/// arrived, a download finished. Safe to call before the loop exists; it then does nothing.
void wakeMainLoop();

/// The frame loop installs how it is woken; an empty function uninstalls it.
void setMainLoopWaker(std::function<void()> waker);

} // namespace orvex
