#pragma once
/// The controller of a card table: the table of `TableCore` with a pool of card views made once as the table
/// starts, and the deal engine, which sends face-down cards one at a time from the pile to the seats, seat after
/// seat, until every player of the match holds a full hand. The bulk of `BaseGameCardManager<...>`.
///
/// A deal is complete when it has come back to its start seat with every hand full ("deal_end") and every seat of
/// the match has reported its full hand ("receive_enough"); `dealComplete` then runs once. A player who leaves in
/// the middle of a deal no longer holds it up; a new match cancels what is left of the old deal; a deal that asks
/// for more views than the pool holds grows the pool. Main thread.

#include "framework/core/NmEventManager.h"
#include "table/manager/TableCore.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace orvex {

class CardSeat;
class CardView;

class CardTableCore : public TableCore, public NmEventListener<GameCardEvent> {
public:
    static void describe(Type<CardTableCore>& type);

    /// The seat at that index as a card seat, or null.
    [[nodiscard]] CardSeat* cardSeat(std::int32_t index) const;

    /// Starts a deal at the highest seat of a player in the match, at once when `immediately`.
    virtual void dealCardStart(bool immediately);
    /// One card to every seat of that user name.
    void dealCardToUserName(std::string_view userName);
    /// One card from the pile to the seat, unless it is empty or its hand is full.
    virtual void dealCardSingle(std::int32_t seat, bool immediately);
    /// The first free view of the pool; the pool grows by one when every view is in use.
    [[nodiscard]] virtual CardView* obtainCardItem();
    /// Runs `action` after `seconds` on this table; the routine ends with the table or with the next match.
    RoutineHandle delayAction(float seconds, std::function<void()> action);
    void restartGame() override;
    void OnNmEvent(const GameCardEvent& event) override;
    /// Closes at once the settings box, the player pop-up, the overlay's invitation box, the join-request box and the
    /// other boxes of `tableBoxes`.
    void OnHideAllBox();
    /// Tells the join-request box whether the own player hosts the table.
    void OnSetupBoxAskJoin();
    /// Opens the join-request box, the host flag current.
    void OnShowBoxAskJoin();
    /// Fills the settings box from the table's values (host and waiting flags, the game's own settings) and opens
    /// it.
    virtual void OnShowBoxSetting();
    /// Opens the game's guide page.
    void OnShowGuide();

    [[nodiscard]] std::int32_t StartDealPos() const { return _posStartDeal; }
    void setStartDealPos(std::int32_t value) { _posStartDeal = value; }
    [[nodiscard]] const std::vector<Ref<CardView>>& pool() const { return dock; }

    Ref<CardView> _cardTemplate;
    Ref<Node> attachMentDesk;
    Ref<Node> _anchorStartDealCard;
    float delayePerDeal = 0.25f;
    /// Used instead before the seat at `StartDealPos`.
    float delayePerDealAllDesk = 0.25f;
    std::string audioDeal;
    /// The table's boxes that a new match closes.
    std::vector<Ref<Node>> tableBoxes;
    /// How many views the pool starts with.
    std::int32_t poolSize = 52;

protected:
    void onEnable() override;
    void onDisable() override;
    void initGame() override;
    [[nodiscard]] std::shared_ptr<UserGameInfo> executeJoinNotify(const KxMessage& message) override;

    /// Every hand of the match is full and the deal has ended; once per deal.
    virtual void dealComplete(bool /*immediately*/) {}
    /// The card tables' caption of the table's match and stake: "Bàn TABLE # MATCH" and "Cược AMOUNT".
    void showCaption();
    virtual void playSoundDeal(bool isLast);
    virtual void nextDealCardStep(std::int32_t seat, std::int32_t step, bool immediately);
    virtual void preloadCard();

    std::vector<Ref<CardSeat>> startFull;
    std::vector<Ref<CardView>> dock;
    std::int32_t _posStartDeal = 0;
    bool _dealEnd = false;
    std::int32_t _counterReceiveEnough = 0;
    std::int32_t currentStartDeal = 0;

    /// A new view of the card template, hidden, in the pool and among the reset elements.
    CardView& addToPool();

private:
    Routine runAfter(float seconds, std::function<void()> action);
    [[nodiscard]] bool inMatch(std::int32_t seat) const;
    [[nodiscard]] std::int32_t fullInMatch() const;

    std::vector<RoutineHandle> pendingSteps;
    /// Bumped by each deal and each match, so that steps and flights of an earlier deal do nothing.
    std::uint64_t dealNumber = 0;
    bool completed = false;
};

} // namespace orvex
