#pragma once

#include "engine/assets/Bundle.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <memory>
#include <string>

namespace orvex {

class BundleRequest;
class HttpCall;

/// One entry of the app's bundle list: a bundle's name and the version the server publishes.
struct AssetVerionMap {
    std::string name;
    std::int32_t version = 0;

    static void describe(auto& type) {
        type.field("name", &AssetVerionMap::name).field("version", &AssetVerionMap::version);
    }
};

/// Fetches one bundle and keeps it in the bundle cache under its content hash, so that it is downloaded again only
/// when the server publishes a new build. The hash comes from the manifest beside the bundle and is remembered in
/// the preferences under the bundle's address + "_vs" (the version it belongs to) and + "_hash".
///
/// The caller runs `DownloadAndCache` as a routine, shows `percent`, and takes `result` at the end.
class AssetBundleLoader {
public:
    /// The bundle, once the routine has succeeded.
    std::shared_ptr<Bundle> result;
    /// A name for the caller's own use, such as "core".
    std::string id;
    /// Plain mode: the bundle by its address alone, with no version, manifest or cache.
    bool stream = false;
    std::int32_t typeReq = 0;

    [[nodiscard]] Routine DownloadAndCache(std::string bundleURL, std::string assetName, std::int32_t vs);

    /// Progress of the request in flight, from 0 to 1; 0 when there is none.
    [[nodiscard]] float percent() const;
    /// The error of the request left in `www` (the manifest after a bad one), or empty.
    [[nodiscard]] std::string wwwError() const;
    /// True while a request is held: in flight, or kept after a bad manifest.
    [[nodiscard]] bool hasWww() const { return manifest || bundle; }

private:
    std::shared_ptr<HttpCall> manifest;
    std::shared_ptr<BundleRequest> bundle;
};

} // namespace orvex
