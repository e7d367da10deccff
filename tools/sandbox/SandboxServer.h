#pragma once
/// The sandbox on the network: one HTTPS port on 127.0.0.1 that serves the web requests, the bundles, the control
/// channel and, upgraded to a WebSocket on `socketPath`, the game socket. Made at start with a fresh certificate
/// authority; serves on its own thread until stopped.

#include "engine/services/WebSocket.h"
#include "sandbox/Sandbox.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvex::sandbox {

class SandboxServer {
public:
    enum class Clock {
        Real,    ///< the sandbox's clock follows real time
        Stepped, ///< it moves only through `advance`, as a journey's clock does
    };

    /// Binds a free port of 127.0.0.1 and starts serving, with the bundles of `bundles`. Throws on failure.
    explicit SandboxServer(std::filesystem::path bundles, Clock clock = Clock::Real);
    /// Stops, as `stop`.
    ~SandboxServer();
    SandboxServer(const SandboxServer&) = delete;
    SandboxServer& operator=(const SandboxServer&) = delete;

    [[nodiscard]] std::uint16_t port() const;
    [[nodiscard]] const Site& site() const;
    /// This run's certificate authority, in PEM: what a client must trust.
    [[nodiscard]] const std::string& authorityPem() const;

    /// Carries out a control line on the network thread and gives its answer; from any thread but that one.
    /// After `stop`, every line is refused.
    [[nodiscard]] ControlAnswer control(std::string_view line);

    /// These three run on the network thread and wait for it; from any thread but that one, before `stop`.
    /// `Sandbox::reset`, and the muted requests' connections are closed.
    void reset();
    /// Moves a stepped clock on; does nothing to a real one.
    void advance(double seconds);
    /// True while a connection is half-way: a TLS handshake, a request or message partly received, an answer
    /// not yet written. Muted requests, which are never answered, do not count.
    [[nodiscard]] bool busy();

    /// True while a muted request is held open, unanswered, with its client still waiting on it.
    [[nodiscard]] bool holding();
    /// The game sockets that are open, counted from this end: the port is the client's.
    [[nodiscard]] std::vector<WebSocketTraffic> sockets();

    /// Closes every connection and ends the network thread. Later calls do nothing.
    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace orvex::sandbox
