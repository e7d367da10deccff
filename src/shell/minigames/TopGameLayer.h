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
#include "shell/overlay/KeyBehaviours.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace orvex {

class AssetSource;
class UIElement;
struct GameEntry;

/// A mini-game window's own answer to the back key, which the host passes to the window in front: it closes what
/// it shows over itself, else itself, or keeps both (a slot whose reels run).
class IMiniGameWindow {
public:
    virtual ~IMiniGameWindow() = default;
    virtual void backPressed() = 0;
};

/// The windows stand one above the other as a whole: the one opened last is in front, with every box it opens, and
/// the back key goes to it before the screen beneath (its boxes with their own back listener come first).
class TopGameLayer : public Singleton<TopGameLayer>, public NmEventListener<LoadGameEvent>, public IBackBehavior {
public:
    /// Above the lobby, the tables and their boxes (0 and 1), below a window's own boxes (5) and the dialog (10).
    static constexpr int backLevel = 2;
    /// The panel depths the windows share, the front one at the top: above the screens and the host's own layers,
    /// below the overlay's dialogs and toasts.
    static constexpr int lowestDepth = 151, highestDepth = 199;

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
    /// The shown windows, the front one last.
    [[nodiscard]] std::vector<Node*> shownWindows() const;
    /// Puts a window in front of the others, with all its panels, keeping their order among themselves.
    void bringToFront(Node& overlay);

    [[nodiscard]] int getLevel() const override { return backLevel; }
    /// Passes the key to the window in front; false when none is shown.
    bool onBack() override;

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
    /// Every window the host knows, shown or not.
    [[nodiscard]] std::vector<Node*> windows() const;
    /// Gives the shown windows their depths, from the back one up to the front one.
    void restack();

    std::map<std::int64_t, Ref<Node>> bundleMade;
    /// The windows in the order they were last brought to the front, the front one last.
    std::vector<Ref<Node>> stacking;
    /// How far each window's panels stand from the depths their scene gave them.
    std::map<const Node*, int> lifted;
};

} // namespace orvex
