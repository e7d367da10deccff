// The only test file that includes Beast's TLS stream.
#include "tools/sandbox/LoopbackClient.h"

// Asio's handlers fence memory, which g++ 12 warns that the thread sanitizer cannot see; the io thread's own
// synchronisation (its queue's mutex) is what orders our data.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic ignored "-Wtsan"
#endif

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <stdexcept>

namespace orvex::testing {

namespace beast = boost::beast;
namespace http = beast::http;
namespace asio = boost::asio;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using TlsStream = beast::ssl_stream<beast::tcp_stream>;

namespace {

// The client context loads no system store, so authorityPem is the one root that a chain may end
// in. With verify_peer the handshake itself fails for any other chain.
ssl::context trusting(const Trust& trust) {
    ssl::context context(ssl::context::tls_client);
    context.add_certificate_authority(asio::buffer(trust.authorityPem));
    context.set_verify_mode(ssl::verify_peer);
    return context;
}

/// Runs `io` until `done` or `wait` has passed; a failure is thrown with `what`.
void runUntil(asio::io_context& io, const bool& done, const beast::error_code& error, std::chrono::milliseconds wait,
              const char* what) {
    // An io_context that has run out of work stays stopped; without the restart, run_one_until
    // would return at once and the loop would spin until the deadline.
    io.restart();
    const auto until = std::chrono::steady_clock::now() + wait;
    // The completion handler that sets `done` runs inside run_one_until on this thread, so the
    // flag needs no lock. One TLS operation can take several handlers, hence the loop.
    while (!done && std::chrono::steady_clock::now() < until)
        io.run_one_until(until);
    // `done` is tested first because `error` means nothing until the handler has run.
    if (!done)
        throw std::runtime_error(std::string(what) + ": timed out");
    if (error)
        throw std::runtime_error(std::string(what) + ": " + error.message());
}

/// Connects and shakes hands, verifying the certificate's chain and host name.
void connect(asio::io_context& io, TlsStream& stream, std::uint16_t port, const Trust& trust) {
    stream.set_verify_callback(ssl::host_name_verification(trust.host));
    // The name travels in the first handshake message, so it has to be set before async_handshake.
    SSL_set_tlsext_host_name(stream.native_handle(), trust.host.c_str());
    bool done = false;
    beast::error_code failure;
    beast::get_lowest_layer(stream).async_connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port),
                                                  [&](beast::error_code error) {
                                                      failure = error;
                                                      done = true;
                                                  });
    runUntil(io, done, failure, std::chrono::seconds(5), "connect");
    // Left true from the connect, the flag would let runUntil return before the handshake had run.
    done = false;
    stream.async_handshake(ssl::stream_base::client, [&](beast::error_code error) {
        failure = error;
        done = true;
    });
    runUntil(io, done, failure, std::chrono::seconds(5), "handshake");
}

} // namespace

// Each request goes through connect, write and read in turn. `wait` bounds only the reading of the
// answer; the connect, the handshake and the write have five seconds each.
HttpsReply httpsRequest(std::uint16_t port, const Trust& trust, const std::string& method, const std::string& target,
                        const std::string& body, std::chrono::milliseconds wait) {
    // The stream refers to `io` and `context`, so both are declared before it and destroyed after
    // it. A handler still pending after a timeout is discarded with `io` and not called.
    asio::io_context io;
    ssl::context context = trusting(trust);
    TlsStream stream(io, context);
    connect(io, stream, port, trust);

    // 11 is Beast's way of writing HTTP/1.1.
    http::request<http::string_body> request(http::string_to_verb(method), target, 11);
    request.set(http::field::host, trust.host);
    request.set(http::field::content_type, "application/json");
    request.body() = body;
    // Derives Content-Length from the body, so it has to come after the body is set.
    request.prepare_payload();
    bool done = false;
    beast::error_code failure;
    http::async_write(stream, request, [&](beast::error_code error, std::size_t) {
        failure = error;
        done = true;
    });
    runUntil(io, done, failure, std::chrono::seconds(5), "write");

    beast::flat_buffer buffer;
    http::response<http::string_body> response;
    done = false;
    http::async_read(stream, buffer, response, [&](beast::error_code error, std::size_t) {
        failure = error;
        done = true;
    });
    runUntil(io, done, failure, wait, "read");
    return {.status = int(response.result_int()),
            .contentType = std::string(response[http::field::content_type]),
            .body = response.body()};
}

// Members are built in this order and destroyed in reverse: the socket needs `io` and `context`
// for its whole life. The flags, the buffer and the failure live here, not in receive, because a
// read can outlast the call that began it.
struct SocketClient::Impl {
    asio::io_context io;
    ssl::context context;
    beast::websocket::stream<TlsStream> socket;
    beast::flat_buffer buffer;
    bool reading = false;
    bool arrived = false;
    beast::error_code failure;

    explicit Impl(const Trust& trust) : context(trusting(trust)), socket(io, context) {}
};

// Builds the connection from the inside out: TCP and TLS through connect on the next layer, then
// the WebSocket upgrade at /ws.
SocketClient::SocketClient(std::uint16_t port, const Trust& trust) : impl(std::make_unique<Impl>(trust)) {
    connect(impl->io, impl->socket.next_layer(), port, trust);
    bool done = false;
    beast::error_code failure;
    impl->socket.async_handshake(trust.host, "/ws", [&](beast::error_code error) {
        failure = error;
        done = true;
    });
    runUntil(impl->io, done, failure, std::chrono::seconds(5), "upgrade");
    // Marks outgoing messages as binary; text messages would have to be valid UTF-8.
    impl->socket.binary(true);
}

// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares that type.
SocketClient::~SocketClient() = default;

// Running `io` for the write may also complete a read left pending by receive; its result stays in
// Impl for the next receive.
void SocketClient::send(const std::string& frame) {
    bool done = false;
    beast::error_code failure;
    // The buffer only points at `frame`, so the string has to live for as long as the write does.
    impl->socket.async_write(asio::buffer(frame), [&](beast::error_code error, std::size_t) {
        failure = error;
        done = true;
    });
    runUntil(impl->io, done, failure, std::chrono::seconds(5), "send");
}

std::optional<std::string> SocketClient::receive(std::chrono::milliseconds wait) {
    // A read that timed out stays pending and delivers into the same buffer later.
    if (!impl->reading) {
        impl->reading = true;
        impl->arrived = false;
        impl->socket.async_read(impl->buffer, [this](beast::error_code error, std::size_t) {
            impl->failure = error;
            impl->arrived = true;
        });
    }
    // runUntil throws for a timeout and for a failed read alike, and `arrived` tells them apart.
    // Not arrived means that the read is still pending, so `reading` stays true and the next call
    // resumes it.
    try {
        runUntil(impl->io, impl->arrived, impl->failure, wait, "receive");
    } catch (const std::runtime_error&) {
        if (!impl->arrived)
            return std::nullopt;
        // The read is over, so a later call has to start a new one.
        impl->reading = false;
        throw;
    }
    impl->reading = false;
    std::string frame = beast::buffers_to_string(impl->buffer.data());
    // async_read appends to the buffer; unless it is emptied, the next frame would come back with
    // this one in front.
    impl->buffer.consume(impl->buffer.size());
    return frame;
}

} // namespace orvex::testing
