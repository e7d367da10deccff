/*
 * Takes web requests and socket messages to the handlers that the areas registered. Both are
 * recorded before anything else happens to them, so that `expect` can find even a muted one; then
 * come the mutes, for web paths the scripted answers, and last the route. Control lines change
 * that state and the hostile mode, which the outgoing side consults as well. Delayed work waits in
 * `timers` and runs inside `advance`. Code called from here can change the list of open sockets,
 * so loops that send to or cut sockets walk a copy of it.
 */
#include "sandbox/Sandbox.h"

#include "engine/base/Log.h"
#include "sandbox/areas/Areas.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace orvex::sandbox {

using nlohmann::json;

// ---- What areas see

json WebRequest::json() const {
    // With exceptions off, a body that is not JSON gives a discarded value instead of throwing.
    // That value is no object, so an `is_object()` test covers both cases.
    return nlohmann::json::parse(body, nullptr, false);
}

WebAnswer WebAnswer::json(const nlohmann::json& body, int status) {
    // The `replace` handler puts U+FFFD in place of bytes that are not UTF-8, where the default
    // one would throw.
    return {.status = status,
            .contentType = "application/json",
            .body = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

WebAnswer WebAnswer::text(int status, std::string body) {
    return {.status = status, .contentType = "text/plain; charset=utf-8", .body = std::move(body)};
}

WebAnswer WebAnswer::bytes(std::string body, std::string contentType) {
    return {.status = 200, .contentType = std::move(contentType), .body = std::move(body)};
}

void Peer::reply(const Message& request, std::map<std::uint8_t, Value> fields) {
    // An answer's type is the request's plus one: a request of type 100 is answered by 101. The
    // cast keeps the sum in 16 bits.
    send(Message{.type = std::uint16_t(request.type + 1), .fields = std::move(fields)});
}

void Area::post(std::string path, WebHandler handler) {
    sandbox.addWebRoute("POST", std::move(path), std::move(handler));
}

void Area::get(std::string path, WebHandler handler) {
    sandbox.addWebRoute("GET", std::move(path), std::move(handler));
}

void Area::on(std::uint16_t type, MessageHandler handler) {
    sandbox.addMessageRoute(type, std::move(handler));
}

const Site& Area::site() const {
    return sandbox.site();
}

Players& Area::players() {
    return sandbox.players();
}

Player* Area::tokenOwner(const nlohmann::json& body) {
    // The order matters: `contains` has to come before `[]`, because indexing a const JSON object
    // by a member that it lacks is undefined.
    if (!body.is_object() || !body.contains("token") || !body["token"].is_string())
        return nullptr;
    return players().byToken(body["token"].get_ref<const std::string&>());
}

std::map<std::int64_t, std::array<std::int64_t, 3>>& Area::jackpots() {
    return sandbox.jackpots();
}

double Area::now() const {
    return sandbox.now();
}

void Area::sendTo(std::string_view username, const Message& message) {
    sandbox.sendTo(username, message);
}

std::chrono::system_clock::time_point Area::wallNow() const {
    // Follows the sandbox's clock, not the computer's, so stepping moves it too. Fractions of a
    // millisecond are cut off: 1.2345 s adds 1234 ms.
    return sandbox.wallAtStart() + std::chrono::milliseconds(std::int64_t(sandbox.now() * 1000));
}

void Sandbox::keepJourneyDay() {
    // The flag makes each later `reset` choose noon again instead of the current time.
    journeyDay = true;
    wallAtZero = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()) + std::chrono::hours(12);
}

void Area::after(double seconds, std::function<void()> action) {
    sandbox.after(seconds, std::move(action));
}

void Area::replyAfter(double seconds, Peer& peer, const Message& request, std::map<std::uint8_t, Value> fields) {
    // The request is copied, as the caller's may be gone when the timer runs. The peer is held by
    // reference and may have closed by then, so `isOpen`, which compares addresses without reading
    // the peer, has to come before the reply.
    sandbox.after(seconds, [&sandbox = sandbox, &peer, request, fields = std::move(fields)]() mutable {
        if (sandbox.isOpen(peer))
            peer.reply(request, std::move(fields));
    });
}

void Area::onClosed(std::function<void(Peer&)> listener) {
    sandbox.addCloseListener(std::move(listener));
}

void Area::onReset(std::function<void()> listener) {
    sandbox.addResetListener(std::move(listener));
}

// ---- Routing

Sandbox::Sandbox(Site site) : where(std::move(site)) {
    // Registering calls back into `addWebRoute` and `addMessageRoute`, so it happens in the body,
    // when the route maps exist.
    addAreas(areas);
}

void Sandbox::addWebRoute(std::string method, std::string path, WebHandler handler) {
    // `emplace` leaves an existing route in place and returns it. The error text takes the names
    // from that entry, since `method` and `path` have been moved from.
    const auto [at, added] = webRoutes.emplace(std::pair(std::move(method), std::move(path)), std::move(handler));
    if (!added)
        throw std::logic_error(fmt::format("two areas answer {} {}", at->first.first, at->first.second));
}

void Sandbox::addMessageRoute(std::uint16_t type, MessageHandler handler) {
    if (!messageRoutes.emplace(type, std::move(handler)).second)
        throw std::logic_error(fmt::format("two areas answer message {}", type));
}

const WebHandler* Sandbox::findWebRoute(const std::string& method, const std::string& path) const {
    if (const auto exact = webRoutes.find({method, path}); exact != webRoutes.end())
        return &exact->second;
    // The longest "/*" route that covers the path.
    const WebHandler* best = nullptr;
    std::size_t bestLength = 0;
    for (const auto& [key, handler] : webRoutes) {
        const auto& [routeMethod, route] = key;
        if (routeMethod != method || !route.ends_with("/*"))
            continue;
        const std::string_view prefix = std::string_view(route).substr(0, route.size() - 1);
        if (path.starts_with(prefix) && path.size() > prefix.size() && prefix.size() > bestLength) {
            best = &handler;
            bestLength = prefix.size();
        }
    }
    return best;
}

std::optional<WebAnswer> Sandbox::web(const WebRequest& request) {
    json members = request.json();
    // A body that is no object, or no JSON at all, is recorded as its query parameters, so
    // `expect` can match a GET by them. They are texts there: a query of n=5 is matched by "5",
    // not by 5.
    if (!members.is_object()) {
        members = json::object();
        for (const auto& [key, value] : request.query)
            members[key] = value;
    }
    requested.push_back({request.path, std::move(members)});

    if (muted(request.path))
        return std::nullopt;
    // Scripted answers are keyed by path alone, whatever the method, and each serves one request.
    // When the queue is empty, the registered route answers again.
    if (auto queued = scripted.find(request.path); queued != scripted.end() && !queued->second.empty()) {
        ScriptedAnswer answer = std::move(queued->second.front());
        queued->second.pop_front();
        // Decided before the body is moved out below. Any valid JSON counts, so a scripted body of
        // 5 is also sent as JSON.
        const bool isJson = !json::parse(answer.body, nullptr, false).is_discarded();
        return WebAnswer{.status = answer.status,
                         .contentType = isJson ? "application/json" : "text/plain; charset=utf-8",
                         .body = std::move(answer.body)};
    }
    if (const WebHandler* handler = findWebRoute(request.method, request.path)) {
        try {
            WebAnswer answer = (*handler)(request);
            // Only a handler's JSON is altered; scripted answers returned above and go out exactly
            // as written.
            if (hostile && answer.contentType == "application/json")
                answer.body = hostile->answer(answer.body);
            return answer;
        } catch (...) {
            // A handler that throws costs its own request a 500, and the exception does not reach
            // the network's handlers.
            logException(fmt::format("the answer to {} {}", request.method, request.path));
            return WebAnswer::json({{"error", "the sandbox failed"}}, 500);
        }
    }
    logInfo("sandbox: nothing answers {} {}", request.method, request.path);
    return WebAnswer::json({{"error", "not found"}}, 404);
}

bool Sandbox::muted(std::string_view path) const {
    for (const std::string& mute : mutedPaths) {
        if (mute == path)
            return true;
        // "PATH/*" silences every path under PATH.
        if (mute.ends_with("/*") && path.starts_with(std::string_view(mute).substr(0, mute.size() - 1)))
            return true;
    }
    return false;
}

void Sandbox::message(const Message& request, Peer& peer) {
    // Recorded before the mute test, so a journey can check that a message was sent while its
    // answer is held back.
    received.push_back(request);
    if (mutedTypes.count(request.type))
        return;
    const auto route = messageRoutes.find(request.type);
    if (route == messageRoutes.end()) {
        logInfo("sandbox: nothing answers message {}", request.type);
        return;
    }
    guarded(fmt::format("the answer to message {}", request.type), [&] { route->second(request, peer); });
}

void Sandbox::advance(double seconds) {
    // A negative step counts as 0, so the clock does not run backwards here.
    const double until = clock + std::max(seconds, 0.0);
    // A timer may add others, also due within this step.
    while (!timers.empty() && timers.begin()->first <= until) {
        // The timer leaves the map before it runs, so its action may add timers or clear them all.
        // From clock 10, `advance(5)` with timers at 12 and 14 runs them with the clock at 12 and
        // 14 and ends at 15; if the first adds one for a second later, that runs at 13 in the same
        // step.
        auto due = timers.extract(timers.begin());
        clock = std::max(clock, due.key());
        guarded("a sandbox timer", due.mapped());
    }
    clock = until;
    if (hostile) {
        const std::vector<Peer*> to = peers;
        // What is pushed stays out of the pool, which holds what the areas sent.
        pushing = true;
        for (const Message& message : hostile->pushes(sentByType))
            for (Peer* peer : to)
                peer->send(message);
        pushing = false;
    }
}

std::vector<std::string> Sandbox::frames(std::string bytes) {
    if (!hostile)
        return {std::move(bytes)};
    return hostile->frames(std::move(bytes));
}

std::vector<Message> Sandbox::outgoing(const Message& message) {
    // Kept as the area sent it, before hostile mode changes it; a later message of the same type
    // replaces it.
    if (!pushing)
        sentByType[message.type] = message;
    if (!hostile)
        return {message};
    return hostile->outgoing(message);
}

void Sandbox::after(double seconds, std::function<void()> action) {
    // A delay of zero or less does not run the action here: it waits for the next pass of the loop
    // in `advance`.
    timers.emplace(clock + std::max(seconds, 0.0), std::move(action));
}

void Sandbox::reset() {
    // Cutting a socket calls `closed`, which erases it from `peers`, hence the copy. It comes
    // first, so that close listeners still find the old accounts, which `peer->player` points
    // into.
    const std::vector<Peer*> open = peers;
    for (Peer* peer : open)
        peer->cut();
    mutedTypes.clear();
    mutedPaths.clear();
    scripted.clear();
    received.clear();
    requested.clear();
    // Actions scheduled before the reset are dropped unrun, so none of them acts on the new
    // accounts.
    timers.clear();
    clock = 0;
    wallAtZero = journeyDay
                     ? std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()) + std::chrono::hours(12)
                     : std::chrono::system_clock::now();
    hostile.reset();
    sentByType.clear();
    // Destroys the old accounts, so a `Player*` taken before this line must not be used after it.
    // The reset listeners run next and see the new ones.
    accounts = Players();
    for (const auto& listener : resetListeners)
        guarded("a reset", listener);
    // Calling an empty `std::function` throws, and a sandbox without a server may have none set.
    if (releaseHeld)
        releaseHeld();
}

