#pragma once
/// WebSocket connections (ws and wss) on Boost.Beast, each with one thread of its own. A wss connection verifies
/// the server's certificate and host name.

#include "engine/services/WebSocket.h"

#include <filesystem>

namespace orvex {

class BeastWebSocketClient final : public WebSocketClient {
public:
    /// `extraCaFile`: a PEM file of authorities trusted besides the system's; empty for none.
    explicit BeastWebSocketClient(std::filesystem::path extraCaFile = {}) : extraCaFile(std::move(extraCaFile)) {}

    [[nodiscard]] std::unique_ptr<WebSocketConnection> open(const WebSocketEndpoint& endpoint,
                                                            WebSocketEvents events) override;

private:
    std::filesystem::path extraCaFile;
};

} // namespace orvex
