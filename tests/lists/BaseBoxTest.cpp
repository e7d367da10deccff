#include "ListFixture.h"

#include "net/connection/KxWebSocket.h"

#include <gmock/gmock.h>

#include <thread>

namespace orvex::testing {

/// Declared over `NameBox`'s triple, as a screen may be over another screen's.
class NameBoxTwin : public BaseBox<NameBox, NameItem, NameInfo> {};

namespace {

using ::testing::ElementsAre;

/// Raises messages of these types as the socket's thread does, and waits until it is done.
void arriveOffThread(std::vector<std::uint16_t> types) {
    std::thread socket([&] {
        for (const auto type : types)
            KxWebSocket::onMessage()(nullptr, std::make_shared<KxMessage>(type));
    });
    socket.join();
}

class Screens : public ListFixture {};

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
    arriveOffThread({33, 65});
    EXPECT_TRUE(box->heard.empty()) << "the socket's thread only posts";
    frames();
    EXPECT_THAT(box->heard, ElementsAre(33, 65));

    // Off and on again: one subscription, one delivery per message.
    screenNode.setActive(false);
    screenNode.setActive(true);
    box->heard.clear();
    arriveOffThread({5});
    frames();
    EXPECT_THAT(box->heard, ElementsAre(5));

    // A message taken up before the screen stops listening still reaches it; later ones do not.
    box->heard.clear();
    arriveOffThread({13});
    screenNode.setActive(false);
    arriveOffThread({17});
    frames();
    EXPECT_THAT(box->heard, ElementsAre(13));

    // On the main thread a message goes straight to the hook.
    screenNode.setActive(true);
    box->heard.clear();
    KxWebSocket::onMessage()(nullptr, std::make_shared<KxMessage>(21));
    EXPECT_THAT(box->heard, ElementsAre(21));
}

TEST_F(Screens, AFailingHookDelaysTheRestToTheNextFrameAndAGoneScreenHearsNothing) {
    Node& otherNode = world().createRoot("other");
    auto& other = otherNode.add<NameBox>();
    box->failNext = true;
    arriveOffThread({1, 2});
    frames();
    EXPECT_THAT(box->heard, ElementsAre(1));
    EXPECT_TRUE(other.heard.empty()) << "the failure ended the frame's drain";
    frames();
    EXPECT_THAT(box->heard, ElementsAre(1, 2));
    EXPECT_THAT(other.heard, ElementsAre(1, 2));

    arriveOffThread({3});
    otherNode.destroy();
    frames();
    EXPECT_THAT(box->heard, ElementsAre(1, 2, 3));
}

} // namespace
} // namespace orvex::testing
