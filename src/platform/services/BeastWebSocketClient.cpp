// The only file with a TLS stream in it, since one takes long to compile.
#include "platform/services/BeastWebSocketClient.h"

#include "engine/base/Log.h"
#include "platform/services/SystemTrust.h"

// Asio's handlers fence memory, which g++ 12 warns that the thread sanitizer cannot see; the io thread's own
// synchronisation (its queue's mutex) is what orders our data.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic ignored "-Wtsan"
#endif

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <openssl/ssl.h>

#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <tuple>

namespace orvex {
namespace {

namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace asio = boost::asio;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using error_code = boost::system::error_code;

constexpr auto connectTimeout = std::chrono::seconds(30);

/// The TLS settings of client connections, made once for each set of trusted authorities and client
/// certificate. Any thread.
class TlsContexts {
public:
    std::shared_ptr<ssl::context> get(const WebSocketEndpoint& endpoint, const std::filesystem::path& extraCaFile,
                                      error_code& error) {
        const Key key{extraCaFile.string(), endpoint.clientCertificate, endpoint.clientCertificatePassword};
        const std::lock_guard lock(mutex);
        if (const auto found = made.find(key); found != made.end())
            return found->second;
        auto context = make(key, error);
        // A failure is not kept: the files may be mended before the next connection.
        if (!error)
            made.emplace(key, context);
        return context;
    }

private:
    using Key = std::tuple<std::string, std::string, std::string>; // authorities, certificate, its password

    static std::shared_ptr<ssl::context> make(const Key& key, error_code& error) {
        const auto& [authorities, certificate, password] = key;
        auto context = std::make_shared<ssl::context>(ssl::context::tls_client);
        context->set_verify_mode(ssl::verify_peer, error);
        if (!error) {
            if (const SystemTrust& trust = systemTrust(); trust.defaults())
                context->set_default_verify_paths(error);
            else
                context->add_verify_path(trust.folder, error);
        }
        if (!error && !authorities.empty())
            context->load_verify_file(authorities, error);
        if (!error && !certificate.empty()) {
            context->set_password_callback(
                [password](std::size_t, ssl::context::password_purpose) { return password; });
            context->use_certificate_chain_file(certificate, error);
            if (!error)
                context->use_private_key_file(certificate, ssl::context::pem, error);
        }
        return context;
    }

    std::mutex mutex;
    std::map<Key, std::shared_ptr<ssl::context>> made;
};

/// Lives as long as the process: a warming thread may still use it as the program ends.
TlsContexts& tlsContexts() {
    static auto* contexts = new TlsContexts();
    return *contexts;
}

/// What both threads share. Everything else is touched on the connection's thread only.
class Core {
public:
    Core(const WebSocketEndpoint& endpoint, std::filesystem::path extraCaFile, std::size_t maxMessageBytes,
         WebSocketEvents events)
        : endpoint(endpoint), extraCaFile(std::move(extraCaFile)), maxMessageBytes(maxMessageBytes),
          events(std::move(events)) {}
    virtual ~Core() = default;

    virtual void start() = 0;
    virtual void send(std::vector<std::uint8_t> bytes, bool binary) = 0;
    virtual void close() = 0;

    [[nodiscard]] WebSocketTraffic traffic() const {
        return {.port = port, .connecting = state == WebSocketState::Connecting, .sent = sent, .received = received};
    }

    asio::io_context io{1};
    std::atomic<WebSocketState> state{WebSocketState::Closed};
    /// Set when the owner lets go: no event reaches it any more.
    std::atomic<bool> silenced{false};
    /// Frames queued by the owner, and frames whose event has returned.
    std::atomic<std::uint64_t> sent{0};
    std::atomic<std::uint64_t> received{0};

protected:
    template <class Event, class... Args>
    void report(const Event& event, Args&&... args) {
        if (event && !silenced)
            guarded("a WebSocket event", [&] { event(std::forward<Args>(args)...); });
    }

