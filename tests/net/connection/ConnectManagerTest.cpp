/*
 * Runs the connection manager against a fake server and fake shell ports. A test raises socket
 * events by hand, and they reach callbacks and listeners when frames() runs the main thread's
 * share, so checks placed before frames() show what must not have happened yet. The ports write
 * their calls to one log, which the tests compare as a whole. The cases cover sending, delivery to
 * screens, holding messages across a change of screen, replaced sockets and lost connections.
 */
#include "support/FakeServer.h"
#include "support/Fresh.h"

#include "engine/assets/FolderSource.h"
#include "engine/base/Log.h"
#include "engine/widgets/Label.h"
#include "framework/core/BaseDontDestroy.h"
#include "framework/settings/ClientSettings.h"
#include "framework/util/Texts.h"
#include "net/connection/ConnectManager.h"
#include "net/connection/ShellPorts.h"
#include "net/ids/MainMessages.h"
#include "net/message/ConnectSupoort.h"
#include "net/message/Request.h"
#include "net/session/UserInfo.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// Field positions as passed to getAt; a request carries the session id in the first.
enum Field : std::uint8_t { SESSION = 0, TEXT = 1 };

using testing::FakeConnection;

/// What the overlay and the scene switcher were asked to do.
struct ShellLog {
    // What FakeOverlay::exists answers; with false, a lost connection must cause no calls.
    bool overlay = true;
    // Reported as the current scene when a close is handled; "login" keeps the manager from
    // reacting to it.
    std::string scene = "main";
    // Both fakes write here, so the order of calls across the two ports can be checked.
    std::vector<std::string> calls;
};

// Refers to a log owned by the fixture, so a test can still change the answers and read the calls
// after the port has been handed over.
struct FakeOverlay : OverlayPort {
    explicit FakeOverlay(ShellLog& log) : log(log) {}
    bool exists() const override { return log.overlay; }
    void ShowDialogFromClient(ErrorCodeClient code, std::string_view text) override {
        log.calls.push_back("dialog " + std::to_string(code) + " " + std::string(text));
    }
    void showDialog(std::uint16_t id) override { log.calls.push_back("await " + std::to_string(id)); }
    void OnEnableProcess() override { log.calls.push_back("loading"); }
    void returnToLogin() override { log.calls.push_back("return to login"); }
    ShellLog& log;
};

struct FakeScenes : ScenePort {
    explicit FakeScenes(ShellLog& log) : log(log) {}
    std::string currentScene() const override { return log.scene; }
    void loadScene(std::string_view name) override { log.calls.push_back("load " + std::string(name)); }
    ShellLog& log;
};

class ConnectManagerTest : public testing::Fresh {
protected:
    // Settings and ports are in place before a test body first calls manager(), so the manager
    // finds this deployment's values and talks to the fakes from the start.
    ConnectManagerTest() {
        ClientSettings settings;
        settings.server = ClientSettings::Server::Local;
        settings.localSocketUrl = "ws://127.0.0.1:9/game";
        settings.versionLabel = "1.0.7";
        settings.versionCode = 107;
        setClientSettings(settings);
        shellPorts().overlay = std::make_unique<FakeOverlay>(shell);
        shellPorts().scenes = std::make_unique<FakeScenes>(shell);
        EXPECT_EQ(loadTextTables(*FolderSource::open(ORVEX_SOURCE_DIR "/assets/common")), "");
    }

    /// Connects and opens, with the connection callback run.
    FakeConnection& connected() {
        return server.connect([this] { ++openings; });
    }

    static ConnectManager& manager() { return ConnectManager::Instance(); }

    testing::FakeServer server;
    ShellLog shell;
    int openings = 0;
};

/// A screen that notes the types it hears while it is active.
class Screen : public Component {
public:
    std::vector<std::uint16_t> heard;
    // Optional extra step, run after the type is noted. Calling an empty std::function throws,
    // hence the check before its use.
    std::function<void(const KxMessagePtr&)> also;

    void onMessage(const KxMessagePtr& message) {
        heard.push_back(message->msgType());
        if (also)
            also(message);
    }

protected:
    // Runs on each activation. Assigning over the earlier subscription keeps a screen that was
    // switched off and on from hearing a message twice.
    void onEnable() override { replies = ConnectManager::onServerMessage(*this, &Screen::onMessage); }

private:
    Subscription replies;
};

