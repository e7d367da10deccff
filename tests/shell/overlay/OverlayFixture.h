#pragma once

#include "support/FakeServer.h"
#include "support/Fresh.h"
#include "support/Messages.h"

#include "engine/assets/Assets.h"
#include "engine/assets/FolderSource.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "engine/types/SceneFile.h"
#include "engine/widgets/Label.h"
#include "framework/settings/ClientSettings.h"
#include "framework/util/Texts.h"
#include "net/connection/ConnectManager.h"
#include "net/message/KxMessage.h"
#include "net/session/UserInfo.h"
#include "shell/overlay/BoxDialogScripts.h"
#include "shell/overlay/OverlayPorts.h"
#include "shell/overlay/TopLayer.h"
#include "shell/scenes/SceneManageState.h"

namespace orvex::testing {

/// The overlay of the common bundle over a lobby scene "main", with an open game connection. Scenes load as
/// empty roots named after them.
class OverlayFixture : public Fresh {
public:
    OverlayFixture() {
        ClientSettings settings;
        settings.server = ClientSettings::Server::Local;
        settings.localSocketUrl = "ws://127.0.0.1:9/game";
        setClientSettings(settings);
        assets().mount(FolderSource::open(ORVEX_SOURCE_DIR "/assets/core"));
        assets().mount(FolderSource::open(ORVEX_SOURCE_DIR "/assets/common"));
        EXPECT_EQ(loadTextTables(assets()), "");
        world().setSceneSource([](std::string_view name) {
            std::vector<std::unique_ptr<Node>> roots;
            roots.push_back(std::make_unique<Node>(std::string(name) + "-root"));
            return std::optional(std::move(roots));
        });
        installShellPorts();

        world().addRoot(makeScene("overlay"));
        SceneManageState::Instance().setCurrentScene("main");
        world().loadScene("main");

        ConnectManager::Instance().initConnect({});
        connections.back()->open();
        frames();
        UserInfo::Instance().setSessionID("phiên-1");
    }

    /// Scene `name` of the mounted bundles, made; each fault in it fails the test.
    static std::unique_ptr<Node> makeScene(std::string_view name) {
        SceneFiles scenes(assets());
        std::vector<SceneError> errors;
        auto made = scenes.instantiate(name, errors);
        for (const SceneError& error : errors)
            ADD_FAILURE() << error.text();
        return made;
    }
    /// Loads scene `name` of the mounted bundles into the world, root by root; false when it does not load. Each
    /// fault in it fails the test.
    static bool loadScene(std::string_view name) {
        SceneFiles scenes(assets());
        std::vector<SceneError> errors;
        auto roots = scenes.loadScene(name, errors);
        for (const SceneError& error : errors)
            ADD_FAILURE() << error.text();
        if (!roots)
            return false;
        for (auto& root : *roots)
            world().addRoot(std::move(root));
        return true;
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

    FakeServer fakeServer;
    /// Every connection the client made, oldest first.
    std::vector<FakeConnection*>& connections = fakeServer.connections;
};

} // namespace orvex::testing
