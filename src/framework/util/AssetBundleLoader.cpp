#include "framework/util/AssetBundleLoader.h"

#include "engine/assets/BundleCache.h"
#include "engine/assets/BundleManifest.h"
#include "engine/base/Log.h"
#include "engine/services/Preferences.h"
#include "engine/services/Services.h"
#include "engine/types/Type.h"

namespace orvex {

ORVEX_TYPE(AssetVerionMap, AssetVerionMap);

namespace {

/// A fresh value that keeps proxies from serving a stale copy.
std::string cacheBreaker() {
    return fmt::format("{}", float(services().random.floatIn(0, 1) * 9999999.0f));
}

} // namespace

float AssetBundleLoader::percent() const {
    if (bundle)
        return bundle->progress();
    if (manifest)
        return manifest->progress();
    return 0;
}

std::string AssetBundleLoader::wwwError() const {
    if (bundle)
        return bundle->error();
    if (manifest)
        return manifest->error().empty() && manifest->status() >= 400 ? fmt::format("HTTP {}", manifest->status())
                                                                      : manifest->error();
    return {};
}

Routine AssetBundleLoader::DownloadAndCache(std::string bundleURL, std::string assetName, std::int32_t vs) {
    (void)assetName;
    BundleCache* cache = bundleCache();
    if (!cache) {
        logError("No bundle cache is installed");
        co_return;
    }
    typeReq = 0;
    if (stream) {
        bundle = cache->request(bundleURL);
        co_await bundle;
        if (!bundle->error().empty()) {
            logError("{}", bundle->error());
            co_return;
        }
        result = bundle->bundle();
        co_return;
    }
    if (!cache->ready())
        co_await until([cache] { return cache->ready(); });

    Preferences& preferences = *services().preferences;
    const std::string key = bundleCacheKey(bundleURL);
    const std::string versionKey = key + "_vs";
    const std::string hashKey = key + "_hash";
    BundleHash hash = BundleHash::parse(preferences.getString(hashKey));
    // An absent version or a stored hash that cannot be used means asking the manifest, so version 0 still
    // reaches the server's first build.
    if (!preferences.hasKey(versionKey) || preferences.getInt(versionKey) != vs || !hash.valid()) {
        manifest = services().http->send({.url = key + ".manifest?r=" + cacheBreaker()});
        logInfo("Loading manifest:{}.manifest", key);
        co_await manifest;
        if (!manifest->error().empty()) {
            logError("www error: {}", manifest->error());
            manifest.reset();
            co_return;
        }
        const std::string text = manifest->body();
        if (text.find("ManifestFileVersion") == std::string::npos)
            co_return;
        const std::string hashText = manifestHashText(text);
        hash = BundleHash::parse(hashText);
        if (!hash.valid())
            co_return;
        preferences.setInt(versionKey, vs);
        preferences.setString(hashKey, hashText);
        logInfo("{}", cache->isCached(key, hash) ? "Bundle with this hash is already cached!"
                                                 : "No cached version founded for this hash..");
        manifest.reset();
    }

    bundle = cache->request(key + "?r=" + cacheBreaker(), hash);
    co_await bundle;
    if (bundle->error().empty())
        result = bundle->bundle();
    bundle.reset();
}

} // namespace orvex