TEST_F(ConnectManagerTest, ConnectsSendsAndHandsMessagesToTheMainThreadInArrivalOrder) {
    // Called directly, not through connected(), so the test can look at the time before the socket
    // opens.
    manager().initConnect([this] { ++openings; });
    FakeConnection& socket = *server.connections.at(0);
    EXPECT_EQ(manager().Connect()->uri().port, 9);

    // This request is dropped, not queued: after the open, sent holds just the later one.
    manager().sendMess(request(MSG_GET_MAIL_REQ), true);
    EXPECT_TRUE(socket.sent.empty()) << "nothing leaves while the socket connects";
    EXPECT_TRUE(shell.calls.empty()) << "and no dialog awaits a reply that cannot come";

    socket.open();
    EXPECT_EQ(openings, 0) << "the callback waits for the main thread";
    frames();
    EXPECT_EQ(openings, 1);

    // Set before the request goes out, because the id travels in its first field.
    UserInfo::Instance().setSessionID("phiên-1");
    manager().sendMess(request(MSG_GET_MAIL_REQ), true);
    ASSERT_EQ(socket.sent.size(), 1u);
    const KxMessagePtr& sent = socket.sent[0];
    EXPECT_EQ(sent->msgType(), MSG_GET_MAIL_REQ);
    EXPECT_EQ(ConnectSupoort::getString(sent->getAt(SESSION)), "phiên-1");
    EXPECT_THAT(shell.calls, ElementsAre("await " + std::to_string(MSG_GET_MAIL_REQ), "loading"));

    Screen& screen = world().createRoot("lobby").add<Screen>();
    // Three messages arrive in one go, yet the screen hears nothing until frames() runs.
    socket.receive({161, 165, 169});
    EXPECT_TRUE(screen.heard.empty());
    frames();
    EXPECT_THAT(screen.heard, ElementsAre(161, 165, 169));
}

TEST_F(ConnectManagerTest, AScreenHearsOnlyWhileActiveAndNoMoreOnceDestroyed) {
    FakeConnection& socket = connected();
    Node& node = world().createRoot("box");
    Screen& screen = node.add<Screen>();
    int stillHeard = 0;
    // Not tied to a component, so it goes on counting while the screen is inactive and after it is
    // destroyed: three messages in all.
    const Subscription plain = ConnectManager::onServerMessage([&](const KxMessagePtr&) { ++stillHeard; });

    node.setActive(false);
    // Delivered while the node is inactive, so the screen misses it for good; switching the node
    // back on does not bring it back.
    socket.receive({161});
    frames();
    node.setActive(true);
    socket.receive({165});
    frames();
    EXPECT_THAT(screen.heard, ElementsAre(165));

    node.destroy();
    // The node's destruction completes here. After this, screen refers to a destroyed component,
    // which is why the last check reads the plain counter.
    frames();
    socket.receive({169});
    frames();
    EXPECT_EQ(stillHeard, 3);
}

TEST_F(ConnectManagerTest, AListenerThatThrowsRobsNoneOfTheOthers) {
    FakeConnection& socket = connected();
    std::vector<std::string> errors;
    const Subscription log = captureLog([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error)
            errors.emplace_back(text);
    });
    std::vector<std::uint16_t> before, after;
    Subscription listeners =
        ConnectManager::onServerMessage([&](const KxMessagePtr& m) { before.push_back(m->msgType()); });
    // Registered between the other two, so the failure falls in the middle of delivery. += keeps
    // all three subscriptions in one handle.
    listeners += ConnectManager::onServerMessage([](const KxMessagePtr& m) {
        (void)ConnectSupoort::getInt(KxObject::fromString("not a number")); // a handler reading the wrong kind
        (void)m;
    });
    listeners += ConnectManager::onServerMessage([&](const KxMessagePtr& m) { after.push_back(m->msgType()); });

    socket.receive({161, 165});
    frames();
    EXPECT_THAT(before, ElementsAre(161, 165));
    EXPECT_THAT(after, ElementsAre(161, 165));
    // Two messages give two errors: the throwing listener stays subscribed and is called again for
    // the second.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("message 161"), std::string::npos) << errors[0];
}

