#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace orvex {

/// One HTTP exchange, as asked for.
struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::chrono::milliseconds timeout{30'000};
    /// The longest body accepted, after decompression; 0 for the client's own limit. A longer one fails the
    /// exchange.
    std::size_t maxBody = 0;
};

/// An exchange in flight. Its fields change only inside `HttpClient::pump`, on the main thread, so a routine can
/// wait on `done()` and then read the rest.
class HttpCall {
public:
    virtual ~HttpCall() = default;

    [[nodiscard]] bool done() const { return finished; }
    /// From 0 to 1 while the body arrives; 0 when its length is not known.
    [[nodiscard]] float progress() const { return fraction; }
    /// The HTTP status, or 0 when no answer came.
    [[nodiscard]] int status() const { return code; }
    /// Empty on success; otherwise why no answer came ("time-out", the TLS failure, ...). An HTTP error status
    /// with a body is not an error here.
    [[nodiscard]] const std::string& error() const { return failure; }
    [[nodiscard]] const std::string& body() const { return content; }
    [[nodiscard]] bool ok() const { return finished && failure.empty() && code >= 200 && code < 300; }

    /// Stops the exchange; it then ends with the error "cancelled".
    virtual void cancel() = 0;

protected:
    bool finished = false;
    float fraction = 0;
    int code = 0;
    std::string failure;
    std::string content;
};

/// The device's HTTP client. Exchanges run in the background and never block a frame.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// Starts the exchange at once. It goes on when the caller drops the handle, so a request that was started
    /// still reaches the server.
    [[nodiscard]] virtual std::shared_ptr<HttpCall> send(HttpRequest request) = 0;
    /// Moves finished exchanges forward; the frame loop calls it once a frame, before the routines run.
    virtual void pump() = 0;
    /// True while any exchange is in flight, so that the loop knows to keep waking.
    [[nodiscard]] virtual bool busy() const = 0;
};

} // namespace orvex
