/*
 * Downloads the listed bundles one by one as the component starts, and hands each to the mounted
 * assets and to the shared table of game bundles.
 */
#include "shell/lobby/LoadAssetBundle.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "framework/util/AssetBundleLoader.h"
#include "shell/lobby/GameBundleLoader.h"

namespace orvex {

void LoadAssetBundle::describe(Type<LoadAssetBundle>& type) {
    type.field("uri", &LoadAssetBundle::uri).field("listAsset", &LoadAssetBundle::listAsset);
}
ORVEX_TYPE(LoadAssetBundle, Component);

void LoadAssetBundle::start() {
    (void)startRoutine(loadAll());
}

Routine LoadAssetBundle::loadAll() {
    for (const std::string& name : listAsset) {
        AssetBundleLoader loader;
        loader.stream = true;
        // The two parts are joined as they stand: "pack/" and "cards" ask for "pack/cards".
        // `listAsset` must not change while the routine waits here.
        co_await loader.DownloadAndCache(uri + name, "", 0);
        // A bundle that fails is left out, and the rest of the list still loads.
        if (!loader.result)
            continue;
        bundles.push_back(loader.result);
        // `try_emplace` keeps a bundle that the table already holds under this name.
        GameBundleLoader::bundle().try_emplace(name, loader.result);
        assets().mount(loader.result);
    }
}

} // namespace orvex