    WebSocketEndpoint endpoint;
    std::filesystem::path extraCaFile;
    std::size_t maxMessageBytes;
    WebSocketEvents events;
    /// Our end's port, once connected.
    std::atomic<std::uint16_t> port{0};
};

bool isAddress(const std::string& host) {
    error_code error;
    (void)asio::ip::make_address(host, error);
    return !error;
}

template <bool Secure>
class Client final : public Core {
public:
    using Transport = std::conditional_t<Secure, beast::ssl_stream<beast::tcp_stream>, beast::tcp_stream>;

    Client(const WebSocketEndpoint& endpoint, std::filesystem::path extraCaFile, std::size_t maxMessageBytes,
           WebSocketEvents events)
        : Core(endpoint, std::move(extraCaFile), maxMessageBytes, std::move(events)), tls(makeContext()), resolver(io),
          ws(makeStream()) {}

    void start() override {
        state = WebSocketState::Connecting;
        if constexpr (Secure) {
            if (!prepareTls())
                return;
        }
        resolver.async_resolve(endpoint.host, std::to_string(endpoint.port),
                               [this](error_code error, const tcp::resolver::results_type& found) {
                                   if (error)
                                       return finish(error);
                                   beast::get_lowest_layer(ws).expires_after(connectTimeout);
                                   beast::get_lowest_layer(ws).async_connect(
                                       found, [this](error_code e, const tcp::endpoint&) { connected(e); });
                               });
    }

    void send(std::vector<std::uint8_t> bytes, bool binary) override {
        if (state != WebSocketState::Open || closeWanted)
            return;
        outbox.push_back({std::move(bytes), binary});
        if (!writing)
            writeNext();
    }

    void close() override {
        if (closeWanted || finished)
            return;
        closeWanted = true;
        if (state == WebSocketState::Open) {
            state = WebSocketState::Closing;
            if (!writing)
                startClose();
        } else {
            // Still connecting: give up on it.
            cut();
        }
    }

private:
    struct Frame {
        std::vector<std::uint8_t> bytes;
        bool binary;
    };

    websocket::stream<Transport> makeStream() {
        if constexpr (Secure)
            return websocket::stream<Transport>(io, *tls);
        else
            return websocket::stream<Transport>(io);
    }

    /// The stream reads the context's settings when it is made, so they are all set before.
    std::shared_ptr<ssl::context> makeContext() {
        if constexpr (Secure)
            return tlsContexts().get(endpoint, extraCaFile, tlsError);
        else
            return nullptr;
    }

    bool prepareTls() {
        if (tlsError) {
            finish(tlsError);
            return false;
        }
        auto& stream = ws.next_layer();
        stream.set_verify_mode(ssl::verify_peer);
        stream.set_verify_callback(ssl::host_name_verification(endpoint.host));
        // A name goes in the TLS greeting, so that a server with several names picks the right certificate.
        if (!isAddress(endpoint.host) && !SSL_set_tlsext_host_name(stream.native_handle(), endpoint.host.c_str())) {
            finish(error_code(static_cast<int>(::ERR_get_error()), asio::error::get_ssl_category()));
            return false;
        }
        return true;
    }

    void connected(error_code error) {
        if (error)
            return finish(error);
        error_code ignored;
        port = beast::get_lowest_layer(ws).socket().local_endpoint(ignored).port();
        // A frame goes out as it is written, not after the acknowledgement of the one before.
        beast::get_lowest_layer(ws).socket().set_option(tcp::no_delay(true), ignored);
        if constexpr (Secure) {
            ws.next_layer().async_handshake(ssl::stream_base::client, [this](error_code e) {
                if (e)
                    return finish(e);
                upgrade();
            });
        } else {
            upgrade();
        }
    }

    void upgrade() {
        beast::get_lowest_layer(ws).expires_never();
        ws.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
        ws.read_message_max(maxMessageBytes);
        ws.control_callback([this](websocket::frame_type kind, beast::string_view) {
            if (kind == websocket::frame_type::ping)
                report(events.pinged);
        });
        const std::string host = endpoint.host + ":" + std::to_string(endpoint.port);
        ws.async_handshake(host, endpoint.target, [this](error_code error) {
            if (error)
                return finish(error);
            if (closeWanted)
                return cut();
            state = WebSocketState::Open;
            report(events.opened);
            read();
        });
    }

