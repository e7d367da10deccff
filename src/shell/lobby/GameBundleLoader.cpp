/*
 * Gets a game's scene and assets bundles, from local copies or by download, and keeps them in
 * caches that last for the run. `InstantiateObject` does the fetching: it settles the scene bundle
 * first and the assets bundle second, and caches neither unless both came. It then mounts them,
 * sets the name's flag and hands over to the derived class through `bundlesIn`, or through
 * `bundlesFailed` after a toast. Template lookups read the same assets cache, so they find a
 * game's templates only after its load has ended. `LoadAssetBundle` fills that cache too, by a
 * simpler path.
 */
#include "shell/lobby/GameBundleLoader.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/LocalBundles.h"
#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/core/Node.h"
#include "engine/draw/MaterialEffect.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/DataFolder.h"
#include "engine/types/SceneFile.h"
#include "framework/core/NmEventManager.h"
#include "framework/util/BundleMount.h"
#include "framework/util/Texts.h"
#include "net/connection/ConnectManager.h"
#include "shell/games/GameRegistry.h"
#include "shell/lobby/LoadGameEvent.h"
#include "shell/overlay/TopLayer.h"
#include "shell/start/SplashScene.h"

#include <fmt/format.h>

namespace orvex {

void GameBundleLoader::describe(Type<GameBundleLoader>&) {}
ORVEX_TYPE(GameBundleLoader, Component);

namespace {

struct Caches {
    // The maps compare with `std::less<>`, so a `std::string_view` can be looked up without
    // building a string first.
    GameBundleLoader::BundleMap assets, scenes;
    std::map<std::string, bool, std::less<>> loaded;
    /// Templates copied out of the loaded bundles, by bundle and name.
    std::map<std::string, std::unique_ptr<Node>, std::less<>> templates;
};

Caches& caches() {
    return runLocal<Caches>();
}

/// The template `name` of one bundle, copied once.
const Node* templateOf(const std::string& bundleName, const Bundle& source, std::string_view name) {
    // The bundle name is part of the key, so templates of the same name in two bundles, such as
    // "chan/table" and "sam/table", stay apart.
    const std::string key = bundleName + "/" + std::string(name);
    auto& kept = caches().templates;
    if (const auto found = kept.find(key); found != kept.end())
        return found->second.get();
    // A missing template is not remembered, so it is looked for again at the next request.
    if (!source.contains(fmt::format("templates/{}.xml", name)))
        return nullptr;
    SceneFiles files(source);
    std::vector<SceneError> errors;
    std::unique_ptr<Node> made = files.instantiate(name, errors);
    for (const SceneError& error : errors)
        logError("{}", error.text());
    // The result is kept even if it is null, so a template that could not be made is not tried
    // again in this run. The map owns the node; callers get a pointer that they must not delete.
    return kept.emplace(key, std::move(made)).first->second.get();
}

/// Mounts a game's bundle with its text tables, which its screens read.
void mount(const std::shared_ptr<Bundle>& bundle) {
    // A text table that fails to read is only logged, and the load goes on as if it had mounted.
    std::string error;
    if (!mountBundle(bundle, error))
        logError("A text table of a game bundle did not read: {}", error);
}

} // namespace

void showNotOpen() {
    TopLayer::dialog(uiText(notOpenText), ERR_LOCAL_SUCCESS);
}

// The game-id table is the game registry: a game that is not registered has no bundles, icon or model here.

std::string GameBundleLoader::getAssetBundleName(std::int64_t id) {
    const GameEntry* game = gameRegistry().find(id);
    return game ? game->bundle : std::string();
}

std::string GameBundleLoader::getPathResource(std::int64_t id) {
    const GameEntry* game = gameRegistry().find(id);
    return game ? game->resource : std::string();
}

std::string GameBundleLoader::getIconNameShow(std::int64_t id) {
    const GameEntry* game = gameRegistry().find(id);
    return game ? game->icon : std::string(getIconName(id));
}

std::int32_t GameBundleLoader::getModelIndex(std::int64_t id) {
    const GameEntry* game = gameRegistry().find(id);
    return game ? game->model : -1;
}

GameBundleLoader::BundleMap& GameBundleLoader::bundle() {
    return caches().assets;
}

GameBundleLoader::BundleMap& GameBundleLoader::bundleScene() {
    return caches().scenes;
}

std::map<std::string, bool, std::less<>>& GameBundleLoader::loadAsset() {
    return caches().loaded;
}

const Node* GameBundleLoader::LoadAsset(std::string_view name) {
    // The map is ordered by bundle name, so when two bundles hold the template, the one whose name
    // sorts first wins.
    for (const auto& [bundleName, source] : caches().assets) {
        if (!source->scenePaths().empty()) {
            logInfo("Skipping streamed scene AssetBundle: {}", bundleName);
            continue;
        }
        if (const Node* found = templateOf(bundleName, *source, name))
            return found;
    }
    return nullptr;
}

const MaterialEffect* GameBundleLoader::FindShader(std::string_view name) {
    return findEffect(name);
}

const Node* GameBundleLoader::LoadAssetOf(std::string_view resource, std::string_view name) {
    // The key is the name under which the bundle was cached. For `InstantiateObject` that is the
    // bare stem: "chan", not "chan_assets".
    const auto found = caches().assets.find(resource);
    if (found == caches().assets.end())
        return nullptr;
    return templateOf(found->first, *found->second, name);
}

bool GameBundleLoader::SaveTextureToFile(std::string_view data, std::string_view filename) {
    // The name comes from outside; anything but a plain file name could write elsewhere.
    if (filename.empty() || filename == "." || filename == ".." ||
        filename.find_first_of("/\\") != std::string_view::npos || filename.find('\0') != std::string_view::npos) {
        logError("Refused to save a texture as \"{}\": not a plain file name", filename);
        return false;
    }
    const std::filesystem::path folder = dataFolder() / "bundles" / "Android";
    if (!writeFileAtomically(folder / std::string(filename), data)) {
        logError("Could not save the texture {}", filename);
        return false;
    }
    return true;
}

std::shared_ptr<Bundle> GameBundleLoader::GetAssetBundleLocal(std::string_view name) {
    return openLocalBundle(name);
}

const AssetBundleConfigJsonVariable* GameBundleLoader::versionTable() const {
    return SplashScene::Instance().currentAssetVersion.get();
}

std::int32_t GameBundleLoader::bundleVersion(std::string_view fullName) const {
    const AssetBundleConfigJsonVariable* table = versionTable();
    return table ? table->value().versionOf(fullName) : 0;
}

// `name` is taken by value because the routine outlives the call that started it.
Routine GameBundleLoader::InstantiateObject(std::string name) {
    isDownloading = true;
    // Read once at the start, as the loader may stand for another game by the time this download
    // ends.
    const std::int64_t gameId = loadingGameId();
    const std::string address = ConnectManager::Instance().uri_asset_bundle;
    const std::string sceneName = name + "_scene";
    const std::string assetsName = name + "_assets";

    std::shared_ptr<Bundle> scene = GetAssetBundleLocal(sceneName);
    std::string sceneFault;
    if (!scene) {
        // Kept by this routine alone; its download is not reported.
        AssetBundleLoader sceneLoader;
        sceneLoader.id = sceneName;
        co_await sceneLoader.DownloadAndCache(address + sceneName, "", bundleVersion(sceneName));
        scene = sceneLoader.result;
        if (!scene)
            sceneFault = sceneLoader.wwwError();
    }

    std::shared_ptr<Bundle> assets = GetAssetBundleLocal(assetsName);
    std::string assetsFault;
    if (!assets) {
        // Held in the member rather than in a local, so that `request()` can show the download
        // while it runs.
        loaderMain = std::make_unique<AssetBundleLoader>();
        loaderMain->id = assetsName;
        const RoutineHandle download =
            startRoutine(loaderMain->DownloadAndCache(address + assetsName, "", bundleVersion(assetsName)));
        // Polled frame by frame instead of awaited, which gives a place to raise the progress
        // event. A frame in which the loader has no request yet raises none.
        while (download.running()) {
            if (loaderMain->hasWww())
                NmEventManager::TriggerEvent(LoadGameEvent(gameId, loaderMain->percent(), ProcessLoadGame::LOAD));
            co_await nextFrame();
        }
        assets = loaderMain->result;
        if (!assets)
            assetsFault = loaderMain->wwwError();
    }
    // Cleared before either hook is called, so code in a hook already sees this loader as idle.
    isDownloading = false;

    // When both halves are missing, the toast and the log give the cause of the assets bundle
    // only.
    if (!assets || !scene) {
        // Either half missing leaves the game unopenable; nothing is cached, so the next tap tries again.
        const std::string& cause = !assets ? assetsFault : sceneFault;
        logInfo("The bundles of {} did not load: {}", name, cause.empty() ? "no answer" : cause);
        TopLayer::toast(cause.empty() ? uiText("game/not_loaded") : uiText("game/not_loaded_because", {cause}), 10);
        endingId = gameId;
        bundlesFailed();
        co_return;
    }
    // The first bundle cached under a name stays and is mounted once. After a repeated load
    // `bundlesIn` still receives the bundles just fetched, which may then be other objects than
    // the cached ones.
    if (!bundleScene().contains(name)) {
        bundleScene().emplace(name, scene);
        mount(scene);
    }
    if (!bundle().contains(name)) {
        bundle().emplace(name, assets);
        mount(assets);
    }
    // Set after both caches are filled and before the hook, so code in `bundlesIn` that reads the
    // flag finds it true.
    loadAsset()[name] = true;
    endingId = gameId;
    bundlesIn(name, assets, scene);
}

void LoadAssetBundle::describe(Type<LoadAssetBundle>& type) {
    type.field("uri", &LoadAssetBundle::uri).field("listAsset", &LoadAssetBundle::listAsset);
}
ORVEX_TYPE(LoadAssetBundle, Component);

void LoadAssetBundle::start() {
    startRoutine(loadAll());
}

Routine LoadAssetBundle::loadAll() {
    // A copy, because the routine is suspended during each download and a change to `listAsset`
    // meanwhile would upset the loop.
    const std::vector<std::string> names = listAsset;
    for (const std::string& name : names) {
        // A new loader for each name, so a bundle that fails cannot pass on the result of the one
        // before.
        AssetBundleLoader loader;
        loader.stream = true;
        co_await loader.DownloadAndCache(uri + name, "", 0);
        // The key is the full listed name, and a bundle already cached under it is replaced, where
        // `InstantiateObject` keeps the first. Nothing is mounted and no `loadAsset` flag is set
        // on this path.
        if (loader.result)
            GameBundleLoader::bundle().insert_or_assign(name, loader.result);
    }
}

} // namespace orvex
