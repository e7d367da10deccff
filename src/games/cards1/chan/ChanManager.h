#pragma once
/// The controller of a Chắn table scene: the card table over Chắn's records and views. It hears the table's
/// messages and hands each to the part that does its job; keeps the table record, the seats, the turn and the pool
/// of card views; deals the hands at once (these cards do not fly); and drives the views through two events of its
/// own: the table entering a state (`ChanChangeStateEvent`) and what the buttons offer (`CHANUIBehaviorEvent`),
/// which it raises and handles itself, and which the seats hear too. Its parts sit beside it on its node:
/// `ChanStates` (the states and the start and end of a match), `ChanPiles` (the five piles and their picks),
/// `ChanMoves` (the moves and what they leave), `ChanButtons` (the action buttons and their layers) and
/// `ChanShowdown` (the winning hand and what was left of the draw pile); its names for their work forward to them.
/// ChanDeal.cpp holds the pool and the hand deal. Main thread.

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
class ChanButtons;
class ChanMoves;
class ChanPiles;
class ChanShowdown;
class ChanStates;
class Label;
class ShowResultScripts;

class ChanManager : public BaseGameCardManager<ChanGameInfo, ChanState, ChanAvatar, UserChanInfo, ChanCard, CardInfo>,
                    public NmEventListener<ChanChangeStateEvent>,
                    public NmEventListener<CHANUIBehaviorEvent> {
public:
    static void describe(Type<ChanManager>& type);
    /// The table of the scene; none outside a Chắn scene.
    [[nodiscard]] static Ref<ChanManager> InstanceRaw();
    /// The scale of a card lying in the pool, on the piles and on the draw pile.
    static constexpr float pileScale = 0.6f;
    /// Raises what the buttons offer.
    static void raise(CHANUIBehavior behavior, bool flag = false);

    void setInfo(std::shared_ptr<ChanGameInfo> record) override;
    void restartGame() override;
    void btnBack() override;

    // --- The player's moves, bound to the table's controls (`ChanMoves`) ---

    void progressPutCard();
    void progressEatCard(bool chiu);
    /// Draws during play; at other times shows or hides the draw pile that was left.
    void progressTakeCard();
    void progressNextTurn();
    void progressBuzzing();
    void progressSkipChiu();
    void progressSkipU();
    /// A pile's tap: the draw pile while the piles are laid, the first player's pile after (`ChanPiles`).
    void progressPickDesk(std::int32_t pile);
    void progressPickFirst(std::int32_t pile);
    /// Shows or hides what was left of the draw pile (`ChanShowdown`).
    void showCardNoc();

    // --- Turns ---

    /// Stops every seat's ring and starts the turn holder's, from its time left (or, unless `reset`, where it was).
    void updateTurn(bool reset);

    // --- Events ---

    void OnNmEvent(const ChanChangeStateEvent& event) override;
    void OnNmEvent(const CHANUIBehaviorEvent& event) override;
    void OnNmEvent(const GameCardEvent& event) override { CardTableCore::OnNmEvent(event); }

    // --- What tests and the views read ---

    [[nodiscard]] bool chiuOpen() const;
    [[nodiscard]] ChanCard* LastCard() const;
    [[nodiscard]] ChanCard* lastChosen() const;
    [[nodiscard]] bool holdsUChance() const;
    [[nodiscard]] std::int32_t pileCount() const { return _countNocInt; }
    [[nodiscard]] std::size_t freeCards() const;
    [[nodiscard]] const std::vector<Ref<Node>>& pilesInPlay() const;

    // --- What the table's parts share ---

    [[nodiscard]] bool myTurn() const;
    [[nodiscard]] std::shared_ptr<UserChanInfo> recordOf(const std::string& user) const;
    void toast(std::string_view text, float seconds) const;
    void playSoundNamed(const std::string& name) const;
    /// A free view of the pool showing `value`, out of the hands (under `under` when given); null when none.
    [[nodiscard]] ChanCard* cardFor(CardInfo value, Node* under);
    /// Hands a view back to the pool.
    void freeCard(ChanCard& card);
    /// Where the draw pile stands in the world, or `otherwise` in a scene without one.
    [[nodiscard]] Vec3 drawPilePosition(Vec3 otherwise) const;
    /// The cards left in the draw pile, shown with two digits.
    void showPileCount(std::int32_t count);
    /// The ready buttons: the ready button shown when not ready, the unready button when ready.
    void showReady(bool ready) { showReadyButtons(ready); }
    using CardTableCore::showCaption;
    /// Deals the hands (these cards do not fly, so at once).
    void dealCardStart(bool immediately) override;

    // --- Scene data ---

    /// The parts on this node.
    Ref<ChanPiles> piles;
    Ref<ChanMoves> moves;
    Ref<ChanButtons> buttons;
    Ref<ChanShowdown> showdown;
    Ref<ChanStates> states;
    Ref<BoxCallBingoScripts> boxXuongCuoc;
    Ref<ShowResultScripts> boxResult;
    Ref<Node> btnSetting;
    Ref<Node> chicken;
    Ref<Label> gameMode;
    Ref<Label> time;
    Ref<Label> countNoc;
    Ref<Node> textDraw;
    /// The fan-out at the end of the deal.
    std::string soundXoeBai;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void initGame() override;
    void preloadCard() override;
    [[nodiscard]] CardView* obtainCardItem() override;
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
    void executeSettings(const KxMessage& message);

    // The pool (ChanDeal).
    void resetPool();

    void showSettings(std::int64_t chickenOn, std::int64_t mode, std::int64_t seconds);

    [[nodiscard]] ChanAvatar* own() const { return ownSeat(); }

    std::int32_t _countNocInt = 23;
    ChanState _cacheStateCompleteDeal = ChanState::STATE_GAMING;
};

} // namespace orvex
