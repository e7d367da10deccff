#include "ListFixture.h"

#include "engine/base/Log.h"
#include "net/connection/KxWebSocket.h"
#include "support/FakeServer.h"

#include <gmock/gmock.h>

namespace orvex::testing {

/// Declared over `NameBox`'s triple, as a screen may be over another screen's.
class NameBoxTwin : public BaseBox<NameBox, NameItem, NameInfo> {};

namespace {

using ::testing::ElementsAre;

/// The screen of the list fixture, with the game connection open.
class Screens : public ListFixture {
protected:
    Screens() { server.connect(); }

    FakeServer server;
};

TEST_F(Screens, TheSlotRecordsTheLatestScreenOrFindsOrMakesOne) {
    EXPECT_EQ(NameBox::InstanceRaw(), box);
    Node& other = world().createRoot("other");
    auto& later = other.add<NameBox>();
    EXPECT_EQ(NameBox::InstanceRaw(), &later) << "the latest created wins";
    EXPECT_EQ(NameBox::Instance(), &later);

    other.destroy();
    frames();
    EXPECT_EQ(NameBox::InstanceRaw(), nullptr);
    EXPECT_EQ(NameBox::Instance(), box) << "found in the scene";

    screenNode.setActive(false);
    EXPECT_EQ(NameBox::Instance(), box) << "a live recorded screen is returned, active or not";
    screenNode.destroy();
    frames();
    NameBox* made = NameBox::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->attachMent) << "a new bare screen";
    EXPECT_EQ(made->node().parent(), nullptr);
    EXPECT_EQ(NameBox::Instance(), made);
    made->executeInfos(records(3)); // a bare screen has no container: logged, nothing shown
    EXPECT_TRUE(made->items.empty());
}

TEST_F(Screens, AScreenDeclaredOverAnotherTypeLeavesItsRecordAlone) {
    Node& twinNode = world().createRoot("twin");
    twinNode.add<NameBoxTwin>();
    EXPECT_EQ(NameBox::InstanceRaw(), box);
}

TEST_F(Screens, MessagesReachTheHookOnTheMainThreadWhileTheScreenListens) {
    server.receive({33, 65});
    EXPECT_TRUE(box->heard.empty()) << "the socket's thread only posts";
    frames();
    EXPECT_THAT(box->heard, ElementsAre(33, 65));

    // Off and on again: one subscription, one delivery per message.
    screenNode.setActive(false);
    screenNode.setActive(true);
    box->heard.clear();
    server.receive({5});
    frames();
    EXPECT_THAT(box->heard, ElementsAre(5));

    // What reaches the main thread while the screen is inactive is not heard, whenever it arrived.
    box->heard.clear();
    server.receive({13});
    screenNode.setActive(false);
    server.receive({17});
    frames();
    screenNode.setActive(true);
    frames();
    EXPECT_TRUE(box->heard.empty());

    // On the main thread a message goes straight to the hook.
    KxWebSocket::onMessage()(nullptr, std::make_shared<KxMessage>(21));
    EXPECT_THAT(box->heard, ElementsAre(21));
}

TEST_F(Screens, AFailingHookIsLoggedAndRobsNoOtherAndAGoneScreenHearsNothing) {
    int errors = 0;
    const Subscription log = captureLog([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    Node& otherNode = world().createRoot("other");
    auto& other = otherNode.add<NameBox>();
    box->failNext = true;
    server.receive({1, 2});
    frames();
    EXPECT_THAT(box->heard, ElementsAre(1, 2));
    EXPECT_THAT(other.heard, ElementsAre(1, 2));
    EXPECT_EQ(errors, 1);

    server.receive({3});
    otherNode.destroy();
    frames();
    EXPECT_THAT(box->heard, ElementsAre(1, 2, 3));
}

} // namespace
} // namespace orvex::testing
