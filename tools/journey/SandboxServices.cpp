#include "journey/SandboxServices.h"

#include "sandbox/SandboxSettings.h"

#include <fmt/format.h>

#include <chrono>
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
    static const std::set<std::string, std::less<>> controls = {"mute",   "send",      "answer",
                                                                "expect", "expect-no", "drop"};
    if (!controls.contains(step.verb))
        return false;
    std::string line = step.verb;
    for (const Argument& argument : step.arguments)
        line += " " + argument.value;
    // `expect` waits, as `see` does, for what the client is still sending.
    const bool waits = step.verb == "expect";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (true) {
        const auto answer = server.control(line);
        if (answer.outcome == sandbox::ControlAnswer::Outcome::Done)
            return true;
        if (answer.outcome == sandbox::ControlAnswer::Outcome::Refused || !waits ||
            std::chrono::steady_clock::now() > deadline) {
            why = answer.outcome == sandbox::ControlAnswer::Outcome::Refused
                      ? answer.error
                      : fmt::format("not so; the client sent: {}", answer.detail.dump());
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

} // namespace orvex::journey
