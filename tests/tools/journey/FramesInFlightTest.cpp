// A journey's frame waits for the game socket's frames still in the sockets' buffers: the client's and the
// sandbox's counts of one connection meet only once each end has read what the other wrote.

#include "journey/SandboxServices.h"
#include "pack/Packer.h"
#include "platform/services/BeastWebSocketClient.h"
#include "sandbox/SandboxServer.h"
#include "sandbox/WireCodec.h"
#include "sandbox/areas/Areas.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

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

TEST(FramesInFlightTest, BothEndsCountOneConnectionAndMeetOnlyOnceTheClientHasReadTheAnswer) {
    testing::TempFolder folder;
    std::filesystem::create_directories(folder / "assets/core/scenes");
    std::ofstream(folder / "assets/core/scenes/splash.xml") << "<scene/>";
    ASSERT_TRUE(pack::packAll({.assets = folder / "assets", .output = folder / "bundles", .toolStamp = "1"}).ok());
    sandbox::SandboxServer server(folder / "bundles", sandbox::SandboxServer::Clock::Stepped);
    std::ofstream(folder / "authority.pem") << server.authorityPem();

    Gate gate;
    BeastWebSocketClient client(folder / "authority.pem");
    auto connection = client.open(
        {.secure = true, .host = "127.0.0.1", .port = server.port(), .target = std::string(sandbox::socketPath)},
        {.binary = [&](std::span<const std::uint8_t>) { gate.pass(); }});
    connection->connect();
    ASSERT_TRUE(settles([&] { return connection->state() == WebSocketState::Open; }));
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

} // namespace
} // namespace orvex::journey
