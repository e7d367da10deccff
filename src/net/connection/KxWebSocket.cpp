/*
 * Turns one transport connection into shared, typed events. `create` checks the scheme and gives
 * the socket the run's event set; `Connect` wires the transport's hooks to it and starts the
 * connection. Binary frames go through `received`, which joins them in `msg_buffer` and raises
 * each decoded message, until bytes that cannot be decoded lead to `giveUp`. Sending goes straight
 * to the transport and is refused unless the connection is open.
 */
#include "net/connection/KxWebSocket.h"

#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/services/Services.h"
#include "engine/values/Utf8.h"

#include <stdexcept>

namespace orvex {

struct KxWebSocket::Events {
    OnEventOpen open{"KxWebSocket.onOpen"};
    OnEventClose close{"KxWebSocket.onClose"};
    OnEventMessage message{"KxWebSocket.onMessage"};
    OnEventError error{"KxWebSocket.onError"};
};

namespace {

/// Sockets keep the events they were made with, so a run's end cannot pull them from under a socket's thread.
struct SharedEvents {
    std::shared_ptr<KxWebSocket::Events> events = std::make_shared<KxWebSocket::Events>();
};

KxWebSocket::Events& shared() {
    return *runLocal<SharedEvents>().events;
}

} // namespace

KxWebSocket::Pointer KxWebSocket::create(std::string_view url) {
    return create(Url::parse(url));
}

KxWebSocket::Pointer KxWebSocket::create(Url url) {
    if (url.scheme != "ws" && url.scheme != "wss")
        throw std::invalid_argument("Unsupported protocol: " + url.scheme);
    // The constructor is private, so std::make_shared cannot reach it. The socket must still be
    // owned by a shared_ptr, because `weak_from_this` and `shared_from_this` depend on it.
    return Pointer(new KxWebSocket(std::move(url), runLocal<SharedEvents>().events));
}

KxWebSocket::KxWebSocket(Url url, std::shared_ptr<Events> events) : m_uri(std::move(url)), events(std::move(events)) {}

KxWebSocket::~KxWebSocket() = default;

KxWebSocket::OnEventOpen& KxWebSocket::onOpen() {
    return shared().open;
}

KxWebSocket::OnEventClose& KxWebSocket::onClose() {
    return shared().close;
}

KxWebSocket::OnEventMessage& KxWebSocket::onMessage() {
    return shared().message;
}

KxWebSocket::OnEventError& KxWebSocket::onError() {
    return shared().error;
}

void KxWebSocket::Connect() {
    // `m_ws` is never reset, so a second call does nothing, even after a close.
    if (m_ws)
        return;
    // Taken weakly, because hooks with a strong pointer could keep alive the very socket that owns
    // their connection.
    const std::weak_ptr<KxWebSocket> weak = weak_from_this();
    // Each event holds the socket while it runs; once the owner has let go, events find none and stop.
    WebSocketEvents hooks;
    hooks.opened = [weak] {
        if (const Pointer self = weak.lock())
            self->events->open(self);
    };
    hooks.failed = [weak](std::string_view why) {
        if (const Pointer self = weak.lock())
            self->events->error(self, std::string(why));
    };
    hooks.closed = [weak](std::uint16_t code, std::string_view reason) {
        if (const Pointer self = weak.lock())
            self->events->close(self, code, std::string(reason));
    };
    hooks.binary = [weak](std::span<const std::uint8_t> bytes) {
        if (const Pointer self = weak.lock())
            self->received(bytes);
    };
    hooks.text = [](std::string_view text) {
        // The text itself stays out of the log, as any message body does.
        logInfo("onMessage(Text): {} bytes", utf16Length(text));
    };
    hooks.pinged = [] { logInfo("onMessage(Ping)"); };

    WebSocketEndpoint endpoint;
    endpoint.secure = m_uri.scheme == "wss";
    endpoint.host = m_uri.host;
    endpoint.port = m_uri.port;
    endpoint.target = m_uri.target;
    endpoint.clientCertificate = m_certificate;
    endpoint.clientCertificatePassword = m_password;
    m_ws = services().webSockets->open(endpoint, std::move(hooks));
    m_ws->connect();
}

WebSocketState KxWebSocket::readyState() const {
    return m_ws ? m_ws->state() : WebSocketState::Closed;
}

bool KxWebSocket::Send(const KxMessage& message) {
    // `readyState` is `Closed` while `m_ws` is null, so passing this check also proves the pointer
    // for the send below.
    if (readyState() != WebSocketState::Open)
        return false;
    std::vector<std::uint8_t> bytes;
    try {
        bytes = message.encode();
    } catch (const std::length_error&) {
        logError("message {} is beyond the limits of the wire form and was not sent", message.msgType());
        return false;
    }
    return m_ws->sendBinary(std::move(bytes));
}

bool KxWebSocket::Send(std::span<const std::uint8_t> bytes) {
    return m_ws && m_ws->state() == WebSocketState::Open &&
           m_ws->sendBinary(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

bool KxWebSocket::Send(std::string_view text) {
    return m_ws && m_ws->state() == WebSocketState::Open && m_ws->sendText(std::string(text));
}

void KxWebSocket::Close() {
    if (m_ws)
        m_ws->close();
}

void KxWebSocket::received(std::span<const std::uint8_t> bytes) {
    if (undecodable)
        return;
    msg_buffer.insert(msg_buffer.end(), bytes.begin(), bytes.end());
    const Pointer self = shared_from_this();
    // Offset of the first byte not yet consumed. With 10 bytes that hold messages of 4 and 5, it
    // goes 0, 4, 9; if the decoder then answers code 0 for the last byte and consumes nothing, the
    // erase below leaves that byte at the front for the next frame.
    std::size_t front = 0;
    // Every complete message at the front is raised now, however short, so that none waits for the next frame.
    while (front < msg_buffer.size()) {
        KxMessage::MsgDecodeResult_t result;
        try {
            result = KxMessage::decode(msg_buffer.data() + front, static_cast<std::int32_t>(msg_buffer.size() - front));
        } catch (const std::exception& error) {
            // Leaves without the erase below, since `giveUp` has already emptied the buffer that
            // `front` indexes.
            return giveUp(error.what());
        }
        if (result.code == 1 && result.msg)
            events->message(self, result.msg);
        // Capped at what is left, so a `consumed` beyond the buffer cannot carry `front` past its
        // end. This comes before the test for code 0, so bytes consumed with that code are dropped
        // too.
        if (result.consumed > 0)
            front += std::min(static_cast<std::size_t>(result.consumed), msg_buffer.size() - front);
        if (result.code == 0)
            break;
        if (result.consumed <= 0)
            // The same front would be refused again after every frame while the buffer grew.
            return giveUp(fmt::format("the message library refused the front of the stream (code {})", result.code));
    }
    msg_buffer.erase(msg_buffer.begin(), msg_buffer.begin() + static_cast<std::ptrdiff_t>(front));
}

void KxWebSocket::giveUp(std::string_view why) {
    logError("closing the game connection: {}", why);
    // Makes `received` ignore frames that still arrive before the close takes effect.
    undecodable = true;
    msg_buffer.clear();
    msg_buffer.shrink_to_fit();
    m_ws->close();
}

} // namespace orvex
