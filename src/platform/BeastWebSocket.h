#pragma once
/// WebSocket connections (ws and wss) on Boost.Beast, each with one thread of its own. Install it with
/// `setWebSocketFactory(makeBeastWebSocket)`.

#include "engine/services/WebSocket.h"

#include <memory>

namespace orvex {

[[nodiscard]] std::unique_ptr<WebSocketConnection> makeBeastWebSocket(const WebSocketEndpoint& endpoint,
                                                                      WebSocketEvents events);

} // namespace orvex
