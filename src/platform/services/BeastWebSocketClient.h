#pragma once
/// WebSocket connections (ws and wss) on Boost.Beast, each with one thread of its own. A wss connection verifies
/// the server's certificate and host name.

#include "engine/services/WebSocket.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <thread>

namespace orvex {

class BeastWebSocketClient final : public WebSocketClient {
public:
    struct Options {
        /// A PEM file of authorities trusted besides the system's; empty for none.
        std::filesystem::path extraCaFile;
        /// Whether ws connections may be made at all; off, one fails at once and only wss is spoken.
        bool allowPlaintext = false;
        /// The longest message taken; a longer one closes the connection as a lost one.
        std::size_t maxMessageBytes = 4u << 20;
    };

    /// It starts reading the trusted authorities at once, on a thread of its own.
    explicit BeastWebSocketClient(Options options);
    /// Plaintext allowed, trusting `extraCaFile` besides the system's authorities: for loopback tests.
    explicit BeastWebSocketClient(std::filesystem::path extraCaFile = {})
        : BeastWebSocketClient(Options{.extraCaFile = std::move(extraCaFile), .allowPlaintext = true}) {}
    ~BeastWebSocketClient() override;

    [[nodiscard]] std::unique_ptr<WebSocketConnection> open(const WebSocketEndpoint& endpoint,
                                                            WebSocketEvents events) override;
    [[nodiscard]] std::vector<WebSocketTraffic> traffic() const override;

private:
    struct Connections;

    Options options;
    std::unique_ptr<Connections> connections;
    std::jthread warming; // joined before the client goes
};

} // namespace orvex
