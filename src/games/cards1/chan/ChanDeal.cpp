// The card views of a Chắn table: the pool every card on the table comes from, and the hand deal.
#include "engine/core/Node.h"
#include "engine/services/Services.h"
#include "engine/widgets/Widget.h"
#include "framework/actions/RootMotionController.h"
#include "games/cards1/chan/ChanManager.h"
#include "games/cards1/chan/ChanMoves.h"
#include "games/cards1/chan/ChanPiles.h"

namespace orvex {
namespace {

// The starting size, not a limit: obtainCardItem adds one more view when none of these is free.
constexpr std::int32_t poolCards = 150;

// Turns the card by a random angle of 20 to 40 degrees about z, so that pooled cards do not line
// up exactly.
void tilt(ChanCard& card) {
    card.node().setLocalEulerAngles(Vec3(0, 0, -float(services().random.intIn(20, 40))));
}

} // namespace

// --- The pool ---

void ChanManager::preloadCard() {
    // Without a template the pool stays empty, obtainCardItem returns null and dealCardSingle
    // skips its card.
    if (!_cardTemplate)
        return;
    for (std::int32_t i = 0; i < poolCards; ++i) {
        auto* card = dynamic_cast<ChanCard*>(&addToPool());
        if (!card)
            continue;
        if (_anchorStartDealCard)
            card->node().setPosition(_anchorStartDealCard->position());
        card->downCard();
        card->setTouchable(false);
        card->node().setLocalScale(pileScale);
        tilt(*card);
        // Remembers the pool as the card's home; freeCard and resetPool send it back there through
        // backOldParent.
        card->cacheParent();
    }
}

CardView* ChanManager::obtainCardItem() {
    Node* desk = attachMentDesk ? attachMentDesk.get() : &node();
    ChanCard* free = nullptr;
    // Free means docked and hidden. A view just handed out is still docked until its taker sets a
    // position, so being active is what keeps a second call from picking it again.
    for (ChanCard* card : cardViews())
        if (card->Position() == CURRENT_POSITION::DOCK && !card->node().activeSelf()) {
            free = card;
            break;
        }
    if (!free && _cardTemplate) {
        // Every view is on the table: one more rather than a card that cannot be shown.
        free = dynamic_cast<ChanCard*>(&addToPool());
        if (free)
            free->cacheParent();
    }
    if (!free)
        return nullptr;
    free->setNewParent(desk);
    free->node().setActive(true);
    return free;
}

// Actions stop first, so that no running motion moves the card once it is home.
void ChanManager::freeCard(ChanCard& card) {
    RootMotionController::stopAllAction(&card.node());
    card.refreshNewMatch();
    card.backOldParent(false);
}

ChanCard* ChanManager::cardFor(CardInfo value, Node* under) {
    auto* card = dynamic_cast<ChanCard*>(obtainCardItem());
    if (!card)
        return nullptr;
    // Leaving DOCK at once keeps the view from the sweep in dealCardStart, which frees every
    // docked card.
    card->setPostion(CURRENT_POSITION::DESK_FINAL, nullptr);
    card->setInfo(value);
    if (under)
        card->setNewParent(under);
    return card;
}

Vec3 ChanManager::drawPilePosition(Vec3 otherwise) const {
    return _anchorStartDealCard ? _anchorStartDealCard->position() : otherwise;
}

/// Every view back in the pool: home, small, tilted, face down and free.
void ChanManager::resetPool() {
    for (ChanCard* card : cardViews()) {
        RootMotionController::stopAllAction(&card->node());
        card->refreshNewMatch();
        card->backOldParent(false);
        card->setLastCard(false);
        card->node().setLocalPosition(Vec3(0));
        card->node().setLocalScale(pileScale);
        tilt(*card);
        card->setChoosed(false);
        card->downCard();
        if (auto* widget = card->node().get<Widget>())
            widget->setAlpha(1);
    }
    // Depths run 0, 1, 2 in pool order. The third card gets 2, so it draws at 8 and its children
    // at 9 to 11.
    std::int32_t depth = 0;
    for (ChanCard* card : cardViews())
        card->setDepth(depth++);
    if (_anchorStartDealCard)
        if (auto* shown = _anchorStartDealCard->get<ChanCard>(); !shown)
            _anchorStartDealCard->setActive(false);
}

// --- The deal ---

void ChanManager::dealCardStart(bool immediately) {
    // Takes back views that were obtained but never given a position; for those already in the
    // pool it changes nothing of note.
    for (ChanCard* card : cardViews())
        if (card->Position() == CURRENT_POSITION::DOCK)
            freeCard(*card);
    piles->putAway();
    CardTableCore::dealCardStart(immediately);
}

void ChanManager::dealCardSingle(std::int32_t index, bool immediately) {
    ChanAvatar* place = seatAt(index);
    // Checked before a view is taken, since a view obtained and then not dealt would stay active
    // on the desk.
    if (!place || !place->record() || place->isFullCard())
        return;
    auto* card = dynamic_cast<ChanCard*>(obtainCardItem());
    if (!card)
        return;
    card->downCard();
    RootMotionController::stopAllAction(&card->node());
    if (_anchorStartDealCard)
        card->node().setPosition(_anchorStartDealCard->position());
    // The card is placed at the seat's deal point between the two calls, and the end call is
    // always told to finish at once, whatever `immediately` says.
    place->receiveCardBegin(*card, immediately);
    card->node().setPosition(place->getPointDealCard());
    place->receiveCardEnd(*card, true);
}

void ChanManager::playSoundDeal(bool isLast) {
    if (isLast && own() && own()->IsInGame())
        playSoundNamed(soundXoeBai);
}

void ChanManager::dealComplete(bool immediately) {
    // The state to enter was cached earlier by a restart, a join snapshot or the first-pick
    // message.
    NmEventManager::TriggerEvent(ChanChangeStateEvent(_cacheStateCompleteDeal, immediately));
    moves->dealt();
}

} // namespace orvex
