#pragma once
/// The controller of a Mậu binh table scene: the card table over Mậu binh's records and views. It reads the join
/// snapshot into `MauBinhGameInfo`, drives the table through its ring of states (waiting, the deal, arranging, the
/// result), deals 13 cards to every player of a match, runs the arrangement (the own seat swaps cards; the manager
/// sends each swap, finishing with a confirmation for a fouled hand, taking back, declaring a special hand), and
/// plays a match's result in steps, moving the own balance on screen step by step (MauBinhResult.cpp). It drives the
/// seats through two events of its own, the table entering a state (`MauBinhChangeState`) and a change of the
/// controls (`MauBinhUIBehavior`), which it raises and handles itself. A live state that skips a step of the ring
/// joins the table again. Main thread.

#include "framework/core/NmEventManager.h"
#include "games/cards2/maubinh/MauBinhAvatar.h"
#include "games/cards2/maubinh/MauBinhCard.h"
#include "games/cards2/maubinh/MauBinhMessages.h"
#include "games/cards2/maubinh/MauBinhModel.h"
#include "table/manager/BaseGameCardManager.h"

#include <optional>
#include <string>
#include <vector>

namespace orvex {

class ItemEffectMb;
class Label;

class MauBinhGameManager
    : public BaseGameCardManager<MauBinhGameInfo, STATE_GAME_MB, MauBinhAvatar, UserMauBinhInfo, MauBinhCard, CardInfo>,
      public NmEventListener<MauBinhChangeState>,
      public NmEventListener<MauBinhUIBehavior> {
public:
    static void describe(Type<MauBinhGameManager>& type);
    /// The manager of the running Mậu binh scene; none outside one.
    [[nodiscard]] static Ref<MauBinhGameManager> Instance();
    MauBinhGameManager();

    void setInfo(std::shared_ptr<MauBinhGameInfo> record) override;
    void addMorePlayer(std::shared_ptr<UserGameInfo> player) override;
    void executeAllPlayers(std::vector<std::shared_ptr<UserGameInfo>> players) override;
    void restartGame() override;

    /// Takes the table to `pState`; a live state out of the ring joins the table again instead.
    void setStateGame(STATE_GAME_MB pState, bool pInit);
    void hideUIInteract();

    // --- The own player's actions, bound to the table's controls ---

    void ready() { progressReadyMb(true); }
    void unready() { progressReadyMb(false); }
    void progressReadyMb(bool pBool);
    /// The own seat's swap: remembers the special level, shows the special-hand button for one, sends the swap.
    void progressSwapCard(std::int32_t pIndex, std::int32_t pIndex2, std::int32_t pLevelGroup);
    /// Finishes the arrangement, declaring the special hand with `pBingo`; a fouled hand asks first.
    void swapDone(bool pBingo);
    void finish() { swapDone(false); }
    void declareSpecial() { swapDone(true); }
    /// Takes a finished arrangement back.
    void resort();
    void progressSortDone(bool pBool, bool isBingo);

    // --- The result (MauBinhResult.cpp) ---

    void startResult(bool imediately);
    /// The row of that user in step `pStep`, or -1.
    [[nodiscard]] std::int32_t indexFindPlayerResult(std::int32_t pStep, const std::string& pUserName) const;
    void OnResultEvent();
    /// Gives back the holds this table put on the shown balance.
    void releaseBalanceHold();

    void OnNmEvent(const MauBinhChangeState& event) override;
    void OnNmEvent(const MauBinhUIBehavior& event) override;
    void OnNmEvent(const GameCardEvent& event) override { CardTableCore::OnNmEvent(event); }
    void onPause() override;

    // --- What tests and the views read ---

    [[nodiscard]] STATE_GAME_MB initStateNow() const { return initState; }
    [[nodiscard]] std::int32_t currentLevelNow() const { return currentLevel; }
    [[nodiscard]] std::int32_t effectDelayMoneyNow() const { return std::int32_t(balanceHolds.size()); }
    [[nodiscard]] float timerCounter() const { return _timerCounter; }
    [[nodiscard]] const std::vector<std::optional<std::vector<MauBinhDefineMessage::PlayerResult>>>& results() const {
        return listResult;
    }
    [[nodiscard]] const std::vector<ItemEffMBListInfo>& pendingRewards() const { return _lstEffMBInfo; }
    [[nodiscard]] bool resultRunning() const { return resultRoutine.running(); }

    // --- Scene data ---

    Ref<Node> btnResort;
    Ref<Node> btnComplete;
    Ref<Node> btnMauBinh;
    Ref<Node> blackBackGroundSort;
    Ref<Node> boxTime;
    Ref<Label> labelTime;
    std::string audioEvent;
    /// The effect of the challenge rewards, handed to the thrown-item layer when it has none of its own.
    Ref<ItemEffectMb> rewardTemplate;
    /// Shown while the own player only watches: the button to sit down; and while seated at a waiting table.
    Ref<Node> layerNotInTable;
    Ref<Node> layerSeated;
    /// Where the countdown stands while the own player arranges, and otherwise.
    Vec3 boxTimeArranging{285, 125, 0};
    Vec3 boxTimeResting{25, 225, 0};

protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    [[nodiscard]] bool conditionSortPos(const UserGameInfo& own) const override;
    [[nodiscard]] bool conditionCountDownAutoReady() const override;
    [[nodiscard]] bool matchRunning() const override;
    [[nodiscard]] bool takesReady() const override;
    void autoReady() override { progressReadyMb(true); }
    void ExecutingInstance(const KxMessage& message) override;
    void executeGameMsg(const KxMessage& message) override;
    void executeJoinGame(const KxMessage& message) override;
    void executeLeaveGameNotify(const KxMessage& message) override;
    void executeReady(const KxMessage& message) override;
    void playerReady(const std::string& userName, bool ready) override;
    void dealComplete(bool immediately) override;

    /// A match begins (`DEAL_CARD`) or ends (`END_GAME`), as the server's start and end notices say; other states
    /// come with no notice of their own.
    void executeChangeStateNotifi(const KxMessage& message, STATE_GAME_MB state);

private:
    void executeStartGame(const KxMessage& message);
    void executeEndGame(const KxMessage& message);
    void executeChangeSwapStateNotify(const KxMessage& message);
    void executeChallengeReward(const KxMessage& message);
    void executeBalance(const KxMessage& message);
    void executechangeSettingMb(const KxMessage& message);
    void setPlayingCard(bool playing);
    void placeBoxTime(bool arranging);
    void relayout(const Ref<Node>& button);
    void showSetting(std::int32_t seconds);
    void confirmedFinish(bool pBingo);
    Routine resultNext(std::int32_t pStep, float pDelay);
    void playStep(std::int32_t step, float& next);
    [[nodiscard]] MauBinhAvatar* own() const { return ownSeat(); }

    std::vector<std::optional<std::vector<MauBinhDefineMessage::PlayerResult>>> listResult;
    std::vector<ItemEffMBListInfo> _lstEffMBInfo;
    std::vector<Subscription> balanceHolds;
    RoutineHandle resultRoutine;
    bool _firstTime = true;
    float _timerCounter = 0;
    std::int32_t countBingo = 0;
    std::int32_t currentLevel = 0;
    STATE_GAME_MB initState = STATE_GAME_MB::WAIT_START;
};

} // namespace orvex
