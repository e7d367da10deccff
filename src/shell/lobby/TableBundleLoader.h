#pragma once
/// Fetches the bundles of a table game for a table join that found them missing (a join made from the login, or
/// after the lobby's tile was never tapped): the lobby's download of "NAME_scene" and "NAME_assets", its progress
/// shown in the join's wait dialog. It lives on the overlay, which outlasts the scene change the join leads to.
/// Main thread.

#include "shell/lobby/GameBundleLoader.h"

#include <functional>
#include <optional>
#include <string>

namespace orvex {

class TableBundleLoader : public GameBundleLoader {
public:
    static void describe(Type<TableBundleLoader>& type);

    using Done = std::function<void(std::optional<std::string> scene)>;

    /// Fetches the bundles of `gameId` and calls `done` with the scene to load, or with none when they could not
    /// be fetched. A game whose bundles are in answers at once.
    static void fetch(std::int64_t gameId, Done done);

protected:
    [[nodiscard]] std::int64_t loadingGameId() const override { return gameId; }
    void bundlesIn(const std::string& name, const std::shared_ptr<Bundle>& assets,
                   const std::shared_ptr<Bundle>& scene) override;
    void bundlesFailed() override;

private:
    Routine watch();
    void finish(std::optional<std::string> scene);

    std::int64_t gameId = 0;
    Done pending;
};

} // namespace orvex
