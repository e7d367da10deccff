// The client's game socket against the sandbox's: both ends count the frames of a connection, which meet only once
// each end has read what the other wrote (a journey's frame waits for that), and a cut under a write is safe.

#include "journey/SandboxServices.h"
#include "pack/Packer.h"
#include "platform/services/BeastWebSocketClient.h"
#include "sandbox/SandboxServer.h"
#include "sandbox/WireCodec.h"
#include "sandbox/areas/Areas.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

namespace orvex::journey {
namespace {

using namespace std::chrono_literals;

/// Holds the client's socket thread inside its message event until let go, as a busy main thread would leave
/// a frame unread.
class Gate {
public:
    void pass() {
        std::unique_lock lock(mutex);
        ++arrived;
        changed.notify_all();
        changed.wait(lock, [this] { return open; });
    }
    void waitForArrival() {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(changed.wait_for(lock, 5s, [this] { return arrived > 0; }));
    }
    void release() {
        const std::lock_guard lock(mutex);
        open = true;
        changed.notify_all();
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    int arrived = 0;
    bool open = false;
};

template <class Condition>
bool settles(Condition condition) {
    for (auto until = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < until;) {
        if (condition())
            return true;
        std::this_thread::sleep_for(5ms);
    }
    return false;
}

/// A sandbox on loopback with a bundle of nothing, and a client that trusts it.
class GameSocket : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder / "assets/core/scenes");
        std::ofstream(folder / "assets/core/scenes/splash.xml") << "<scene/>";
        ASSERT_TRUE(pack::packAll({.assets = folder / "assets", .output = folder / "bundles", .toolStamp = "1"}).ok());
        server = std::make_unique<sandbox::SandboxServer>(folder / "bundles", sandbox::SandboxServer::Clock::Stepped);
        std::ofstream(folder / "authority.pem") << server->authorityPem();
        client = std::make_unique<BeastWebSocketClient>(folder / "authority.pem");
    }

    std::unique_ptr<WebSocketConnection> connect(WebSocketEvents events) {
        auto connection = client->open(
            {.secure = true, .host = "127.0.0.1", .port = server->port(), .target = std::string(sandbox::socketPath)},
            std::move(events));
        connection->connect();
        EXPECT_TRUE(settles([&] { return connection->state() == WebSocketState::Open; }));
        return connection;
    }

    testing::TempFolder folder;
    std::unique_ptr<sandbox::SandboxServer> server;
    std::unique_ptr<BeastWebSocketClient> client;
};

TEST_F(GameSocket, BothEndsCountOneConnectionAndMeetOnlyOnceTheClientHasReadTheAnswer) {
    Gate gate;
    auto connection = connect({.binary = [&](std::span<const std::uint8_t>) { gate.pass(); }});
    sandbox::SandboxServer& server = *this->server;
    BeastWebSocketClient& client = *this->client;
    ASSERT_TRUE(settles([&] { return !framesInFlight(client.traffic(), server.sockets()); }));
    ASSERT_EQ(client.traffic().size(), 1u);
    EXPECT_EQ(server.sockets().size(), 1u);
    EXPECT_EQ(server.sockets().front().port, client.traffic().front().port);

    // The configuration request: its frame is counted as sent at once, and the answer is in flight until the
    // client's event has returned.
    const std::string request = sandbox::encodeMessage(sandbox::Message{.type = 272});
    ASSERT_TRUE(connection->sendBinary(std::vector<std::uint8_t>(request.begin(), request.end())));
    EXPECT_TRUE(framesInFlight(client.traffic(), server.sockets()));
    gate.waitForArrival();
    EXPECT_TRUE(framesInFlight(client.traffic(), server.sockets()));
    EXPECT_EQ(server.sockets().front().received, 1u);
    EXPECT_EQ(server.sockets().front().sent, 1u);
    EXPECT_EQ(client.traffic().front().received, 0u);

    gate.release();
    EXPECT_TRUE(settles([&] { return !framesInFlight(client.traffic(), server.sockets()); }));
    EXPECT_EQ(client.traffic().front().received, 1u);

    // A connection that is closing or closed holds nothing up.
    connection->close();
    EXPECT_TRUE(settles([&] { return client.traffic().empty(); }));
    EXPECT_FALSE(framesInFlight(client.traffic(), server.sockets()));
}

TEST_F(GameSocket, ACutWhileFramesAreBeingWrittenLetsGoOfThemSafely) {
    // Whether the cut meets a write in progress depends on the threads, so it is tried often enough to.
    for (int round = 0; round < 16; ++round) {
        std::atomic<bool> closed = false;
        auto connection = connect({.closed = [&](std::uint16_t, std::string_view) { closed = true; }});
        // Far more than one write takes: the sandbox cuts the socket while the client is still writing.
        for (int i = 0; i < 64; ++i)
            (void)connection->sendBinary(std::vector<std::uint8_t>(256 * 1024, 0xc1));
        EXPECT_EQ(server->control("drop").outcome, sandbox::ControlAnswer::Outcome::Done);
        EXPECT_TRUE(settles([&] { return closed.load(); }));
        EXPECT_EQ(connection->state(), WebSocketState::Closed);
        connection.reset();
        EXPECT_TRUE(client->traffic().empty());
    }
}

} // namespace
} // namespace orvex::journey
