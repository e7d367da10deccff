#pragma once
/// What the slot machines share: the life of a spin from the request to the end of its presentation. A spin is
/// one request and one reply; the reels start only when the reply is in, turn until the result has been fixed on
/// their cells (`isForever`), then slow down by the timings of the mode and call back once each. The shown balance
/// loses the stake when the reply arrives and is held (`UserInfo::holdShownMoney`) until the presentation ends, so
/// the balance changes only when the reels have stopped.
///
/// The stakes (chips, one a stake) and the jackpot fund of the chosen stake, auto and fast modes, the big-win hold on
/// spins (`idle` 1000), the jackpot and big-win banners of the overlay, the jackpot polling and the spin button that
/// follows `isEnableRoll` every frame live here; a machine adds its messages, its cells and its presentation. Hiding
/// the machine in mid-spin gives its balance holds back and stops its routines; showing it again brings it back to
/// ready (`recover`).

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/types/Type.h"
#include "framework/util/extensions/Pos.h"
#include "shell/minigames/TopGameLayer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvex {

class Button;
class CountLabel;
class NimoFrameCache;
class NimoParallax;
class SicboBtnNumber;
class Toggle;
class UIElement;

/// The reel timings of a mode, in seconds (and whole turns added to the stop).
struct ReelTimings {
    float durationToMaxSpeed = 1.0f;
    float durationAtMaxSpeed = 3.0f;
    float timeStop = 2.6f;
    std::int32_t countRoll = 1;
    friend bool operator==(const ReelTimings&, const ReelTimings&) = default;
};

/// Normal mode: three seconds at full speed before a 2.6 s stop; fast: 0.1 s before a 1 s stop.
[[nodiscard]] ReelTimings reelTimings(bool fast);

class SlotMachine : public Component, public IMiniGameWindow {
public:
    static void describe(Type<SlotMachine>& type);

    /// No spin is asked, turning or holding the button: the spin button is enabled exactly then.
    [[nodiscard]] virtual bool isEnableRoll() const { return !waitingRoll && idle <= 0 && resultEffect < 1; }
    [[nodiscard]] bool IsAuto() const { return isAuto; }
    [[nodiscard]] bool IsFast() const { return isFast; }
    [[nodiscard]] bool WaitingRoll() const { return waitingRoll; }
    [[nodiscard]] std::int32_t ReelsTurning() const { return resultEffect; }
    [[nodiscard]] float Idle() const { return idle; }
    /// The balance holds this machine has taken and not given back.
    [[nodiscard]] std::int32_t cacheDelayUpdate() const { return static_cast<std::int32_t>(holds.size()); }

    /// The spin button.
    virtual void startRoll() = 0;
    /// The mode switches; each changes only when the value differs. Fast mode takes effect at once when no reel
    /// turns, otherwise at the next spin.
    void turnAutoToogle(bool on);
    void turnFastToogle(bool on);
    void turnAuto() { setAuto(!isAuto); }
    /// Sets the auto toggle as a tap would, so that its change event reaches the machine; with no toggle, the mode.
    void turnAutoScript(bool on);
    void turnFast() { setFast(!isFast); }
    /// Closes the machine's overlay, unless a spin holds the close button.
    void closeGame();
    /// The back key: closes the box open over the machine, else the machine as its close button would.
    void backPressed() override;
    /// Opens box `index` of `boxes` (history, leaderboard, guide, as the scene lists them).
    void openBox(std::int32_t index);

    /// Chooses stake `index` (a chip's tap); an index outside the stakes is ignored. Once the funds are known, the
    /// chosen stake's is written at once.
    void setCurrentBet(std::int32_t index);
    /// A chip's tap: its record's x is the stake's index.
    void betIndex(Pos chip) { setCurrentBet(chip.x); }
    /// Chooses stake `index` as a chip does, but not before the funds are known.
    void betIndexInt(std::int32_t index);
    /// Shows a list of stakes on the chips and keeps it, as the join reply does.
    void loadBets(std::vector<std::int32_t> bets);
    [[nodiscard]] const std::vector<std::int32_t>& CacheBets() const { return cacheBets; }
    [[nodiscard]] std::int32_t CurrentBet() const { return currentBet; }

    /// The stake chips; a chip's record holds its index and its amount.
    std::vector<Ref<SicboBtnNumber>> labelBets;
    /// The jackpot fund of the chosen stake.
    Ref<CountLabel> lblBingo;

    Ref<Node> blockTouch;
    Ref<Button> btnRoll;
    Ref<Button> btnClose;
    Ref<Toggle> checkAuto;
    Ref<Toggle> checkFast;
    /// Pictures of the two modes: frame 1 on, 0 off.
    Ref<NimoFrameCache> buttonAuto;
    Ref<NimoFrameCache> btnFast;
    std::vector<Ref<UIElement>> boxes;
    /// The point that the jackpot and big-win banners follow.
    Ref<Node> anchorPosEffect;
    std::string soundRollShort = "slot_roll_short";
    std::string soundRollLength = "slot_roll_long";
    /// Seconds between two jackpot-fund requests.
    float pollSeconds = 5;

protected:
    /// A pay-line through the centres of its cells, first to last, run on by 0.4 of a cell at both ends so that
    /// it crosses the window from edge to edge. Fewer than two points come back as they are.
    [[nodiscard]] static std::vector<Vec3> acrossWindow(std::vector<Vec3> points);

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    // --- What a machine adds ---

