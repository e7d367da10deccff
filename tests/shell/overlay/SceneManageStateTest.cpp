/*
 * Checks scene changes made through SceneManageState and the back key's way through the scene
 * layers. A change records the new name at once, fades a cover in, swaps the scene behind it and
 * fades out again. Entering the login scene also closes the socket, but only under the cover, so
 * that a logout message still gets out. The tests step the clock to look at the stages in between.
 */
#include "shell/overlay/OverlayFixture.h"

#include "net/ids/MainMessages.h"
#include "net/message/Request.h"
#include "shell/overlay/ShellHooks.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

class SceneSwitch : public testing::OverlayFixture {
protected:
    // Adds stand-alone nodes for the notice band and the mini-game button, so that their
    // visibility can be read without their real content. The hook only counts how often the band
    // is detached.
    SceneSwitch() {
        Node& ticker = top().node().addChild("ticker");
        ticker.setActive(false);
        top().noticeLayer = &ticker;
        Node& mini = top().node().addChild("mini");
        top().btnMiniGame = &mini;
        shellHooks().detachNoticeLayer = [this] { ++detached; };
    }
    static SceneManageState& switcher() { return SceneManageState::Instance(); }
    // The overlay's cover: 0 when the scene is clear, rising while a change hides it.
    static float coverAlpha() { return top().node().find("cover")->get<Widget>()->alpha(); }
    int detached = 0;
};

TEST_F(SceneSwitch, ALogoutLeavesBeforeTheSocketClosesUnderTheCover) {
    // Holds on to the present connection, so the later checks of closes look at the same one.
    testing::FakeConnection& socket = this->socket();
    ConnectManager::Instance().sendMess(request(MSG_LOGOUT_REQ));
    switcher().loadScene("login");
    EXPECT_EQ(switcher().CurrentScene(), "login") << "recorded at once";
    EXPECT_EQ(detached, 1);
    EXPECT_EQ(socket.closes, 0) << "not before the logout has gone";
    EXPECT_FALSE(top().node().find("mini")->activeSelf());

    wait(0.1f);
    EXPECT_GT(coverAlpha(), 0.1f) << "covering";
    EXPECT_LT(coverAlpha(), 1);
    EXPECT_EQ(world().sceneName(), "main");
    // At 0.25 s in all the cover has closed, and the scene swap and the socket's close have both
    // happened.
    wait(0.15f);
    EXPECT_EQ(world().sceneName(), "login");
    EXPECT_EQ(socket.closes, 1);
    EXPECT_FALSE(ConnectManager::Instance().Connect());
    wait(0.3f);
    EXPECT_FLOAT_EQ(coverAlpha(), 0);
    EXPECT_FALSE(top().node().find("mini")->activeSelf()) << "no mini-game button in the login scene";
    EXPECT_FALSE(dialogUp()) << "our own close ends no session";

    // login to login, as after a failed login: nothing moves, and no socket to close is no fault.
    switcher().loadScene("login");
    wait(0.5f);
    EXPECT_FALSE(top().node().find("ticker")->activeSelf());
    EXPECT_EQ(socket.closes, 1);
}

TEST_F(SceneSwitch, TheTickerStartsAfterTheLoginSceneAndTheLobbyGivesItBack) {
    // Sets only the recorded name, with no fade or loading, so that the next change counts as
    // leaving the login scene.
    switcher().setCurrentScene("login");
    switcher().loadScene("main2");
    // The band starts with the call itself, while the mini-game button is checked after the change
    // has run.
    EXPECT_TRUE(top().node().find("ticker")->activeSelf());
    wait(0.5f);
    EXPECT_TRUE(top().node().find("mini")->activeSelf());
    switcher().loadScene("chan");
    // The count is still 1 after two changes: leaving main2 detaches the band, because its name
    // contains "main" and it counts as a lobby.
    EXPECT_EQ(detached, 1) << "main2 holds \"main\"";
    wait(0.5f);
    EXPECT_EQ(world().sceneName(), "chan");
    EXPECT_EQ(socket().closes, 0);

    // A lost connection takes the player back to the login form, where the band would run over the title.
    switcher().loadScene("login");
    EXPECT_FALSE(top().node().find("ticker")->activeSelf());
}

TEST_F(SceneSwitch, TheCoverOfAnOverlayThatASceneBringsLeavesTheRunsCoverInCharge) {
    // The login scene brings an overlay of its own each time it loads; its cover must not take over.
    Node& second = world().createRoot("overlay2");
    // Without this the second overlay would go with the old scene, and its cover could not be
    // compared after the change.
    world().keepAcrossScenes(second);
    second.add<Widget>();
    second.add<FadeLayout>();
    switcher().setCurrentScene("login");
    switcher().loadScene("main");
    wait(0.1f);
    EXPECT_GT(coverAlpha(), 0.1f);
    wait(0.5f);
    EXPECT_FLOAT_EQ(coverAlpha(), 0) << "uncovered again";
    EXPECT_FLOAT_EQ(second.get<Widget>()->alpha(), 1) << "untouched";
    // A kept node is not removed by scene changes, so the test removes it itself.
    second.destroy();
}

TEST_F(SceneSwitch, SceneLayersAnswerTheBackKeyFromTheHighestDown) {
    // Notes its order when asked and returns a fixed answer, so the shared list shows who was
    // asked and where the key stopped.
    struct Layer : IStateScene {
        Layer(int order, bool handles, std::vector<int>& asked) : order(order), handles(handles), asked(asked) {}
        std::int32_t oderLayer() const override { return order; }
        bool onBack() override {
            asked.push_back(order);
            return handles;
        }
        int order;
        bool handles;
        std::vector<int>& asked;
    };
    std::vector<int> asked;
    Layer home(0, true, asked), slot(3, false, asked), popup(5, true, asked);
    // With no layers registered, the back key does nothing.
    switcher().onBack();
    EXPECT_TRUE(asked.empty());
    // Added in the order 0, 5, 3, so being asked from the highest down cannot come from the order
    // of adding.
    switcher().addLayerState(home);
    switcher().addLayerState(popup);
    switcher().addLayerState(slot);
    switcher().onBack();
    EXPECT_THAT(asked, ::testing::ElementsAre(5));
    switcher().removeLayerState(popup);
    switcher().onBack();
    // The list keeps the 5 from the first press. On the second, 3 is asked and declines, so the
    // key goes on to 0, which takes it.
    EXPECT_THAT(asked, ::testing::ElementsAre(5, 3, 0));
}

} // namespace
} // namespace orvex
