/*
 * Answers a request for a table game's scene path, at once when its bundles are marked as loaded,
 * otherwise through a download run by a component on the overlay's node. One request is held at a
 * time in the pending callback, and the download's outcome, good or bad, ends it through finish. A
 * second routine runs beside the download and shows its progress until either the download or the
 * request is over.
 */
#include "shell/lobby/TableBundleLoader.h"

#include "engine/assets/Bundle.h"
#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "shell/overlay/BoxDialogScripts.h"
#include "shell/overlay/TopLayer.h"

namespace orvex {

void TableBundleLoader::describe(Type<TableBundleLoader>&) {}
ORVEX_TYPE(TableBundleLoader, GameBundleLoader);

namespace {

std::optional<std::string> firstScene(const std::shared_ptr<Bundle>& scene) {
    if (!scene)
        return std::nullopt;
    const std::vector<std::string> paths = scene->scenePaths();
    if (paths.empty())
        return std::nullopt;
    return paths.front();
}

} // namespace

void TableBundleLoader::fetch(std::int64_t gameId, Done done) {
    const std::string name = getAssetBundleName(gameId);
    const Ref<TopLayer> top = TopLayer::InstanceRaw();
    if (name.empty() || !top) {
        done(std::nullopt);
        return;
    }
    // A game marked as loaded but with no scene bundle in the map answers with none; it does not
    // start a new download.
    if (loadAsset()[name]) {
        const auto found = bundleScene().find(name);
        done(found != bundleScene().end() ? firstScene(found->second) : std::nullopt);
        return;
    }
    TableBundleLoader* loader = top->node().get<TableBundleLoader>();
    if (!loader)
        loader = &top->node().add<TableBundleLoader>();
    if (loader->pending) {
        // A second join while the first one's download runs: the first one is forgotten.
        loader->finish(std::nullopt);
    }
    // Both members are set before the routines start: watch runs only while pending is set, and
    // loadingGameId answers from gameId.
    loader->gameId = gameId;
    loader->pending = std::move(done);
    (void)loader->startRoutine(loader->InstantiateObject(name));
    (void)loader->startRoutine(loader->watch());
}

Routine TableBundleLoader::watch() {
    // The download's progress, in the wait dialog of the join.
    while (isDownloading && pending) {
        if (loaderMain && loaderMain->hasWww())
            if (const Ref<TopLayer> top = TopLayer::InstanceRaw(); top && top->boxDialog)
                top->boxDialog->SetInfoLoad("Đang tải dữ liệu Game...", loaderMain->percent());
        co_await nextFrame();
    }
}

void TableBundleLoader::bundlesIn(const std::string& name, const std::shared_ptr<Bundle>& /*assets*/,
                                  const std::shared_ptr<Bundle>& scene) {
    logInfo("The bundles of {} are in for the table join", name);
    finish(firstScene(scene));
}

void TableBundleLoader::bundlesFailed() {
    finish(std::nullopt);
}

void TableBundleLoader::finish(std::optional<std::string> scene) {
    // The member is emptied before the call, so a callback that calls fetch again can leave its
    // new request there without having it wiped on return.
    Done done = std::move(pending);
    pending = nullptr;
    if (done)
        done(std::move(scene));
}

} // namespace orvex
