#pragma once
/// The controller of a Bầu cua table: it builds the table from the join snapshot and follows the server's states
/// (the host shakes the covered bowl, betting opens on the six gates, the dice come and the bowl is opened: by the
/// player's drag, or by itself after 5 s, at once for a viewer), lets the own player bet within the gate limit,
/// repeat or double the last match's stakes, shows the winning gates, every seat's change and the dice history,
/// and handles the host's end of the shake, sitting, standing up, ready and leaving.
///
/// The seats follow it through `BauCuaChangeStateEvent` and `BauCuaUIBehaviorEvent`, which it also hears itself.
/// The result of a match shows once: a next start that comes while the bowl is still closed shows it first, so
/// the settlement is never lost and a late reveal never sends the table back to waiting in mid-match. Every gate,
/// face and die the server names is checked before it indexes anything. Main thread.

#include "framework/core/NmEventManager.h"
#include "games/cards2/baucua/BauCuaAvatar.h"
#include "games/cards2/baucua/BauCuaRecords.h"
#include "games/cards2/baucua/BauCuaRules.h"
#include "table/manager/BaseGameCardManager.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvex {

class BoxHistory;
class Button;
class ButtonInfo;
class Collider;
class KxTable;
class Label;
class NimoFrameCache;
class ShakeItem;
class SpringBowl;
class Sprite;

class BauCuaManager
    : public BaseGameCardManager<BauCuaGameInfo, BauCuaState, BauCuaAvatar, UserBauCuaInfo, CardItem, CardInfo>,
      public NmEventListener<BauCuaChangeStateEvent>,
      public NmEventListener<BauCuaUIBehaviorEvent> {
public:
    static void describe(Type<BauCuaManager>& type);
    BauCuaManager();

    /// The manager of the running table scene, or null.
    [[nodiscard]] static BauCuaManager* Instance();

    [[nodiscard]] std::int64_t minBet() const;
    [[nodiscard]] std::int32_t maxBet() const;

    // --- The player's controls ---

    void progressShakeDone();
    /// Chooses chip `index` (0 to 4: one, five, ten, twenty or fifty table bets).
    void OnChangeBet(std::int32_t index);
    /// Bets the chosen chip on gate `gateId`, within the gate's limit.
    void onBet(std::int32_t gateId);
    void onRebetAction() { onRebet(1); }
    void onRebetX2Action() { onRebet(2); }
    void onRebet(std::int32_t type);
    void OnShowBoxHistory();
    void OnShowBoxSetting() override;
    /// The bowl goes back over the dice.
    void closeBowl();
    /// A control's preview of a result: the win effect of gates 0 up to the table's row count, less one.
    void ShowEffectResult(const KxTable& pInfoDice);
    /// The bowl was dragged off: the result shows now.
    void onBowlOpened() { OnShowResult(); }

    // --- The match ---

    void progressBetGame(std::int32_t gateID, std::int64_t pMoney);
    void enableBtnChoose(bool enabled);
    void hideUIInteract();
    void onSetDiceResult(const baucua::Dice& dice);
    /// Clears the bowl away after a moment (5 s for a seated player, who may drag it first) and shows the result.
    void onResultState();
    /// The dice's gates, the history and the settlement; once a match.
    void OnShowResult();
    void OnResetResult();

    void OnNmEvent(const BauCuaChangeStateEvent& event) override;
    void OnNmEvent(const BauCuaUIBehaviorEvent& event) override;

    // --- What tests and the scene read ---

    [[nodiscard]] const std::vector<ItemHistoryBauCuaInfo>& history() const { return _lstHistory; }
    [[nodiscard]] const std::optional<baucua::Stakes>& lastStakes() const { return _lstBetIngate; }
    [[nodiscard]] std::int32_t chipMultiplier() const { return _nPerCent; }
    [[nodiscard]] float timeLeft() const { return _timerCounter; }
    /// The bowl is still closed over dice that have come: their result is yet to show.
    [[nodiscard]] bool resultPending() const { return pendingResult; }
    [[nodiscard]] ButtonInfo* gate(std::int32_t index) const;

    // --- Scene data ---

    std::vector<Ref<NimoFrameCache>> _lstBtnX;
    std::vector<Ref<ButtonInfo>> _listBtnChoose;
    /// Each chip's amount, written from the table's bet.
    std::vector<Ref<Label>> chipLabels;
    Ref<Node> gridWaiting;
    Ref<Node> gridInGame;
    Ref<Node> gridShakeDone;
    Ref<ShakeItem> _itemDisk;
    /// The time bar, shown while the table bets; its fill (`timeFill`, else its own sprite) shows the time left.
    Ref<Node> boxTime;
    Ref<Sprite> timeFill;
    Ref<Label> labelTime;
    Ref<SpringBowl> _bowl;
    Ref<Collider> dragBowl;
    std::vector<Ref<NimoFrameCache>> _dices;
    Ref<Node> alldice;
    Ref<Button> btnRebet;
    Ref<Button> btnRebetX2;
    Ref<BoxHistory> boxHistory;
    /// Sounds: the bowl shaken, a bet placed, the bowl opened, a win.
    std::string audioShake, audioBet, audioOpen, audioWin;

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void initGame() override;
    [[nodiscard]] bool conditionSortPos(const UserGameInfo& own) const override;
    [[nodiscard]] bool waitingForMatch() const override { return StateGame() == WAIT_START; }
    [[nodiscard]] bool takesReady() const override { return StateGame() == WAIT_START; }
    [[nodiscard]] bool matchRunning() const override { return StateGame() != WAIT_START; }
    void restartGame() override;
    void ExecutingInstance(const KxMessage& message) override;
    void executeGameMsg(const KxMessage& message) override;
    void executeJoinGame(const KxMessage& message) override;
    void executeLeaveGameNotify(const KxMessage& message) override;
    void executeLeaveGame(const KxMessage& message) override;
    void executeLeaveTable(const KxMessage& message) override;
    void executeReady(const KxMessage& message) override;
    void onOwnSeated() override;
    void onOwnStoodUp() override;
    void showReadyButtons(bool ready, bool shown = true) override;
    void preloadCard() override {}

private:
    void executeChangeStateNotifi(const KxMessage& message, BauCuaState state);
    void executeBetActionNTFY(const KxMessage& message);
    void executeBetActionAck(const KxMessage& message);
    void startShake(bool fadeIn);
    Routine revealLater(float wait);
    /// The own seat hosts the table.
    [[nodiscard]] bool selfHosts() const;
    /// The error toast of a Bầu cua reply; false when the reply succeeded.
    static bool errorToast(const KxMessage& message, float seconds);
    void playSound(const std::string& name) const;
    void layoutWaiting();

    std::vector<ItemHistoryBauCuaInfo> _lstHistory;
    std::optional<baucua::Stakes> _lstBetIngate;
    std::optional<baucua::Dice> dice;
    std::shared_ptr<KxTable> _infoPurchase;
    std::string _pUserHost;
    Vec3 cachePosBowl{};
    float _timerCounter = 0;
    std::int32_t _nPerCent = 1;
    bool pendingResult = false;
    RoutineHandle reveal;
};

} // namespace orvex
