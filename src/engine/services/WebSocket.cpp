/*
 * Keeps a factory in run-local state and makes connections by calling it, so one must be set
 * before the first connection is asked for.
 */
#include "engine/services/WebSocket.h"

#include "engine/base/RunLocal.h"

#include <stdexcept>

namespace orvex {
namespace {

struct Installed {
    WebSocketFactory factory;
};

} // namespace

// Replaces the former factory; after an empty one, makeWebSocket throws.
void setWebSocketFactory(WebSocketFactory factory) {
    runLocal<Installed>().factory = std::move(factory);
}

std::unique_ptr<WebSocketConnection> makeWebSocket(const WebSocketEndpoint& endpoint, WebSocketEvents events) {
    const WebSocketFactory& factory = runLocal<Installed>().factory;
    if (!factory)
        throw std::logic_error("no WebSocket client is installed");
    return factory(endpoint, std::move(events));
}

} // namespace orvex
