#pragma once
/// WebSocket connections (ws and wss) on Boost.Beast, each with one thread of its own. A wss connection verifies
/// the server's certificate and host name.

#include "engine/services/WebSocket.h"

#include <filesystem>
#include <memory>
#include <thread>

namespace orvex {

class BeastWebSocketClient final : public WebSocketClient {
public:
    /// `extraCaFile`: a PEM file of authorities trusted besides the system's; empty for none.
    /// It starts reading the trusted authorities at once, on a thread of its own.
    explicit BeastWebSocketClient(std::filesystem::path extraCaFile = {});
    ~BeastWebSocketClient() override;

    [[nodiscard]] std::unique_ptr<WebSocketConnection> open(const WebSocketEndpoint& endpoint,
                                                            WebSocketEvents events) override;
    [[nodiscard]] std::vector<WebSocketTraffic> traffic() const override;

private:
    struct Connections;

    std::filesystem::path extraCaFile;
    std::unique_ptr<Connections> connections;
    std::jthread warming; // joined before the client goes
};

} // namespace orvex
