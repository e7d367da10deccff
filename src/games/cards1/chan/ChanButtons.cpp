/*
 * Turns table behaviour events into visible layers and enabled buttons. An event enters through
 * behave, show switches on its kind, and the between-matches layer is then told to lay itself out
 * again. Several cases answer by raising a further, more exact event through ChanManager, so one
 * change at the table can pass through show more than once. What the player may do is not stored
 * here: it is read from the manager, its moves and the turn holder's record, which must be current
 * before the event is raised. Server answers, match start and match end arrive by their own
 * methods.
 */
#include "games/cards1/chan/ChanButtons.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Button.h"
#include "games/cards1/chan/BoxCallBingoScripts.h"
#include "games/cards1/chan/ChanManager.h"
#include "games/cards1/chan/ChanMessages.h"
#include "games/cards1/chan/ChanMoves.h"
#include "net/ids/MainMessages.h"
#include "net/message/Cells.h"

namespace orvex {
namespace {

using namespace ChanMessage;

// Does nothing when the reference is unset or its node carries no Button. This changes whether the
// button can be used, not whether it is visible; setShown handles visibility.
void enable(const Ref<Node>& node, bool on) {
    if (Button* button = node ? node->get<Button>() : nullptr)
        button->setIsEnabled(on);
}

} // namespace

void ChanButtons::describe(Type<ChanButtons>& type) {
    type.field("layerButtonOutGame", &ChanButtons::layerButtonOutGame)
        .field("layerButtonInGame", &ChanButtons::layerButtonInGame)
        .field("layerWaiting", &ChanButtons::layerWaiting)
        .field("layerInGameNormal", &ChanButtons::layerInGameNormal)
        .field("layerInGameCHIU", &ChanButtons::layerInGameCHIU)
        .field("layerU", &ChanButtons::layerU)
        .field("btnEatCard", &ChanButtons::btnEatCard)
        .field("btnPutCard", &ChanButtons::btnPutCard)
        .field("btnNext", &ChanButtons::btnNext)
        .field("btnBoChiu", &ChanButtons::btnBoChiu)
        .field("drawHint", &ChanButtons::drawHint);
}
ORVEX_TYPE(ChanButtons, Component);

// Needs a ChanManager on the same node, since the result is dereferenced directly. It is looked up
// on each call, so no pointer is kept.
ChanManager& ChanButtons::table() const {
    return *node().get<ChanManager>();
}

void ChanButtons::behave(const CHANUIBehaviorEvent& event) {
    show(event);
    if (layerButtonOutGame)
        layerButtonOutGame->sendMessage("Reposition");
}

void ChanButtons::reset(bool seated) {
    setShown(layerU, false);
    setShown(layerInGameCHIU, false);
    setShown(layerButtonOutGame, seated);
    // The eat button is disabled but not hidden. It becomes usable again when MYTURN finds a
    // chosen card or CHOOSED_CARD carries a non-empty parameter.
    if (Button* eat = btnEatCard ? btnEatCard->get<Button>() : nullptr)
        eat->setIsEnabled(false);
    setShown(layerButtonInGame, false);
    setShown(drawHint, false);
}

void ChanButtons::endMatch() {
    setShown(layerButtonInGame, false);
    setShown(drawHint, false);
}

void ChanButtons::executeAck(const KxMessage& message) {
    ChanManager& t = table();
    // Any non-zero code is a refusal. Returning here leaves the buttons as they were, so the
    // player can try another move.
    if (cells::number(message.getAt(mACKBaseParam::ERRCODE)) != 0) {
        t.toast(cells::text(message.getAt(mACKBaseParam::ERRDES)), 3);
        return;
    }
    if (message.msgType() == EAT_CARD_ACK) {
        setShown(btnEatCard, false);
        setShown(btnPutCard, true);
    } else if (message.msgType() == BUZZING_ACK) {
        // The Ù layer is not closed directly: the DONE_U case hides it and also decides what the
        // player sees next.
        ChanManager::raise(CHANUIBehavior::DONE_U);
    }
}

void ChanButtons::show(const CHANUIBehaviorEvent& event) {
    using B = CHANUIBehavior;
    ChanManager& t = table();
    Button* pile = t._anchorStartDealCard ? t._anchorStartDealCard->get<Button>() : nullptr;
    // Switches the pile's button and the draw hint together, so the hint matches whether the pile
    // can be pressed. The hint still follows when no pile button is found.
    auto pileOn = [&](bool on) {
        if (pile)
            pile->setIsEnabled(on);
        setShown(drawHint, on);
    };
    auto turnHolder = [&]() { return t.recordOf(t.info() ? t.info()->UserTurning() : std::string()); };
    switch (event.behavior) {
    case B::OUTGAME:
        setShown(layerButtonOutGame, false);
        t.showReady(false);
        ChanManager::raise(B::UNREADY);
        break;
    case B::INGAME: setShown(layerButtonOutGame, true); break;
    case B::READY: t.showReady(true); break;
    case B::UNREADY: t.showReady(false); break;
    case B::PICK_DESK:
    case B::PICK_FIST: break;
    case B::MYTURN: {
        enable(btnEatCard, t.moves->lastChosen() != nullptr);
        setShown(layerInGameNormal, true);
        const auto holder = turnHolder();
        // A missing record counts as NOTHING, which hides the eat, put and next buttons. Otherwise
        // the state picks the follow-up event: EAT_1, for example, raises BEFORE_TAKE, which opens
        // the pile and shows eat without next.
        switch (holder ? holder->_state : StatePlayerChan::NOTHING) {
        case StatePlayerChan::NOTHING: ChanManager::raise(B::MYTURN_BUT_NOTHING); break;
        case StatePlayerChan::EAT_1: ChanManager::raise(B::BEFORE_TAKE); break;
        case StatePlayerChan::EAT_2: ChanManager::raise(B::AFTER_TAKE); break;
        case StatePlayerChan::PUT: ChanManager::raise(B::AFTER_EAT); break;
        case StatePlayerChan::PUT_AFTER_CHIU: ChanManager::raise(B::AFTER_EAT_CHIU); break;
        case StatePlayerChan::BUZZING: ChanManager::raise(B::BUZZING); break;
        }
        break;
    }
    case B::MYTURN_BUT_NOTHING:
        setShown(btnEatCard, false);
        setShown(btnPutCard, false);
        setShown(btnNext, false);
        break;
    case B::ANOTHER_TURN:
        setShown(layerInGameNormal, false);
        setShown(layerU, false);
        setShown(layerInGameCHIU, false);
        // Outside STATE_GAMING the pile button and hint keep their current state.
        if (t.StateGame() == ChanState::STATE_GAMING)
            pileOn(false);
        break;
    case B::BEFORE_TAKE:
        pileOn(true);
        setShown(btnEatCard, true);
        setShown(btnPutCard, false);
        setShown(btnNext, false);
        break;
    case B::AFTER_TAKE:
        pileOn(false);
        setShown(btnEatCard, true);
        setShown(btnNext, true);
        setShown(btnPutCard, false);
        break;
    case B::AFTER_EAT:
    case B::AFTER_EAT_CHIU: {
        pileOn(false);
        setShown(btnPutCard, true);
        setShown(btnEatCard, false);
        setShown(btnNext, false);
        setShown(layerU, false);
        // Both cases share one button and differ in its label: "danh" after a plain eat, "tracua"
        // after a chíu. The labels are found by node name, so renaming those nodes would leave
        // them unswitched.
        const bool chiu = event.behavior == B::AFTER_EAT_CHIU;
        if (btnPutCard) {
            if (Node* label = btnPutCard->findInSubtree("danh"))
                label->setActive(!chiu);
            if (Node* label = btnPutCard->findInSubtree("tracua"))
                label->setActive(chiu);
        }
        break;
    }
    case B::BUZZING:
        if (t.boxXuongCuoc)
            t.boxXuongCuoc->node().setActive(true);
        break;
    case B::CHIU:
        setShown(layerInGameCHIU, true);
        // Either btnNext or btnBoChiu is shown, never both, and eating is hidden in both branches.
        // Away from the own turn the normal layer is left as it was.
        if (t.myTurn()) {
            setShown(layerInGameNormal, true);
            setShown(btnNext, true);
            setShown(btnBoChiu, false);
            setShown(btnEatCard, false);
        } else {
            setShown(btnBoChiu, true);
            setShown(btnNext, false);
            setShown(btnEatCard, false);
        }
        break;
    case B::DONE_CHIU:
        setShown(layerInGameCHIU, false);
        setShown(btnEatCard, true);
        setShown(btnNext, true);
        break;
    case B::U:
        setShown(layerInGameNormal, false);
        setShown(layerInGameCHIU, false);
        setShown(layerU, true);
        break;
    case B::DONE_U:
        setShown(layerU, false);
        // The U case hid the normal and chíu layers, so one step must follow: a chíu still open is
        // offered again, otherwise the manager refreshes the turn.
        if (t.moves->chiuOpen())
            ChanManager::raise(B::CHIU);
        else
            t.updateTurn(false);
        break;
    case B::CHOOSED_CARD:
        // A hidden eat button is skipped; MYTURN sets its enabled state afresh from the last
        // chosen card.
        if (btnEatCard && btnEatCard->activeSelf())
            enable(btnEatCard, !event.parameter.empty());
        break;
    case B::LAST_CARD:
        // The mark is the moves' (ChanMoves::hear).
        break;
    case B::GAMING:
        setShown(layerButtonInGame, event.flag);
        // The ready and stand-up buttons belong to the time between matches.
        setShown(layerButtonOutGame, !event.flag && t.ownSeat());
        // With flag false the waiting notice shows unless the table info marks a tournament;
        // absent info counts as no tournament. With flag true it is hidden.
        setShown(layerWaiting, !event.flag && !(t.info() && t.info()->isTournament));
        break;
    }
}

} // namespace orvex
