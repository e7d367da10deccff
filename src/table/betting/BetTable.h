#pragma once
/// The controller of a betting table (Liêng, Poker), the bulk that both games share: the join snapshot with the
/// buy-in limits, the pot and the match rows; the ring `WAIT_START -> DEAL_CARD -> GAMING -> END_GAME`; the deal
/// of the private cards; every bet, its turn and the own betting controls; the end of the match with its levels
/// and results; the table chips (`UserInfo::CoinPoker`) bought from the main balance and given back on leaving; the
/// ready rules of a table where one must hold chips to play.
///
/// The raise box and the purchase box are fields here, their handlers actions; their arithmetic is `BetMath`. A
/// game says what differs (`BetRules`, the snapshot's and the notices' own fields, the pot buttons, the level of a
/// point) through the hooks below. The seats hear the table through `BetChangeStateEvent` and
/// `BetUIBehaviorEvent`. Main thread.

#include "framework/core/NmEventManager.h"
#include "net/session/UserInfo.h"
#include "table/betting/BetMath.h"
#include "table/betting/BetRecords.h"
#include "table/manager/CardTableCore.h"

#include <cstdint>
#include <memory>
#include <string>

namespace orvex {

class AmountInput;
class BetSeat;
class CountLabel;
class Label;
class Slider;

class BetTable : public CardTableCore,
                 public NmEventListener<BetChangeStateEvent>,
                 public NmEventListener<BetUIBehaviorEvent>,
                 public NmEventListener<UserInfoEvent> {
public:
    static void describe(Type<BetTable>& type);

    [[nodiscard]] std::shared_ptr<BettingTableInfo> betInfo() const {
        return std::dynamic_pointer_cast<BettingTableInfo>(_info);
    }
    [[nodiscard]] BetState state() const { return static_cast<BetState>(_info ? _info->stateValue() : 0); }
    [[nodiscard]] BetSeat* betSeat(std::string_view userName) const;
    [[nodiscard]] BetSeat* ownBetSeat() const;

    /// Binds the record, then lays its state out at once and shows the pot.
    void bindTable(std::shared_ptr<TableInfo> record) override;
    void restartGame() override;
    /// Deals again from the first seat, animated: a try-out of the deal.
    void deal();

    // --- Betting, bound to the own controls ---

    /// The raise button: the first press opens the raise box at the least raise; the next sends the chosen raise
    /// (a call or check when it came to 0).
    void betAction();
    /// Fold (3) or call and check (2), with no amount.
    void actionGame(std::int32_t type);
    void progressBetGame(std::int32_t action, std::int64_t amount);
    /// The raise slider moved.
    void slideBet(float position);
    void OnAllIn();
    /// The pot buttons: the whole pot, a half, three quarters.
    void OnChooseBetPot();
    void OnChooseBetPot2();
    void OnChooseBetPot3();
    /// A multiple of the table bet.
    void choosebetAction(std::int32_t times);
    /// One table bet more or less.
    void OnCong();
    void OnTru();
    /// The typed amount: on every change, and on submit (which also moves the slider and rewrites the field).
    void onChangeInputBet(const std::string& text);
    void onSubmitInput(const std::string& text);
    /// The raise box at the least raise.
    void updateBetMoneyRange();
    /// What the raise box would send now.
    [[nodiscard]] std::int64_t BettedSetUp() const { return bettedSetUp; }
    [[nodiscard]] betmath::Stakes stakes() const;

    // --- The chip purchase ---

    void showBoxBuyGameCoin();
    /// Closes the box; a player left with fewer chips than the table's least stands up.
    void cancelBoxBuy();
    /// Sends the chosen purchase; nothing when it is 0 (the balance cannot buy what the table asks).
    void buyCoin();
    /// The purchase slider moved.
    void updateBoxBuyCoin(float position);
    void progressBuyGameCoin(std::int64_t coins);
    [[nodiscard]] std::int64_t MoneySetupBuy() const { return _moneySetupBuy; }
    [[nodiscard]] betmath::Purchase purchase() const;

    void OnNmEvent(const BetChangeStateEvent& event) override;
    void OnNmEvent(const BetUIBehaviorEvent& event) override;
    void OnNmEvent(const UserInfoEvent& event) override;

    [[nodiscard]] std::int64_t FollowRequire() const { return followRequire; }
    [[nodiscard]] bool ScheduleReady() const { return scheduleReady; }
    [[nodiscard]] float resultLeft() const { return resultSecondsLeft(); }

    // --- Scene data ---

    Ref<Node> gridWaiting;
    Ref<Node> gridInGame;
    Ref<Node> btnCall;
    /// The amount of a call; its parent holds it, beside the "check" caption.
    Ref<Label> followLabel;
    Ref<Label> checkLabel;
    Ref<Node> boxBetInGame;
    Ref<Node> boxBetTable;
    Ref<CountLabel> potLabel;
    Ref<Label> pot2;
    /// The big blind: twice the table bet (Poker).
    Ref<Label> bb;
    Ref<Node> boxBuyGameCoin;
    Ref<Node> btnBuyCoin;
    Ref<Label> minBetLabel;
    Ref<Slider> betSlider;
    Ref<AmountInput> betInput;
    Ref<Label> betLabel;
    Ref<Slider> buySlider;
    Ref<Label> buyMoneyLabel;
    Ref<Label> buyChipsLabel;
    Ref<Label> buyMinLabel;
    Ref<Label> buyMaxLabel;
    Ref<Label> buyAmountLabel;
    /// The text of "check" in the game's table.
    std::string checkText;

protected:
    void onEnable() override;
    void onDisable() override;
    [[nodiscard]] bool conditionSortPos(const UserGameInfo& own) const override;
    [[nodiscard]] bool matchRunning() const override;
    [[nodiscard]] bool conditionCountDownAutoReady() const override;
    void ExecutingInstance(const KxMessage& message) override;
    void executeGameMsg(const KxMessage& message) override;
    void executeJoinGame(const KxMessage& message) override;
    void executeLeaveGameNotify(const KxMessage& message) override;
    void executeLeaveGame(const KxMessage& message) override;
    void executeLeaveTable(const KxMessage& message) override;
    void onReadyRefused(std::int64_t code) override;
    void onResultCountdownEnd() override;
    void dealComplete(bool immediately) override;
    void showReadyButtons(bool ready, bool shown = true) override;

    // --- What each game says ---

    /// A new table record of the game's type, with its name.
    [[nodiscard]] virtual std::shared_ptr<BettingTableInfo> newTable() const = 0;
    /// The snapshot's tags of the buy-in limits, the player to act and the amount to call.
    struct SnapshotTags {
        std::uint8_t buyMin = 0, buyMax = 0, currentPlayer = 0, followRequire = 0;
    };
    [[nodiscard]] virtual SnapshotTags snapshotTags() const = 0;
    /// The game's own snapshot fields, once the players are read and before the record is bound.
    virtual void readSnapshot(const KxMessage& /*message*/, BettingTableInfo& /*record*/) {}
    /// The game's own fields of the start notice (match id, roles, tournament).
    virtual void readStart(const KxMessage& message) = 0;
    /// One row of the end notice's hands: the cards shown, the level and the highlight.
    virtual void readEndRow(BetSeat& seat, const KxTable& rows, std::uint32_t row) = 0;
    /// What the pot buttons send.
    [[nodiscard]] virtual std::int64_t potAmount(betmath::PotShare share) const = 0;
    /// The raise box opens on the raise button's first press; otherwise it is always there on the own turn.
    [[nodiscard]] virtual bool raiseBoxOnPress() const { return true; }
    /// A state change, after the shared handling.
    virtual void onState(BetState /*state*/, bool /*immediately*/) {}
    /// The deal notice's own fields (Poker's shared cards).
    virtual void readDeal(const KxMessage& /*message*/) {}

    /// Gives the own seat the hand in the start notice's `cards` field, when it carries one.
    void showOwnHand(const KxMessage& message, FieldTag cards);
    /// The columns of a hand in the end notice's rows.
    struct EndHandColumns {
        std::uint32_t cards = 0, levelPoint = 0, point = 0;
    };
    /// Shows on `seat` the hand of row `row`, the level `levelOf` makes of its level point (0 with no hand) and
    /// its point; false when the seat has no player.
    bool showEndHand(BetSeat& seat, const KxTable& rows, std::uint32_t row, EndHandColumns columns,
                     std::int32_t (*levelOf)(std::int64_t));

    /// Raises a behaviour event for the seats and this table.
    void raise(BetUIBehavior behavior, std::string parameter = {});
    void raiseState(BetState state, bool immediately);
    void hideUIInteract();
    /// Shows what the raise box would send, and moves the slider to it without a second round.
    void showRaise(std::int64_t amount);
    /// The own chips go back to the main balance, which the server may then give as `balance`.
    void returnChips(std::optional<std::int64_t> balance);
    /// Turns the seat of `userName` and, when it is the own player, the controls.
    void giveTurn(const std::string& userName, float seconds);

    std::int64_t bettedSetUp = 0;
    std::int64_t _moneySetupBuy = 0;
    std::int64_t followRequire = 0;
    std::int32_t allowFollow = 1;
    bool scheduleReady = false;
    std::vector<CardInfo> cardHightLightSelf;

private:
    void executeChangeStateNotifi(const KxMessage& message, BetState state);
    void executeStart(const KxMessage& message);
    void executeEnd(const KxMessage& message);
    void executeBuyCoinAck(const KxMessage& message);
    void executeChangeCoinNTF(const KxMessage& message);
    void executeBetActionAck(const KxMessage& message);
    void executeBetActionNTFY(const KxMessage& message);
    void executeDealCard(const KxMessage& message);
    void executeTurnCardNtfy(const KxMessage& message);
    [[nodiscard]] bool raiseBoxShown() const;
};

} // namespace orvex