    void read() {
        ws.async_read(inbox, [this](error_code error, std::size_t) {
            if (error)
                return finish(error);
            const auto data = inbox.cdata();
            if (ws.got_binary()) {
                report(events.binary,
                       std::span<const std::uint8_t>(static_cast<const std::uint8_t*>(data.data()), data.size()));
            } else {
                report(events.text, std::string_view(static_cast<const char*>(data.data()), data.size()));
            }
            ++received;
            inbox.consume(inbox.size());
            read();
        });
    }

    void writeNext() {
        if (outbox.empty() || finished) {
            writing = false;
            if (closeWanted && !finished)
                startClose();
            return;
        }
        writing = true;
        ws.binary(outbox.front().binary);
        ws.async_write(asio::buffer(outbox.front().bytes), [this](error_code error, std::size_t) {
            // The frame being written stays queued until here, whatever ends the connection meanwhile: the
            // write reads its bytes until it returns.
            outbox.pop_front();
            if (error) {
                // The read that is waiting reports the failure.
                writing = false;
                outbox.clear();
                return;
            }
            writeNext();
        });
    }

    /// Lets go of the frames not yet written; the one being written stays until its write returns.
    void dropQueued() { outbox.erase(writing && !outbox.empty() ? outbox.begin() + 1 : outbox.begin(), outbox.end()); }

    void startClose() {
        dropQueued();
        ws.async_close(websocket::close_reason(), [this](error_code error) {
            // It has read the server's close frame too.
            finish(error ? error : error_code(websocket::error::closed));
        });
    }

    /// Ends the connection at once, without a close frame.
    void cut() {
        error_code ignored;
        resolver.cancel();
        beast::get_lowest_layer(ws).socket().close(ignored);
        finish(asio::error::operation_aborted);
    }

    void finish(error_code error) {
        if (finished)
            return;
        if (error == websocket::error::message_too_big)
            logError("A game message past the limit of {} bytes came from {}: the connection is closed",
                     maxMessageBytes, endpoint.host);
        finished = true;
        state = WebSocketState::Closed;
        dropQueued();
        error_code ignored;
        beast::get_lowest_layer(ws).socket().close(ignored);
        if (error == websocket::error::closed) {
            const websocket::close_reason& why = ws.reason();
            const auto code = why.code == websocket::close_code::none ? std::uint16_t(1005) : why.code;
            report(events.closed, code, std::string_view(why.reason.data(), why.reason.size()));
            return;
        }
        if (!(closeWanted && error == asio::error::operation_aborted))
            report(events.failed, error.message());
        report(events.closed, std::uint16_t(1006), std::string_view());
    }

    error_code tlsError;
    std::shared_ptr<ssl::context> tls; // held while the stream lives
    tcp::resolver resolver;
    websocket::stream<Transport> ws;
    beast::flat_buffer inbox;
    std::deque<Frame> outbox;
    bool writing = false;
    bool closeWanted = false;
    bool finished = false;
};

class BeastConnection final : public WebSocketConnection {
public:
    explicit BeastConnection(std::shared_ptr<Core> core) : core(std::move(core)) {}

    ~BeastConnection() override {
        core->silenced = true;
        core->io.stop();
        if (!thread.joinable())
            return;
        if (thread.get_id() == std::this_thread::get_id())
            thread.detach(); // the thread holds the core until it ends
        else
            thread.join();
    }

    void connect() override {
        if (thread.joinable())
            return;
        core->state = WebSocketState::Connecting;
        asio::post(core->io, [core = core.get()] { core->start(); });
        thread = std::thread([core = core] { core->io.run(); });
    }

    [[nodiscard]] WebSocketState state() const override { return core->state; }

    [[nodiscard]] bool sendBinary(std::vector<std::uint8_t> bytes) override { return send(std::move(bytes), true); }

