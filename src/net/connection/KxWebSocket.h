#pragma once
/// The one kind of connection to the game server (ws or wss). It cuts the binary frames it receives into
/// messages on the connection's thread and raises them, with its other events, to the listeners that all sockets
/// share. A socket connects once; a new attempt is a new socket.

#include "engine/services/WebSocket.h"
#include "net/connection/KxEvent.h"
#include "net/connection/Url.h"
#include "net/message/KxMessage.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

class KxWebSocket : public std::enable_shared_from_this<KxWebSocket> {
public:
    using Pointer = std::shared_ptr<KxWebSocket>;
    using OnEventOpen = KxEvent<Pointer>;
    using OnEventClose = KxEvent<Pointer, std::uint16_t, std::string>;
    using OnEventMessage = KxEvent<Pointer, KxMessagePtr>;
    using OnEventError = KxEvent<Pointer, std::string>;

    /// Throws UrlFormatError, or std::invalid_argument "Unsupported protocol: " and the scheme for one other than
    /// ws and wss. Main thread.
    [[nodiscard]] static Pointer create(std::string_view url);
    [[nodiscard]] static Pointer create(Url url);
    KxWebSocket(const KxWebSocket&) = delete;
    KxWebSocket& operator=(const KxWebSocket&) = delete;
    /// Cuts the connection if it is still up. No event follows.
    ~KxWebSocket();

    /// Starts connecting and returns at once; `onOpen`, or `onError` and `onClose`, tell how it went. Uses the
    /// installed `services().webSockets`. Main thread.
    void Connect();
    /// `Closed` before `Connect`.
    [[nodiscard]] WebSocketState readyState() const;
    /// Sends one binary frame when the socket is open, and tells whether it was. A message beyond the limits of
    /// the wire form is logged and not sent. Main thread.
    [[nodiscard]] bool Send(const KxMessage& message);
    [[nodiscard]] bool Send(std::span<const std::uint8_t> bytes);
    /// One text frame.
    [[nodiscard]] bool Send(std::string_view text);
    /// Closes normally, without a status code; `onClose` follows. Never waits.
    void Close();

    [[nodiscard]] const Url& uri() const { return m_uri; }
    /// A PEM file with a client certificate and its key, and the key's password; empty for none. Read at
    /// `Connect`.
    [[nodiscard]] const std::string& SSLCertificate() const { return m_certificate; }
    void setSSLCertificate(std::string path) { m_certificate = std::move(path); }
    [[nodiscard]] const std::string& SSLPassword() const { return m_password; }
    void setSSLPassword(std::string password) { m_password = std::move(password); }

    /// The events of every socket, raised on the socket's own thread, in order. Subscribe on the main thread;
    /// a listener must not block, and should hand its work to the main thread. They last for the run.
    [[nodiscard]] static OnEventOpen& onOpen();
    [[nodiscard]] static OnEventClose& onClose();
    [[nodiscard]] static OnEventMessage& onMessage();
    [[nodiscard]] static OnEventError& onError();

    struct Events;

private:
    KxWebSocket(Url url, std::shared_ptr<Events> events);

    void received(std::span<const std::uint8_t> bytes);
    void giveUp(std::string_view why);

    Url m_uri;
    std::string m_certificate;
    std::string m_password;
    std::shared_ptr<Events> events;
    std::unique_ptr<WebSocketConnection> m_ws;

    /// Received bytes not yet decoded; the connection's thread alone touches it.
    std::vector<std::uint8_t> msg_buffer;
    bool undecodable = false;
};

} // namespace orvex
