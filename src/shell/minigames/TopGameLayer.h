#pragma once
/// The host of the mini-games that float above the lobby and the tables: the two Sicbo tables, Poker mini, Cao thấp
/// and the 3x3 slot. It sits on the scene-surviving root "GameTop", which the app destroys on logout, a kick and a
/// lost connection and which comes back with a scene that holds one. `showGame` opens a mini-game by its id; the
/// overlays that come from a game's bundle are made the first time they are wanted and stay until the root goes.
/// The bundles seen are remembered for the whole run, so a new host makes them again. Main thread.

#include "engine/types/Type.h"
#include "framework/core/NmEventManager.h"
#include "framework/core/Singleton.h"
#include "shell/lobby/LoadGameEvent.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace orvex {

class AssetSource;
class UIElement;
struct GameEntry;

class TopGameLayer : public Singleton<TopGameLayer>, public NmEventListener<LoadGameEvent> {
public:
    static constexpr std::int64_t GAME_SICBO = 256, GAME_SICBO_MD5 = 257, GAME_XOCDIA = 258;
    static constexpr std::int64_t GAME_POKER_MINI = 512, GAME_LONGSHORT = 513, GAME_ROLL3X3 = 768;

    static void describe(Type<TopGameLayer>& type);

    /// Opens a registered mini-game's overlay. A game that is not open to players, or whose overlay is neither in
    /// the scene nor in a bundle seen in this run, answers with a dialog; ids that are no overlay do nothing.
    void showGame(std::int64_t gameId);
    /// Opens a mini-game on the host of the run, or on the next host to start when none is up yet (the login opens
    /// Sicbo while the lobby that brings the host is still loading).
    static void openWhenReady(std::int64_t gameId);
    /// Makes the overlay of a bundle-made game (a registered overlay with a template) from its template in
    /// `bundle`, once, and remembers the bundle for the run. The game-bundle loader calls it when a game's assets
    /// bundle has loaded.
    void addGameID(std::int64_t gameId, std::shared_ptr<const AssetSource> bundle);
    /// A game's bundles are in: its overlay is made from them (`addGameID`). Heard while this is the run's host.
    void OnNmEvent(const LoadGameEvent& event) override;
    /// The overlay node of a registered overlay game, or null: one of the two Sicbo tables (`hostField` "sicbo",
    /// "sicboMD5"), or one made from its bundle.
    [[nodiscard]] Node* overlayOf(std::int64_t gameId) const;

    /// The bundles of the bundle-made overlays, kept across the root's destruction.
    [[nodiscard]] static std::map<std::int64_t, std::shared_ptr<const AssetSource>>& gameAsset();

    /// Templates of the mounted bundles made under the host as it wakes: the Sicbo tables ("sicbo", "sicboMD5")
    /// and their badges ("badges/timeSicbo", "badges/timeMD5", which the overlay shows while a table is closed).
    /// One that no mounted bundle has is left out, and its game answers "not open".
    std::vector<std::string> builtIn;
    Ref<UIElement> sicbo;
    Ref<UIElement> sicboMD5;
    Ref<Node> poker;
    Ref<Node> longshort;
    Ref<Node> razedivAvev;
    Ref<Node> attachMent;
    Ref<Node> particalSnow;
    Ref<Node> particalTet;

protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    /// Where the overlay of a bundle-made game is kept: the field its entry names (`GameEntry::hostField`), else a
    /// slot of its own.
    [[nodiscard]] Ref<Node>* slotOf(const GameEntry& game);
    void open(Node& overlay);
    void makeBuiltIn();

    std::map<std::int64_t, Ref<Node>> bundleMade;
};

} // namespace orvex
