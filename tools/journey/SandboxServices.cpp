#include "journey/SandboxServices.h"

#include "sandbox/SandboxSettings.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>
#include <stdexcept>
#include <thread>

namespace orvex::journey {

SandboxServices::SandboxServices(const std::filesystem::path& bundles, const std::filesystem::path& folder)
    : server(bundles, sandbox::SandboxServer::Clock::Stepped), settings(folder / "settings.json") {
    std::string why;
    if (!sandbox::writeClientSettings(settings, sandbox::authorityFileFor(settings), server.site(),
                                      server.authorityPem(), why))
        throw std::runtime_error(why);
}

bool SandboxServices::control(const Step& step, std::string& why) {
    static const std::set<std::string, std::less<>> controls = {"mute",      "send", "answer", "expect",
                                                                "expect-no", "drop", "hostile"};
    if (!controls.contains(step.verb))
        return false;
    std::string line = step.verb;
    for (const Argument& argument : step.arguments)
        line += " " + argument.value;
    // One look: the journey steps the clock between looks while it waits for an `expect`.
    const auto answer = server.control(line);
    if (answer.outcome == sandbox::ControlAnswer::Outcome::Done) {
        if (step.verb == "hostile" && !answer.detail.empty()) {
            fmt::print("{}:{}: hostile: {}\n", step.file, step.line, answer.detail.dump());
            std::fflush(stdout);
        }
        return true;
    }
    why = answer.outcome == sandbox::ControlAnswer::Outcome::Refused
              ? answer.error
              : fmt::format("not so; the client sent: {}", answer.detail.dump());
    return false;
}

std::optional<std::int64_t> SandboxServices::balance(std::string_view username) {
    const auto answer = server.control(fmt::format("balance {}", username));
    // While the services lie on purpose, their books are no measure of what the client should show.
    if (answer.outcome != sandbox::ControlAnswer::Outcome::Done || answer.detail.at("hostile").get<bool>())
        return std::nullopt;
    return answer.detail.at("money").get<std::int64_t>();
}

bool SandboxServices::framesInFlight(const std::vector<WebSocketTraffic>& client) const {
    return !client.empty() && journey::framesInFlight(client, server.sockets());
}

bool framesInFlight(const std::vector<WebSocketTraffic>& client, const std::vector<WebSocketTraffic>& served) {
    for (const WebSocketTraffic& ours : client) {
        // A connection being made is traffic too: its first frames follow at once.
        if (ours.connecting)
            return true;
        const auto theirs = std::find_if(served.begin(), served.end(),
                                         [&](const WebSocketTraffic& socket) { return socket.port == ours.port; });
        // One that the sandbox has closed loses what was on the way; the client hears of the close by itself.
        if (theirs != served.end() && (theirs->received != ours.sent || theirs->sent != ours.received))
            return true;
    }
    return false;
}

} // namespace orvex::journey
