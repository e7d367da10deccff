#pragma once
/// What the lobby tile (`BtnGame`) and the overlay's loader (`LoadGameBehavior`) share: the game-id table (read from
/// the game registry), the process-wide caches of loaded game bundles, and the download of a game's two bundles
/// ("NAME_scene" and "NAME_assets") with its progress raised as `LoadGameEvent`.
///
/// A name's flag in `loadAsset` turns true only once both bundles are in; a download that fails says so in a toast
/// and leaves the flag false, so that the next request downloads again. Main thread.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/types/Type.h"
#include "framework/util/AssetBundleLoader.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

class MaterialEffect;

class AssetBundleConfigJsonVariable;
class Bundle;
class Node;

class GameBundleLoader : public Component {
public:
    static void describe(Type<GameBundleLoader>& type);

    using BundleMap = std::map<std::string, std::shared_ptr<Bundle>, std::less<>>;

    // --- The game-id table: the registered games' entries; a game that is not registered has none ---

    /// The stem of the game's two bundles; empty for a game without bundles of its own.
    [[nodiscard]] static std::string getAssetBundleName(std::int64_t id);
    /// The name under which the overlay finds the game's loaded assets bundle (its pop-ups); empty for none.
    [[nodiscard]] static std::string getPathResource(std::int64_t id);
    [[nodiscard]] static std::string getIconNameShow(std::int64_t id);
    [[nodiscard]] static std::string getIconName(std::int64_t id) {
        (void)id;
        return "square32x32";
    }
    /// The slot of the game's tile model: -100 for a listed game without one, -1 outside the list.
    [[nodiscard]] static std::int32_t getModelIndex(std::int64_t id);
    /// `url` + "/Android/".
    [[nodiscard]] static std::string getPath(std::string_view url) { return std::string(url) + "/Android/"; }

    // --- The caches, for the run; never cleared while it lasts ---

    /// Bundle name to its loaded assets bundle.
    [[nodiscard]] static BundleMap& bundle();
    /// Bundle name to its loaded scene bundle.
    [[nodiscard]] static BundleMap& bundleScene();
    /// Bundle name to whether both of its bundles are in.
    [[nodiscard]] static std::map<std::string, bool, std::less<>>& loadAsset();

    /// The template `name` of any loaded assets bundle, copied once and kept for the run; null when none has it.
    /// Bundles that hold scenes are skipped (and said so in the log).
    [[nodiscard]] static const Node* LoadAsset(std::string_view name);
    /// The effect that a shader name stands for; null for a name without one. No bundle holds shaders: every
    /// effect is the engine's own.
    [[nodiscard]] static const MaterialEffect* FindShader(std::string_view name);
    /// The template `name` of the assets bundle loaded for `resource`; null when it is not loaded or lacks one.
    [[nodiscard]] static const Node* LoadAssetOf(std::string_view resource, std::string_view name);
    /// Writes `data` to the writable data folder's "bundles/Android/" under `filename`, which must be a plain
    /// file name (no folder, no "." or ".."). False when it is not, or the file cannot be written.
    [[nodiscard]] static bool SaveTextureToFile(std::string_view data, std::string_view filename);
    /// The bundle `name` from the read-only data folder; null when there is no usable copy.
    [[nodiscard]] static std::shared_ptr<Bundle> GetAssetBundleLocal(std::string_view name);

    // --- One download ---

    [[nodiscard]] bool IsDownloading() const { return isDownloading; }
    /// The assets download in flight, or null.
    [[nodiscard]] const AssetBundleLoader* request() const { return loaderMain.get(); }
    /// The version that this loader asks for the bundle `fullName` ("chan_assets"): its entry in `versionTable`; 0
    /// without one, or without a table.
    [[nodiscard]] std::int32_t bundleVersion(std::string_view fullName) const;

protected:
    /// The published bundle versions that this loader reads: by default the table held by the scene's
    /// `SplashScene`, which the lobby's tiles share.
    [[nodiscard]] virtual const AssetBundleConfigJsonVariable* versionTable() const;

    /// Fetches the bundles of `name` (from local copies when there are some), raising LOAD once a frame while the
    /// assets bundle downloads. Ends in `bundlesIn`, or in `bundlesFailed` after the toast.
    Routine InstantiateObject(std::string name);

    /// The game id of a download that starts, which its progress events carry.
    [[nodiscard]] virtual std::int64_t loadingGameId() const = 0;
    /// In `bundlesIn` and `bundlesFailed`: the game id that the ending download started with. The loader may
    /// have started the download of another game since.
    [[nodiscard]] std::int64_t endingGameId() const { return endingId; }
    /// Both bundles of `name` are in the caches (and mounted); `scene` is the one just loaded.
    virtual void bundlesIn(const std::string& name, const std::shared_ptr<Bundle>& assets,
                           const std::shared_ptr<Bundle>& scene) = 0;
    /// The download failed and the player was told.
    virtual void bundlesFailed() {}

    bool isDownloading = false;
    std::unique_ptr<AssetBundleLoader> loaderMain;

private:
    std::int64_t endingId = 0;
};

/// The text of the "not open" dialog: a tile or button whose area has not opened.
inline constexpr std::string_view notOpenText = "game/not_open";

/// Shows the "not open" dialog, when the overlay is there.
void showNotOpen();

/// Fetches a fixed list of bundles as it starts, one after the other, each by its address alone (`uri` followed by
/// the name), and keeps each in the run's cache of assets bundles under its name, where `LoadAsset` finds it. A
/// bundle that does not come is logged and skipped.
class LoadAssetBundle : public Component {
public:
    static void describe(Type<LoadAssetBundle>& type);

    std::string uri;
    std::vector<std::string> listAsset;

protected:
    void start() override;

private:
    Routine loadAll();
};

} // namespace orvex
