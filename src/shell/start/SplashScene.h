#pragma once
/// Holds the shared table of bundle versions that the game tiles and the table join read, and can fetch it from the
/// address in a shared text variable (`initGame`). Nothing starts the fetch at present, so the table in use is the
/// one written in the variable's data file. One sits in each scene that downloads game bundles (the login and the
/// lobby), every one bound to that same variable. Main thread.

#include "engine/base/Ref.h"
#include "engine/core/Routine.h"
#include "engine/types/DataAsset.h"
#include "engine/types/Type.h"
#include "framework/core/Singleton.h"
#include "framework/util/AssetBundleLoader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

/// The published bundle versions: {"assets": [{"name": "...", "version": 3}, ...]}.
struct AssetBundleConfigJson {
    std::vector<AssetVerionMap> assets;

    static void describe(auto& type) { type.field("assets", &AssetBundleConfigJson::assets); }
    /// The version of the bundle `fullName` ("chan_scene", "chan_assets"): that of its first entry; 0 without one.
    [[nodiscard]] std::int32_t versionOf(std::string_view fullName) const;
    /// The table in a JSON text; nothing when the text is no such table (a member of the wrong kind included).
    [[nodiscard]] static std::optional<AssetBundleConfigJson> fromJson(std::string_view text);
};

/// A shared text that data files define and scenes name with "@name".
class StringVariable : public VariableAsset<std::string> {
public:
    static void describe(Type<StringVariable>& type);
};

/// The shared bundle-version table.
class AssetBundleConfigJsonVariable : public VariableAsset<AssetBundleConfigJson> {
public:
    static void describe(Type<AssetBundleConfigJsonVariable>& type);
};

class SplashScene : public Singleton<SplashScene> {
public:
    static void describe(Type<SplashScene>& type);

    /// Fetches the table from the address in `uri_config_asset` and stores it in `currentAssetVersion`; on a failed
    /// request, or an answer that is no table, logs why and keeps the value as it was.
    [[nodiscard]] Routine initGame();
    /// The splash's start: the version table fetch is not started here either.
    void StartLoadSplash() {}

    Ref<StringVariable> uri_config_asset;
    Ref<AssetBundleConfigJsonVariable> currentAssetVersion;
};

/// Carries the design resolution of the layout it sits on; nothing reads it at run time.
class OverrideResolution : public Component {
public:
    static void describe(Type<OverrideResolution>& type) {
        type.field("resolutionOverride", &OverrideResolution::resolutionOverride);
    }

    Vec2 resolutionOverride{1920, 1080};
};

} // namespace orvex
