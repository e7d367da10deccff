#pragma once
/// The controller of a Sâm lốc table: it reads the table's messages into `SamlocGameInfo`, drives the table through
/// its ring of states (waiting, dealing, the sâm question, play, the result), lays out the desk where the set put
/// last lies, shows the table's layers for each state and sends the own player's moves (put, skip, the quick-choose
/// suggestion, the answer to the sâm question, ready, sit, stand up, leave).
///
/// Each message becomes a payload record raised on the table's event assets (`SamlocEvents.h`): the seats hear the
/// sâm answers, the one-card notices and the payments directly, the state through `SamlocChangeState` on the event
/// bus and the turn, its time and the state through shared variables; the manager hears the rest back through its
/// adapters (`TotalEvent`), bound in the scene to its handlers. With the scene's `isDebug` switch on, the own moves
/// play locally through the same events and nothing is sent. A change that skips a state of the ring joins the
/// table again. An end of match that may come while the cards are
/// still being dealt (an instant win) waits for the deal; one that comes after it is shown at once. Main thread.

#include "games/cards1/samloc/SamlocAvatar.h"
#include "games/cards1/samloc/SamlocCard.h"
#include "games/cards1/samloc/SamlocEvents.h"
#include "games/cards1/samloc/SamlocRecords.h"
#include "table/manager/BaseGameCardManager.h"

#include <memory>
#include <vector>

namespace orvex {

class Button;
class Label;

/// Where each seat stands in one table state, with a player and without.
struct PosAvatarState {
    static void describe(Type<PosAvatarState>& type);

