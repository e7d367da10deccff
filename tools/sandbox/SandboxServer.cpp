// The only file of the sandbox that includes Beast and its TLS stream, which compile slowly.
#include "sandbox/SandboxServer.h"

#include "engine/base/Hex.h"
#include "engine/base/Log.h"
#include "sandbox/Certificates.h"
#include "sandbox/WireCodec.h"
#include "sandbox/areas/Areas.h"

// Asio's handlers fence memory, which g++ 12 warns that the thread sanitizer cannot see; the io thread's own
// synchronisation (its queue's mutex) is what orders our data.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic ignored "-Wtsan"
#endif

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <fmt/format.h>

#include <array>
#include <deque>
#include <future>
#include <thread>

namespace orvex::sandbox {

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace asio = boost::asio;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using TlsStream = beast::ssl_stream<beast::tcp_stream>;

namespace {

/// The longest request body taken; bundles only go out.
constexpr std::uint64_t maxRequestBody = 8u << 20;
constexpr auto handshakeTime = std::chrono::seconds(30);
// Started afresh by each `read`, this one deadline covers the wait for a request, its reading and
// the writing of its answer.
constexpr auto idleTime = std::chrono::seconds(120);

/// Undoes the percent escapes and '+' of a query piece; a broken escape stays as it is.
std::string unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            // Both digits must exist: in "a%20b" the escape becomes a space, while "a%2" is copied
            // unchanged.
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && hexByte(text[i + 1], text[i + 2])) {
            out += char(*hexByte(text[i + 1], text[i + 2]));
            // Skips the two digits; the loop's own step passes the percent sign.
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

WebRequest toWebRequest(const http::request<http::string_body>& request) {
    WebRequest out;
    out.method.assign(request.method_string().data(), request.method_string().size());
    const std::string_view target(request.target().data(), request.target().size());
    // Without a question mark this is npos, and the `substr` below then takes the whole target.
    // The path keeps its percent escapes; only query pieces are unescaped.
    const std::size_t question = target.find('?');
    out.path = std::string(target.substr(0, question));
    if (question != std::string_view::npos) {
        std::string_view query = target.substr(question + 1);
        while (!query.empty()) {
            const std::size_t amp = std::min(query.find('&'), query.size());
            const std::string_view piece = query.substr(0, amp);
            // Takes the piece and its '&' away; `min` stops at the end for the last piece, which
            // has none.
            query.remove_prefix(std::min(amp + 1, query.size()));
            if (piece.empty())
                continue;
            const std::size_t equals = piece.find('=');
            // The target "/a?x=1&y" gives x as "1" and y as an empty text. Splitting comes before
            // unescaping, so an escaped '&' or '=' stays part of its piece. A repeated name keeps
            // its last value.
            out.query[unescape(piece.substr(0, equals))] =
                equals == std::string_view::npos ? std::string() : unescape(piece.substr(equals + 1));
        }
    }
    for (const auto& field : request) {
        // HTTP header names ignore case, so they are stored in lower case, and handlers have to
        // look them up that way.
        std::string name(field.name_string().data(), field.name_string().size());
        std::transform(name.begin(), name.end(), name.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
        out.headers[name].assign(field.value().data(), field.value().size());
    }
    out.body = request.body();
    return out;
}

} // namespace

class HttpSession;
class SocketSession;

/// Everything of a running server, shared by its sessions.
struct Network {
    // Members are destroyed from the last: held requests before the network, the network's pending handlers
    // (which own the open sessions) before the sandbox that those sessions report to.
    ssl::context tls{ssl::context::tls_server};
    Certificates certificates;
    // Null until the constructor knows the port, because the site's addresses contain it.
    std::unique_ptr<Sandbox> sandbox;
    // The hint of 1 says that a single thread runs the handlers; the sessions and the sandbox rely
    // on that instead of locks.
    asio::io_context io{1};
    tcp::acceptor acceptor{io};
    // Sessions whose request is muted. `busy` leaves them out, and `holding` looks at nothing
    // else.
    std::vector<std::shared_ptr<HttpSession>> held;
    /// Every session, for `busy`; the dead ones are pruned there.
    std::vector<std::weak_ptr<HttpSession>> requests;
    // Weak, so that listing a session does not keep it alive: its pending operations do that.
    std::vector<std::weak_ptr<SocketSession>> sockets;
    // Set only under the real clock; `SandboxServer::advance` tests it to know who moves the time.
    std::optional<asio::steady_timer> ticker;
    std::chrono::steady_clock::time_point lastTick;
    std::thread thread;
    std::uint16_t port = 0;
    // Read and written by the server's owner, not on the network thread.
    bool running = false;

    void accept();
    void tick();
    [[nodiscard]] bool busy();

    /// Runs `work` on the network thread and gives its result.
    template <class Work>
    auto onNetwork(Work work) -> decltype(work()) {
        // The task stays on the caller's stack and the handler refers to it, which works because
        // `get` waits until it has run. An exception from `work` reaches the caller through `get`.
        // Calling this on the network thread would wait for itself, and the wait needs that thread
        // to be running.
        std::packaged_task<decltype(work())()> task(std::move(work));
        auto result = task.get_future();
        asio::post(io, [&task] { task(); });
        return result.get();
    }
};

/// One TLS connection carrying HTTP requests, until it is upgraded to the game socket.
class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(tcp::socket socket, Network& server) : stream(std::move(socket), server.tls), server(server) {}

    void start() {
        beast::get_lowest_layer(stream).expires_after(handshakeTime);
        // Each pending operation holds a `shared_ptr` to the session. When a handler returns
        // without starting another, the last owner goes and the connection closes with it.
        stream.async_handshake(ssl::stream_base::server, [self = shared_from_this()](beast::error_code error) {
            // Cleared on failure as well, so a failed handshake no longer counts as half way.
            self->handshaking = false;
            if (!error)
                self->read();
        });
    }

    [[nodiscard]] bool halfWay() const {
        // Bytes in `buffer` are read but not yet parsed, such as the start of a request sent right
        // behind the last one. A connection idling between requests is not half way.
        return handshaking || writing || (parser && parser->got_some() && !parser->is_done()) || buffer.size() > 0;
    }
    /// A held request's client is still waiting: it has not closed the connection.
    [[nodiscard]] bool waiting() const { return !abandoned; }

    /// Keeps a muted request open, and notes when its client gives up on it.
    void hold() {
        server.held.push_back(shared_from_this());
        watchClose();
    }

private:
    void read() {
        // A parser takes one message, so each request gets a new one. `buffer` is kept, as it may
        // already hold part of the next request.
        parser.emplace();
        parser->body_limit(maxRequestBody);
        beast::get_lowest_layer(stream).expires_after(idleTime);
        http::async_read(stream, buffer, *parser,
                         [self = shared_from_this()](beast::error_code error, std::size_t) { self->onRead(error); });
    }

    void onRead(beast::error_code error);
    void watchClose() {
        // The client has nothing more to say, so what arrives is thrown away; the read is there
        // for its error, which tells that the connection ended.
        stream.async_read_some(asio::buffer(scratch),
                               [self = shared_from_this()](beast::error_code error, std::size_t) {
                                   if (error)
                                       self->abandoned = true;
                                   else
                                       self->watchClose();
                               });
    }
    void answer(const WebAnswer& answer, unsigned version, bool keepAlive) {
        // Kept in a member, since the asynchronous write refers to it until it completes.
        response =
            std::make_shared<http::response<http::string_body>>(http::int_to_status(unsigned(answer.status)), version);
        response->set(http::field::server, "orvex-sandbox");
        response->set(http::field::content_type, answer.contentType);
        response->keep_alive(keepAlive);
        response->body() = answer.body;
        // Sets the length header from the body, so it has to come after the body is in place.
        response->prepare_payload();
        writing = true;
        http::async_write(stream, *response, [self = shared_from_this()](beast::error_code error, std::size_t) {
            self->writing = false;
            if (error)
                return;
            if (self->response->keep_alive())
                self->read();
            else
                self->close();
        });
    }

    void close() {
        // Bounds the wait for the client's half of the TLS shutdown, which it may never send.
        beast::get_lowest_layer(stream).expires_after(std::chrono::seconds(5));
        stream.async_shutdown([self = shared_from_this()](beast::error_code) {});
    }

    TlsStream stream;
    Network& server;
    beast::flat_buffer buffer;
    std::optional<http::request_parser<http::string_body>> parser;
    std::shared_ptr<http::response<http::string_body>> response;
    bool handshaking = true;
    bool abandoned = false;
    std::array<char, 512> scratch{};
    bool writing = false;
};

/// The game socket: binary frames of wire-form messages, in both directions.
class SocketSession : public Peer, public std::enable_shared_from_this<SocketSession> {
public:
    SocketSession(TlsStream stream, Network& server) : socket(std::move(stream)), server(server) {}
    ~SocketSession() override {
        // Still true when the session dies without `cut` or a failed read, as when the network is
        // destroyed with its handlers. Both of those clear it first, so the sandbox hears of each
        // opened socket's end once.
        if (open)
            server.sandbox->closed(*this);
    }

