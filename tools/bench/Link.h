#pragma once
/// The line between the benchmark and a client process it started: the client asks the benchmark's sandbox to
/// step its clock and says whether traffic is still in flight, one line a question and one line an answer, and
/// hands its figures back the same way.

#include "journey/Journey.h"
#include "journey/SandboxServices.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace orvex::bench {

/// The client's end: a journey's services that live in the benchmark's process.
class LinkedServices final : public journey::Services {
public:
    /// Talks over the descriptor `fd`; `settings` is the client settings file that the benchmark wrote.
    LinkedServices(int fd, std::filesystem::path settings);
    ~LinkedServices() override;

    std::filesystem::path settingsFile() const override { return settings; }
    void advance(float seconds) override;
    bool busy() const override;
    bool holding() const override;
    bool framesInFlight(const std::vector<WebSocketTraffic>& client) const override;
    /// Runs the line in the benchmark's sandbox, as a journey's own services would.
    bool control(const journey::Step& step, std::string& why) override;
    std::optional<std::int64_t> balance(std::string_view username) override;
    void reset() override;

    /// Hands one figure back.
    void report(const std::string& name, double value);

private:
    std::string ask(const std::string& line) const;

    std::FILE* in;
    std::FILE* out;
    std::filesystem::path settings;
};

/// The benchmark's end: answers the client's lines from `sandbox` until the client closes the line, and returns
/// the figures it handed back.
std::map<std::string, double> serveLink(int fd, journey::SandboxServices& sandbox);

} // namespace orvex::bench