    std::int32_t state = 0;
    std::vector<Ref<Node>> fillpositions;
    std::vector<Ref<Node>> emptypositions;
};

/// An end of match as read from its notice.
struct EndOfMatch {
    /// How long the result stays.
    float seconds = 0;
    /// A result that may come while the cards are still being dealt.
    bool bingo = false;
    std::vector<ResultInfo> rows;
};

class SamlocManager
    : public BaseGameCardManager<SamlocGameInfo, SamlocState, SamlocAvatar, SamlocUserInfo, SamlocCard, CardInfo> {
public:
    static void describe(Type<SamlocManager>& type);
    SamlocManager();
    /// The table of the scene: the manager made last; none outside a Sâm lốc scene.
    [[nodiscard]] static Ref<SamlocManager> Instance();

    [[nodiscard]] std::vector<BaseMsgHandleEvent*> TotalEvent() override;

    // --- Handlers, reached through the adapters ---

    void setInfo(std::shared_ptr<SamlocGameInfo> record) override;
    void changeStateGame(SamlocState state);
    void setState(SamlocState state, bool immediately, bool changeMainState);
    /// Writes the turn's time and then its player into the shared variables (the seats start their rings).
    void setNewTurn(const TurnInfo& turn);
    /// Each element's cards become the hand of the seat with that user name.
    void setDealCardInfo(const std::vector<PutCardEvent>& deals);
    void setResult(const std::vector<ResultInfo>& results);
    void putCardMidEvent(const PutCardEvent& event);
    /// A start event: the match id and its label, and the own hand.
    void StartStateGame(const StartGameSamloc& start);
    /// A player's ready mark; for the own player the ready buttons follow (and unready restarts the countdown).
    void readyUser(const std::string& userName);
    void unReadyUser(const std::string& userName);

    void addMorePlayer(std::shared_ptr<UserGameInfo> player) override;
    void addMorePlayerInfo(std::shared_ptr<SamlocUserInfo> player) { addMorePlayer(std::move(player)); }
    void removePlayer(std::string_view userName) override;
    void restartGame() override;

    // --- The desk ---

    /// Lays the desk out with `cards` (sorted for the eye); new views start at `from` (the last one for the rest).
    void setCardMid(std::vector<CardInfo> cards, bool immediately, const std::vector<Vec3>& from);
    void resortCardMid(bool immediately);
    [[nodiscard]] const std::vector<Ref<SamlocCard>>& deskViews() const { return _cardMid; }

    // --- Layers ---

    void updateUI();
    void updateWaitStateUI();
    void updateUIBaoSam();
    void updateTurn();
    void updateState();
    void resortPosAva(bool immediately);
    [[nodiscard]] bool IsSelfInGame() const { return ownSeat() != nullptr; }

    // --- The own player's actions ---

    void ready();
    void UnReady();
    void standUp();
    void skipTurn();
    void putCard();
    void callSam();
    void skipSam();
    /// Chooses, in the own hand, a set that beats the desk (or a lead on an empty desk).
    void quickChoose();
    /// Take a seat; with one taken already, the invitation box.
    void progressJoinGame() { proressJoinGame(); }
    /// The sending steps of the moves.
    void progressSkipTurn();
    void progressPutCard(const std::vector<CardInfo>& cards);
    void progressCallSam(bool call);
    /// The record that `infoGame` holds, shown as the table.
    void updateInfo();
    /// Shows the jackpot banner with an example amount.
    void showBingoExample();
    /// A control whose box has not opened yet.
    void OnShowNotOpen();

    [[nodiscard]] const PutCardEventVariable& SelfPutCard() const { return *selfPutCard; }
    [[nodiscard]] const PutCardEventVariable& CurrentCardOnDesk() const { return *currentCardOnDesk; }
    /// Whether an end of match waits for the deal to finish.
    [[nodiscard]] bool holdsEndGame() const { return endgameMsg != nullptr; }

    // --- Scene data ---

    std::vector<LayerStateMatrix> matrixLayerStateUI;
    std::vector<PosAvatarState> positions;
    Ref<Node> layerBaoSamChance;
    Ref<Node> layerMyTurn;
    Ref<Node> layerSelfInTable;
    /// Shown while the own player only watches: the button to sit down.
    Ref<Node> layerNotInTable;
    Ref<Node> anchorMidCard;
    Ref<Button> btnSkip;
    /// Counts the seconds left of the result.
    Ref<Label> lblResultTimer;
    /// The gap of the desk's cards, in canvas units, times the anchor's scale.
    float deskSpacing = 62;
    float deskScale = 0.8f;

    // The shared values and events of the table's data file.
    Ref<StringVariable> currentTurn;
    Ref<FloatVariable> timeTurn;
    Ref<IntVariable> currentState;
    Ref<PutCardEventVariable> selfPutCard;
    Ref<PutCardEventVariable> currentCardOnDesk;
    Ref<SamlocGameInfoGameEvent> _setInfoEvent;
    Ref<StringGameEvent> someOneReady;
    Ref<StringGameEvent> someOneUnready;
    Ref<StringGameEvent> someOneLeaveGame;
    Ref<StringGameEvent> someOneBaoSam;
    Ref<StringGameEvent> someOneSkipSam;
    Ref<StringGameEvent> someOneBao1La;
    Ref<IntGameEvent> _changeStateEvent;
    Ref<PutCardEventGameEvent> _putCardEvent;
    Ref<PutCardEventArrayGameEvent> _dealCardEvent;
    Ref<ResultInfoArrayGameEvent> _setResultInfo;
    Ref<ResultInfoArrayGameEvent> _setPurchaseInGame;
    Ref<TurnInfoGameEvent> _nextTurn;
    /// Raised by no message: a scene's own start and join events.
    Ref<StartGameSamlocGameEvent> StartGameSamlocEvent;
    Ref<SamlocUserInfoGameEvent> someOneJoinGame;
    /// A table record made in a data file, for `updateInfo`.
    Ref<SamlocGameInfoVariable> infoGame;

    // The adapters that bring the events back to the handlers above, in `TotalEvent` order.
    SamlocGameInfoHandleMsg initInfoListener;
    StringHandleEvent readyEvent;
    StringHandleEvent unReadyEvent;
    IntHandleMsg changeState;
    StartGameSamlocHandleMsg startGameEvent;
    PutCardEventHandleMsg putCardEvent;
    StringHandleEvent leaveTable;
    SamlocUserInfoHandleMsg joinTableEvent;
    ResultInfoArrayHandleMsg resultEvent;
    TurnInfoEventHandleMsg nextTurnlisten;
    PutCardEventArrayHandleMsg dealCardListener;

protected:
    void awake() override;
    void initGame() override;
    void update() override;
    [[nodiscard]] bool conditionSortPos(const UserGameInfo& own) const override;
    [[nodiscard]] bool matchRunning() const override;
    void ExecutingInstance(const KxMessage& message) override;
    void executeGameMsg(const KxMessage& message) override;
    void executeReady(const KxMessage& message) override;
    void onOwnSeated() override { updateWaitStateUI(); }
    void onOwnStoodUp() override { updateWaitStateUI(); }
    void showReadyButtons(bool ready, bool shown = true) override;
    void dealComplete(bool immediately) override;
    void onResultCountdownEnd() override;
    void autoReady() override;
    void playerLeft(const std::string& userName) override;
    void playerReady(const std::string& userName, bool ready) override;

private:
    void executeStartGame(const KxMessage& message);
    void executePutCard(const KxMessage& message);
    void executeSkipTurn(const KxMessage& message);
    void executeNoticeSam(const KxMessage& message);
    void executeEndNotice(const KxMessage& message);
    void executeEndGame(const KxMessage& message);
    [[nodiscard]] static EndOfMatch readEndGame(const KxMessage& message);
    void applyEndGame(EndOfMatch end);
    void executeMoveAck(const KxMessage& message);

    /// A sâm answer: the seats record it, then the question layer follows.
    void answerSam(const std::string& userName, bool declared);
    void removePlayerNamed(std::string userName) { removePlayer(userName); }
    void resetVar();
    void setPlayingCard(bool playing);
    void raiseState(SamlocState state, SamlocState previous, bool immediately);
    /// Asks for a state through the table's state event (its adapter runs `changeStateGame`).
    void raiseChange(SamlocState state);
    SamlocCard* findCard(const CardInfo& card, bool& exists);
    /// The players as the game's records.
    [[nodiscard]] std::vector<std::shared_ptr<SamlocUserInfo>> players() const;

    std::vector<Ref<SamlocCard>> _cardMid;
    /// An end of match held back until the deal has finished.
    std::unique_ptr<EndOfMatch> endgameMsg;
};

} // namespace orvex
