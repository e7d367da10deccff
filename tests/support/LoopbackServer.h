#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace orvex::testing {

/// One request as the loopback server read it.
struct ServedRequest {
    std::string method;
    std::string path;
    std::string headers; ///< the header block as sent
    std::string body;
};

/// A tiny HTTP/1.1 server on 127.0.0.1 and a free port, for tests. Each connection gets its own thread, which
/// reads one request and hands the socket to the handler; the handler writes what it likes and returns, and the
/// connection is then closed. Handlers that wait should poll `stopping()`.
class LoopbackServer {
public:
    using Handler = std::function<void(int socket, const ServedRequest& request)>;
    /// With `readsRequest` false the handler gets the socket untouched and an empty request (for TLS).
    explicit LoopbackServer(Handler handler, bool readsRequest = true);
    ~LoopbackServer();

    [[nodiscard]] int port() const { return boundPort; }
    [[nodiscard]] std::string url(std::string_view path) const;
    [[nodiscard]] bool stopping() const { return stop; }
    /// Every request read so far.
    [[nodiscard]] std::vector<ServedRequest> requests();

    /// Writes all of `bytes` to `socket`; false when the peer has gone.
    static bool writeAll(int socket, std::string_view bytes);
    static std::string reply(int status, std::string_view body, std::string_view extraHeaders = {});

private:
    void serve(int socket);

    Handler handler;
    bool readsRequest;
    int listener = -1;
    int boundPort = 0;
    std::atomic<bool> stop = false;
    std::thread acceptor;
    std::mutex lock;
    std::vector<std::thread> connections;
    std::vector<ServedRequest> seen;
};

/// Reads one request from `read` (header block, then Content-Length bytes); false when the peer closed first.
bool readRequest(const std::function<long(char*, std::size_t)>& read, ServedRequest& request);

} // namespace orvex::testing