    [[nodiscard]] bool sendText(std::string text) override {
        return send(std::vector<std::uint8_t>(text.begin(), text.end()), false);
    }

    void close() override {
        asio::post(core->io, [core = core.get()] { core->close(); });
    }

private:
    bool send(std::vector<std::uint8_t> bytes, bool binary) {
        if (core->state != WebSocketState::Open)
            return false;
        ++core->sent;
        asio::post(core->io, [core = core.get(), bytes = std::move(bytes), binary]() mutable {
            core->send(std::move(bytes), binary);
        });
        return true;
    }

    std::shared_ptr<Core> core;
    std::thread thread;
};

/// A ws connection while plaintext is not allowed: it fails as it starts, as an unreachable server does, and never
/// touches the network.
class RefusedConnection final : public WebSocketConnection {
public:
    explicit RefusedConnection(WebSocketEvents events) : events(std::move(events)) {}

    ~RefusedConnection() override {
        if (reporter.joinable() && reporter.get_id() != std::this_thread::get_id())
            reporter.join();
        else if (reporter.joinable())
            reporter.detach();
    }

    /// Reports on a thread of its own, as every connection does.
    void connect() override {
        if (reporter.joinable())
            return;
        reporter = std::thread([this] {
            logError("A plain ws connection was refused: only wss may be used");
            if (events.failed)
                guarded("a WebSocket event", [&] { events.failed("plain ws is refused: only wss may be used"); });
            if (events.closed)
                guarded("a WebSocket event", [&] { events.closed(1006, {}); });
        });
    }
    [[nodiscard]] WebSocketState state() const override { return WebSocketState::Closed; }
    [[nodiscard]] bool sendBinary(std::vector<std::uint8_t>) override { return false; }
    [[nodiscard]] bool sendText(std::string) override { return false; }
    void close() override {}

private:
    WebSocketEvents events;
    std::thread reporter;
};

} // namespace

/// The client's connections, for `traffic`; the ones gone are pruned as they are counted and as new ones come.
struct BeastWebSocketClient::Connections {
    mutable std::mutex mutex;
    mutable std::vector<std::weak_ptr<Core>> cores;
};

BeastWebSocketClient::BeastWebSocketClient(Options options)
    : options(std::move(options)), connections(std::make_unique<Connections>()),
      // The first secure connection of a run comes soon after the start; its settings are made meanwhile.
      warming([authorities = this->options.extraCaFile] {
          error_code ignored;
          (void)tlsContexts().get(WebSocketEndpoint{}, authorities, ignored);
      }) {}

BeastWebSocketClient::~BeastWebSocketClient() = default;

std::unique_ptr<WebSocketConnection> BeastWebSocketClient::open(const WebSocketEndpoint& endpoint,
                                                                WebSocketEvents events) {
    std::shared_ptr<Core> core;
    if (endpoint.secure)
        core =
            std::make_shared<Client<true>>(endpoint, options.extraCaFile, options.maxMessageBytes, std::move(events));
    else if (options.allowPlaintext)
        core =
            std::make_shared<Client<false>>(endpoint, options.extraCaFile, options.maxMessageBytes, std::move(events));
    else
        return std::make_unique<RefusedConnection>(std::move(events));
    {
        const std::lock_guard lock(connections->mutex);
        std::erase_if(connections->cores, [](const std::weak_ptr<Core>& gone) { return gone.expired(); });
        connections->cores.push_back(core);
    }
    return std::make_unique<BeastConnection>(std::move(core));
}

std::vector<WebSocketTraffic> BeastWebSocketClient::traffic() const {
    const std::lock_guard lock(connections->mutex);
    std::erase_if(connections->cores, [](const std::weak_ptr<Core>& core) { return core.expired(); });
    std::vector<WebSocketTraffic> out;
    for (const auto& weak : connections->cores) {
        const auto core = weak.lock();
        if (core && (core->state == WebSocketState::Connecting || core->state == WebSocketState::Open))
            out.push_back(core->traffic());
    }
    return out;
}

} // namespace orvex
