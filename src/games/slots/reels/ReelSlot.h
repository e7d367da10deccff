#pragma once
/// What every five-reel line slot shares, on the slot machine base: five reels of three rows paying on the lines
/// the player chooses. Unlike the 3x3 slot, a spin takes its stake and starts the reels as the request leaves; the
/// reels turn until the reply is in and then stop on its grid. The won lines are drawn with their lit cells, all
/// at once and then one by one; the win counts up on the win label and the balance label.
///
/// A machine adds its message set, its pay-line table and cell rule, and its own extras (a bonus pick game, free
/// spins) through the hooks below. A refused spin brings the reels to rest, gives the stake and the balance hold
/// back and ends auto mode.

#include "framework/core/NmEventManager.h"
#include "games/slots/SlotMachine.h"
#include "games/slots/reels/LineRules.h"
#include "net/ids/ReelMessages.h"
#include "net/message/KxMessage.h"
#include "net/session/UserInfo.h"
#include "shell/overlay/KeyBehaviours.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace orvex {

class ItemChoosedBet3x5;
class ItemRoll3x3;
class Label;
class LineController;

class ReelSlot : public SlotMachine, public IBackBehavior, public NmEventListener<UserInfoEvent> {
public:
    static void describe(Type<ReelSlot>& type);

    /// The spin button: the stake leaves the shown balance and the reels start at once.
    void startRoll() override;

    // --- The line and bet panel ---
    void chooseAll();
    /// The even-numbered lines (odd indexes).
    void chooseChan();
    /// The odd-numbered lines (even indexes).
    void chooseLe();
    void unChoosed();
    void onChooseLine(std::int32_t line, bool chosen);
    void nextBet();
    void previousBet();
    void updateBet();
    /// Shows one pay-line alone, while no reel turns.
    void showLine(std::int32_t id);
    [[nodiscard]] std::int32_t CountLineChoosed() const;
    /// The chosen lines, as the other parts of the machine read them.
    [[nodiscard]] std::int32_t CountLine() const { return CountLineChoosed(); }
    /// Reels of the spin still turning: 5 as it starts, one less at each stop.
    [[nodiscard]] std::int32_t effectRoll() const { return resultEffect; }
    /// The chosen line ids in ascending order joined by ",".
    [[nodiscard]] std::string chosenLines() const;
    /// The stake of one spin: the bet of the chosen level times the chosen lines, in 64 bits.
    [[nodiscard]] std::int64_t spinStake() const;

    /// The auto and fast switches' change events.
    using SlotMachine::turnAuto;
    using SlotMachine::turnFast;
    void turnAuto(bool on) { turnAutoToogle(on); }
    void turnFast(bool on) { turnFastToogle(on); }

    /// Test mode: spins cost nothing and pay nothing here, and say so.
    void turnFreeMode();
    /// Whether test mode may change now.
    [[nodiscard]] virtual bool mayTurnFreeMode() const { return true; }
    [[nodiscard]] bool FreeMode() const { return freeMode; }
    /// Leaves for the lobby.
    virtual void btnBack();

    bool onBack() override {
        btnBack();
        return true;
    }
    [[nodiscard]] int getLevel() const override { return 0; }
    void OnNmEvent(const UserInfoEvent& event) override;

    [[nodiscard]] std::int64_t WinMoney() const { return cacheWinMoney; }
    [[nodiscard]] const std::vector<ResultLine>& ResultLines() const { return cacheResultLine; }
    [[nodiscard]] const ReelGrid& Grid() const { return grid; }
    [[nodiscard]] bool Joined() const { return !CacheBets().empty(); }
    [[nodiscard]] bool Out() const { return isOut; }
    /// The cell of a reel at a line row (0-2), or null.
    [[nodiscard]] ItemRoll3x3* cellAt(std::int32_t reel, std::int32_t row) const;
    /// The drawn line of an id, or null.
    [[nodiscard]] LineController* lineAt(std::int32_t id) const;
    /// The lights made so far to run along won lines; each is used again once it has run its line.
    [[nodiscard]] const std::vector<Ref<Node>>& TrailPool() const { return cacheTrail; }

