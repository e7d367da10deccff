/*
 * Drives the keep-alive ping over a fake connection and a stepped clock. ProgressPing starts a
 * chain: it sends one ping at once, then steps every 15 s. A step sends the next ping if the last
 * was answered and reports a loss if it was not. The first two tests go through the overlay's own
 * chain; the last uses a separate KeepAlive, so the loss signal can be counted directly.
 */
#include "shell/overlay/OverlayFixture.h"

#include "net/ids/MainMessages.h"
#include "net/message/ConnectSupoort.h"
#include "net/message/Request.h"
#include "shell/overlay/KeepAlive.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using ::testing::ElementsAre;
using testing::server;

class Ping : public testing::OverlayFixture {};

TEST_F(Ping, ThePingGoesEvery15SecondsWhileAnsweredAndStopsInTheLoginScene) {
    top().ProgressPing();
    ASSERT_THAT(socket().sentTypes(), ElementsAre(MSG_PING_REQ));
    EXPECT_EQ(ConnectSupoort::getString(socket().sent[0]->getAt(mREQBaseParam::TOKENID)), "phiên-1");
    EXPECT_FALSE(dialogUp()) << "a ping waits for nothing";

    arrives(server(MSG_PING_ACK));
    wait(15);
    EXPECT_THAT(socket().sentTypes(), ElementsAre(MSG_PING_REQ, MSG_PING_REQ));
    arrives(server(MSG_PING_ACK));
    wait(15);
    EXPECT_EQ(socket().sentTypes().size(), 3u);
    EXPECT_EQ(SceneManageState::Instance().CurrentScene(), "main");

    // Entering the login scene stops the chain at its next step, without a word.
    SceneManageState::Instance().loadScene("login");
    // The third ping is still unanswered here, so outside the login scene this step would report a
    // loss. Sending nothing and raising no dialog shows that the scene is checked first.
    wait(15.5f);
    EXPECT_EQ(socket().sentTypes().size(), 3u);
    EXPECT_FALSE(dialogUp());
    wait(30);
    EXPECT_EQ(socket().sentTypes().size(), 3u);
}

TEST_F(Ping, ALateAnswerAfterTheLostPingChangesNothing) {
    top().ProgressPing();
    // The step at 15 s finds no answer and sends the player to the login scene. Only after that
    // does the answer arrive.
    wait(15.2f);
    ASSERT_EQ(SceneManageState::Instance().CurrentScene(), "login");
    arrives(server(MSG_PING_ACK));
    wait(20);
    EXPECT_EQ(socket().sentTypes().size(), 1u) << "no new chain starts";
    EXPECT_EQ(message(), "Kết nối tới máy chủ đã gián đoạn. Mời bạn đăng nhập lại!");
}

TEST_F(Ping, AnUnansweredPingIsToldOnceAndAStoppedChainSendsNothingMore) {
    KeepAlive& alive = world().createRoot("alive").add<KeepAlive>();
    int lost = 0;
    const Subscription heard = alive.lost.connect([&] { ++lost; });

    alive.ProgressPing();
    wait(14.9f);
    EXPECT_EQ(lost, 0);
    wait(0.2f);
    EXPECT_EQ(lost, 1) << "the step 15 s on found no answer";
    wait(30);
    EXPECT_EQ(lost, 1) << "and ended the chain";
    EXPECT_EQ(socket().sentTypes().size(), 1u);

    // Stopping also resets the answered flag, which the lost ping had left false, so a new chain
    // can begin.
    alive.stop();
    EXPECT_TRUE(alive.isGetPing());
    alive.ProgressPing();
    wait(5);
    alive.stop();
    wait(30);
    // One ping from the lost chain and one from the restarted chain. The second went unanswered
    // too, but stop() came after 5 s, before the step that would have counted a loss.
    EXPECT_EQ(socket().sentTypes().size(), 2u);
    EXPECT_EQ(lost, 1);
}

} // namespace
} // namespace orvex
