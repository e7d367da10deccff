/*
 * Moves a table from one game state to the next and brings its piles, buttons, timers and hands
 * into line. The two match notices write their values into the table's record first and then
 * trigger a `ChanChangeStateEvent`; `enter` reads that record to build the new state. Before its
 * switch, `enter` puts the shared parts back to a plain base, so a state has to turn on again what
 * it needs. The class has no data of its own: all of it lives in the `ChanManager` and its record,
 * and without a record each entry point returns early.
 */
#include "games/cards1/chan/ChanStates.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "framework/actions/RootMotionController.h"
#include "framework/util/Texts.h"
#include "games/cards1/chan/BoxCallBingoScripts.h"
#include "games/cards1/chan/ChanButtons.h"
#include "games/cards1/chan/ChanManager.h"
#include "games/cards1/chan/ChanMessages.h"
#include "games/cards1/chan/ChanMoves.h"
#include "games/cards1/chan/ChanPiles.h"
#include "games/cards1/chan/ChanRules.h"
#include "games/cards1/chan/ChanShowdown.h"
#include "games/cards1/chan/ShowResultScripts.h"
#include "net/ids/MainMessages.h"
#include "net/ids/TableMessages.h"
#include "net/message/Cells.h"
#include "net/session/UserInfo.h"
#include "shell/overlay/BoxDialogScripts.h"
#include "shell/overlay/TopLayer.h"

#include <fmt/format.h>

