/*
 * Drives KxWebSocket without a network: a fake client hands it a fake connection, whose event
 * callbacks the tests call themselves. SetUp installs the client before it creates the socket, and
 * by the time Connect returns, `connection` and `endpoint` are filled in and the state is
 * Connecting. Bytes given to deliver() enter through the binary callback, and the decoded messages
 * come out of the static onMessage event into `types`. The callbacks run on the test's thread, so
 * results can be checked right after a call, with no lock or wait.
 */
#include "net/connection/KxWebSocket.h"
#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/services/Services.h"
#include "net/message/ConnectSupoort.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

enum Tag : std::uint8_t { TEXT = 1 };

/// A connection that the test drives by hand, standing in for the connection's thread.
struct FakeConnection : WebSocketConnection {
    // Goes no further than Connecting. A test that needs an open connection sets `current` itself.
    void connect() override { current = WebSocketState::Connecting; }
    [[nodiscard]] WebSocketState state() const override { return current; }
    [[nodiscard]] bool sendBinary(std::vector<std::uint8_t> bytes) override {
        sent.push_back(std::move(bytes));
        return true;
    }
    [[nodiscard]] bool sendText(std::string) override { return true; }
    // Counts the calls and leaves the state alone, so a test can tell one close from two and can
    // go on delivering afterwards.
    void close() override { ++closes; }

    WebSocketEvents events;
    WebSocketState current = WebSocketState::Closed;
    std::vector<std::vector<std::uint8_t>> sent;
    int closes = 0;
};

class KxWebSocketTest : public testing::Test {
protected:
    struct FakeClient : WebSocketClient {
        explicit FakeClient(KxWebSocketTest& test) : test(test) {}
        [[nodiscard]] std::unique_ptr<WebSocketConnection> open(const WebSocketEndpoint& endpoint,
                                                                WebSocketEvents events) override {
            auto made = std::make_unique<FakeConnection>();
            made->events = std::move(events);
            // Borrowed: the caller of open() owns the connection, and this pointer dangles once
            // that owner destroys it.
            test.connection = made.get();
            test.endpoint = endpoint;
            return made;
        }
        KxWebSocketTest& test;
    };

    void SetUp() override {
        services().webSockets.install<FakeClient>(*this);
        socket = KxWebSocket::create("wss://127.0.0.1:9443/game");
        // The event is static and shared by all sockets, so each listener is told which socket a
        // message came from.
        received = KxWebSocket::onMessage().connect([this](const KxWebSocket::Pointer& from, const KxMessagePtr& m) {
            EXPECT_EQ(from, socket);
            types.push_back(m->msgType());
        });
        socket->Connect();
    }
    void TearDown() override {
        received.reset();
        socket.reset();
        endRun();
    }

    void deliver(std::span<const std::uint8_t> bytes) { connection->events.binary(bytes); }

    static std::vector<std::uint8_t> stream(std::initializer_list<std::uint16_t> types) {
        std::vector<std::uint8_t> bytes;
        for (std::uint16_t type : types) {
            KxMessage message(type);
            // Even types get a long text, odd ones no field at all. Type 65 then takes 7 bytes:
            // the four-byte length, then 0x92, 0x41 and 0x80.
            if (type % 2 == 0)
                message.setAt(TEXT, KxObject::fromString("a text long enough to span several frames"));
            const auto one = message.encode();
            bytes.insert(bytes.end(), one.begin(), one.end());
        }
        return bytes;
    }

    KxWebSocket::Pointer socket;
    FakeConnection* connection = nullptr;
    WebSocketEndpoint endpoint;
    Subscription received;
    std::vector<std::uint16_t> types;
};

TEST_F(KxWebSocketTest, ConnectsToTheUrlsEndpoint) {
    EXPECT_TRUE(endpoint.secure);
    EXPECT_EQ(endpoint.host, "127.0.0.1");
    EXPECT_EQ(endpoint.port, 9443);
    EXPECT_EQ(endpoint.target, "/game");
    EXPECT_EQ(socket->readyState(), WebSocketState::Connecting);
    // Sending is refused until the connection is Open. Once it is, the bytes handed to it decode
    // back to the same type.
    EXPECT_FALSE(socket->Send(KxMessage(64)));
    connection->current = WebSocketState::Open;
    EXPECT_TRUE(socket->Send(KxMessage(64)));
    EXPECT_EQ(KxMessage::decode(connection->sent.at(0)).msg->msgType(), 64);
}

TEST_F(KxWebSocketTest, RaisesEveryMessageOnceWhereverTheStreamIsSplit) {
    // The odd types carry no field, so their messages are under 16 bytes.
    const std::vector<std::uint8_t> bytes = stream({64, 65, 7, 66, 9});
    ASSERT_LT(stream({65}).size(), 16u);
    // Both loops include the ends, so empty pieces are delivered too. With cut 3 and second 10,
    // the pieces are bytes 0-2, 3-9 and the rest.
    for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
        for (std::size_t second = cut; second <= bytes.size(); second += 7) {
            // One socket serves every round, so a byte left over from one split would spoil the
            // messages of the next.
            types.clear();
            deliver(std::span(bytes).subspan(0, cut));
            deliver(std::span(bytes).subspan(cut, second - cut));
            deliver(std::span(bytes).subspan(second));
            ASSERT_EQ(types, (std::vector<std::uint16_t>{64, 65, 7, 66, 9})) << cut << " " << second;
        }
    }
}