    std::vector<Ref<NimoParallax>> _mainRolls;
    std::vector<Ref<ItemChoosedBet3x5>> _items;
    /// The drawn pay-line that every line id copies, and the node the copies go under.
    Ref<LineController> lineTemplate;
    Ref<Node> attachmentLine;
    /// The light that runs along a won line and lights the line's cells as it touches them; copies go beside it.
    Ref<Node> templateTrail;
    /// World units a second.
    float trailSpeed = 3.5f;
    Ref<Label> _lblCountLine;
    Ref<Label> _labelBet;
    Ref<Label> _labelBetted;
    Ref<CountLabel> _labelWin;
    Ref<CountLabel> _labelMyMoney;
    Ref<Node> _labelBingoSeverFreeMode;
    Ref<Button> _previousBet;
    Ref<Button> _nextBet;
    Ref<Button> btnChooseLine;
    Ref<NimoFrameCache> btnTurnFree;
    Ref<Node> effectWin;
    /// Shown over the win while a trial spin is presented: it costs and pays nothing.
    Ref<Node> trialMark;
    bool freeMode = false;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    [[nodiscard]] std::vector<NimoParallax*> reels() const override;
    void sendGetInfo() override;
    void applyResult() override;
    void onLastStop() override;

    // --- What a machine adds ---

    [[nodiscard]] virtual const Reels::MessageSet& messages() const = 0;
    /// Every message set whose replies this machine hears.
    [[nodiscard]] virtual std::vector<Reels::MessageSet> heard() const = 0;
    [[nodiscard]] virtual std::int32_t lineCount() const = 0;
    [[nodiscard]] virtual std::vector<LineCell> litCells(ResultLine line) const = 0;
    [[nodiscard]] virtual const LineInfo* lineInfo(std::int32_t id) const = 0;
    /// The PLAY request of the present spin.
    [[nodiscard]] virtual KxMessagePtr playRequest() = 0;
    /// Before a spin: true when the machine did something else instead (opened its bonus game).
    virtual bool beforeSpin() { return false; }
    /// Whether a pending automatic spin stays pending with auto mode off (free spins left).
    [[nodiscard]] virtual bool keepsGoing() const { return isAuto; }
    /// Whether this spin is paid by a free spin: no stake is taken.
    [[nodiscard]] virtual bool spinIsFree() const { return false; }
    /// The spin is under way and its request about to leave (once, whatever retries follow).
    virtual void onSpinStarted() {}
    /// The extras of an accepted PLAY reply.
    virtual void readExtras(const KxMessage& msg) { (void)msg; }
    /// A refused spin: what the machine took for it goes back.
    virtual void onRefused() {}
    /// At the last stop, before the win and the lines.
    virtual void beforePresentation() {}
    /// A result without won lines, outside auto mode.
    virtual void noLinesManual() { setBlock(false); }
    /// Manual mode after the won lines: true when the machine takes over (its bonus).
    virtual bool afterLinesManual() { return false; }
    /// Whether the line cycle must wait (a bonus pending).
    [[nodiscard]] virtual bool cyclePaused() const { return false; }

    // --- What the base gives a machine ---

    void hideLines();
    /// Puts away the lights still running.
    void hideTrails();
    void resetCells();
    /// Sends a light along line `id`, lighting `lit` as it passes them.
    void runTrail(std::int32_t id, const std::vector<LineCell>& lit);
    /// Shows the widgets of the present mode: test mode or not.
    void showFreeDesign();
    void sendPlay();
    void startLineCycle(float delay);

    std::int32_t currentLine = 0;
    std::vector<ResultLine> cacheResultLine;
    ReelGrid grid{};
    std::int64_t cacheWinMoney = 0;
    bool timingAuto = false;
    bool timingNextLine = false;
    float timingReRoll = 0;
    float timeRequest = 0;
    bool isOut = false;
    bool isEffecting = false;
    std::int64_t cacheMoney = 0;
    /// What the present spin took from the shown balance.
    std::int64_t takenStake = 0;

private:
    void onMessage(const KxMessagePtr& message);
    void onJoin(const KxMessage& msg);
    void onPlay(const KxMessage& msg);
    void onInfo(const KxMessage& msg);
    void refuse(const KxMessage& msg);
    void fixGrid();
    void showLineWin();
    void drawLine(LineController& line, std::int32_t id);
    /// The points a line and its light follow, in world units: through its cells and on past both ends.
    [[nodiscard]] std::vector<Vec3> linePoints(std::int32_t id) const;
    Node* takeTrail();
    Routine lineCycle(std::int32_t tag, float delay);
    void showMoney(std::int64_t amount);

    std::vector<Ref<LineController>> _lines;
    std::vector<Ref<Node>> cacheTrail;
    bool replyIn = false;
    bool awaitingReply = false;
    bool refused = false;
    /// The spin a routine belongs to; a new spin ends the routines of the last.
    std::int32_t spinTag = 0;
    Subscription serverMessages;
};

} // namespace orvex
