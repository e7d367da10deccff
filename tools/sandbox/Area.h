#pragma once
/// What an area of the sandbox is given: the calls that register its answers to web requests and socket messages,
/// and the sandbox's shared state. Each area is one file under areas/ with one `add...(Area&)` function, listed in
/// areas/Areas.cpp. Handlers run on the sandbox's one network thread, one at a time, so they need no locks.

#include "sandbox/Message.h"
#include "sandbox/Players.h"

#include <nlohmann/json.hpp>

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace orvex::sandbox {

class Sandbox;

/// Where the sandbox can be reached, fixed once its port is bound.
struct Site {
    std::string web;               ///< "https://127.0.0.1:PORT", no trailing "/"
    std::string socket;            ///< "wss://127.0.0.1:PORT/ws"
    std::filesystem::path bundles; ///< the folder of NAME.bundle and NAME.bundle.manifest
};

struct WebRequest {
    std::string method; ///< "GET", "POST", ...
    std::string path;   ///< without the query
    std::map<std::string, std::string> query;
    std::map<std::string, std::string> headers; ///< names in lower case
    std::string body;

    /// The body as JSON; a discarded value (`is_discarded()`) when it is none.
    [[nodiscard]] nlohmann::json json() const;
};

struct WebAnswer {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;

    [[nodiscard]] static WebAnswer json(const nlohmann::json& body, int status = 200);
    [[nodiscard]] static WebAnswer text(int status, std::string body);
    [[nodiscard]] static WebAnswer bytes(std::string body, std::string contentType = "application/octet-stream");
};

/// The client at the other end of one game socket. Lives while the socket is open; `send` after a close does
/// nothing.
class Peer {
public:
    virtual ~Peer() = default;
    /// Queues one binary frame holding `message`.
    virtual void send(const Message& message) = 0;
    /// Cuts the connection at once, with no closing handshake.
    virtual void cut() = 0;

    /// Sends the reply of `request`: its type + 1, with `fields`.
    void reply(const Message& request, std::map<std::uint8_t, Value> fields);

    /// The account signed in on this socket; null before a login.
    Player* player = nullptr;
};

using WebHandler = std::function<WebAnswer(const WebRequest&)>;
using MessageHandler = std::function<void(const Message& request, Peer& peer)>;

class Area {
public:
    explicit Area(Sandbox& sandbox) : sandbox(sandbox) {}

    /// Answers POST requests on `path` (the query is ignored). A path ending in "/*" takes every path under it.
    void post(std::string path, WebHandler handler);
    /// As `post`, for GET.
    void get(std::string path, WebHandler handler);
    /// Answers every socket message of `type`. One handler per type.
    void on(std::uint16_t type, MessageHandler handler);

    [[nodiscard]] const Site& site() const;
    /// The accounts. A `reset` replaces them, after it has cut every socket.
    [[nodiscard]] Players& players();
    /// The account that a web request's JSON body names by its "token" (see `Players::token`), or null.
    [[nodiscard]] Player* tokenOwner(const nlohmann::json& body);
    /// The sandbox's clock, in seconds; it follows the journey's in journeys and real time otherwise.
    [[nodiscard]] double now() const;
    /// The wall clock as the client sees it: the computer's, or in a journey the journey's day from its noon.
    [[nodiscard]] std::chrono::system_clock::time_point wallNow() const;
    /// Runs `action` on the network thread once the clock has moved on by `seconds`.
    void after(double seconds, std::function<void()> action);
    /// Answers `request` as `peer.reply` does, once the clock has moved on by `seconds`, when the peer's socket is
    /// still open then: a slow service, and a client that may leave before it answers.
    void replyAfter(double seconds, Peer& peer, const Message& request, std::map<std::uint8_t, Value> fields);
    /// Sends `message` on every open game socket signed in as that account: what a web service changes of an
    /// account reaches its client this way.
    void sendTo(std::string_view username, const Message& message);
    /// Hears each game socket that closes; a handler keeping a peer forgets it here.
    void onClosed(std::function<void(Peer&)> listener);
    /// Hears each `reset`: an area that keeps state of its own starts afresh here, as the accounts do.
    void onReset(std::function<void()> listener);
    /// The jackpot funds of each stake of the games that keep them, by game id: a machine writes its own as they
    /// change and the lobby's tiles read them, so that both show one figure.
    [[nodiscard]] std::map<std::int64_t, std::array<std::int64_t, 3>>& jackpots();

private:
    Sandbox& sandbox;
};

} // namespace orvex::sandbox
