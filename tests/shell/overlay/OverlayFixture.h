#pragma once

#include "support/Fresh.h"

#include "engine/assets/Assets.h"
#include "engine/assets/FolderSource.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "engine/types/SceneFile.h"
#include "engine/widgets/Label.h"
#include "framework/settings/ClientSettings.h"
#include "net/connection/ConnectManager.h"
#include "net/message/KxMessage.h"
#include "net/session/UserInfo.h"
#include "shell/overlay/BoxDialogScripts.h"
#include "shell/overlay/OverlayPorts.h"
#include "shell/overlay/TopLayer.h"
#include "shell/scenes/SceneManageState.h"

#include <atomic>
#include <thread>

namespace orvex::testing {

/// A game connection whose events the test raises from a thread of its own, as the real one does.
struct FakeConnection : WebSocketConnection {
    void connect() override { current = WebSocketState::Connecting; }
    [[nodiscard]] WebSocketState state() const override { return current; }
    [[nodiscard]] bool sendBinary(std::vector<std::uint8_t> bytes) override {
        sent.push_back(KxMessage::decode(bytes).msg);
        return true;
    }
    [[nodiscard]] bool sendText(std::string) override { return true; }
    void close() override { ++closes; }

    void onItsThread(const std::function<void(WebSocketEvents&)>& raise) {
        std::thread([&] { raise(events); }).join();
    }
    void open() {
        current = WebSocketState::Open;
        onItsThread([](WebSocketEvents& e) { e.opened(); });
    }
    void receive(const KxMessagePtr& message) {
        const auto bytes = message->encode();
        onItsThread([&](WebSocketEvents& e) { e.binary(bytes); });
    }
    void drop() {
        current = WebSocketState::Closed;
        onItsThread([](WebSocketEvents& e) { e.closed(1006, ""); });
    }
    /// The types sent, in order.
    [[nodiscard]] std::vector<std::uint16_t> sentTypes() const {
        std::vector<std::uint16_t> types;
        for (const auto& message : sent)
            types.push_back(message->msgType());
        return types;
    }

    WebSocketEvents events;
    std::atomic<WebSocketState> current = WebSocketState::Closed;
    std::vector<KxMessagePtr> sent;
    int closes = 0;
};

/// The overlay of the common bundle over a lobby scene "main", with an open game connection. Scenes load as
/// empty roots named after them.
class OverlayFixture : public Fresh {
public:
    struct FakeClient : WebSocketClient {
        explicit FakeClient(std::vector<FakeConnection*>& made) : made(made) {}
        std::unique_ptr<WebSocketConnection> open(const WebSocketEndpoint&, WebSocketEvents events) override {
            auto connection = std::make_unique<FakeConnection>();
            connection->events = std::move(events);
            made.push_back(connection.get());
            return connection;
        }
        std::vector<FakeConnection*>& made;
    };

    OverlayFixture() {
        ClientSettings settings;
        settings.server = ClientSettings::Server::Local;
        settings.localSocketUrl = "ws://127.0.0.1:9/game";
        setClientSettings(settings);
        services().webSockets.install<FakeClient>(connections);
        assets().mount(FolderSource::open(ORVEX_SOURCE_DIR "/assets/core"));
        assets().mount(FolderSource::open(ORVEX_SOURCE_DIR "/assets/common"));
        world().setSceneSource([](std::string_view name) {
            std::vector<std::unique_ptr<Node>> roots;
            roots.push_back(std::make_unique<Node>(std::string(name) + "-root"));
            return std::optional(std::move(roots));
        });
        installShellPorts();

        SceneFiles scenes(assets());
        std::vector<SceneError> errors;
        auto overlay = scenes.instantiate("overlay", errors);
        for (const SceneError& error : errors)
            ADD_FAILURE() << error.text();
        world().addRoot(std::move(overlay));
        SceneManageState::Instance().setCurrentScene("main");
        world().loadScene("main");

        ConnectManager::Instance().initConnect({});
        connections.back()->open();
        frames();
        UserInfo::Instance().setSessionID("phiên-1");
    }

    static TopLayer& top() { return TopLayer::Instance(); }
    static BoxDialogScripts& dialog() { return top().BoxDialog(); }
    FakeConnection& socket() { return *connections.back(); }
    /// The server sends `message`; the frame after hands it out.
    void arrives(const KxMessagePtr& message) {
        socket().receive(message);
        frames();
    }
    /// Steps the clock by `seconds` in frames of at most a tenth of a second.
    static void wait(float seconds) {
        for (; seconds > 0.0001f; seconds -= 0.1f)
            world().frame(std::min(seconds, 0.1f));
    }

    static std::string text(std::string_view path) {
        const Node* node = top().node().find(path);
        const Label* label = node ? node->get<Label>() : nullptr;
        return label ? label->text() : "(none)";
    }
    static bool shown(std::string_view path) {
        const Node* node = top().node().find(path);
        return node && node->activeInScene();
    }
    static bool dialogUp() { return shown("dialog"); }
    static std::string message() { return text("dialog/box/body/info/message"); }
    static std::string title() { return text("dialog/box/title"); }
    /// The captions of the shown buttons, left to right.
    static std::vector<std::string> buttons() {
        std::vector<std::string> captions;
        for (const char* name : {"one", "two", "three"})
            if (shown(std::string("dialog/box/buttons/") + name))
                captions.push_back(text(std::string("dialog/box/buttons/") + name + "/label"));
        return captions;
    }

    std::vector<FakeConnection*> connections;
};

} // namespace orvex::testing
