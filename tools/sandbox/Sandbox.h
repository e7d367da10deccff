#pragma once
/// The services' stand-in without its network: the routes that the areas registered, the accounts, the record
/// of what the client sent, and the controls that journeys use (README.md). `SandboxServer` feeds it from its one
/// network thread; nothing here is safe to call from two threads at once.

#include "sandbox/Area.h"
#include "sandbox/Hostile.h"
#include "sandbox/Message.h"
#include "sandbox/Players.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace orvex::sandbox {

/// What a control line came to.
struct ControlAnswer {
    enum class Outcome {
        Done,    ///< carried out; for `expect`, it holds
        Unmet,   ///< an `expect` or `expect-no` that does not hold (yet)
        Refused, ///< the line is not a control, or its arguments are wrong
    };
    Outcome outcome = Outcome::Done;
    std::string error; ///< why, when refused
    /// For `expect`: the fields (socket) or members (web) of the last few matching sends, newest last; for
    /// `send`: how many sockets it went to.
    nlohmann::json detail;

    /// {"outcome": "done"|"unmet"|"refused", "error": ..., "detail": ...}
    [[nodiscard]] std::string toJson() const;
};

class Sandbox {
public:
    /// Registers every area of areas/Areas.cpp.
    explicit Sandbox(Site site);
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    [[nodiscard]] const Site& site() const { return where; }
    [[nodiscard]] Players& players() { return accounts; }
    [[nodiscard]] std::map<std::int64_t, std::array<std::int64_t, 3>>& jackpots() { return jackpotBook; }

    /// The answer to a web request; nothing when the path is muted, and the request is then left unanswered.
    [[nodiscard]] std::optional<WebAnswer> web(const WebRequest& request);
    /// Records and answers one message from `peer`.
    void message(const Message& request, Peer& peer);
    /// What goes out on a game socket in place of `message`: the message itself, or in hostile mode what
    /// `Hostile::outgoing` makes of it.
    [[nodiscard]] std::vector<Message> outgoing(const Message& message);
    /// The binary frames that carry `bytes`, one message's wire form: one frame, or in hostile mode the frames
    /// `Hostile::frames` cuts.
    [[nodiscard]] std::vector<std::string> frames(std::string bytes);
    void opened(Peer& peer);
    void closed(Peer& peer);
    /// Whether that game socket is still open.
    [[nodiscard]] bool isOpen(const Peer& peer) const { return std::ranges::find(peers, &peer) != peers.end(); }
    /// Sends `message` on every open game socket signed in as `username`.
    void sendTo(std::string_view username, const Message& message);

    /// Carries out one control line.
    [[nodiscard]] ControlAnswer control(std::string_view line);
    /// Forgets what a journey did: mutes, scripted answers, the record, pending timers, the accounts' changes and
    /// what the areas keep (their `onReset`); cuts every game socket.
    void reset();

    /// The sandbox's clock, in seconds from its start. It moves only through `advance`, which runs the timers
    /// that fall due, in order of their time.
    [[nodiscard]] double now() const { return clock; }
    void advance(double seconds);
    /// The wall clock's time when `now` was 0: the computer's at the start and at each `reset`, or, once
    /// `keepJourneyDay` is called, noon (UTC) of the computer's date, where a journey's client starts its clock.
    [[nodiscard]] std::chrono::system_clock::time_point wallAtStart() const { return wallAtZero; }
    void keepJourneyDay();
    /// Runs `action` once the clock has moved on by `seconds`.
    void after(double seconds, std::function<void()> action);

    /// Called by `reset` to let go of the requests left unanswered while muted.
    std::function<void()> releaseHeld;

    void addWebRoute(std::string method, std::string path, WebHandler handler);
    void addMessageRoute(std::uint16_t type, MessageHandler handler);
    /// Told of each game socket that closes, before its peer goes.
    void addCloseListener(std::function<void(Peer&)> listener);
    /// Told of each `reset`, after the accounts are replaced.
    void addResetListener(std::function<void()> listener);

private:
    struct WebRecord {
        std::string path;
        nlohmann::json members; ///< the JSON body when it is an object, else the query as texts
    };
    struct ScriptedAnswer {
        int status = 200;
        std::string body;
    };

    [[nodiscard]] const WebHandler* findWebRoute(const std::string& method, const std::string& path) const;
    /// True when a `mute` silences `path`: the path itself, or "PATH/*" for a path under it.
    [[nodiscard]] bool muted(std::string_view path) const;
    ControlAnswer expect(std::string_view target, std::string_view fields, bool absent) const;

    Site where;
    Players accounts;
    std::map<std::int64_t, std::array<std::int64_t, 3>> jackpotBook;
    std::map<std::pair<std::string, std::string>, WebHandler> webRoutes;
    std::map<std::uint16_t, MessageHandler> messageRoutes;
    std::vector<Peer*> peers;
    std::vector<std::function<void(Peer&)>> closeListeners;
    std::vector<std::function<void()>> resetListeners;

    std::set<std::uint16_t> mutedTypes;
    std::set<std::string> mutedPaths;
    std::map<std::string, std::deque<ScriptedAnswer>> scripted;
    std::vector<Message> received;
    std::vector<WebRecord> requested;
    /// The last message of each type sent since the reset: what the screens visited handle.
    std::map<std::uint16_t, Message> sentByType;
    /// On from a `hostile` control to `hostile off` or a reset.
    std::optional<Hostile> hostile;
    /// While the hostile pushes of a step go out.
    bool pushing = false;
    double clock = 0;
    bool journeyDay = false;
    std::chrono::system_clock::time_point wallAtZero = std::chrono::system_clock::now();
    std::multimap<double, std::function<void()>> timers;
    /// What the areas were given; their handlers may keep it.
    Area areas{*this};
};

} // namespace orvex::sandbox