TEST_F(KxWebSocketTest, ClosesOnAFrontThatCanNeverBeDecoded) {
    std::vector<std::string> errors;
    const Subscription log = captureLog([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error)
            errors.emplace_back(text);
    });
    std::vector<std::uint8_t> bytes = stream({64});
    // The prefix announces 0x7fffffff bytes, far beyond the 1 MiB that a message may have. Waiting
    // for more bytes cannot help and there is no next message to skip to, so the socket closes.
    // The whole message in front is still raised.
    const std::vector<std::uint8_t> oversized = {0x7f, 0xff, 0xff, 0xff, 1, 2, 3};
    bytes.insert(bytes.end(), oversized.begin(), oversized.end());
    deliver(bytes);
    EXPECT_EQ(types, std::vector<std::uint16_t>{64});
    EXPECT_EQ(connection->closes, 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("closing the game connection"), std::string::npos);

    // The fake still delivers after close(), as bytes already under way might, and the socket must
    // ignore them.
    deliver(stream({66})); // nothing more is decoded
    EXPECT_EQ(types, std::vector<std::uint16_t>{64});
}

TEST_F(KxWebSocketTest, SkipsAMessageThatBreaksTheRulesAndGoesOn) {
    // A frame of one byte, 0xc1, which MessagePack never uses. Its length is known, so the five
    // bytes can be skipped and the next message found, unlike an oversized prefix.
    std::vector<std::uint8_t> bytes = {0, 0, 0, 1, 0xc1};
    const auto after = stream({64});
    bytes.insert(bytes.end(), after.begin(), after.end());
    deliver(bytes);
    EXPECT_EQ(types, std::vector<std::uint16_t>{64});
    EXPECT_EQ(connection->closes, 0);
}

TEST_F(KxWebSocketTest, ListenersHearInOrderAndOneThatThrowsRobsNoneOfTheOthers) {
    std::vector<std::string> heard;
    const Subscription log = captureLog([](LogLevel, std::string_view) {});
    Subscription first = KxWebSocket::onMessage().connect([&](auto&, auto&) { heard.push_back("first"); });
    Subscription thrower =
        KxWebSocket::onMessage().connect([&](auto&, auto&) -> void { throw std::runtime_error("x"); });
    Subscription twice = KxWebSocket::onMessage().connect([&](auto&, auto&) { heard.push_back("twice"); });
    // Adds a second connection to the same Subscription. Equal listeners are not merged, so
    // "twice" is heard two times for one message.
    twice += KxWebSocket::onMessage().connect([&](auto&, auto&) { heard.push_back("twice"); });
    deliver(stream({64}));
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "twice", "twice"}));

    heard.clear();
    // Disconnects this listener alone; those behind it keep their order.
    first.reset();
    deliver(stream({64}));
    EXPECT_EQ(heard, (std::vector<std::string>{"twice", "twice"}));
}

TEST_F(KxWebSocketTest, RaisesOpenErrorAndCloseAndLogsTextWithoutItsBody) {
    std::vector<std::string> seen;
    Subscription events = KxWebSocket::onOpen().connect([&](auto&) { seen.push_back("open"); });
    events += KxWebSocket::onError().connect([&](auto&, const std::string& why) { seen.push_back("error " + why); });
    events += KxWebSocket::onClose().connect(
        [&](auto&, std::uint16_t code, const std::string& why) { seen.push_back(std::to_string(code) + " " + why); });
    std::vector<std::string> lines;
    const Subscription log = captureLog([&](LogLevel, std::string_view text) { lines.emplace_back(text); });

    connection->events.opened();
    // A text frame and a ping reach no listener in `seen`. They leave just a log line, and the
    // text's line gives a length in place of the content.
    connection->events.text("xin chào 🎲");
    connection->events.pinged();
    connection->events.failed("reset");
    connection->events.closed(1006, "");
    EXPECT_EQ(seen, (std::vector<std::string>{"open", "error reset", "1006 "}));
    EXPECT_EQ(lines, (std::vector<std::string>{"onMessage(Text): 11 bytes", "onMessage(Ping)"}));
}

TEST_F(KxWebSocketTest, RaisesNothingOnceTheOwnerHasLetGo) {
    // Copied before the reset, because `connection` may be gone with the socket. The copy plays a
    // connection thread that calls back late.
    const auto events = connection->events;
    socket.reset();
    events.binary(stream({64}));
    events.closed(1000, "");
    EXPECT_TRUE(types.empty());
}

} // namespace
} // namespace orvex