void Sandbox::opened(Peer& peer) {
    peers.push_back(&peer);
}

void Sandbox::sendTo(std::string_view username, const Message& message) {
    const std::vector<Peer*> to = peers;
    // A socket that has not signed in has no player and is passed over. An account signed in on
    // several sockets gets the message on each.
    for (Peer* peer : to)
        if (peer->player && peer->player->username == username)
            peer->send(message);
}

void Sandbox::closed(Peer& peer) {
    // The peer leaves the list before the listeners hear of it, so during their calls `isOpen` is
    // false and `sendTo` no longer reaches it.
    std::erase(peers, &peer);
    for (const auto& listener : closeListeners)
        guarded("a socket's close", [&] { listener(peer); });
}

void Sandbox::addCloseListener(std::function<void(Peer&)> listener) {
    closeListeners.push_back(std::move(listener));
}

void Sandbox::addResetListener(std::function<void()> listener) {
    resetListeners.push_back(std::move(listener));
}

// ---- Controls

namespace {

ControlAnswer refused(std::string why) {
    return {.outcome = ControlAnswer::Outcome::Refused, .error = std::move(why)};
}

std::string_view trim(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

/// Splits off the first word of `rest`.
std::string_view word(std::string_view& rest) {
    rest = trim(rest);
    // `find_first_of` gives npos for a last word, and `min` turns that into the end. "mute 12"
    // gives "mute" and leaves "12"; an empty rest gives an empty word, which callers take as a
    // missing argument.
    const std::size_t end = std::min(rest.find_first_of(" \t"), rest.size());
    const std::string_view first = rest.substr(0, end);
    rest = trim(rest.substr(end));
    return first;
}

std::optional<std::uint16_t> messageType(std::string_view text) {
    unsigned type = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), type);
    // The whole word must be a number that fits 16 bits: "65535" passes, while "65536", "12a" and
    // "-1" do not.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || type > 0xffff)
        return std::nullopt;
    return std::uint16_t(type);
}

