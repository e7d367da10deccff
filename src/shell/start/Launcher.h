#pragma once
/// The component of the app's first scene. It finds a bootstrap endpoint that answers and takes from its answer
/// every service address of the session, opens the game socket with the start-up configuration request, loads the
/// seven base bundles behind a progress bar with a caption for each, and opens the login scene out of the last.
/// Main thread; the socket's messages come through the connection manager.

#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/types/Type.h"
#include "framework/util/AssetBundleLoader.h"
#include "net/connection/ConnectManager.h"
#include "net/message/KxMessage.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace orvex {

class Bundle;
class Label;
class Node;
class Sprite;

class Launcher : public Component {
public:
    /// One base bundle, in load order, with the text key of the caption shown while it loads (the built-in
    /// resources' table holds them, since no downloaded table is loaded yet).
    struct BaseBundle {
        std::string_view name;
        std::string_view caption;
    };
    static const std::array<BaseBundle, 7> baseBundles;
    /// How long one bootstrap request may take, by the frame clock.
    static constexpr float bootstrapTimeout = 30;

    static void describe(Type<Launcher>& type);

    /// One bootstrap attempt after another, without pause, until an endpoint gives a good answer.
    [[nodiscard]] Routine LoadConnectGame();
    /// Takes a bootstrap answer: false, with nothing changed but "UrlCn", when it is refused or malformed.
    bool executeGetConnect(std::string_view answer);
    /// Sets the bundle address of the session from the bootstrap answer's.
    static void SetPath(std::string_view url);
    /// Opens the game socket (when it is not open) with the configuration request, then loads the bundles.
    void loadNotice();
    /// Sends the start-up configuration request, without the wait dialog.
    static void progressLoadNotice();
    /// Keeps the notice text of the configuration reply.
    static void executeLoadConfig(const KxMessage& message);
    /// Loads the base bundles behind the bar and opens the login scene from the last.
    [[nodiscard]] Routine LoadAsset();
    /// The bundle `name` as it ships with the installation, or null.
    [[nodiscard]] static std::shared_ptr<Bundle> GetAssetBundleLocal(std::string_view name);
    /// The bar's fill while `bundle` loads with progress `percent` (0 to 1), before the bar keeps it within 0..1.
    [[nodiscard]] static float barFill(std::string_view bundle, float percent);

    /// The bootstrap request names the operating system "Test" (also when the settings say so).
    bool isTest = false;
    /// The endpoint in use.
    std::int32_t nConnectLink = 0;
    /// The bundle version that the bootstrap answer announced.
    std::int32_t assetsBundleVersion = 0;
    /// The loading screen: an inactive node of the scene, copied when the bundles begin. It holds a filled
    /// sprite named "bar" and a label named "caption".
    Ref<Node> loadingPref;
    Ref<Sprite> process;
    Ref<Label> textLd;
    /// The loader of the bundle being loaded now.
    std::unique_ptr<AssetBundleLoader> loader;

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    /// The launcher's listener of the game socket, on the main thread: the configuration reply is kept.
    void executeMess(const KxMessagePtr& message);
    /// The session's game socket.
    [[nodiscard]] static const KxWebSocket::Pointer& _Connect() { return ConnectManager::Instance().Connect(); }

private:
    /// Says on the loading screen, in the text of `key`, why the start cannot go on.
    void showFault(std::string_view key);
    void mount(const std::shared_ptr<Bundle>& bundle);

    Subscription messages;
};

} // namespace orvex