TEST_F(ConnectManagerTest, MessagesBetweenTheJoinReplyAndTheGamesSubscriptionAreHeldAndReplayedOnce) {
    FakeConnection& socket = connected();
    constexpr std::uint16_t joinReply = 1001, seated = 1003, dealt = 1007, played = 1011;

    // The lobby's join handler holds the reply and switches holding on (twice, as two screens might).
    Screen& lobby = world().createRoot("lobby").add<Screen>();
    lobby.also = [](const KxMessagePtr& message) {
        if (message->msgType() != joinReply)
            return;
        // The order counts. Clearing first discards what an earlier join left, and clearing after
        // the add would lose the reply. The reply is added by hand because it was already being
        // delivered before holding was switched on.
        manager().clearHoldMess();
        manager().addHoldMess(message);
        manager().registerHoldMess(true);
        manager().registerHoldMess(true);
    };
    // The join reply and two table messages arrive together, before the main thread has seen any of them.
    socket.receive({joinReply, seated, dealt});
    frames();
    EXPECT_TRUE(manager().isHoldingMess());
    // The handler added 1001 itself; 1003 and 1007 were held because holding was on before their
    // turn came. Registering twice must not store them twice.
    ASSERT_EQ(manager().getHoldMess().size(), 3u);

    // The game's manager starts: a handler that empties the queue while it is replayed robs nothing.
    Component& game = world().createRoot("table").add<Component>();
    std::vector<std::uint16_t> heard;
    // The replay happens inside this call, so heard has all three before it returns. Holding ends
    // with it, and the returned subscription carries the messages that follow.
    Subscription live = manager().replayHoldMess(game, [&heard](const KxMessagePtr& message) {
        heard.push_back(message->msgType());
        manager().clearHoldMess();
    });
    EXPECT_THAT(heard, ElementsAre(joinReply, seated, dealt));
    EXPECT_FALSE(manager().isHoldingMess());

    // Sent after the replay, so it is delivered live, once, and not added to the queue.
    socket.receive({played});
    frames();
    EXPECT_THAT(heard, ElementsAre(joinReply, seated, dealt, played));
    EXPECT_TRUE(manager().getHoldMess().empty());
}

TEST_F(ConnectManagerTest, AReplacedSocketsLateEventsChangeNothing) {
    FakeConnection& first = connected();
    const KxWebSocket::Pointer firstSocket = manager().Connect(); // its thread holds it while its events run
    UserInfo::Instance().setSessionID("giữ");

    // Put back to Connecting so that the replacement finds a socket it still has to close.
    first.current = WebSocketState::Connecting;
    manager().initConnect([this] { openings += 10; });
    EXPECT_EQ(first.closes, 1) << "a socket not yet closed is closed as it is replaced";
    FakeConnection& second = *server.connections.at(1);

    // Late events of the old socket: its open must not run the new callback, which would add 10,
    // and its close must not clear the session.
    first.open();
    first.drop();
    frames();
    EXPECT_EQ(openings, 1) << "the old socket's open does not start the new session";
    EXPECT_TRUE(shell.calls.empty()) << "nor does its close log the player out";
    EXPECT_EQ(UserInfo::Instance().SessionID(), "giữ");

    second.open();
    frames();
    // 1 from the first socket and 10 from the second.
    EXPECT_EQ(openings, 11);
}

TEST_F(ConnectManagerTest, TheCurrentSocketsCloseOutsideTheLoginSceneLogsThePlayerOut) {
    // A drop leads to the dialog first and the return to login second.
    connected().drop();
    frames();
    EXPECT_THAT(shell.calls,
                ElementsAre("dialog 23 Không thể kết nối tới máy chủ. Mời bạn đăng nhập lại", "return to login"));
}

TEST_F(ConnectManagerTest, ACloseInTheLoginSceneOrWithoutAnOverlayDoesNothing) {
    shell.scene = "login";
    connected().drop();
    // The scene and overlay are looked at when the close is handled on the main thread, so this
    // frame has to run before they change, or the first drop would be judged under the second
    // setup.
    frames();
    shell.scene = "main";
    shell.overlay = false;
    connected().drop();
    frames();
    EXPECT_TRUE(shell.calls.empty());
}

TEST_F(ConnectManagerTest, TakesTheDeploymentsValuesAndShufflesTheEventOrder) {
    ConnectManager& created = manager();
    EXPECT_EQ(created.getServerConnect(), ConnectManager::LOCAL);
    EXPECT_EQ(UserInfo::VERSION(), 107);
    // The order is shuffled, so the test can fix the contents only: each of 0 to 4 once.
    EXPECT_THAT(created.numbers_event_id, UnorderedElementsAre(0, 1, 2, 3, 4));
    Label& label = world().createRoot("version").add<Label>();
    created.setLabelVersion(label);
    EXPECT_EQ(label.text(), "Version 1.0.7");
    created.bIsBETA = true;
    // The second call replaces the whole text; the suffix is not appended to what the label
    // showed.
    created.setLabelVersion(label);
    EXPECT_EQ(label.text(), "Version 1.0.7 BETA");
}

} // namespace
} // namespace orvex