    void start(http::request<http::string_body> request) {
        // The websocket stream brings its own timeouts, set on the next line; the deadline left
        // over from the HTTP session would otherwise cut the socket while in use.
        beast::get_lowest_layer(socket).expires_never();
        socket.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        socket.binary(true);
        socket.async_accept(request, [self = shared_from_this()](beast::error_code error) {
            if (error)
                return;
            beast::error_code ignored;
            self->peerPort = beast::get_lowest_layer(self->socket).socket().remote_endpoint(ignored).port();
            // Set when the upgrade has succeeded, so until then `send` does nothing and the
            // sandbox does not list this socket.
            self->open = true;
            self->server.sandbox->opened(*self);
            self->read();
        });
    }

    void send(const Message& message) override {
        if (!open)
            return;
        // Beast allows one write at a time on a stream. A frame already in the queue means that a
        // write is under way, and its handler goes on to the new frames; only an empty queue needs
        // a write started here.
        const bool idle = outbox.empty();
        for (const Message& out : server.sandbox->outgoing(message)) {
            try {
                for (std::string& frame : server.sandbox->frames(encodeMessage(out))) {
                    outbox.push_back(std::move(frame));
                    // Counted when queued, so it may run ahead of what has reached the client.
                    ++framesSent;
                }
            } catch (const std::length_error&) {
                // A hostile message beyond the wire form cannot be sent at all.
            }
        }
        if (idle && !outbox.empty())
            write();
    }

