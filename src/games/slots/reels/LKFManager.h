#pragma once
/// The 20-line slots with free spins: game 770 (scene "dong200"), 773 ("dong202") and 774 ("dong203"), one class
/// with the message set that the scene's `_nGame` selects (305 for 773, 306 for 774, anything else 770). A reply
/// may bring free spins; while the player holds some, the machine spins them one after the other at no stake, and
/// leaving asks first, since they would be lost. Its lines light by the plain rule: the exact symbol, no wild.

#include "games/slots/reels/ReelSlot.h"
#include "shell/scenes/SceneManageState.h"

namespace orvex {

class BoxTopLKF;

class LKFManager : public ReelSlot {
public:
    static void describe(Type<LKFManager>& type);
    [[nodiscard]] static Ref<LKFManager> InstanceRaw();

    /// The back button and key: at once without free spins, else after a question.
    void buttonBack();
    void btnBack() override { buttonBack(); }
    /// Leaves for the lobby without asking.
    void leave();
    void updateFreeDesign();
    [[nodiscard]] std::int32_t FreeSpin() const { return freeSpin; }
    [[nodiscard]] std::int64_t GameNumber() const;

    std::int32_t _nGame = 0;
    /// The free-spin counter panel; its label shows the count.
    Ref<Node> boxFreeTurn;
    Ref<Label> labelFreeTurn;
    /// The pop-up that announces won free spins, and its label.
    Ref<Node> textFreeturn;
    Ref<Label> labelTextFreeturn;

    /// The leaderboard, whose tabs follow the bets.
    Ref<BoxTopLKF> boxTop;

protected:
    void awake() override;
    void onBetsLoaded() override;
    void onEnable() override;
    void onDisable() override;
    [[nodiscard]] std::int64_t gameId() const override { return GameNumber(); }
    [[nodiscard]] const Reels::MessageSet& messages() const override;
    [[nodiscard]] std::vector<Reels::MessageSet> heard() const override;
    [[nodiscard]] std::int32_t lineCount() const override { return std::int32_t(LineConfigLKF::Info.size()); }
    [[nodiscard]] std::vector<LineCell> litCells(ResultLine line) const override { return litCellsPlain(grid, line); }
    [[nodiscard]] const LineInfo* lineInfo(std::int32_t id) const override;
    [[nodiscard]] KxMessagePtr playRequest() override;
    [[nodiscard]] bool keepsGoing() const override { return isAuto || freeSpin > 0; }
    [[nodiscard]] bool spinIsFree() const override { return freeSpin > 0; }
    [[nodiscard]] bool mayTurnFreeMode() const override { return freeSpin < 1; }
    void onSpinStarted() override;
    void readExtras(const KxMessage& msg) override;
    void onRefused() override;
    void beforePresentation() override;
    void onIdleEnd() override {
        if (keepsGoing())
            startRoll();
    }
    /// The free spins left wait for the jackpot banner to be put away.
    [[nodiscard]] bool holdsForJackpot() const override { return freeSpin >= 1; }
    /// Game 773's spin button shows whether it may be pressed: its figure plays "Idle" when it may, "Rig" when not.
    void onRollEnabled(bool enabled) override;

private:
    /// The scene framework's back route, which leaves without the question.
    struct SceneRoute : IStateScene {
        LKFManager* owner = nullptr;
        [[nodiscard]] std::int32_t oderLayer() const override { return 1; }
        bool onBack() override {
            owner->leave();
            return true;
        }
    };

    void showCounter();
    Routine showFreePopup();

    std::int32_t freeSpin = 0;
    bool isShowFree = false;
    /// The free spins the last reply brought, for the pop-up.
    std::int64_t freeWon = 0;
    bool spinUsesFree = false;
    SceneRoute sceneRoute;
    /// Where the pop-up rests, as the scene placed it.
    Vec3 popupRest{0};
};

} // namespace orvex
