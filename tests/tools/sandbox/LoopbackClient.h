#pragma once
/// A client of the sandbox for tests: HTTPS requests and a game socket on 127.0.0.1, verifying the server's
/// certificate against a given authority and host name. Every call gives up after a few seconds.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace orvex::testing {

struct HttpsReply {
    int status = 0;
    std::string contentType;
    std::string body;
};

struct Trust {
    std::string authorityPem;
    std::string host = "127.0.0.1"; ///< the name that the certificate must carry
};

/// One request on a new connection. Throws std::runtime_error on a transport failure (including a certificate
/// that does not verify) and when no answer comes within `wait`.
[[nodiscard]] HttpsReply httpsRequest(std::uint16_t port, const Trust& trust, const std::string& method,
                                      const std::string& target, const std::string& body = {},
                                      std::chrono::milliseconds wait = std::chrono::seconds(5));

/// A game socket: binary frames in both directions.
class SocketClient {
public:
    /// Connects to wss://127.0.0.1:port/ws. Throws std::runtime_error when that fails.
    SocketClient(std::uint16_t port, const Trust& trust);
    ~SocketClient();

    /// Sends one binary frame.
    void send(const std::string& frame);
    /// The next frame, or nothing when none came within `wait`. Throws std::runtime_error once the connection is
    /// closed or cut.
    [[nodiscard]] std::optional<std::string> receive(std::chrono::milliseconds wait = std::chrono::seconds(5));

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace orvex::testing