    // Covers part of a message waiting for its rest, frames not yet written and bytes not yet
    // taken from the buffer.
    [[nodiscard]] bool halfWay() const { return open && (!received.empty() || !outbox.empty() || buffer.size() > 0); }
    /// Counted from this end: the peer's port, frames queued to it and frames read from it.
    [[nodiscard]] std::optional<WebSocketTraffic> traffic() const {
        if (!open)
            return std::nullopt;
        return WebSocketTraffic{.port = peerPort, .sent = framesSent, .received = framesReceived};
    }

    void cut() override {
        if (!open)
            return;
        // Cleared before the listeners run, so that a `send` or `cut` from one of them does
        // nothing. Closing the socket also ends the pending read with an error, and `onRead` then
        // finds `open` false and reports nothing again.
        open = false;
        server.sandbox->closed(*this);
        beast::get_lowest_layer(socket).close();
    }

private:
    void read() {
        socket.async_read(buffer,
                          [self = shared_from_this()](beast::error_code error, std::size_t) { self->onRead(error); });
    }

    void onRead(beast::error_code error) {
        if (error) {
            if (open) {
                open = false;
                server.sandbox->closed(*this);
            }
            return;
        }
        if (!socket.got_binary()) {
            logError("sandbox: a text frame on the game socket; it carries binary frames only");
            cut();
            return;
        }
        // Frames and messages need not line up. With one and a half messages in a frame, the first
        // is handled and the half stays in `received` until the next frame completes it.
        received += beast::buffers_to_string(buffer.data());
        buffer.consume(buffer.size());
        ++framesReceived;
        std::size_t front = 0;
        // Tested on each round because handling a message can cut this socket; the rest of its
        // messages are then left alone.
        while (open) {
            Decoded decoded = decodeMessage(std::string_view(received).substr(front));
            if (decoded.status == Decoded::Status::Incomplete)
                break;
            if (decoded.status == Decoded::Status::TooLarge) {
                logError("sandbox: a message beyond the wire form's limits; the socket is cut");
                cut();
                return;
            }
            // A malformed message is stepped over by its length as well, so the ones behind it are
            // still read. The loop ends because each round consumes something or breaks off.
            front += decoded.consumed;
            if (decoded.status == Decoded::Status::Malformed)
                logError("sandbox: a malformed message of {} bytes is skipped", decoded.consumed);
            else
                server.sandbox->message(decoded.message, *this);
        }
        // Removes everything handled in one go, rather than shifting the text after each message.
        received.erase(0, front);
        if (open)
            read();
    }