namespace orvex {
namespace {

using namespace ChanMessage;

// Frame 0 picks the first picture and any other frame the second. A null pile, or one without a
// `Sprite`, is left as it is.
void pilePicture(const Ref<Node>& pile, int frame) {
    if (Sprite* sprite = pile ? pile->get<Sprite>() : nullptr)
        sprite->setPicture(frame == 0 ? "chan/noc0" : "chan/noc1");
}

} // namespace

void ChanStates::describe(Type<ChanStates>&) {}
ORVEX_TYPE(ChanStates, Component);

// The result is dereferenced unchecked, so this component must share its node with a
// `ChanManager`.
ChanManager& ChanStates::table() const {
    return *node().get<ChanManager>();
}

// When `IsInit` is set, nothing from earlier states can be relied on, so the turn holder's timer,
// the laid piles and any prompt still waiting are rebuilt here. When it is not set, the one-off
// effects of a live change run instead, such as the deal sound or the closing of an open dialog.
void ChanStates::enter(const ChanChangeStateEvent& event) {
    ChanManager& t = table();
    using S = ChanState;
    const auto record = t.info();
    if (!record)
        return;
    const S state = event.StateGame;
    const bool init = event.IsInit;
    if (t.countNoc)
        t.countNoc->node().setActive(state == S::STATE_GAMING || state == S::STATE_BUZZING);
    // Stored ahead of the seat loop and the switch, so whatever they call finds the new state in
    // the record.
    record->setStateGame(state);
    for (ChanAvatar* place : t.seats()) {
        // Giving the seat back its own value changes no data; it runs the setter again so the
        // seat's look is worked out for the new state. A seat without a player goes back to full
        // alpha.
        if (place->record())
            place->setIsInGame(place->IsInGame());
        else if (auto* widget = place->node().get<Widget>())
            widget->setAlpha(1);
    }
    // The base for each state: pile hidden, picture at frame 0, piles dimmed. The picking,
    // playing, buzzing and ending cases undo the parts they need.
    setShown(t._anchorStartDealCard, false);
    pilePicture(t._anchorStartDealCard, 0);
    t.piles->dim();

    switch (state) {
    case S::WAIT_START:
        // On an `init` entry the players are not laid out again; `executeStartGame` relies on
        // this, since it has already called `executeAllPlayers` before it triggers that event.
        if (!init)
            t.executeAllPlayers(record->players());
        if (t.boxResult)
            t.boxResult->node().setActive(false);
        t.restartGame();
        break;
    case S::STATE_PICK_DESK:
        ChanManager::raise(CHANUIBehavior::ANOTHER_TURN);
        if (init && t.myTurn())
            t.toast(uiText("chan/pick_draw_pile"), float(record->_time));
        if (init) {
            if (ChanAvatar* holder = t.seatOf(record->UserTurning()))
                holder->startTurn();
        } else if (t.ownSeat()) {
            if (TopLayer* top = TopLayer::InstanceRaw().get())
                top->BoxDialog().OnHideBoxDialog();
        }
        t.piles->dealCardMidAnimation(init);
        break;
    case S::STATE_PICK_FIRST:
        if (t.myTurn())
            t.toast(uiText("chan/pick_first"), float(record->_time));
        if (init) {
            t.piles->layForFirstPick(record->tagDeskID);
            setShown(t._anchorStartDealCard, true);
        }
        t.piles->offerFirstPick(t.myTurn());
        t.updateTurn(true);
        break;
    case S::DEAL_CARD:
        if (!init) {
            t.showPileCount(23);
            if (t.ownSeat() && t.ownSeat()->IsInGame())
                t.playSoundNamed(t.soundXoeBai);
        }
        // These cards do not fly: the hands are in at once.
        t.dealCardStart(true);
        break;
    case S::STATE_GAMING: {
        setShown(t._anchorStartDealCard, true);
        if (ChanAvatar* mine = t.ownSeat())
            mine->resortRotation(init);
        t.updateTurn(true);
        ChanManager::raise(CHANUIBehavior::GAMING, true);
        if (init)
            if (ChanAvatar* mine = t.ownSeat()) {
                // Prompts that were open for the own player live on as flags in the player's info,
                // so they can be raised again when the table is rebuilt in mid-game.
                if (mine->info()->waitChiu)
                    t.moves->reopenChiu();
                if (mine->info()->waitU)
                    ChanManager::raise(CHANUIBehavior::U);
            }
        break;
    }
    case S::STATE_BUZZING: {
        // The winner is the player who holds the turn, so `myTurn` tells whether the own player
        // won. That decides both the call box here and whether the own hand is hidden below.
        const bool mineWon = t.myTurn();
        if (mineWon && t.boxXuongCuoc)
            t.boxXuongCuoc->node().setActive(true);
        if (Button* button = t._anchorStartDealCard ? t._anchorStartDealCard->get<Button>() : nullptr)
            button->setIsEnabled(true);
        setShown(t._anchorStartDealCard, true);
        pilePicture(t._anchorStartDealCard, 1);
        t.showdown->showWinningHand(*record);
        for (ChanAvatar* place : t.seats())
            if (place->record())
                place->sortGate(true, {});
        // The own fan gives way to the winning hand.
        if (ChanAvatar* mine = t.ownSeat(); mine && mineWon)
            for (const Ref<ChanCard>& card : mine->hand())
                if (card)
                    card->node().setActive(false);
        t.updateTurn(true);
        std::string text;
        std::string winnerName;
        if (ChanAvatar* winner = t.seatOf(record->UserTurning())) {
            winner->showU();
            winnerName = winner->record()->fullName;
        }
        // Each caller other than the winner adds a false-call text ahead of the winner's line.
        // With calls from A and B, and B holding the turn, the toast names A's false call first
        // and then says that B's call is awaited. The comparison is by full name, which is why
        // `winnerName` is filled first.
        for (const std::string& name : t.moves->bingoCalls())
            if (name != winnerName)
                text += uiText("chan/false_u", {name});
        text += uiText("chan/won_wait_call", {winnerName});
        t.toast(text, 3);
        break;
    }
    case S::END_GAME: {
        for (ChanAvatar* place : t.seats()) {
            if (place->record())
                place->setIsInGame(false);
            else if (auto* widget = place->node().get<Widget>())
                widget->setAlpha(1);
        }
        if (t.boxXuongCuoc)
            t.boxXuongCuoc->node().setActive(false);
        t.buttons->endMatch();
        if (Button* button = t._anchorStartDealCard ? t._anchorStartDealCard->get<Button>() : nullptr)
            button->setIsEnabled(true);
        setShown(t._anchorStartDealCard, true);
        pilePicture(t._anchorStartDealCard, 1);
        t.showdown->showLeftPile(*record);
        if (ChanAvatar* mine = t.ownSeat())
            for (const Ref<ChanCard>& card : mine->hand())
                if (card) {
                    // Running actions are stopped before the card is hidden, so that a card still
                    // in motion is not left with an unfinished move.
                    RootMotionController::stopAllAction(&card->node());
                    card->node().setActive(false);
                }
        for (ChanAvatar* place : t.seats())
            if (auto player = place->info()) {
                // The seat's timer is ended before `timeLeft` takes the seconds left for the
                // result, and `startTurn` comes last so that it starts from the new value. In this
                // way the seats with a player all count down the result together.
                place->finishTimer();
                player->timeLeft = t.resultSecondsLeft();
                place->startTurn();
            }
        break;
    }
    }
}

void ChanStates::executeStartGame(const KxMessage& message) {
    ChanManager& t = table();
    using F = mStartGameNTF;
    const auto record = t.info();
    if (!record)
        return;
    // A start notice can arrive while the last result is still up. The table is then taken through
    // WAIT_START first, with `init` true because the players have just been laid out on the line
    // above.
    if (t.StateGame() != ChanState::WAIT_START) {
        record->setStateGame(ChanState::WAIT_START);
        t.executeAllPlayers(record->players());
        NmEventManager::TriggerEvent(ChanChangeStateEvent(ChanState::WAIT_START, true));
    }
    record->startTournamentMatch(std::int32_t(cells::number(message.getAt(F::TAG_TOURNAMENT_CURRENT_ROUND))));
    t.showPileCount(23);
    if (TopLayer* top = TopLayer::InstanceRaw().get())
        top->BoxDialog().OnHideBoxDialog();
    for (ChanAvatar* place : t.seats())
        if (place->record())
            place->setIsInGame(true);
    if (t.ownSeat())
        ChanManager::raise(CHANUIBehavior::GAMING, true);
    const std::string picker = cells::text(message.getAt(F::TAG_PLAYER_TURN));
    const auto seconds = std::int32_t(cells::number(message.getAt(F::TAG_TIME)));
    if (auto player = t.recordOf(picker)) {
        // The picker's seconds and the deal position are set before the pick state is triggered at
        // the end, as are the turn, the time and the match id in the record.
        player->timeLeft = float(seconds);
        t.setStartDealPos(player->posLocal);
    }
    record->setUserTurning(picker);
    record->_time = seconds;
    record->matchID = std::to_string(cells::number(message.getAt(F::TAG_MATCH_ID)));
    t.showCaption();
    t.OnHideAllBox();
    NmEventManager::TriggerEvent(ChanChangeStateEvent(ChanState::STATE_PICK_DESK, false));
}

void ChanStates::executeEndGame(const KxMessage& message) {
    ChanManager& t = table();
    using F = mEndGameNTF;
    const auto record = t.info();
    if (!record)
        return;
    if (record->isTournament && record->_infoTourament) {
        const TouramentInfo& tour = *record->_infoTourament;
        NmEventManager::TriggerEvent(
            InfoGiaiDau(tour.timeLeft, tour.currentTouramentMatch, tour.maxTouramentMatch).playing(false));
    }
    // Has to come first: both the drawn toast below and the seat timers in the END_GAME state read
    // `resultSecondsLeft`.
    t.startResultCountdown(float(cells::number(message.getAt(F::TAG_TIME_PURCHASE))));
    // Filled before the END_GAME event, whose `showLeftPile` gets this record.
    record->listCardNoc = readCards(message.getAt(F::TAG_LIST_CARD_DESK_LEFT));
    // A draw shows the banner and a toast and leaves the result box closed; any other ending opens
    // the box if there is one.
    if (cells::number(message.getAt(F::TAG_IS_DRAW)) == 1) {
        setShown(t.textDraw, true);
        if (TopLayer* top = TopLayer::InstanceRaw().get())
            top->addToast(uiText("chan/drawn"), t.resultSecondsLeft());
    } else if (t.boxResult) {
        t.boxResult->OnShowBox(message);
    }
    if (const auto rows = cells::table(message.getAt(F::TAG_LIST_PURCHASE)))
        for (std::uint32_t i = 0; i < rows->getRowCount(); ++i) {
            // Columns are user name, change and new balance. A row whose player has no seat is
            // skipped.
            ChanAvatar* place = t.seatOf(cells::text(*rows, i, 0));
            if (!place)
                continue;
            const std::int64_t change = cells::number(*rows, i, 1);
            const std::int64_t balance = cells::number(*rows, i, 2);
            place->showResult(change, balance);
            // The session's money moves by the change, while the queue takes the balance as sent.
            // With 1000 in the session and a row of +200 and 1200, money becomes 1200 and the
            // queue gets 1200. Tournament results leave the session untouched.
            if (place == t.ownSeat() && !record->isTournament) {
                UserInfo& session = UserInfo::Instance();
                session.setMoney(session.Money() + change);
                session.setMoneyQueue(balance);
            }
        }
    // Triggered after the rows have been read. The two raises follow it, so the buttons get their
    // closing state once END_GAME has been entered.
    NmEventManager::TriggerEvent(ChanChangeStateEvent(ChanState::END_GAME, false));
    ChanManager::raise(CHANUIBehavior::GAMING, false);
    ChanManager::raise(CHANUIBehavior::UNREADY);
}

} // namespace orvex
