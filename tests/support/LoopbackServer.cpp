/*
 * Runs a small HTTP server inside the test process. The constructor binds the socket and starts a
 * thread that accepts connections; each connection is then served on a thread of its own, which
 * records the request and calls the handler. The list of requests is shared between those threads
 * and the test, so it is touched only under `lock`. Destruction waits for all of these threads, so
 * a handler must return for it to finish.
 */
#include "support/LoopbackServer.h"

#include <fmt/format.h>

#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace orvex::testing {

bool readRequest(const std::function<long(char*, std::size_t)>& read, ServedRequest& request) {
    std::string data;
    char buffer[4096];
    std::size_t headerEnd = std::string::npos;
    // The end mark may be split over two reads, so the search covers all the data gathered so far.
    while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
        const long got = read(buffer, sizeof buffer);
        if (got <= 0)
            return false;
        data.append(buffer, std::size_t(got));
    }
    const std::string head = data.substr(0, headerEnd);
    const std::size_t firstSpace = head.find(' ');
    request.method = head.substr(0, firstSpace);
    // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so the path is 6 - 3 - 1 = 2 characters
    // from index 4.
    request.path = head.substr(firstSpace + 1, head.find(' ', firstSpace + 1) - firstSpace - 1);
    request.headers = head.substr(head.find("\r\n") + 2);
    std::size_t length = 0;
    for (const char* name : {"Content-Length: ", "content-length: "})
        if (const std::size_t at = head.find(name); at != std::string::npos)
            length = std::stoul(head.substr(at + std::strlen(name)));
    // The last header read may already have brought part of the body, so the loop below asks only
    // for what is still lacking.
    request.body = data.substr(headerEnd + 4);
    while (request.body.size() < length) {
        const long got = read(buffer, sizeof buffer);
        if (got <= 0)
            return false;
        request.body.append(buffer, std::size_t(got));
    }
    return true;
}

LoopbackServer::LoopbackServer(Handler handler, bool readsRequest)
    : handler(std::move(handler)), readsRequest(readsRequest) {
    listener = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, which lets the system pick a free one; `getsockname` then writes the real
    // port into the same struct.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener, 16) != 0)
        throw std::runtime_error("loopback server cannot listen");
    socklen_t size = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    boundPort = ntohs(address.sin_port);
    acceptor = std::thread([this] {
        while (!stop) {
            pollfd waiting{listener, POLLIN, 0};
            // Waiting at most 20 ms lets the loop notice `stop`. A plain blocking `accept` could
            // hold up the destructor's join for ever.
            if (::poll(&waiting, 1, 20) <= 0)
                continue;
            const int socket = ::accept(listener, nullptr, nullptr);
            if (socket < 0)
                continue;
            const std::scoped_lock guard(lock);
            connections.emplace_back([this, socket] { serve(socket); });
        }
    });
}

LoopbackServer::~LoopbackServer() {
    // The flag ends the accept loop and tells handlers that poll `stopping()` to leave. The
    // acceptor is joined first because it alone adds to `connections`, which is then walked
    // without the lock.
    stop = true;
    acceptor.join();
    for (std::thread& connection : connections)
        connection.join();
    ::close(listener);
}

std::string LoopbackServer::url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", boundPort, path);
}

std::vector<ServedRequest> LoopbackServer::requests() {
    const std::scoped_lock guard(lock);
    return seen;
}

bool LoopbackServer::writeAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        // `send` may take only part of the bytes, hence the loop. MSG_NOSIGNAL makes a vanished
        // peer an error result instead of a signal that would end the process.
        const ssize_t written = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (written <= 0)
            return false;
        bytes.remove_prefix(std::size_t(written));
    }
    return true;
}

// Each extra header must bring its own "\r\n", because the blank line follows them directly.
std::string LoopbackServer::reply(int status, std::string_view body, std::string_view extraHeaders) {
    return fmt::format("HTTP/1.1 {} Whatever\r\nContent-Length: {}\r\nConnection: close\r\n{}\r\n{}", status,
                       body.size(), extraHeaders, body);
}

void LoopbackServer::serve(int socket) {
    ServedRequest request;
    const bool read =
        !readsRequest ||
        readRequest([socket](char* buffer, std::size_t size) { return long(::recv(socket, buffer, size, 0)); },
                    request);
    if (read) {
        {
            // Recorded before the handler replies, so a test that has its answer also finds the
            // request. The lock is released first, so a slow handler does not block `requests()`.
            const std::scoped_lock guard(lock);
            seen.push_back(request);
        }
        handler(socket, request);
    }
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
}

} // namespace orvex::testing
