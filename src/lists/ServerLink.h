#pragma once
/// Where list screens meet the game server: every received message handed to the main thread, and requests sent.
/// It is the one place that knows how that is done, so that a screen only holds the subscription it is given.

#include "engine/base/Signal.h"
#include "net/message/KxMessage.h"

#include <functional>

namespace orvex {

/// Calls `onMainThread` on the main thread with every message that any game socket decodes, in arrival order,
/// until the subscription ends. The socket's thread only posts; a message taken up before the end may still
/// arrive after it. Subscribe on the main thread.
[[nodiscard]] Subscription listenToServer(std::function<void(const KxMessagePtr&)> onMainThread);

/// Runs `action` on the main thread: at once when called there (what it throws reaches the caller), otherwise in
/// the next frame's dispatch step, after everything posted before it. An action that throws is logged and ends
/// that step; the ones behind it run in the next frame.
void postToMainThread(std::function<void()> action);

/// Sends a request over the game connection; false when it could not go (no connection, or no sender installed).
bool sendToServer(const KxMessage& message);
/// Installs what `sendToServer` uses for this run; an empty function removes it. Main thread.
void setServerSender(std::function<bool(const KxMessage&)> sender);

} // namespace orvex