/// The JSON object of a control; an empty text is the empty object.
json controlObject(std::string_view text) {
    if (text.empty())
        return json::object();
    json object = json::parse(text, nullptr, false);
    // Text that does not parse fails this test too. `control` turns the exception into a refusal.
    if (!object.is_object())
        throw std::invalid_argument(fmt::format("{} is no JSON object", text));
    return object;
}

} // namespace

std::string ControlAnswer::toJson() const {
    // Indexed by the value of `Outcome`, so the order has to match that enum.
    static constexpr const char* names[] = {"done", "unmet", "refused"};
    json answer = {{"outcome", names[int(outcome)]}};
    if (!error.empty())
        answer["error"] = error;
    if (!detail.is_null())
        answer["detail"] = detail;
    // Details can hold message texts of any bytes, so invalid UTF-8 is replaced rather than thrown
    // on.
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

ControlAnswer Sandbox::control(std::string_view line) {
    std::string_view rest = line;
    const std::string_view verb = word(rest);
    try {
        if (verb == "mute") {
            const std::string_view target = word(rest);
            // A leading slash decides between path and id. Anything left in `rest` makes the line
            // wrong, and nothing is muted then.
            if (target.starts_with("/") && rest.empty())
                mutedPaths.emplace(target);
            else if (const auto type = messageType(target); type && rest.empty())
                mutedTypes.insert(*type);
            else
                return refused("mute takes a message id or a path");
            return {};
        }
        if (verb == "send") {
            const auto type = messageType(word(rest));
            if (!type)
                return refused("send takes a message id and a JSON object of fields");
            // Built before the loop, so wrong fields throw and are refused before any socket gets
            // the message.
            const Message message{.type = *type, .fields = fieldsFromJson(controlObject(rest))};
            const std::vector<Peer*> to = peers;
            for (Peer* peer : to)
                peer->send(message);
            return {.detail = {{"sockets", to.size()}}};
        }
        if (verb == "answer") {
            const std::string_view path = word(rest);
            int status = 0;
            const std::string_view statusText = word(rest);
            const auto [end, error] = std::from_chars(statusText.data(), statusText.data() + statusText.size(), status);
            if (!path.starts_with("/") || error != std::errc() || end != statusText.data() + statusText.size() ||
                status < 100 || status > 599)
                return refused("answer takes a path, a status from 100 to 599 and a body");
            // The body is all that follows the status, trimmed at both ends but with its inner
            // spaces kept; it may be empty. Repeated controls for a path queue up and are used in
            // that order.
            scripted[std::string(path)].push_back({status, std::string(rest)});
            return {};
        }
        if (verb == "expect" || verb == "expect-no") {
            const std::string_view target = word(rest);
            return expect(target, rest, verb == "expect-no");
        }
        if (verb == "reset") {
            if (!rest.empty())
                return refused("reset takes nothing");
            reset();
            return {};
        }
        if (verb == "balance") {
            const Player* player = accounts.find(word(rest));
            if (!player || !rest.empty())
                return refused("balance takes the user name of an account");
            return {.detail = {{"money", player->money}, {"hostile", hostile.has_value()}}};
        }
        if (verb == "hostile") {
            const std::string_view first = word(rest);
            if (first == "off" && rest.empty()) {
                json detail = json::object();
                // The counts live in the `Hostile` object, so they are read before it goes.
                // Without hostile mode the detail is an empty object.
                if (hostile)
                    detail = {{"messages", hostile->messagesSent()}, {"answers", hostile->answersSpoiled()}};
                hostile.reset();
                return {.detail = std::move(detail)};
            }
            std::uint64_t seed = 0;
            int pushes = 2;
            const std::string_view count = word(rest);
            // A number is whole when parsing stops at the end of its text. An empty text passes
            // that test too, hence the check of `first.empty()`. "hostile 7" keeps the default of
            // 2 pushes, and "hostile 7 0" asks for none.
            if (std::from_chars(first.data(), first.data() + first.size(), seed).ptr != first.data() + first.size() ||
                first.empty() || !rest.empty() ||
                (!count.empty() && (std::from_chars(count.data(), count.data() + count.size(), pushes).ptr !=
                                        count.data() + count.size() ||
                                    pushes < 0)))
                return refused("hostile takes a seed and, optionally, the messages pushed at each step; or off");
            // Replaces a running hostile mode, so its counts start over with the new seed.
            hostile.emplace(seed, pushes);
            return {};
        }
        if (verb == "drop") {
            if (!rest.empty())
                return refused("drop takes nothing");
            const std::vector<Peer*> to = peers;
            for (Peer* peer : to)
                peer->cut();
            return {.detail = {{"sockets", to.size()}}};
        }
    } catch (const std::exception& wrong) {
        // Wrong JSON or fields in any control end here, as a refusal with the exception's text.
        return refused(wrong.what());
    }
    return refused(fmt::format("\"{}\" is not a control", verb));
}

ControlAnswer Sandbox::expect(std::string_view target, std::string_view fields, bool absent) const {
    constexpr std::size_t shown = 5;
    json expected = controlObject(fields);
    if (absent && !expected.empty())
        return refused("expect-no takes a message id or a path, and no fields");
    std::vector<json> seen;
    bool holds = false;
    if (target.starts_with("/")) {
        for (const WebRecord& record : requested) {
            if (record.path != target)
                continue;
            seen.push_back(record.members);
            // One matching record is enough. An empty expected object is held by any object, so
            // without fields `expect` asks whether anything was sent there at all since the last
            // reset.
            holds = holds || jsonContains(record.members, expected);
        }
    } else if (const auto type = messageType(target)) {
        // Field indexes are compared as the records write them.
        const json wanted = fieldsToJson(Message{.fields = fieldsFromJson(expected)});
        for (const Message& message : received) {
            if (message.type != *type)
                continue;
            json sent = fieldsToJson(message);
            holds = holds || jsonContains(sent, wanted);
            seen.push_back(std::move(sent));
        }
    } else {
        return refused("expect takes a message id or a path");
    }
    if (absent)
        holds = seen.empty();
    json detail = json::array();
    // Starts at the fifth from the end: of 8 records, those at 3 to 7 are shown. The comparison
    // keeps the unsigned subtraction from wrapping when there are fewer.
    for (std::size_t i = seen.size() > shown ? seen.size() - shown : 0; i < seen.size(); ++i)
        detail.push_back(seen[i]);
    return {.outcome = holds ? ControlAnswer::Outcome::Done : ControlAnswer::Outcome::Unmet,
            .detail = std::move(detail)};
}

} // namespace orvex::sandbox
