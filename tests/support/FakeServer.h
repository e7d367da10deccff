#pragma once
/// The game server behind a fake socket: installs a socket client whose connections the test drives, opens the game
/// connection through `ConnectManager`, keeps what the client sent as messages, and raises what the server sends
/// on a thread of its own, as the real socket does. Header only, so that the support library needs no net.

#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "net/connection/ConnectManager.h"
#include "net/message/KxMessage.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace orvex::testing {

/// One connection the client made. Its events come only when the test raises them.
struct FakeConnection : WebSocketConnection {
    void connect() override { current = WebSocketState::Connecting; }
    [[nodiscard]] WebSocketState state() const override { return current; }
    [[nodiscard]] bool sendBinary(std::vector<std::uint8_t> bytes) override {
        if (refuseSends)
            return false;
        sent.push_back(KxMessage::decode(bytes).msg);
        if (failAfterSending)
            throw std::runtime_error("the link failed after the frame was written");
        return true;
    }
    [[nodiscard]] bool sendText(std::string) override { return true; }
    void close() override { ++closes; }

    /// Raises `raise` on another thread and waits for it.
    void onItsThread(const std::function<void(WebSocketEvents&)>& raise) {
        std::thread([&] { raise(events); }).join();
    }
    void open() {
        current = WebSocketState::Open;
        onItsThread([](WebSocketEvents& e) { e.opened(); });
    }
    /// The messages, in order, in one binary frame.
    void receive(const std::vector<const KxMessage*>& messages) {
        std::vector<std::uint8_t> stream;
        for (const KxMessage* message : messages) {
            const auto bytes = message->encode();
            stream.insert(stream.end(), bytes.begin(), bytes.end());
        }
        onItsThread([&](WebSocketEvents& e) { e.binary(stream); });
    }
    void receive(const KxMessagePtr& message) { receive({message.get()}); }
    /// Bare messages of these types, in one binary frame.
    void receive(std::initializer_list<std::uint16_t> types) {
        std::deque<KxMessage> made; // messages do not move
        std::vector<const KxMessage*> messages;
        for (std::uint16_t type : types)
            messages.push_back(&made.emplace_back(type));
        receive(messages);
    }
    /// The connection breaks without a close frame.
    void drop() {
        current = WebSocketState::Closed;
        onItsThread([](WebSocketEvents& e) { e.closed(1006, ""); });
    }

    /// The types sent, in order (0 for bytes that were no message).
    [[nodiscard]] std::vector<std::uint16_t> sentTypes() const {
        std::vector<std::uint16_t> types;
        for (const KxMessagePtr& message : sent)
            types.push_back(message ? message->msgType() : std::uint16_t{0});
        return types;
    }

    WebSocketEvents events;
    std::atomic<WebSocketState> current = WebSocketState::Closed;
    /// What the client sent, decoded (null for bytes that were no message).
    std::vector<KxMessagePtr> sent;
    int closes = 0;
    /// Sends take nothing (and say so), or fail once the frame is written.
    bool refuseSends = false;
    bool failAfterSending = false;
};

/// Make it after the run has begun (a `Fresh` fixture's member): it installs its client into the run's services.
class FakeServer {
public:
    FakeServer() { services().webSockets.install<Client>(connections); }
    FakeServer(const FakeServer&) = delete;
    FakeServer& operator=(const FakeServer&) = delete;

    /// Points the manager at a loopback address, connects, opens, and runs a frame so that the manager has seen it
    /// open (and run `onConnected`).
    FakeConnection& connect(std::function<void()> onConnected = [] {}) {
        ConnectManager& manager = ConnectManager::Instance();
        manager.ServerConnecting = ConnectManager::LOCAL;
        manager.uri_local = "ws://127.0.0.1:9/game";
        manager.initConnect(std::move(onConnected));
        FakeConnection& made = latest();
        made.open();
        world().frame(1.0f / 60);
        return made;
    }

    /// The connection made last.
    [[nodiscard]] FakeConnection& latest() const { return *connections.back(); }
    /// What the client sent over the latest connection.
    [[nodiscard]] const std::vector<KxMessagePtr>& sent() const { return latest().sent; }
    /// The types of those messages.
    [[nodiscard]] std::vector<std::uint16_t> sentTypes() const { return latest().sentTypes(); }
    /// The server sends over the latest connection, from the socket's thread.
    void receive(std::initializer_list<std::uint16_t> types) const { latest().receive(types); }
    void receive(const KxMessage& message) const { latest().receive({&message}); }

    /// Every connection the client made, oldest first; the manager's sockets own them.
    std::vector<FakeConnection*> connections;

private:
    struct Client : WebSocketClient {
        explicit Client(std::vector<FakeConnection*>& made) : made(made) {}
        std::unique_ptr<WebSocketConnection> open(const WebSocketEndpoint&, WebSocketEvents events) override {
            auto connection = std::make_unique<FakeConnection>();
            connection->events = std::move(events);
            made.push_back(connection.get());
            return connection;
        }
        std::vector<FakeConnection*>& made;
    };
};

} // namespace orvex::testing
