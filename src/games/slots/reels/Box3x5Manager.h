#pragma once
/// The 25-line slots: game 769 (scene "3x5") and game 772 (scene "dong252"), one class with the message set that
/// the scene's `gameID` selects. Symbol 2 is wild on their lines, for every symbol but 0.

#include "games/slots/reels/ReelSlot.h"

namespace orvex {

class BoxTop3x5;

class MiniGame3x5Manager;

class Box3x5Manager : public ReelSlot {
public:
    static void describe(Type<Box3x5Manager>& type);
    /// The machine of the scene, or null.
    [[nodiscard]] static Ref<Box3x5Manager> InstanceRaw();

    /// The pick game has ended: the slot takes over again.
    void backGame();
    [[nodiscard]] bool BonusPending() const { return isBonus; }
    /// Besides the base's conditions, no bonus waits under its cover.
    [[nodiscard]] bool isEnableRoll() const override;
    [[nodiscard]] std::int32_t Factor() const { return factor; }

    std::int64_t gameID = Reels::GAME_250;
    /// Covers the machine while a bonus waits to be played.
    Ref<Node> blockBonus;
    Ref<MiniGame3x5Manager> bonusLayer;

    /// The leaderboard, whose tabs follow the bets.
    Ref<BoxTop3x5> boxTop;

protected:
    void awake() override;
    void onBetsLoaded() override;
    [[nodiscard]] std::int64_t gameId() const override { return gameID; }
    [[nodiscard]] const Reels::MessageSet& messages() const override;
    [[nodiscard]] std::vector<Reels::MessageSet> heard() const override;
    [[nodiscard]] std::int32_t lineCount() const override { return std::int32_t(LineConfig::Info.size()); }
    [[nodiscard]] std::vector<LineCell> litCells(ResultLine line) const override { return litCellsRun(grid, line); }
    [[nodiscard]] const LineInfo* lineInfo(std::int32_t id) const override;
    [[nodiscard]] KxMessagePtr playRequest() override;
    bool beforeSpin() override;
    void readExtras(const KxMessage& msg) override;
    void noLinesManual() override;
    bool afterLinesManual() override;
    [[nodiscard]] bool cyclePaused() const override { return isBonus; }
    void onEnable() override;

private:
    void openBonus();

    std::int32_t factor = 1;
    std::vector<std::int32_t> bonusResult;
    bool isBonus = false;
};

} // namespace orvex
