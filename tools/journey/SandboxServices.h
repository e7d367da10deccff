#pragma once

#include "journey/Journey.h"
#include "sandbox/SandboxServer.h"

#include <filesystem>

namespace orvex::journey {

/// The sandbox in this process, on loopback, on the journey's stepped clock.
class SandboxServices final : public Services {
public:
    /// Serves `bundles`; writes the client's settings and the sandbox's authority into `folder`.
    SandboxServices(const std::filesystem::path& bundles, const std::filesystem::path& folder);

    std::filesystem::path settingsFile() const override { return settings; }
    void advance(float seconds) override { server.advance(seconds); }
    bool busy() const override { return server.busy(); }
    bool holding() const override { return server.holding(); }
    bool framesInFlight(const std::vector<WebSocketTraffic>& client) const override;
    bool control(const Step& step, std::string& why) override;
    std::optional<std::int64_t> balance(std::string_view username) override;
    void reset() override { server.reset(); }

private:
    mutable sandbox::SandboxServer server;
    std::filesystem::path settings;
};

/// True while a frame that one end wrote has not been read by the other: `client` as the client counts its
/// connections, `served` as the sandbox counts its game sockets.
[[nodiscard]] bool framesInFlight(const std::vector<WebSocketTraffic>& client,
                                  const std::vector<WebSocketTraffic>& served);

} // namespace orvex::journey