    void write() {
        // The write refers to the front frame's bytes, so the frame stays queued until the handler
        // pops it. Pushing at the back of a deque does not move it.
        socket.async_write(asio::buffer(outbox.front()),
                           [self = shared_from_this()](beast::error_code error, std::size_t) {
                               if (error) {
                                   // Nothing more can be delivered, and frames left here would
                                   // keep `halfWay` true.
                                   self->outbox.clear();
                                   return;
                               }
                               self->outbox.pop_front();
                               if (!self->outbox.empty())
                                   self->write();
                           });
    }

    websocket::stream<TlsStream> socket;
    Network& server;
    beast::flat_buffer buffer;
    std::string received;
    std::deque<std::string> outbox;
    bool open = false;
    std::uint16_t peerPort = 0;
    std::uint64_t framesSent = 0;
    std::uint64_t framesReceived = 0;
};

void HttpSession::onRead(beast::error_code error) {
    if (error) {
        // The client ended the connection between requests, so the TLS shutdown is answered. After
        // any other error the session simply ends.
        if (error == http::error::end_of_stream)
            close();
        return;
    }
    // Takes the request out of the parser. `target` and `path` below are views into it, so they
    // must not be used once it is moved on.
    http::request<http::string_body> request = parser->release();
    const std::string_view target(request.target().data(), request.target().size());
    const std::string_view path = target.substr(0, target.find('?'));
    if (websocket::is_upgrade(request)) {
        if (path != socketPath) {
            answer(WebAnswer::text(404, "no socket here"), request.version(), false);
            return;
        }
        // The connection now belongs to the socket session. This one starts no further operation
        // and ends with the current handler, so `stream` must not be used again here.
        const auto socket = std::make_shared<SocketSession>(std::move(stream), server);
        server.sockets.push_back(socket);
        socket->start(std::move(request));
        return;
    }
    if (path == controlPath) {
        const ControlAnswer result =
            request.method() == http::verb::post
                ? server.sandbox->control(request.body())
                : ControlAnswer{.outcome = ControlAnswer::Outcome::Refused, .error = "a control line is POSTed"};
        // An unmet expectation is also a 200: a client has to read "outcome" to tell it from done.
        // Only a refused line gives 400.
        answer(
            WebAnswer{.status = result.outcome == ControlAnswer::Outcome::Refused ? 400 : 200, .body = result.toJson()},
            request.version(), request.keep_alive());
        return;
    }
    const std::optional<WebAnswer> reply = server.sandbox->web(toWebRequest(request));
    if (!reply) {
        // Muted: the request stays unanswered, its connection open, until the sandbox stops.
        beast::get_lowest_layer(stream).expires_never();
        hold();
        return;
    }
    answer(*reply, request.version(), request.keep_alive());
}

struct SandboxServer::Impl : Network {};

void Network::accept() {
    acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
        if (error)
            return; // the acceptor was closed
        // Answers go out as they are written: a TLS record held back for the client's delayed acknowledgement
        // costs tens of milliseconds.
        beast::error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        const auto session = std::make_shared<HttpSession>(std::move(socket), *this);
        // Listed before the handshake starts, so `busy` counts a connection from its very
        // beginning.
        requests.push_back(session);
        session->start();
        // One accept waits at a time, and each starts the next.
        accept();
    });
}

void Network::tick() {
    ticker->expires_after(std::chrono::milliseconds(50));
    ticker->async_wait([this](beast::error_code error) {
        if (error)
            return;
        const auto now = std::chrono::steady_clock::now();
        // Passes the time that really went by, not the nominal 50 ms: a tick that comes after 70
        // ms advances the sandbox by 0.07 s, so delays do not add up.
        sandbox->advance(std::chrono::duration<double>(now - lastTick).count());
        lastTick = now;
        tick();
    });
}

bool Network::busy() {
    std::erase_if(requests, [](const auto& session) { return session.expired(); });
    std::erase_if(sockets, [](const auto& session) { return session.expired(); });
    const auto heldNow = [this](const std::shared_ptr<HttpSession>& session) {
        return std::find(held.begin(), held.end(), session) != held.end();
    };
    // A held request gets no answer, so counting it could keep a caller that waits for quiet
    // waiting on.
    for (const auto& weak : requests)
        if (const auto session = weak.lock(); session && session->halfWay() && !heldNow(session))
            return true;
    for (const auto& weak : sockets)
        if (const auto session = weak.lock(); session && session->halfWay())
            return true;
    return false;
}

