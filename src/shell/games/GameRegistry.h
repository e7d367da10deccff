#pragma once
/// The games this client has, keyed by game id. Each game's folder registers its entry when the app wires the
/// layers; the lobby's tiles, the mini-game host, the overlay and the table join read it and name no game. A game
/// that is not registered is not open: its tile says so and downloads nothing.
///
/// One registry a run, empty at its start (`gameRegistry()`). Main thread.

#include "net/message/KxMessage.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orvex {

class Node;

/// What a lobby tile of the game opens once its bundles are in.
enum class GameOpening : std::uint8_t {
    /// The lobby's table arena of the game; a table is then joined through the table join.
    Table,
    /// The game's overlay on the mini-game host.
    Overlay,
    /// A scene of its own.
    Scene,
    /// A box of the lobby.
    LobbyBox,
};

/// A message that a game's overlay still hears while it is hidden: its balance goes to the player's queued balance
/// (`UserInfo::setMoneyQueue`), which the shown one catches up with, while the overlay exists and is not active.
struct HiddenNotice {
    std::uint16_t type = 0;
    /// The balance that the message settles; none when it settles nothing (a refused play, a state without a
    /// result).
    std::function<std::optional<std::int64_t>(const KxMessage& message)> balance;
    /// The overlay that must be hidden for the notice to count; by default the game's own (`GameEntry::overlay`).
    std::function<Node*()> overlay;
};

struct GameEntry {
    std::int64_t id = 0;
    GameOpening opens = GameOpening::Overlay;
    /// The stem of the game's two bundles ("NAME_scene", "NAME_assets"); empty for a game without bundles of its own.
    std::string bundle;
    /// The name under which the overlay finds the game's loaded assets bundle (its jackpot and big-win pop-ups).
    std::string resource;
    /// Where its jackpot pop-up is found instead, when not under `resource`.
    std::string jackpotResource;
    std::string icon = "square32x32";
    /// The slot of the game's tile model: -100 for a listed game without one, -1 for none.
    std::int32_t model = -1;
    /// The table scene of a table game, or the scene of a game that opens as its own; empty for the others.
    std::string scene;
    /// A table game's join reply; by default its message base plus the join offset.
    std::optional<std::uint16_t> joinReply;

    /// An overlay made from the game's assets bundle: the template, and the child of its copy that is the overlay.
    std::string overlayTemplate;
    std::string overlayNode;
    /// The mini-game host's reference that holds the overlay: "sicbo" and "sicboMD5" for the two tables it makes
    /// as it wakes, "poker", "longshort", "razedivAvev" for bundle-made ones; empty for a slot of its own.
    std::string hostField;
    /// Whether the game is still to come for this player: the host says so in place of opening it.
    std::function<bool()> comingSoon;
    /// The game's overlay node while it exists; null otherwise. Pausing the app hides it while it shows.
    std::function<Node*()> overlay;
    /// Opens the lobby box of a game that opens as one.
    std::function<void()> openBox;
    /// Called with each lobby tile of the game once it is set up: a game that feeds its tile itself (its jackpots
    /// from a service of its own) adds its component here.
    std::function<void(Node& tile)> tileMade;

    std::vector<HiddenNotice> hears;
};

class GameRegistry {
public:
    /// Registers a game; one of the same id is replaced.
    void add(GameEntry entry);

    /// The game, or null when it is not open here.
    [[nodiscard]] const GameEntry* find(std::int64_t id) const;
    [[nodiscard]] bool isOpen(std::int64_t id) const { return find(id) != nullptr; }

    /// Whether `type` is the join reply of a registered table game.
    [[nodiscard]] bool isJoinReply(std::uint16_t type) const;
    /// Whether `type` is the message at `offset` from the base of a registered table game.
    [[nodiscard]] bool isTableMessage(std::uint16_t type, std::uint16_t offset) const;
    /// The notice of that message type, or null.
    [[nodiscard]] const HiddenNotice* notice(std::uint16_t type) const;
    /// Every overlay node that exists now, each once.
    [[nodiscard]] std::vector<Node*> overlays() const;

    [[nodiscard]] const std::map<std::int64_t, GameEntry>& entries() const { return games; }

    /// Hears a notice for a screen that no tile opens (its `overlay` says which); its game registers no entry.
    void hear(HiddenNotice notice);

private:
    std::map<std::int64_t, GameEntry> games;
    std::map<std::uint16_t, HiddenNotice> notices;
};

/// The notice of a play reply that carries the new balance in field `balance`; a refused play carries none.
[[nodiscard]] HiddenNotice playReplyNotice(std::uint16_t type, FieldTag balance);

/// The registry of the present run.
[[nodiscard]] GameRegistry& gameRegistry();

} // namespace orvex
