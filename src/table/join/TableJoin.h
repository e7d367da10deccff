#pragma once
/// The one way into a table game: sends the join request with the wait dialog; when the join succeeds, holds the
/// reply and every later message in the connection manager's hold queue while the game's scene loads, for the
/// game's manager to replay as its scene starts. When the game's bundles are missing, the overlay's loader fetches
/// them and the overlay loads the scene once they are in.
///
/// The overlay's `joiningGame` is set while a join is in flight. A join that is refused, never sent, or whose
/// download fails leaves nothing set: no join in flight, no holding, an empty hold queue. A refused rejoin of the
/// table on screen (after a pause or an out-of-order state) goes back to the lobby, since that table is gone.
/// One for the run; the app installs it as the overlay's join hooks (`install`). Main thread.

#include "engine/base/Signal.h"
#include "net/message/KxMessage.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace orvex {

class TableJoin {
public:
    /// Makes the overlay's join hooks this join.
    static void install();

    /// Joins the table; ignored while a join is in flight, and for a game without a message base.
    void JoinGame(std::int64_t tableId, std::int64_t gameId);
    /// As `JoinGame`, for the table on screen: a refusal returns to the lobby.
    void rejoin(std::int64_t tableId, std::int64_t gameId);
    /// The join reply of a registered table game.
    void ExecuteJoinTable(const KxMessagePtr& reply);

    /// The scene of a game whose bundles are loaded, or none; by default the game's scene when its file is among
    /// the mounted assets.
    std::function<std::optional<std::string>(std::int64_t gameId)> loadedScene;

    /// The table scene of a registered table game; empty for any other.
    [[nodiscard]] static std::string sceneName(std::int64_t gameId);
    /// Whether this client has a table for the game: a registered table game. A table of another game is not
    /// joined: the player is told that the game is not open.
    [[nodiscard]] static bool playable(std::int64_t gameId);

private:
    void fail(const std::string& why);
    void loadGameScene(const std::string& scene, bool fromLogin);
    /// Has the overlay's loader fetch the game's bundles; false when the overlay has no loader.
    bool fetchBundles(std::int64_t gameId);
    /// Starts the ping after a join from the login: now when the scene has moved on, else as it does.
    void startPing();

    bool rejoining = false;
    /// The reply to the join in flight has come.
    bool replied = false;
    /// Bumped by every join, so that a download of an earlier one changes nothing.
    std::uint64_t joinNumber = 0;
    /// Hears the loader fail for the join that waits for its download.
    Subscription downloadFailed;
};

/// The join of the present run.
[[nodiscard]] TableJoin& tableJoin();

} // namespace orvex