    /// The game id that names the banners' bundle.
    [[nodiscard]] virtual std::int64_t gameId() const = 0;
    /// Every reel of the machine, in the order of their stop callbacks.
    [[nodiscard]] virtual std::vector<NimoParallax*> reels() const = 0;
    virtual void sendGetInfo() = 0;
    /// Fixes the drawn result on the reels' cells; runs once per spin, 0.51 s after the reels started (or when a
    /// hidden machine is shown again before that).
    virtual void applyResult() = 0;
    /// After the last reel of a spin stopped.
    virtual void onLastStop() = 0;
    /// When the big-win hold on spins runs out.
    virtual void onIdleEnd() {
        if (isAuto)
            startRoll();
    }
    /// Whether the machine may switch fast mode on now.
    [[nodiscard]] virtual bool mayGoFast() const { return true; }
    /// After the stakes changed (a leaderboard follows them with its tabs).
    virtual void onBetsLoaded() {}
    /// The spin button has just been enabled or disabled.
    virtual void onRollEnabled(bool enabled) { (void)enabled; }
    /// Whether spins wait while the jackpot banner shows (free spins would otherwise run on under it).
    [[nodiscard]] virtual bool holdsForJackpot() const { return false; }

    // --- What the base gives ---

    void setAuto(bool on);
    void setFast(bool on);
    /// Writes the timings of the present mode into every reel.
    void applyTimings();
    /// Takes one balance hold; `releaseHold` gives one back and says whether there was one.
    void takeHold();
    bool releaseHold();
    /// Starts the reels of a spin after their delays (the first to start plays the roll sound), each turning until
    /// `releaseReels`; the result is applied 0.51 s after the call.
    void spinReels(std::vector<float> delays);
    /// Lets every reel stop by its timings.
    void releaseReels();
    /// Shows the overlay's jackpot (`bingo`) or big-win banner of this game with `amount`, following
    /// `anchorPosEffect`; null when the game's bundle has none.
    Node* showBanner(bool bingo, std::int64_t amount);
    /// Blocks spins for the 4 s of a big-win banner, then hides it and lets spins go on 0.1 s later.
    void holdForBigWin();
    /// Blocks spins until `banner` is put away, then lets them go on 0.1 s later.
    void holdUntilClosed(Node& banner);
    void setBlock(bool shown);
    void hideBlockAfter(float seconds);
    /// Runs `action` after `seconds`, unless the machine is hidden first.
    void after(float seconds, std::function<void()> action);
    void setCloseEnabled(bool enabled);

    /// The chosen stake's amount, or -1 before the stakes came.
    [[nodiscard]] std::int32_t stake() const;
    /// Shows the jackpot funds of a reply, one a stake: a change of the chosen stake's fund counts up over 4 s,
    /// anything else is written at once.
    void showFunds(std::vector<std::int64_t> funds);
    /// The reply of a spin is in: its stake leaves the shown balance, which is held until `payWin`.
    void takeStake();
    /// The presentation of a spin is over: the hold is given back, and a win that the balance queued while it was
    /// held is added to the shown one.
    void payWin(std::int64_t amount);
    /// The jackpot banner, which ends auto mode and frees the controls, or the big-win banner and its hold, as the
    /// spin's reply said.
    void showWinBanner(std::int64_t amount);
    /// The end of auto mode's rest between two spins: the next spin, or free controls once auto mode is off.
    void autoContinue();

    bool waitingRoll = false;
    float idle = 0;
    bool isAuto = false, isFast = false;
    /// Reels of the spin that have not stopped yet.
    std::int32_t resultEffect = 0;
    bool resultApplied = true;
    bool isFirstRoll = false;
    bool isBingo = false, isBigWin = false;
    float currentDelayGetInfo = 0;

private:
    Routine startReel(NimoParallax* reel, float delay);
    Routine applyLater(float delay);
    Routine runLater(float delay, std::function<void()> action);
    void onReelStop();
    /// Brings a machine hidden in mid-spin back to ready.
    void recover();
    void showChosenChip();

    std::vector<std::int32_t> cacheBets;
    std::int32_t currentBet = 0;
    /// The funds of the last reply, one a stake; none before the first.
    std::optional<std::vector<std::int64_t>> funds;
    /// The fund on the label and the stake it belongs to.
    std::int64_t shownFund = 0;
    std::int32_t shownFundBet = 0;
    /// The banner that spins wait for, while they do.
    Ref<Node> holdingBanner;
    bool waitingBanner = false;
    std::vector<Subscription> chipTaps;
    std::vector<Subscription> holds;
    bool rollEnabled = true;
};

} // namespace orvex
