#pragma once
/// One tile of the lobby's game grid: it shows the game's model (a template named "model_" + id, built in or
/// downloaded), up to three jackpot amounts, and the download of the game's bundles; a tap fetches the bundles
/// once per run and then opens the game as the game-id table says. A tile of an outside provider's category opens
/// the provider arena instead.
///
/// The lobby list creates it from a template and calls `initGame` once. It hears the bundle progress and the
/// jackpot reply while it is active. Main thread.

#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/core/Routine.h"
#include "engine/types/Type.h"
#include "framework/core/NmEventManager.h"
#include "net/message/KxMessage.h"
#include "shell/lobby/GameBundleLoader.h"
#include "shell/lobby/LoadGameEvent.h"
#include "ui/widgets/UIEvents.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orvex {

class Button;
class FillColor;
class Label;
class Node;
class Sprite;
class Widget;

/// One jackpot entry of the high-low game's list; the tile shows `value`.
struct CacheBetInfo {
    std::int32_t id = 0;
    std::int64_t value = 0;
};

/// The size of a tile of one animation type.
struct TileSize {
    Vec2 size{200, 200};

    static void describe(Type<TileSize>& type) { type.field("size", &TileSize::size); }
};

class BtnGame : public GameBundleLoader, public NmEventListener<LoadGameEvent> {
public:
    static void describe(Type<BtnGame>& type);

    /// Sets the tile up for one entry of the game list; called once.
    void initGame(std::int64_t nGameID, std::int32_t nGameTyp, std::int32_t sProvider, std::string sGameName,
                  std::int32_t nAniType);
    /// The tap: in the login scene it opens the login form; otherwise it fetches the bundles when needed, then
    /// opens the game.
    void onClickBtnGame(std::int64_t nGameID);
    /// Opens the game whose bundles are in.
    void goInGame(std::int64_t nGameID, std::string sceneToLoad);
    /// Jackpot amounts from the high-low game's list: entry i to label i.
    void OnLoadBingoByApi(const std::vector<CacheBetInfo>& lstInfo);
    /// Back to the idle look: enabled, untinted, no percentage, labels shown.
    void OnResetLoad();

    void OnNmEvent(const LoadGameEvent& event) override;

    [[nodiscard]] std::int64_t gameId() const { return _nGameID; }
    [[nodiscard]] std::int32_t gameType() const { return nGameType; }
    [[nodiscard]] const Ref<Node>& model() const { return _model; }
    [[nodiscard]] std::int64_t shownAmount(std::size_t i) const { return i < 3 ? cacheMoneyHu[i] : 0; }

    // --- Configuration: the tile template ---

    /// x scales the model and the width, y the height.
    Vec3 scaleFactor{1, 1, 1};
    /// A size per animation type.
    std::vector<TileSize> _sizes;
    /// The node whose children are the built-in models ("model_" + id).
    Ref<Node> templateModel;
    /// The three jackpot amounts.
    std::vector<Ref<Label>> labels;
    Ref<Label> progress;
    /// The placeholder, hidden once a model shows.
    Ref<Widget> SprItem;
    Ref<Button> button;
    EventList<> onStartLoad, onComplete;

    /// How long a jackpot amount counts up to its new value.
    static constexpr float countSeconds = 2.9f;

protected:
    void onEnable() override;
    void onDisable() override;

    [[nodiscard]] std::int64_t loadingGameId() const override { return _nGameID; }
    void bundlesIn(const std::string& name, const std::shared_ptr<Bundle>& assets,
                   const std::shared_ptr<Bundle>& scene) override;
    void bundlesFailed() override { OnResetLoad(); }

private:
    void onMessage(const KxMessagePtr& message);
    void onBingoFund(const KxMessage& message);
    /// Steps 3 to 6 of the set-up, with a built-in or downloaded model.
    void placeModel(const Node& modelTemplate, bool withAnchors);
    /// The latest jackpot amounts heard in this run, by game id, so that a tile made again (the grid is rebuilt
    /// when the game list comes or the first tab is chosen) shows them at once rather than nothing until a poll
    /// is answered.
    using LastJackpots = std::map<std::int64_t, std::array<std::optional<std::int64_t>, 3>>;
    [[nodiscard]] static LastJackpots& lastJackpots();
    /// Shows the latest amounts of this tile's game, when there are some and the model has anchors for them.
    void showRemembered();
    /// Shows `amount` in label i: at once the first time, else counting from what it shows.
    void showAmount(std::size_t i, std::int64_t amount);
    void fillAll(float alpha);
    Routine loadModel(std::string name);
    Routine countUp(std::size_t i, std::int64_t from, std::int64_t to);

    std::int64_t _nGameID = 0;
    std::int32_t nGameType = 100;
    std::int32_t _sProvider = 0;
    std::string _sGameName;
    std::int32_t _nAnitype = 0;
    Ref<Sprite> spriteModel;
    Ref<Node> _model;
    /// The model's jackpot anchors: its direct children named "bingo".
    std::vector<Ref<Node>> childs;
    bool isFirst = true;
    std::array<std::int64_t, 3> cacheMoneyHu{};
    /// What the labels show now, which a count moves through.
    std::array<std::int64_t, 3> shownMoneyHu{};
    std::array<RoutineHandle, 3> counting;
    Subscription messages;
};

} // namespace orvex
