#pragma once
/// The controller of a Chắn table scene: the card table over Chắn's records and views. It hears the table's
/// messages, keeps the table record and the seats, lays out the five piles and runs the two pile picks, deals the
/// hands at once (these cards do not fly), moves cards between hands, gates and eaten groups as the server
/// reports each put, eat, draw and pass, and shows the action buttons through two events of its own: the table
/// entering a state (`ChanChangeStateEvent`) and what the buttons offer (`CHANUIBehaviorEvent`), which it raises
/// and handles itself, and which the seats hear too. The sources are split by subject: this file's source holds
/// the life, the dispatch and the seats; ChanMoves the moves and buttons; ChanPiles the pool, the piles, the deal
/// and the table's card displays; ChanStates the states and the join snapshot. Main thread.

#include "framework/core/NmEventManager.h"
#include "games/cards1/chan/ChanAvatar.h"
#include "games/cards1/chan/ChanCard.h"
#include "games/cards1/chan/ChanModel.h"
#include "games/cards1/chan/ChanSounds.h"
#include "table/manager/BaseGameCardManager.h"

#include <string>
#include <vector>

namespace orvex {

class BoxCallBingoScripts;
class Label;
class ShowResultScripts;

class ChanManager : public BaseGameCardManager<ChanGameInfo, ChanState, ChanAvatar, UserChanInfo, ChanCard, CardInfo>,
                    public NmEventListener<ChanChangeStateEvent>,
                    public NmEventListener<CHANUIBehaviorEvent> {
public:
    static void describe(Type<ChanManager>& type);
    /// The table of the scene; none outside a Chắn scene.
    [[nodiscard]] static Ref<ChanManager> InstanceRaw();

    void setInfo(std::shared_ptr<ChanGameInfo> record) override;
    void restartGame() override;
    void btnBack() override;

    // --- The player's moves, bound to the table's controls ---

    void progressPutCard();
    void progressEatCard(bool chiu);
    /// Draws during play; at other times shows or hides the draw pile that was left.
    void progressTakeCard();
    void progressNextTurn();
    void progressBuzzing();
    void progressSkipChiu();
    void progressSkipU();
    /// A pile's tap: the draw pile while the piles are laid, the first player's pile after.
    void progressPickDesk(std::int32_t pile);
    void progressPickFirst(std::int32_t pile);

    // --- Turns ---

    /// Stops every seat's ring and starts the turn holder's, from its time left (or, unless `reset`, where it was).
    void updateTurn(bool reset);

    // --- Events ---

    void OnNmEvent(const ChanChangeStateEvent& event) override;
    void OnNmEvent(const CHANUIBehaviorEvent& event) override;
    void OnNmEvent(const GameCardEvent& event) override { CardTableCore::OnNmEvent(event); }

    // --- What tests and the views read ---

    [[nodiscard]] bool chiuOpen() const { return ChiuState; }
    [[nodiscard]] ChanCard* LastCard() const { return lastCard.get(); }
    [[nodiscard]] ChanCard* lastChosen() const { return lastCardChoosed.get(); }
    [[nodiscard]] bool holdsUChance() const { return thienUPlan; }
    [[nodiscard]] std::int32_t pileCount() const { return _countNocInt; }
    [[nodiscard]] std::size_t freeCards() const;
    [[nodiscard]] const std::vector<Ref<Node>>& pilesInPlay() const { return circleDock; }

    // --- Scene data ---

    Ref<BoxCallBingoScripts> boxXuongCuoc;
    Ref<ShowResultScripts> boxResult;
    Ref<Node> layerButtonOutGame;
    Ref<Node> layerButtonInGame;
    Ref<Node> layerWaiting;
    Ref<Node> layerInGameNormal;
    Ref<Node> layerInGameCHIU;
    Ref<Node> layerU;
    Ref<Node> btnEatCard;
    Ref<Node> btnPutCard;
    Ref<Node> btnNext;
    Ref<Node> btnBoChiu;
    /// The five piles of the picking phases, in the five-pile numbering; each has a child "glow".
    std::vector<Ref<Node>> docks5;
    /// The pile deal's two rows of five places: the first gets four cards a place, the second three. The piles
    /// stand on places 0 to 2 of the first row and 0 to 1 of the second; the other places then join them.
    std::vector<Ref<Node>> posDealMid1;
    std::vector<Ref<Node>> posDealMid2;
    /// The two half-decks that carry the cards round the rows during the pile deal.
    Ref<Node> dock1;
    Ref<Node> dock2;
    Ref<Node> btnSetting;
    Ref<Node> chicken;
    Ref<Label> gameMode;
    Ref<Label> time;
    Ref<Label> countNoc;
    Ref<Node> attachMentCardResult;
    Ref<Node> bgNoc;
    Ref<Node> textDraw;
    /// The hint on the draw pile while the own player may draw.
    Ref<Node> drawHint;
    std::string soundXoeBai;
    std::vector<std::string> soundUroi;
    std::vector<std::string> chiuAudio;
    AudioClipCondition eatCardAudio;
    std::string putCardAudio;
    std::string takeCardAudio;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void initGame() override;
    void preloadCard() override;
    [[nodiscard]] CardView* obtainCardItem() override;
    void dealCardStart(bool immediately) override;
    void dealCardSingle(std::int32_t seat, bool immediately) override;
    void playSoundDeal(bool isLast) override;
    void dealComplete(bool immediately) override;
    void ExecutingInstance(const KxMessage& message) override;
    void executeGameMsg(const KxMessage& message) override;
    void executeJoinGame(const KxMessage& message) override;
    void executeLeaveGameNotify(const KxMessage& message) override;
    void executeReadyNotify(const KxMessage& message) override;
    void onOwnStoodUp() override;
    [[nodiscard]] bool conditionSortPos(const UserGameInfo& own) const override;
    [[nodiscard]] bool conditionCountDownAutoReady() const override;
    [[nodiscard]] bool matchRunning() const override;
    void onResultCountdownEnd() override;

private:
    // Moves (ChanMoves).
    void executePutCard(const KxMessage& message);
    void executeEatCard(const KxMessage& message);
    void executeTakeCard(const KxMessage& message);
    void executeNext(const KxMessage& message);
    void executeNoticeBuzz(const KxMessage& message);
    void executeChanceChiu(const KxMessage& message);
    void executeChanceBuzz(const KxMessage& message);
    void executeCallBuzz(const KxMessage& message);
    void executeAck(const KxMessage& message);
    void executeSettings(const KxMessage& message);
    void behave(const CHANUIBehaviorEvent& event);
    void raise(CHANUIBehavior behavior, bool flag = false);

    // Piles and cards (ChanPiles).
    void resetPiles();
    void layPiles(bool myTurn);
    void dealCardMidAnimation(bool immediately);
    /// Hands the next cards of half-deck `half` (0 or 1) to their places, up to its step `upTo`.
    void dealStep(std::size_t half, std::int32_t upTo);
    /// What a half-deck still carries goes back onto the draw pile.
    void gatherHalf(std::size_t half);
    void doneDealFirst(bool immediately);
    /// The cards on pile `pile`'s joining place move onto it.
    void joinPile(std::size_t pile);
    /// Lays whatever of the piles is still to come at once, so that a pick finds them in place.
    void finishPileLay();
    [[nodiscard]] Node* ownPlace(std::size_t pile) const;
    [[nodiscard]] Node* joiningPlace(std::size_t pile) const;
    void executePickDesk(const KxMessage& message);
    void executePickFirst(const KxMessage& message);
    void handlePickFirst(const KxMessage& message);
    void resortRotation(const std::vector<ChanCard*>& effect);
    void showCardNoc();
    void resortCardNoc();
    [[nodiscard]] ChanCard* cardFor(CardInfo value, Node* under);
    void freeCard(ChanCard& card);
    void setPileGlow(Node& pile, float alpha) const;

    // States (ChanStates).
    void enterState(const ChanChangeStateEvent& event);
    /// The cards left in the pile, hidden and small under the result, over the winning hand.
    void layOutPile(const ChanGameInfo& record);
    void executeStartGame(const KxMessage& message);
    void executeEndGame(const KxMessage& message);
    void showSettings(std::int64_t chickenOn, std::int64_t mode, std::int64_t seconds);
    /// The table's number with the match's, and the bet.

    [[nodiscard]] bool myTurn() const;
    [[nodiscard]] ChanAvatar* own() const { return ownSeat(); }
    [[nodiscard]] std::shared_ptr<UserChanInfo> recordOf(const std::string& user) const;
    void toast(std::string_view text, float seconds) const;
    void playSoundNamed(const std::string& name) const;

    std::vector<RoutineHandle> delayed;
    /// Bumped by each match reset, so that what an earlier match left running does nothing.
    std::uint64_t matchNumber = 0;
    /// How far the five piles are laid: not at all, cards going round the rows, places joining, or done.
    enum class PileLay : std::uint8_t { None, Dealing, Joining, Laid };
    PileLay pileLay = PileLay::None;
    /// Bumped when a pile deal starts, is cut short or reset, so that its later steps do nothing.
    std::uint64_t dealRun = 0;
    /// The cards each half-deck has dealt so far.
    std::int32_t dealtCards[2] = {0, 0};
    /// The half-decks back on the draw pile after their rounds.
    std::int32_t halvesBack = 0;
    std::vector<Vec3> cachePos1;
    std::vector<Vec3> cachePos2;
    bool isPickDeskDone = false;
    KxMessagePtr cachePickFirst;
    std::vector<Ref<Node>> circleDock;
    std::vector<Vec3> pileHome;
    std::int32_t pickedDesk = -1;
    Ref<ChanCard> lastCard;
    Ref<ChanCard> lastCardChoosed;
    std::vector<Ref<ChanCard>> cardLefts;
    std::vector<Ref<ChanCard>> listCardWin;
    std::vector<Ref<ChanCard>> cardNocs;
    std::int32_t _countNocInt = 23;
    bool ChiuState = false;
    ChanState _cacheStateCompleteDeal = ChanState::STATE_GAMING;
    Ref<ChanCard> lastCardEatTempory;
    bool isshowNoc = false;
    bool thienUPlan = false;
    KxMessagePtr cacheMessBingo;
    std::vector<std::string> cacheBingoCall;
};

} // namespace orvex
