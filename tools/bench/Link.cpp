/*
 * Carries a journey's calls over a two-way descriptor as plain text. On the client's side a call
 * to `LinkedServices` becomes a line sent through `ask`, which blocks until the answer comes; on
 * the benchmark's side `serveLink` splits the line into a verb and the rest, calls the sandbox and
 * writes one line back. Questions and answers pair up by order alone, so neither side may skip a
 * line or send one too many.
 */
#include "bench/Link.h"

#include <fmt/format.h>

#include <algorithm>
#include <cinttypes>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace orvex::bench {
namespace {

// Drops the newline. A blank line and the end of the stream both give an empty string, which both
// ends take as a closed line, so no message may be empty.
std::string readLine(std::FILE* in) {
    std::string line;
    for (int c = std::fgetc(in); c != EOF && c != '\n'; c = std::fgetc(in))
        line += char(c);
    return line;
}

/// The client's connections as `framesInFlight` sends them: "port:connecting:sent:received", apart by spaces.
std::vector<WebSocketTraffic> parseTraffic(const std::string& text) {
    std::vector<WebSocketTraffic> out;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        WebSocketTraffic socket;
        unsigned port = 0;
        int connecting = 0;
        // A word counts only when all four numbers parse: "8080:0:1200:5300" gives port 8080, not
        // connecting, 1200 sent and 5300 received.
        if (std::sscanf(word.c_str(), "%u:%d:%" SCNu64 ":%" SCNu64, &port, &connecting, &socket.sent,
                        &socket.received) == 4) {
            socket.port = std::uint16_t(port);
            socket.connecting = connecting != 0;
            out.push_back(socket);
        }
    }
    return out;
}

} // namespace

// Takes over `fd`: one stream reads from it and the other writes to a duplicate, so that each has
// a descriptor of its own to close.
LinkedServices::LinkedServices(int fd, std::filesystem::path settings)
    : in(::fdopen(fd, "r")), out(::fdopen(::dup(fd), "w")), settings(std::move(settings)) {
    if (!in || !out)
        throw std::runtime_error("the benchmark's line cannot be opened");
}

LinkedServices::~LinkedServices() {
    std::fclose(out);
    std::fclose(in);
}

std::string LinkedServices::ask(const std::string& line) const {
    std::fputs((line + "\n").c_str(), out);
    // Without the flush the question could sit in the buffer while `readLine` waits for its
    // answer, and both processes would hang.
    std::fflush(out);
    std::string answer = readLine(in);
    if (answer.empty())
        throw std::runtime_error("the benchmark closed the line");
    return answer;
}

void LinkedServices::advance(float seconds) {
    (void)ask(fmt::format("advance {}", seconds));
}

bool LinkedServices::busy() const {
    return ask("busy") == "1";
}

bool LinkedServices::holding() const {
    return ask("holding") == "1";
}

bool LinkedServices::framesInFlight(const std::vector<WebSocketTraffic>& client) const {
    // No connections means nothing in flight, settled without a question.
    if (client.empty())
        return false;
    std::string line = "frames";
    for (const WebSocketTraffic& socket : client)
        line += fmt::format(" {}:{}:{}:{}", socket.port, int(socket.connecting), socket.sent, socket.received);
    return ask(line) == "1";
}

bool LinkedServices::control(const journey::Step& step, std::string& why) {
    const std::string answer = ask("control " + step.source);
    if (answer == "1")
        return true;
    // A refusal is "0 " and the reason, so the reason starts at the third character; the `min`
    // keeps `substr` from throwing on a shorter answer.
    why = answer.substr(std::min<std::size_t>(2, answer.size()));
    return false;
}

std::optional<std::int64_t> LinkedServices::balance(std::string_view username) {
    const std::string answer = ask(fmt::format("balance {}", username));
    // A missing balance comes as "none", which keeps it apart from a balance of 0.
    if (answer.empty() || answer == "none")
        return std::nullopt;
    return std::stoll(answer);
}

void LinkedServices::reset() {
    (void)ask("reset");
}

void LinkedServices::report(const std::string& name, double value) {
    (void)ask(fmt::format("figure {} {}", name, value));
}

std::map<std::string, double> serveLink(int fd, journey::SandboxServices& sandbox) {
    std::FILE* in = ::fdopen(fd, "r");
    std::FILE* out = ::fdopen(::dup(fd), "w");
    std::map<std::string, double> figures;
    for (;;) {
        const std::string line = readLine(in);
        if (line.empty())
            break;
        const auto space = line.find(' ');
        const std::string verb = line.substr(0, space);
        // "balance minh" splits into `balance` and `minh`; a bare "busy" leaves the rest empty.
        const std::string rest = space == std::string::npos ? std::string() : line.substr(space + 1);
        std::string answer = "ok";
        if (verb == "advance") {
            sandbox.advance(std::stof(rest));
        } else if (verb == "busy") {
            answer = sandbox.busy() ? "1" : "0";
        } else if (verb == "holding") {
            answer = sandbox.holding() ? "1" : "0";
        } else if (verb == "frames") {
            answer = sandbox.framesInFlight(parseTraffic(rest)) ? "1" : "0";
        } else if (verb == "balance") {
            const auto money = sandbox.balance(rest);
            answer = money ? std::to_string(*money) : "none";
        } else if (verb == "control") {
            // One journey line that speaks to the services; the answer is 1, or 0 and why not on one line.
            std::string why;
            const auto steps = journey::parseJourney("link", rest, why);
            // The sandbox is reached only when the text parses to exactly one step.
            const bool held = steps && steps->size() == 1 && sandbox.control(steps->front(), why);
            if (held) {
                answer = "1";
            } else {
                // A line break inside the reason would end the answer early, and the remainder
                // would be read as the answer to the next question.
                std::ranges::replace(why, '\n', ' ');
                answer = "0 " + why;
            }
        } else if (verb == "reset") {
            sandbox.reset();
        } else if (verb == "figure") {
            // The name ends at the first space, so it may hold none itself; a name reported twice
            // keeps its last value.
            const auto name = rest.find(' ');
            if (name != std::string::npos)
                figures[rest.substr(0, name)] = std::stod(rest.substr(name + 1));
        } else {
            answer = "unknown";
        }
        std::fputs((answer + "\n").c_str(), out);
        std::fflush(out);
    }
    std::fclose(out);
    std::fclose(in);
    return figures;
}

} // namespace orvex::bench
