#pragma once
/// The 3x3 slot: three symbol reels of three rows and two factor reels, above the lobby as an overlay. The player
/// picks one of three stakes and spins; the server draws and settles, and the machine stops the reels on the drawn
/// symbols, draws the winning pay-lines (cycling them when there are two or more), shows the win and lets the
/// overlay present a jackpot or a big win. The jackpot fund of the chosen stake is asked every 4.1 s.
///
/// On a stopped symbol reel the elements 2, 3 and 4 are the cells of rows 0, 1 and 2 (index 0 is the lowest); on a
/// factor reel element 2 is the result cell.

#include "games/slots/SlotMachine.h"
#include "games/slots/roll3x3/Roll3x3Rules.h"
#include "net/message/KxMessage.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace orvex {

class ItemRoll3x3;
class LineController;
class BoxTop3x3;

class Roll3x3Manager : public SlotMachine {
public:
    static void describe(Type<Roll3x3Manager>& type);
    /// The machine of the run, or null; never searches or creates.
    [[nodiscard]] static Ref<Roll3x3Manager> InstanceRaw();

    void startRoll() override;

    [[nodiscard]] std::int64_t MoneyWin() const { return moneyWinInt; }
    [[nodiscard]] std::int32_t MatchID() const { return matchID; }
    [[nodiscard]] const std::vector<Roll3x3Line>& ResultLines() const { return resultLineWins; }
    /// The lines drawn for the present result, in reply order.
    [[nodiscard]] const std::vector<Ref<LineController>>& CurrentLines() const { return currentLines; }
    /// The cell of a symbol reel at a row (0-2), or null.
    [[nodiscard]] ItemRoll3x3* cellAt(std::int32_t reel, std::int32_t row) const;
    [[nodiscard]] ItemRoll3x3* factorCell(std::int32_t reel) const;

    std::vector<Ref<NimoParallax>> mainRolls;
    std::vector<Ref<NimoParallax>> factorRolls;
    Ref<Node> moneyWin;
    Ref<Node> boxToast;
    Ref<BoxTop3x3> boxTop3x3;
    Ref<LineController> _line;
    Ref<Node> attachmentLine;

protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;

    [[nodiscard]] std::int64_t gameId() const override { return Roll3x3::GAME_ID; }
    [[nodiscard]] std::vector<NimoParallax*> reels() const override;
    void sendGetInfo() override;
    void applyResult() override;
    void onLastStop() override;
    [[nodiscard]] bool mayGoFast() const override;
    void onBetsLoaded() override;

private:
    void onMessage(const KxMessagePtr& message);
    void onJoin(const KxMessage& msg);
    void onPlay(const KxMessage& msg);
    void onInfo(const KxMessage& msg);
    void showLineEffect();
    [[nodiscard]] LineController& obtainLine();
    void hideLines();
    void resetCells();
    Routine showLineQueue(std::size_t index, float delay, float firstDelay, std::int32_t tag);
    Routine hideWinAfter(float seconds);

    std::int32_t matchID = 0;
    std::int64_t moneyWinInt = 0;
    std::vector<Roll3x3Line> resultLineWins;
    std::optional<Roll3x3Result> pendingResult;
    std::vector<Ref<LineController>> cacheLine;
    std::vector<Ref<LineController>> currentLines;
    Vec3 cachePosTextWin{};
    Subscription messages;
};

} // namespace orvex
