/*
 * Opens a game, first starting the download of its bundles when the table of loaded names does not
 * mark them as in. A click or a bundle name leads to `fetch`, which raises START and starts the
 * download routine; `bundlesIn` then raises COMPLETE and goes on to `goInGame`. That hands the
 * game to the overlay hook or loads its scene. While enabled, the component also listens to these
 * events and passes on those that carry its own `gameID`.
 */
#include "shell/lobby/LoadGameBehavior.h"

#include "engine/assets/Bundle.h"
#include "engine/core/Node.h"
#include "framework/util/Texts.h"
#include "shell/games/GameRegistry.h"
#include "shell/overlay/BoxDialogScripts.h"
#include "shell/overlay/ShellHooks.h"
#include "shell/overlay/TopLayer.h"
#include "shell/scenes/SceneManageState.h"

namespace orvex {

void LoadGameBehavior::describe(Type<LoadGameBehavior>& type) {
    type.field("gameID", &LoadGameBehavior::gameID)
        .field("onStart", &LoadGameBehavior::onStart)
        .field("onComplete", &LoadGameBehavior::onComplete)
        .field("onLoading", &LoadGameBehavior::onLoading)
        .field("currentAssetHandle", &LoadGameBehavior::currentAssetHandle)
        .action("onClick", &LoadGameBehavior::onClick)
        .action("onClick_BtnGame", &LoadGameBehavior::onClick_BtnGame);
}
ORVEX_TYPE(LoadGameBehavior, GameBundleLoader);

void LoadGameBehavior::onEnable() {
    NmEventManager::AddListener<LoadGameEvent>(*this);
}

void LoadGameBehavior::onDisable() {
    NmEventManager::RemoveListener<LoadGameEvent>(*this);
}

void LoadGameBehavior::fetch(const std::string& name, std::int64_t startId) {
    // START goes out before the routine begins, so that listeners hear it ahead of this download's
    // progress.
    NmEventManager::TriggerEvent(LoadGameEvent(startId, 0, ProcessLoadGame::START));
    (void)startRoutine(InstantiateObject(name));
}

void LoadGameBehavior::onClick_BtnGame(std::int64_t id) {
    const std::string name = getAssetBundleName(id);
    if (!name.empty()) {
        // `try_emplace` adds false only for a name that is new and keeps a flag that is already
        // true. A false flag, new or old, starts a fetch; a true one falls through to opening the
        // game.
        const auto [entry, added] = loadAsset().try_emplace(name, false);
        if (!entry->second) {
            fetch(name, gameID);
            return;
        }
    }
    goInGame(id, "");
}

void LoadGameBehavior::OnLoadAssetNew(std::string bundleName, std::string sceneName) {
    if (!bundleName.empty()) {
        const auto [entry, added] = loadAsset().try_emplace(bundleName, false);
        if (!entry->second) {
            // With the id 0, `OnNmEvent` passes START on only if `gameID` is 0 as well.
            fetch(bundleName, 0);
            return;
        }
    }
    SceneManageState::Instance().loadScene(sceneName);
}

void LoadGameBehavior::bundlesIn(const std::string& name, const std::shared_ptr<Bundle>& assets,
                                 const std::shared_ptr<Bundle>& scene) {
    (void)name;
    // The game this download was for, which a later `gameID` does not change.
    const std::int64_t id = endingGameId();
    NmEventManager::TriggerEvent(
        LoadGameEvent(id, 1, ProcessLoadGame::COMPLETE, assets, scene).goGame(scene != nullptr));
    // No scene bundle, or one without scenes, gives an empty path, which makes `goInGame` load the
    // scene named in the registry.
    const std::vector<std::string> paths = scene ? scene->scenePaths() : std::vector<std::string>();
    goInGame(id, paths.empty() ? std::string() : paths.front());
}

void LoadGameBehavior::goInGame(std::int64_t id, std::string sceneToLoad) {
    const GameEntry* game = gameRegistry().find(id);
    // An id that the registry lacks goes the same way as a game that does not open as a scene: to
    // the hook, or nowhere when the hook is unset.
    if (!game || game->opens != GameOpening::Scene) {
        if (shellHooks().showGame)
            shellHooks().showGame(id);
        return;
    }
    // With a scene bundle, the overlay loads its scene as the download completes.
    if (sceneToLoad.empty())
        SceneManageState::Instance().loadScene(game->scene);
}

void LoadGameBehavior::OnNmEvent(const LoadGameEvent& event) {
    if (event._gameID != gameID)
        return;
    switch (event.process) {
    case ProcessLoadGame::START: onStart.raise(node()); break;
    case ProcessLoadGame::LOAD:
        // Only a dialog that is already on screen is updated; progress does not open it.
        // `onLoading` is raised either way.
        if (const Ref<TopLayer> top = TopLayer::InstanceRaw();
            top && top->boxDialog && top->boxDialog->node().activeInScene())
            top->boxDialog->SetInfoLoad(uiText("game/loading"), event._percent);
        onLoading.raise(node(), event._percent);
        break;
    case ProcessLoadGame::COMPLETE: onComplete.raise(node()); break;
    case ProcessLoadGame::SAVE: break;
    }
}

} // namespace orvex