SandboxServer::SandboxServer(std::filesystem::path bundles, Clock clock) : impl(std::make_unique<Impl>()) {
    impl->certificates = Certificates::make();
    impl->tls.set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                          ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1);
    impl->tls.use_certificate_chain(asio::buffer(impl->certificates.serverPem));
    impl->tls.use_private_key(asio::buffer(impl->certificates.serverKeyPem), ssl::context::pem);

    // Port 0 lets the system choose a free one, and the loopback address keeps the server
    // reachable from this computer alone.
    const tcp::endpoint loopback(asio::ip::make_address("127.0.0.1"), 0);
    impl->acceptor.open(loopback.protocol());
    impl->acceptor.set_option(asio::socket_base::reuse_address(true));
    impl->acceptor.bind(loopback);
    impl->acceptor.listen();
    // Known only after `bind`, and needed for the addresses in the `Site` below.
    const std::uint16_t bound = impl->port = impl->acceptor.local_endpoint().port();

    impl->sandbox = std::make_unique<Sandbox>(Site{.web = fmt::format("https://127.0.0.1:{}", bound),
                                                   .socket = fmt::format("wss://127.0.0.1:{}{}", bound, socketPath),
                                                   .bundles = std::move(bundles)});
    impl->sandbox->releaseHeld = [this] { impl->held.clear(); };
    if (clock == Clock::Stepped)
        impl->sandbox->keepJourneyDay();
    // Starts the accept before the thread exists, because `io.run()` returns at once when there is
    // nothing to wait for.
    impl->accept();
    if (clock == Clock::Real) {
        impl->ticker.emplace(impl->io);
        // Set before the first tick, which measures from it.
        impl->lastTick = std::chrono::steady_clock::now();
        impl->tick();
    }
    impl->running = true;
    // Comes last, so all the setup above runs without another thread looking on. From here on, the
    // sandbox and the sessions are reached through `onNetwork`.
    impl->thread = std::thread([this] { impl->io.run(); });
}

SandboxServer::~SandboxServer() {
    stop();
}

std::uint16_t SandboxServer::port() const {
    return impl->port;
}

const Site& SandboxServer::site() const {
    return impl->sandbox->site();
}

const std::string& SandboxServer::authorityPem() const {
    return impl->certificates.authorityPem;
}

ControlAnswer SandboxServer::control(std::string_view line) {
    // After `stop` no thread would run the posted work, and the caller would wait without end.
    if (!impl->running)
        return {.outcome = ControlAnswer::Outcome::Refused, .error = "the sandbox has stopped"};
    return impl->onNetwork([&] { return impl->sandbox->control(line); });
}

void SandboxServer::reset() {
    impl->onNetwork([&] { impl->sandbox->reset(); });
}

void SandboxServer::advance(double seconds) {
    // Under the real clock the ticker moves the time, and this call does nothing.
    if (!impl->ticker)
        impl->onNetwork([&] { impl->sandbox->advance(seconds); });
}

bool SandboxServer::busy() {
    return impl->onNetwork([&] { return impl->busy(); });
}

std::vector<WebSocketTraffic> SandboxServer::sockets() {
    return impl->onNetwork([&] {
        std::vector<WebSocketTraffic> out;
        for (const auto& weak : impl->sockets)
            if (const auto session = weak.lock())
                if (const auto traffic = session->traffic())
                    out.push_back(*traffic);
        return out;
    });
}

bool SandboxServer::holding() {
    return impl->onNetwork([&] {
        // A held session whose client has given up stays in the list but no longer counts.
        return std::any_of(impl->held.begin(), impl->held.end(),
                           [](const std::shared_ptr<HttpSession>& session) { return session->waiting(); });
    });
}

void SandboxServer::stop() {
    // A second call returns here, so the destructor may follow an explicit `stop`.
    if (!impl->running)
        return;
    impl->running = false;
    // Done on the network thread, as the acceptor and the ticker may not be used from two threads
    // at once.
    asio::post(impl->io, [this] {
        beast::error_code ignored;
        impl->acceptor.close(ignored);
        if (impl->ticker)
            impl->ticker->cancel();
        // Makes `run` return without waiting for open connections; their pending handlers are
        // destroyed later, with `io`.
        impl->io.stop();
    });
    // Waits for the handler in progress. It must not run on the network thread, which cannot join
    // itself.
    impl->thread.join();
}

} // namespace orvex::sandbox
