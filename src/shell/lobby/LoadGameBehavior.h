#pragma once
/// The overlay's loader of a game's bundles, on the overlay's own node: it fetches them when a table join was
/// accepted (or when a game is opened by bundle name) and then opens the game; on COMPLETE with a scene bundle the
/// overlay loads that scene. While active it hears the progress of its game and passes it to its events and the
/// wait dialog. A download that fails is told in a toast and through `failed`, so that the join waiting for it
/// can let go.

#include "engine/base/Signal.h"
#include "engine/types/Type.h"
#include "framework/core/NmEventManager.h"
#include "shell/lobby/GameBundleLoader.h"
#include "shell/lobby/LoadGameEvent.h"
#include "shell/start/SplashScene.h"
#include "ui/widgets/UIEvents.h"

#include <cstdint>
#include <string>

namespace orvex {

class LoadGameBehavior : public GameBundleLoader, public NmEventListener<LoadGameEvent> {
public:
    static void describe(Type<LoadGameBehavior>& type);

    void onClick() { onClick_BtnGame(gameID); }
    /// Fetches the bundles of game `id` once a run, then opens it.
    void onClick_BtnGame(std::int64_t id);
    /// Fetches the bundles of `bundleName`; when they are in already (or there is no name) loads `sceneName`.
    void OnLoadAssetNew(std::string bundleName, std::string sceneName);
    /// Opens a game whose bundles are in: its overlay, or the scene of a game that opens as its own.
    void goInGame(std::int64_t id, std::string sceneToLoad);

    void OnNmEvent(const LoadGameEvent& event) override;

    [[nodiscard]] bool downloading() const { return IsDownloading(); }

    std::int64_t gameID = 0;
    EventList<> onStart, onComplete;
    EventList<float> onLoading;
    /// The bundle versions that this loader asks for: its own, not the splash component's. None asks version 0.
    Ref<AssetBundleConfigJsonVariable> currentAssetHandle;
    /// Raised with the `gameID` that a download started with when its bundles did not load, after the player was
    /// told.
    Signal<std::int64_t> failed;

protected:
    void onEnable() override;
    void onDisable() override;

    [[nodiscard]] std::int64_t loadingGameId() const override { return gameID; }
    [[nodiscard]] const AssetBundleConfigJsonVariable* versionTable() const override {
        return currentAssetHandle.get();
    }
    void bundlesIn(const std::string& name, const std::shared_ptr<Bundle>& assets,
                   const std::shared_ptr<Bundle>& scene) override;
    void bundlesFailed() override { failed(endingGameId()); }

private:
    /// Raises START with `startId` (0 for a download by bundle name) and starts the download of `name`.
    void fetch(const std::string& name, std::int64_t startId);
};

} // namespace orvex
