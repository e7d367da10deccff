/*
 * Turns the seated player's actions into requests and carries out the server's notices on the
 * table's records, card views, clocks and sounds. The progress methods move no card: a put or
 * eaten card changes place only when the matching execute method gets its notice. Between notices
 * the component remembers the marked last card, the last drawn view, the chosen card, an open chíu
 * and the names of those who called Ù. A put, eat, draw or pass closes an open chíu. A chance of Ù
 * that comes during picking or dealing is held and replayed by dealt.
 */
#include "games/cards1/chan/ChanMoves.h"

#include "engine/core/Node.h"
#include "engine/services/Services.h"
#include "engine/types/Type.h"
#include "engine/widgets/Label.h"
#include "framework/actions/RootMotionController.h"
#include "framework/util/Texts.h"
#include "games/cards1/chan/ChanButtons.h"
#include "games/cards1/chan/ChanManager.h"
#include "games/cards1/chan/ChanMessages.h"
#include "games/cards1/chan/ChanRules.h"
#include "games/cards1/chan/ChanShowdown.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/MainMessages.h"
#include "net/message/Cells.h"

#include <fmt/format.h>

namespace orvex {
namespace {

using namespace ChanMessage;

void send(const KxMessagePtr& message) {
    ConnectManager::Instance().sendMess(message);
}

} // namespace

void ChanMoves::describe(Type<ChanMoves>& type) {
    type.field("soundUroi", &ChanMoves::soundUroi)
        .field("chiuAudio", &ChanMoves::chiuAudio)
        .field("eatCardAudio", &ChanMoves::eatCardAudio)
        .field("putCardAudio", &ChanMoves::putCardAudio)
        .field("takeCardAudio", &ChanMoves::takeCardAudio)
        .action("progressPutCard", &ChanMoves::progressPutCard)
        .action("progressEatCard", &ChanMoves::progressEatCard)
        .action("progressTakeCard", &ChanMoves::progressTakeCard)
        .action("progressNextTurn", &ChanMoves::progressNextTurn)
        .action("progressBuzzing", &ChanMoves::progressBuzzing)
        .action("progressSkipChiu", &ChanMoves::progressSkipChiu)
        .action("progressSkipU", &ChanMoves::progressSkipU);
}
ORVEX_TYPE(ChanMoves, Component);

// The manager must sit on the same node as this component, since the lookup is dereferenced
// directly.
ChanManager& ChanMoves::table() const {
    return *node().get<ChanManager>();
}

// Only the references and flags are dropped here; the card views themselves are not touched.
void ChanMoves::reset() {
    cacheBingoCall.clear();
    lastCardChoosed = nullptr;
    lastCard = nullptr;
    lastCardEatTempory = nullptr;
    ChiuState = false;
    thienUPlan = false;
    cacheMessBingo = nullptr;
}

// Offers the chíu again as executeChanceChiu does, but with no message to read a time from, so no
// clock is started.
void ChanMoves::reopenChiu() {
    ChiuState = true;
    ChanManager::ChanManager::raise(CHANUIBehavior::CHIU);
}

// Call this once the table has left the picking and dealing states. In those states
// executeChanceBuzz would hold the message again, and the last two lines here would then drop it.
void ChanMoves::dealt() {
    if (thienUPlan && cacheMessBingo) {
        // The local pointer keeps the message alive during the replay, while the member is already
        // free.
        const KxMessagePtr held = std::move(cacheMessBingo);
        thienUPlan = false;
        cacheMessBingo = nullptr;
        executeChanceBuzz(*held);
    }
    thienUPlan = false;
    cacheMessBingo = nullptr;
}

void ChanMoves::hear(const CHANUIBehaviorEvent& event) {
    using B = CHANUIBehavior;
    switch (event.behavior) {
    case B::DONE_CHIU: ChiuState = false; break;
    case B::CHOOSED_CARD:
        // An event without a card, sent when a choice is released, leaves the remembered card in
        // place, so executePutCard can still fall back on it.
        if (!event.parameter.empty())
            lastCardChoosed = event.parameter.front();
        break;
    case B::LAST_CARD:
        // The old mark goes before the new one is set, so at most the newest card tracked here is
        // marked. When the same card is reported twice it ends up marked; in the opposite order it
        // would lose its mark.
        if (lastCard)
            lastCard->setLastCard(false);
        lastCard = event.parameter.empty() ? Ref<ChanCard>() : event.parameter.front();
        if (lastCard)
            lastCard->setLastCard(true);
        break;
    default: break;
    }
}

// --- Requests ---

void ChanMoves::progressPutCard() {
    ChanAvatar* place = table().ownSeat();
    ChanCard* chosen = place ? place->chosen() : nullptr;
    if (!chosen) {
        table().toast(uiText("chan/choose_put"), 3);
        return;
    }
    // Only the code is sent. The card stays in the hand until executePutCard handles the notice.
    send(putCardRequest(chosen->info().numberCard));
}

void ChanMoves::progressEatCard(bool chiu) {
    // A chíu needs no chosen card, so it is sent before the choice is looked at.
    if (chiu) {
        send(chiuRequest());
        return;
    }
    ChanAvatar* place = table().ownSeat();
    ChanCard* chosen = place ? place->chosen() : nullptr;
    if (!chosen) {
        table().toast(uiText("chan/choose_eat"), 3);
        return;
    }
    send(eatCardRequest(chosen->info().numberCard));
}

void ChanMoves::progressTakeCard() {
    // Outside STATE_GAMING the same action sends no request and hands over to the showdown.
    if (table().StateGame() == ChanState::STATE_GAMING)
        send(takeCardRequest());
    else
        table().showdown->showCardNoc();
}

void ChanMoves::progressNextTurn() {
    send(nextRequest());
}

void ChanMoves::progressBuzzing() {
    if (ChanAvatar* place = table().ownSeat())
        place->hideU();
    send(buzzingRequest());
}

void ChanMoves::progressSkipChiu() {
    send(skipChiuRequest());
    // Raised at once, without waiting for a reply; in hear this behavior clears ChiuState.
    ChanManager::raise(CHANUIBehavior::DONE_CHIU);
}

void ChanMoves::progressSkipU() {
    send(skipBuzzRequest());
    ChanManager::raise(CHANUIBehavior::DONE_U);
}

// --- Notices ---

void ChanMoves::executePutCard(const KxMessage& message) {
    using F = mPutCardNTF;
    const auto record = table().info();
    if (!record)
        return;
    const std::string putter = cells::text(message.getAt(F::TAG_USERNAME));
    const auto code = std::int32_t(cells::number(message.getAt(F::TAG_CARD_ID)));
    const bool folded = cells::number(message.getAt(F::TAG_WANTED)) == 1;
    const auto seconds = std::int32_t(cells::number(message.getAt(F::TAG_TIME)));
    const std::string next = cells::text(message.getAt(F::TAG_NEXT_USER));
    ChanAvatar* from = table().seatOf(putter);
    ChanAvatar* gate = table().seatOf(cells::text(message.getAt(F::TAG_USER_GATE_PUT)));

    // A chance of chíu ends with the move that follows it.
    ChiuState = false;
    const std::vector<SoundClip>* same = eatCardAudio.getAudio("EatSame");
    // Compares the code modulo 9 with the number of the last drawn card: codes 4, 13 and 22 all
    // give 4. On a match the "EatSame" clip replaces the sound of the card itself.
    if (lastCardEatTempory && lastCardEatTempory->info().chanNumber == code % 9 && same && !same->empty())
        playClips({same->front().name});
    else if (AudioPutCard* sounds = AudioPutCard::InstanceRaw().get())
        sounds->playSound(code);
    table().playSoundNamed(putCardAudio);

    if (from && from->info()) {
        auto putterRecord = from->info();
        if (chan::isRedCard(code))
            putterRecord->EatRed = true;
        if (folded)
            table().toast(cells::text(message.getAt(F::TAG_WANTED_DESC)), 3);
        // Once a fold is recorded, setFold is not called again, so a later notice without the flag
        // cannot undo it.
        if (!putterRecord->isFold)
            from->setFold(folded);
        ChanCard* view = nullptr;
        if (from->isOwn()) {
            const auto found = from->findCardWithTag(code, 1);
            // The card is looked up by its code first, because the choice may have changed since
            // the request; the remembered choice is only the fallback.
            view = !found.empty() ? found.front() : lastCardChoosed.get();
            // The fallback view may no longer belong to this seat, so the owner is checked before
            // it is detached.
            if (view && view->owner() == from)
                from->DetachCard(*view, true);
            if (view == lastCardChoosed.get())
                lastCardChoosed = nullptr;
        } else if (ChanCard* hidden = from->takeHiddenHandCard()) {
            // The put card leaves another player's hidden hand: its view is the one put.
            view = hidden;
        }
        // Without a view from the hand, one is obtained from the table, so the put card can still
        // be shown.
        if (!view)
            view = table().obtainCard();
        if (view) {
            // Running motions are stopped first, or they would go on changing the position and
            // scale set below.
            RootMotionController::stopAllAction(&view->node());
            view->node().setActive(true);
            view->node().setLocalEulerAngles(Vec3(0));
            view->node().setPosition(from->node().position());
            // A put card is stored with type 0, a drawn one in executeTakeCard with type 1. The
            // record and the view get the same value.
            CardInfo value(code, 0);
            value.lastCard = true;
            view->setInfo(value);
            view->node().setLocalScale(0.8f);
            if (gate && gate->info()) {
                gate->info()->gateChiCards.push_back(value);
                gate->pushCardItemToGate(*view, false);
            } else {
                // Without a seated gate player there is nowhere to lay the card, so the view is
                // given back.
                table().freeCard(*view);
            }
        }
    }
    record->setUserTurning(next);
    // With no next player the holder has already been set to the empty name, and neither the clock
    // nor the turn display is updated.
    if (next.empty())
        return;
    record->_time = seconds;
    if (auto holder = table().recordOf(next)) {
        holder->timeLeft = float(seconds);
        // Here the message names the next state, while an eat, a draw and a pass derive it
        // themselves.
        holder->_state = StatePlayerChan(cells::number(message.getAt(F::TAG_USER_NEXT_STATE)));
    }
    table().updateTurn(true);
}

void ChanMoves::executeEatCard(const KxMessage& message) {
    using F = mEatCardNTF;
    const auto record = table().info();
    if (!record)
        return;
    table().playSoundNamed(table().audioDeal);
    const bool folded = cells::number(message.getAt(F::TAG_WANTED)) == 1;
    const std::string eater = cells::text(message.getAt(F::TAG_USERNAME));
    const std::string next = cells::text(message.getAt(F::TAG_NEXT_USERNAME));
    const bool chiu = cells::number(message.getAt(F::TAG_IS_CHIU)) == 1;
    const auto seconds = std::int32_t(cells::number(message.getAt(F::TAG_TIME)));
    const auto code = std::int32_t(cells::number(message.getAt(F::TAG_CARD_EAT_ONHAND)));
    ChiuState = false;
    record->setUserTurning(next);
    record->_time = seconds;
    ChanAvatar* place = table().seatOf(eater);
    if (place && place->info()) {
        auto eaterRecord = place->info();
        // A chíu uses three cards of the hand and a plain eat one; with the last card added, the
        // groups have four and two cards.
        const std::int32_t n = chiu ? 3 : 1;
        std::vector<ChanCard*> views = place->findCardWithTag(code, n);
        // Makes up for views not found by code. Another player's hidden cards are used first, then
        // views from the table; if the table has none left, the group is formed with fewer cards.
        while (std::int32_t(views.size()) < n) {
            ChanCard* view = place->isOwn() ? nullptr : place->takeHiddenHandCard();
            if (!view)
                view = table().obtainCard();
            if (!view)
                break;
            RootMotionController::stopAllAction(&view->node());
            // Marking the view as a group card now keeps the loop below from detaching it from a
            // hand.
            view->setPostion(CURRENT_POSITION::GROUP, place);
            view->node().setActive(true);
            view->node().setPosition(place->node().position());
            view->setInfo(CardInfo(code, 0));
            view->upCard();
            views.push_back(view);
        }
        // The card eaten is the last card put or drawn; without one the group holds the hand cards alone.
        const bool redEaten = lastCard && chan::isRedCard(lastCard->info().numberCard);
        if (lastCard)
            views.push_back(lastCard.get());
        std::vector<CardInfo> group;
        for (ChanCard* view : views)
            group.push_back(view->info());
        // The stored group must not carry the last-card mark, which the eaten card still had when
        // its value was copied.
        for (CardInfo& value : group)
            value.lastCard = false;
        eaterRecord->groupCard.push_back(group);
        const auto m = std::int32_t(views.size());
        for (std::int32_t i = 0; i < m; ++i) {
            ChanCard* view = views[std::size_t(i)];
            // With the last card present, m - 2 is the final hand card: index 2 of 4 for a chíu,
            // index 0 of 2 for a plain eat. Only that detach passes true.
            if (ChanAvatar* holder = view->owner(); holder && view->Position() != CURRENT_POSITION::GROUP)
                holder->DetachCard(*view, i == m - 2);
            view->setLastCard(false);
            // Only the final push passes true and the full list of views; the earlier ones pass an
            // empty list.
            place->pushCardItemToGroup(*view, false, i == m - 1, i == m - 1 ? views : std::vector<ChanCard*>{});
        }
        // The card now belongs to the group. If it were still remembered, the next eat would add
        // the same view to another group.
        lastCard = nullptr;
        if (chiu) {
            if (!chiuAudio.empty())
                table().playSoundNamed(chiuAudio[std::size_t(services().random.intIn(0, int(chiuAudio.size())))]);
            setShown(table().buttons->layerInGameCHIU, false);
        } else {
            // EatRed still holds the state before this eat, so "FirstRed" is chosen only for a
            // player's first red card. That is why EatRed is set after the sound.
            const std::vector<SoundClip>* clips =
                eatCardAudio.getAudio(!eaterRecord->EatRed && redEaten ? "FirstRed" : "");
            if (clips && !clips->empty())
                playClips({clips->front().name});
        }
        if (redEaten)
            eaterRecord->EatRed = true;
    }
    if (auto holder = table().recordOf(next)) {
        holder->timeLeft = float(seconds);
        // The state is PUT after a chíu as well as after a plain eat.
        holder->_state = StatePlayerChan::PUT;
    }
    if (folded) {
        table().toast(cells::text(message.getAt(F::TAG_WANTED_DESC)), 3);
        if (place)
            place->setFold(true);
    }
    table().updateTurn(true);
}

void ChanMoves::executeTakeCard(const KxMessage& message) {
    using F = mTakeCardNTF;
    const auto record = table().info();
    if (!record)
        return;
    // The count is lowered here rather than read from the message, and stops at zero: 1 becomes 0,
    // and 0 stays 0.
    table().showPileCount(std::max(0, table().pileCount() - 1));
    table().playSoundNamed(takeCardAudio);
    const std::string drawer = cells::text(message.getAt(F::TAG_USERNAME));
    const auto code = std::int32_t(cells::number(message.getAt(F::TAG_CARD_ID)));
    const auto seconds = float(cells::number(message.getAt(F::TAG_TIME)));
    const bool last = cells::number(message.getAt(F::TAG_LASTCARD)) == 1;
    ChiuState = false;
    if (AudioTakeCard* sounds = AudioTakeCard::InstanceRaw().get())
        sounds->playSound(code);
    if (last)
        table().toast(uiText("chan/draw_pile_empty"), 3);
    ChanAvatar* place = table().seatOf(drawer);
    if (!place || !place->info())
        return;
    CardInfo value(code, 1);
    value.lastCard = true;
    place->info()->gateChiCards.push_back(value);
    if (ChanCard* view = table().obtainCard()) {
        RootMotionController::stopAllAction(&view->node());
        view->node().setActive(true);
        view->node().setLocalEulerAngles(Vec3(0));
        if (table()._anchorStartDealCard)
            view->node().setPosition(table()._anchorStartDealCard->position());
        // Remembered so that executePutCard can tell whether a card put later matches this one.
        lastCardEatTempory = view;
        place->pushCardItemToGate(*view, false);
    }
    place->info()->timeLeft = seconds;
    // After a normal draw the player may eat the card or pass; after the last card of the pile no
    // move is expected.
    place->info()->_state = last ? StatePlayerChan::NOTHING : StatePlayerChan::EAT_2;
    table().updateTurn(true);
}

void ChanMoves::executeNext(const KxMessage& message) {
    const auto record = table().info();
    if (!record)
        return;
    ChiuState = false;
    const std::string next = cells::text(message.getAt(mNextNTF::TAG_NEXT_USERNAME));
    // With no next player the turn goes to the placeholder "#". The clock and the players' states
    // stay as they are, but the turn display is still updated.
    if (next.empty()) {
        record->setUserTurning("#");
    } else {
        record->setUserTurning(next);
        record->_time = std::int32_t(cells::number(message.getAt(mNextNTF::TAG_TIME)));
        if (auto holder = table().recordOf(next)) {
            holder->timeLeft = float(record->_time);
            holder->_state = StatePlayerChan::EAT_1;
        }
    }
    table().updateTurn(true);
}

void ChanMoves::executeNoticeBuzz(const KxMessage& message) {
    using F = mNoticeBuzzingNTF;
    if (!soundUroi.empty())
        table().playSoundNamed(soundUroi[std::size_t(services().random.intIn(0, int(soundUroi.size())))]);
    const auto seconds = float(cells::number(message.getAt(F::TAG_TIME)));
    // Names add up over several notices until reset clears them, so each toast lists the callers
    // so far.
    if (ChanAvatar* place = table().seatOf(cells::text(message.getAt(F::TAG_USERNAME))); place && place->record())
        cacheBingoCall.push_back(place->record()->fullName);
    ChanAvatar* mine = table().ownSeat();
    // The player's own clock starts only while their name is not among the callers, since someone
    // who has called has nothing left to answer.
    if (mine &&
        std::find(cacheBingoCall.begin(), cacheBingoCall.end(), table().SelfFullname()) == cacheBingoCall.end()) {
        mine->info()->timeLeft = seconds;
        mine->startTurn();
    }
    std::string lines;
    // Two callers give two lines; the line break is put only between names, not before the first.
    for (const std::string& name : cacheBingoCall)
        lines += (lines.empty() ? "" : "\n") + uiText("chan/called_u", {name});
    table().toast(lines, seconds);
}

void ChanMoves::executeChanceChiu(const KxMessage& message) {
    ChanAvatar* mine = table().ownSeat();
    // During the player's own turn the clock is left alone, so the chance does not replace the
    // time of the turn.
    if (mine && !table().myTurn()) {
        mine->info()->timeLeft = float(cells::number(message.getAt(mChanceChiuNTF::TAG_TIME)));
        mine->startTurn();
    }
    // Set before the event is raised, so that code reacting to it finds the chance open.
    ChiuState = true;
    ChanManager::raise(CHANUIBehavior::CHIU);
}

void ChanMoves::executeChanceBuzz(const KxMessage& message) {
    const auto seconds = float(cells::number(message.getAt(mChanceBuzzNTF::TAG_TIME)));
    ChanAvatar* mine = table().ownSeat();
    const ChanState state = table().StateGame();
    if (state == ChanState::STATE_PICK_DESK || state == ChanState::STATE_PICK_FIRST || state == ChanState::DEAL_CARD) {
        // An Ù right at the deal: held until the hands are in.
        thienUPlan = true;
        if (mine) {
            mine->info()->timeLeft = seconds;
            mine->info()->waitU = true;
        }
        // The message is only borrowed for this call, so a copy is kept. The replay reads the time
        // from it again: a chance of 10 seconds starts with the full 10 after the deal, however
        // long the deal took.
        cacheMessBingo = keepMessage(message);
        return;
    }
    if (mine) {
        mine->info()->timeLeft = seconds;
        mine->startTurn();
    }
    ChanManager::raise(CHANUIBehavior::U);
}

void ChanMoves::executeCallBuzz(const KxMessage& message) {
    using F = mCallBuzzNTF;
    const auto record = table().info();
    if (!record)
        return;
    const std::string winner = cells::text(message.getAt(F::TAG_WINNER));
    const auto seconds = std::int32_t(cells::number(message.getAt(F::TAG_TIME)));
    record->setUserTurning(winner);
    if (auto player = table().recordOf(winner)) {
        player->_state = StatePlayerChan::BUZZING;
        player->timeLeft = float(seconds);
    }
    record->_time = seconds;
    table().updateTurn(true);
    // The cards are appended, so whatever the list already held stays in front of them.
    for (const CardInfo& card : readCards(message.getAt(F::TAG_LIST_CARD_DESK_LEFT)))
        record->listCardNoc.push_back(card);
    std::vector<CardInfo> win = record->listCardWin;
    for (const CardInfo& card : readCards(message.getAt(F::TAG_LIST_CARD_BUZZ)))
        win.push_back(CardInfo(card).setID(std::int32_t(win.size())));
    record->listCardWin = chan::arrangeHand(std::move(win));
    // Raised last, so that listeners find the winner, the clock and both card lists already filled
    // in.
    NmEventManager::TriggerEvent(ChanChangeStateEvent(ChanState::STATE_BUZZING, false));
}

} // namespace orvex
