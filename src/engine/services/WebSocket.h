#pragma once
/// The device's WebSocket client: connections for binary and text frames, each run on a thread of its own.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

enum class WebSocketState : std::uint16_t { Connecting = 0, Open = 1, Closing = 2, Closed = 3 };

/// Where and how to connect.
struct WebSocketEndpoint {
    /// wss: TLS, with the server's certificate and host name verified.
    bool secure = false;
    std::string host;
    std::uint16_t port = 0;
    /// The path and query, starting with "/".
    std::string target = "/";
    /// A PEM file holding our certificate chain and its key, with the key's password; empty for none.
    std::string clientCertificate;
    std::string clientCertificatePassword;
};

/// What a connection reports, on its own thread, one call at a time and in order. After `connect`, `closed` comes
/// exactly once, last; a connection that fails or breaks reports `failed` before it.
struct WebSocketEvents {
    std::function<void()> opened;
    /// A whole binary message, however it was fragmented.
    std::function<void(std::span<const std::uint8_t> bytes)> binary;
    std::function<void(std::string_view text)> text;
    /// The server pinged; the pong has gone already.
    std::function<void()> pinged;
    std::function<void(std::string_view why)> failed;
    /// 1006 when the connection ended without a close frame; 1005 when the close frame held no code.
    std::function<void(std::uint16_t code, std::string_view reason)> closed;
};

class WebSocketConnection {
public:
    /// Cuts the connection if it is still up, and waits for its thread unless called from one of its events.
    virtual ~WebSocketConnection() = default;

    /// Starts connecting and returns at once.
    virtual void connect() = 0;
    [[nodiscard]] virtual WebSocketState state() const = 0;
    /// Queue one frame when the connection is open, and tell whether it was.
    [[nodiscard]] virtual bool sendBinary(std::vector<std::uint8_t> bytes) = 0;
    [[nodiscard]] virtual bool sendText(std::string text) = 0;
    /// Closes normally, with a close frame without a status code. Never waits.
    virtual void close() = 0;
};

/// What one connection has carried, counted in whole frames. A harness on the same machine compares it with the
/// other end's count, told apart by the client's port, to wait for the frames still in the sockets' buffers.
struct WebSocketTraffic {
    /// The client's own port of the connection: what the server sees as its peer's.
    std::uint16_t port = 0;
    /// Not open yet: the connection is being made.
    bool connecting = false;
    std::uint64_t sent = 0;
    std::uint64_t received = 0;
};

/// Makes connections; `services().webSockets` holds the installed one.
class WebSocketClient {
public:
    virtual ~WebSocketClient() = default;

    /// The traffic of each connection that is connecting or open. Frames sent are counted as they are queued,
    /// frames received once their event has returned. Any thread.
    [[nodiscard]] virtual std::vector<WebSocketTraffic> traffic() const { return {}; }

    /// A new connection, not yet connecting, that reports to `events`.
    [[nodiscard]] virtual std::unique_ptr<WebSocketConnection> open(const WebSocketEndpoint& endpoint,
                                                                    WebSocketEvents events) = 0;
};

} // namespace orvex
