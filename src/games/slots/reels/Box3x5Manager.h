#pragma once
/// The 25-line slots: game 769 (scene "3x5") and game 772 (scene "dong252"), one class with the message set that
/// the scene's `gameID` selects. Symbol 2 is wild on their lines, for every symbol but 0.

#include "games/slots/reels/ReelSlot.h"

namespace orvex {

class Box3x5Manager : public ReelSlot {
public:
    static void describe(Type<Box3x5Manager>& type);
    /// The machine of the scene, or null.
    [[nodiscard]] static Ref<Box3x5Manager> InstanceRaw();

    std::int64_t gameID = Reels::GAME_250;

protected:
    void awake() override;
    [[nodiscard]] std::int64_t gameId() const override { return gameID; }
    [[nodiscard]] const Reels::MessageSet& messages() const override;
    [[nodiscard]] std::vector<Reels::MessageSet> heard() const override;
    [[nodiscard]] std::int32_t lineCount() const override { return std::int32_t(LineConfig::Info.size()); }
    [[nodiscard]] std::vector<LineCell> litCells(ResultLine line) const override { return litCellsRun(grid, line); }
    [[nodiscard]] const LineInfo* lineInfo(std::int32_t id) const override;
    [[nodiscard]] KxMessagePtr playRequest() override;
};

} // namespace orvex
