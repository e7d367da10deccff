/*
 * Carries the five piles through a match's opening: the round deal, the pick of the draw pile, the
 * pick of the first player's pile and the trip to the seats. Taps only send a request and put the
 * piles out; the piles move when the server's notice arrives. Long movements run as action
 * sequences or delayed routines whose callbacks compare a captured dealRun or matchNumber with the
 * current one, and do nothing once it has moved on. initGame() must come first, because reset()
 * and finishPileLay() send the piles back to the positions it saved.
 */
#include "games/cards1/chan/ChanPiles.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Widget.h"
#include "framework/actions/RootMotionController.h"
#include "framework/actions/Sequences.h"
#include "framework/actions/ValueActions.h"
#include "framework/util/Texts.h"
#include "games/cards1/chan/ChanManager.h"
#include "games/cards1/chan/ChanMessages.h"
#include "games/cards1/chan/ChanRules.h"
#include "net/connection/ConnectManager.h"
#include "net/message/Cells.h"
#include "shell/overlay/TopLayer.h"

#include <cmath>
#include <numbers>
#include <span>

namespace orvex {
namespace {

using namespace ChanMessage;

constexpr float toRadians = std::numbers::pi_v<float> / 180.0f;

void enablePile(Node& pile, bool on) {
    if (Button* button = pile.get<Button>())
        button->setIsEnabled(on);
}

// A pile without a "glow" child, or whose glow has no Widget, is left as it is.
void setPileGlow(Node& pile, float alpha) {
    if (Node* glow = pile.childNamed("glow"))
        if (auto* widget = glow->get<Widget>())
            widget->setAlpha(alpha);
}

// `local` must match the space the target was read in: callers pass true with targets built from
// localPosition() and false with those from position().
std::shared_ptr<NimoAction> moveTo(Vec3 target, float seconds, bool local) {
    auto move = NimoMove::to(target, seconds, true);
    move->setLocal(local);
    return move;
}

/// The half-deck of the pile deal: pool views 0 to 49 for the first, 50 to 99 for the second.
std::span<ChanCard* const> halfOf(const std::vector<ChanCard*>& pool, std::size_t half) {
    // A smaller pool gives no half-deck at all instead of a short one, so the other functions can
    // count on exactly 50 cards or none.
    if (pool.size() < 100)
        return {};
    return std::span<ChanCard* const>(pool).subspan(half * 50, 50);
}

/// The cards a place or pile holds, lying on each other a little askew, face down.
void restack(Node& holder) {
    std::vector<ChanCard*> cards;
    for (Node* child : holder.children())
        if (auto* card = child->get<ChanCard>())
            cards.push_back(card);
    // The stack is centred on its holder: with 7 cards the middle is 3, so card 0 lies at (-3.6,
    // -6) and card 6 at (3.6, 6). The test for an empty holder keeps the unsigned size from
    // wrapping below zero.
    const float middle = 0.5f * float(cards.size() > 0 ? cards.size() - 1 : 0);
    for (std::size_t j = 0; j < cards.size(); ++j) {
        Node& each = cards[j]->node();
        each.setLocalPosition(Vec3(1.2f * (float(j) - middle), 2.0f * (float(j) - middle), 0));
        // The tilt looks random but is fixed by the index: cards 0, 1 and 2 turn by -4, 1 and -3
        // degrees, and nine cards in a row take nine different angles from -4 to 4. Laying the
        // same stack again therefore doesn't make it jump.
        each.setLocalEulerAngles(Vec3(0, 0, float(int(j * 5) % 9) - 4.0f));
        each.setLocalScale(ChanManager::pileScale);
        cards[j]->downCard();
        // Above the glow and the rest of the deck on the draw pile, which the top row's middle pile overlaps.
        cards[j]->setDepth(10 + std::int32_t(j));
    }
}

/// Cards a half-deck deals: four passes over the first row, three over the second.
constexpr std::int32_t halfSteps[2] = {20, 15};

} // namespace

// Only the nodes the scene supplies and the tap action are registered. Running state such as
// circleDock or pileLay stays out, since reset() builds it anew.
void ChanPiles::describe(Type<ChanPiles>& type) {
    type.field("docks5", &ChanPiles::docks5)
        .field("posDealMid1", &ChanPiles::posDealMid1)
        .field("posDealMid2", &ChanPiles::posDealMid2)
        .field("dock1", &ChanPiles::dock1)
        .field("dock2", &ChanPiles::dock2)
        .action("progressPickDesk", &ChanPiles::progressPickDesk);
}
ORVEX_TYPE(ChanPiles, Component);

// A ChanManager must sit on the same node, as the result is dereferenced without a test.
ChanManager& ChanPiles::table() const {
    return *node().get<ChanManager>();
}

// The handle is kept so that reset() can stop the wait. Handles of finished waits stay in the list
// until then too.
void ChanPiles::later(float seconds, std::function<void()> action) {
    delayed.push_back(startRoutine(runLater(seconds, std::move(action))));
}

// The action is taken by value because the coroutine outlives the call that started it. The wait
// is written orvex::seconds since the parameter hides that name.
Routine ChanPiles::runLater(float seconds, std::function<void()> action) {
    co_await orvex::seconds(seconds);
    action();
}

// Call it while the scene still has its own layout: whatever positions the nodes have now become
// home for every later match. A missing node saves a zero, which keeps the saved lists in step
// with the rows.
void ChanPiles::initGame() {
    pileHome.clear();
    for (const Ref<Node>& pile : docks5)
        pileHome.push_back(pile ? pile->localPosition() : Vec3(0));
    const auto save = [](const std::vector<Ref<Node>>& row, std::vector<Vec3>& saved) {
        saved.clear();
        for (const Ref<Node>& place : row)
            saved.push_back(place ? place->localPosition() : Vec3(0));
    };
    save(posDealMid1, cachePos1);
    save(posDealMid2, cachePos2);
    reset();
}

void ChanPiles::reset() {
    // What the last match left running stops here: delayed state changes, pile moves, a held pick.
    ++matchNumber;
    for (RoutineHandle& handle : delayed)
        stopRoutine(handle);
    delayed.clear();
    cachePickFirst = nullptr;
    isPickDeskDone = false;
    pileLay = PileLay::None;
    pickedDesk = -1;
    cardLefts.clear();
    // Steps of a running deal captured the old number, so one that still fires changes nothing.
    ++dealRun;
    dealtCards[0] = dealtCards[1] = 0;
    for (Node* dock : {dock1.get(), dock2.get()})
        if (dock)
            RootMotionController::stopAllAction(dock);
    const auto home = [](const std::vector<Ref<Node>>& row, const std::vector<Vec3>& saved) {
        for (std::size_t i = 0; i < row.size(); ++i)
            if (Node* place = row[i].get()) {
                RootMotionController::stopAllAction(place);
                // A reset before initGame() has saved anything leaves the place where it is.
                if (i < saved.size())
                    place->setLocalPosition(saved[i]);
            }
    };
    home(posDealMid1, cachePos1);
    home(posDealMid2, cachePos2);
    // All the piles are in play again, in docks5 order. That order matters later, when an index
    // into the remaining four is worked out from the five-pile number.
    circleDock.clear();
    for (std::size_t i = 0; i < docks5.size(); ++i)
        if (Node* pile = docks5[i].get()) {
            RootMotionController::stopAllAction(pile);
            if (i < pileHome.size())
                pile->setLocalPosition(pileHome[i]);
            pile->setLocalScale(1.0f);
            pile->setActive(false);
            enablePile(*pile, false);
            setPileGlow(*pile, 0);
            circleDock.emplace_back(pile);
        }
}

// Goes over docks5 and not circleDock, so a pile already taken out of play loses its glow as well.
void ChanPiles::dim() {
    for (const Ref<Node>& pile : docks5)
        if (pile)
            setPileGlow(*pile, 0);
}

// Only hides the piles. Their positions, scale and buttons are put right by the next reset().
void ChanPiles::putAway() {
    for (const Ref<Node>& pile : docks5)
        if (pile)
            pile->setActive(false);
}

// --- The pile deal ---

Node* ChanPiles::ownPlace(std::size_t pile) const {
    // Piles 0 to 2 stand on places 0 to 2 of the first row, piles 3 and 4 on places 0 and 1 of the
    // second. Rows of any other length than five give null, and callers then skip the pile.
    if (posDealMid1.size() != 5 || posDealMid2.size() != 5 || pile >= 5)
        return nullptr;
    return pile < 3 ? posDealMid1[pile].get() : posDealMid2[pile - 3].get();
}

Node* ChanPiles::joiningPlace(std::size_t pile) const {
    if (posDealMid1.size() != 5 || posDealMid2.size() != 5 || pile >= 5)
        return nullptr;
    // The counterpart of ownPlace(), always from the other row: piles 0 to 2 get places 2 to 4 of
    // the second row, piles 3 and 4 get places 3 and 4 of the first. Each pile so joins one
    // four-card place with one three-card place.
    return pile < 3 ? posDealMid2[pile + 2].get() : posDealMid1[pile].get();
}

void ChanPiles::dealStep(std::size_t half, std::int32_t upTo) {
    const std::vector<ChanCard*> pool = table().cardViews();
    const std::span<ChanCard* const> cards = halfOf(pool, half);
    const std::vector<Ref<Node>>& row = half == 0 ? posDealMid1 : posDealMid2;
    if (cards.empty() || row.size() != 5)
        return;
    // Callers that want the whole round pass halfSteps itself, so the limit is cut back to the
    // last step, 19 or 14.
    const std::int32_t last = std::min(upTo, halfSteps[half] - 1);
    // k is a reference to the stored count, so a call goes on where the last one stopped and
    // dealing up to a step already done does nothing. This is what lets an interrupted deal be
    // finished by the same function.
    for (std::int32_t& k = dealtCards[half]; k <= last; ++k) {
        Node* place = row[std::size_t(k % 5)].get();
        // Cards leave from the end of the half-deck: step 7 lays card 42 on place 2. A missing
        // place still uses up its step, so the later cards keep their places.
        ChanCard* card = cards[cards.size() - 1 - std::size_t(k)];
        if (!place)
            continue;
        card->setNewParent(place);
        card->node().setActive(true);
        restack(*place);
    }
}

// A full round leaves 30 cards on the first half-deck and 35 on the second. A second call finds no
// cards on the dock and so adds nothing to cardLefts.
void ChanPiles::gatherHalf(std::size_t half) {
    Node* dock = (half == 0 ? dock1 : dock2).get();
    if (!dock)
        return;
    ChanManager& owner = table();
    Node* desk = owner.attachMentDesk ? owner.attachMentDesk.get() : &node();
    const Vec3 pile = owner.drawPilePosition(dock->position());
    for (Node* child : dock->children())
        if (auto* card = child->get<ChanCard>()) {
            card->setNewParent(desk);
            card->node().setPosition(pile);
            card->node().setLocalEulerAngles(Vec3(0));
            card->setDepth(0);
            cardLefts.emplace_back(card);
        }
}

/// The end of the pile deal: each pile shows with four cards of the pool's end and what its place received.
void ChanPiles::layPiles(bool mine) {
    std::vector<ChanCard*> pool = table().cardViews();
    // Counts down across all the piles: the first pile takes the last four views of the pool, the
    // next pile the four before them. A missing pile takes none, and a pool that runs out ends the
    // taking.
    std::size_t next = pool.size();
    for (std::size_t i = 0; i < docks5.size(); ++i) {
        Node* pile = docks5[i].get();
        if (!pile)
            continue;
        pile->setActive(true);
        if (Node* place = ownPlace(i))
            for (Node* child : place->children())
                if (auto* card = child->get<ChanCard>())
                    card->setNewParent(pile);
        for (int k = 0; k < 4 && next > 0; ++k) {
            ChanCard* card = pool[--next];
            card->setNewParent(pile);
            card->node().setActive(true);
        }
        restack(*pile);
        // Only the player whose turn it is can tap the piles and sees them lit.
        enablePile(*pile, mine);
        setPileGlow(*pile, mine ? 1.0f : 0.0f);
    }
}

// Can run again for the same pile: the place is empty by then, and the cards are just laid out
// afresh.
void ChanPiles::joinPile(std::size_t pile) {
    Node* place = joiningPlace(pile);
    Node* target = pile < docks5.size() ? docks5[pile].get() : nullptr;
    if (!place || !target)
        return;
    for (Node* child : place->children())
        if (auto* card = child->get<ChanCard>())
            card->setNewParent(target);
    restack(*target);
}

void ChanPiles::dealCardMidAnimation(bool immediately) {
    // The new number silences the steps of any earlier deal before the counters start again from
    // zero.
    const std::uint64_t run = ++dealRun;
    dealtCards[0] = dealtCards[1] = 0;
    halvesBack = 0;
    ChanManager& owner = table();
    // The two half-decks lie on the draw pile; each then goes round its row, leaving a card at every place.
    const Vec3 from = owner.drawPilePosition(node().position());
    const std::vector<ChanCard*> pool = owner.cardViews();
    Node* docks[2] = {dock1.get(), dock2.get()};
    for (std::size_t half = 0; half < 2; ++half) {
        if (!docks[half])
            continue;
        RootMotionController::stopAllAction(docks[half]);
        docks[half]->setPosition(from);
        std::int32_t depth = 0;
        for (ChanCard* card : halfOf(pool, half)) {
            card->setNewParent(docks[half]);
            card->node().setActive(true);
            card->node().setLocalPosition(Vec3(0, 0.2f * float(depth), 0));
            card->node().setLocalEulerAngles(Vec3(0));
            card->node().setLocalScale(ChanManager::pileScale);
            card->downCard();
            // Depth rises with the index, so the card dealStep() takes next is the top one.
            // Starting at 50 keeps the carried deck above the cards already laid, which restack()
            // numbers from 10.
            card->setDepth(50 + depth++);
        }
    }
    // ownPlace(0) also proves that both rows have five entries, so row[k % 5] below stays in
    // range.
    const bool animated = !immediately && docks[0] && docks[1] && ownPlace(0);
    if (!animated) {
        for (std::size_t half = 0; half < 2; ++half) {
            dealStep(half, halfSteps[half]);
            gatherHalf(half);
        }
        doneDealFirst(true);
        return;
    }
    pileLay = PileLay::Dealing;
    const auto round = [&](std::size_t half) {
        const std::vector<Ref<Node>>& row = half == 0 ? posDealMid1 : posDealMid2;
        std::vector<std::shared_ptr<NimoAction>> steps;
        // The second half-deck waits for five moves of 0.225 seconds, one pass of the first. Both
        // rounds then end at about the same time: 20 moves take 4.5 seconds, and 1.125 plus 15
        // moves take 4.5 too.
        if (half == 1)
            steps.push_back(DelayTime::create(1.125f));
        for (std::int32_t k = 0; k < halfSteps[half]; ++k) {
            // The move holds the short rest before the card is laid down: each step of a sequence costs a frame.
            steps.push_back(moveTo(row[std::size_t(k % 5)]->position(), 0.225f, false));
            // The step number is captured by value, as the callback runs long after the loop.
            // dealStep() deals everything up to k, so a step that was missed is made good by the
            // next.
            steps.push_back(CallFunc::create([this, run, half, k] {
                if (run != dealRun)
                    return;
                table().playSoundNamed(table().audioDeal);
                dealStep(half, k);
            }));
        }
        steps.push_back(moveTo(from, 0.2f, false));
        steps.push_back(CallFunc::create([this, run, half] {
            if (run != dealRun)
                return;
            table().playSoundNamed(table().audioDeal);
            gatherHalf(half);
            // The piles are laid once both half-decks are back, whichever comes last.
            if (++halvesBack == 2)
                doneDealFirst(false);
        }));
        RootMotionController::runAction(docks[half], {Sequences::create(std::move(steps))});
    };
    round(0);
    round(1);
}

void ChanPiles::doneDealFirst(bool immediately) {
    const bool mine = table().myTurn();
    layPiles(mine);
    // The immediate way joins the places now and ends here, with no notice to the player and no
    // turn update; those belong to the animated deal.
    if (immediately) {
        for (std::size_t i = 0; i < docks5.size(); ++i)
            joinPile(i);
        pileLay = PileLay::Laid;
        return;
    }
    // The places that got no pile join the piles: three from the second row up, two from the first down.
    pileLay = PileLay::Joining;
    const std::uint64_t run = dealRun;
    for (std::size_t i = 0; i < docks5.size(); ++i) {
        Node* place = joiningPlace(i);
        Node* target = ownPlace(i);
        if (!place || !target)
            continue;
        RootMotionController::runAction(
            place, {Sequences::create({moveTo(target->position(), 0.4f, false), CallFunc::create([this, run, i] {
                                           if (run == dealRun)
                                               joinPile(i);
                                       })})});
    }
    // The wait is longer than the 0.4 seconds of the moves, so the places have joined their piles
    // before the lay counts as done and the turn starts.
    later(0.5f, [this, run] {
        if (run != dealRun)
            return;
        pileLay = PileLay::Laid;
        ChanManager& owner = table();
        if (owner.myTurn())
            owner.toast(uiText("chan/pick_draw_pile"), float(owner.info() ? owner.info()->_time : 5));
        owner.updateTurn(true);
    });
}

// Brings the piles to their final layout from whichever stage the deal has reached. It also
// cancels the toast and turn update that doneDealFirst() had waiting, since they check dealRun.
void ChanPiles::finishPileLay() {
    if (pileLay == PileLay::Laid)
        return;
    const PileLay was = std::exchange(pileLay, PileLay::Laid);
    // What the deal still had to do is done now, and its later steps do nothing.
    ++dealRun;
    ChanManager& owner = table();
    for (Node* dock : {dock1.get(), dock2.get()})
        if (dock) {
            RootMotionController::stopAllAction(dock);
            if (owner._anchorStartDealCard)
                dock->setPosition(owner._anchorStartDealCard->position());
        }
    // While places are joining, the cards are already dealt and gathered and the piles laid, so
    // only the joining is left. Otherwise dealStep() resumes from its counts: after 8 cards of the
    // first half it deals steps 8 to 19.
    if (was != PileLay::Joining) {
        for (std::size_t half = 0; half < 2; ++half) {
            dealStep(half, halfSteps[half]);
            gatherHalf(half);
        }
        layPiles(owner.myTurn());
    }
    for (std::size_t i = 0; i < docks5.size(); ++i) {
        // The place stops wherever its move had brought it; only its cards matter now, and reset()
        // takes it home.
        if (Node* place = joiningPlace(i))
            RootMotionController::stopAllAction(place);
        joinPile(i);
        if (Node* pile = docks5[i].get()) {
            RootMotionController::stopAllAction(pile);
            if (i < pileHome.size())
                pile->setLocalPosition(pileHome[i]);
            pile->setLocalScale(1.0f);
            pile->setActive(true);
        }
    }
}

void ChanPiles::layForFirstPick(std::int32_t drawPile) {
    // No pile is travelling to the centre here, so a first-pick notice may be handled as soon as
    // it comes.
    isPickDeskDone = true;
    pickedDesk = drawPile;
    // Must come before the loop below, because laying the piles activates all of them, the picked
    // one included.
    dealCardMidAnimation(true);
    circleDock.clear();
    const Vec3 pivot = table()._anchorStartDealCard ? table()._anchorStartDealCard->localPosition() : Vec3(0);
    for (std::size_t i = 0; i < docks5.size(); ++i) {
        Node* pile = docks5[i].get();
        if (!pile)
            continue;
        if (std::int32_t(i) == drawPile) {
            pile->setActive(false);
            continue;
        }
        // The angle follows the number of piles kept so far, so the gap of the picked pile closes
        // up: 45, 135, 225 and 315 degrees, measured from straight up. The first lands about
        // (70.7, 70.7) from the pivot.
        const float a = (45.0f + 90.0f * float(circleDock.size())) * 3.14159265f / 180.0f;
        pile->setLocalPosition(pivot + Vec3(100 * std::sin(a), 100 * std::cos(a), 0));
        circleDock.emplace_back(pile);
    }
}

// Goes over circleDock, so the picked draw pile must have been taken out of it first.
void ChanPiles::offerFirstPick(bool mine) {
    for (const Ref<Node>& pile : circleDock)
        if (pile) {
            enablePile(*pile, true);
            setPileGlow(*pile, mine ? 1.0f : 0.0f);
        }
}

// --- The two picks ---

void ChanPiles::progressPickDesk(std::int32_t pile) {
    // One tap action serves both picks, and the table's state decides which request is sent. In
    // any other state a tap does nothing.
    const ChanState state = table().StateGame();
    if (state == ChanState::STATE_PICK_DESK) {
        ConnectManager::Instance().sendMess(pickDeskRequest(pile));
        // The buttons go off at once, so a second tap can't send another request while the answer
        // is on its way.
        for (const Ref<Node>& each : circleDock)
            if (each) {
                enablePile(*each, false);
                setPileGlow(*each, 0);
            }
    } else if (state == ChanState::STATE_PICK_FIRST) {
        progressPickFirst(pile);
    }
}

void ChanPiles::progressPickFirst(std::int32_t pile) {
    ConnectManager::Instance().sendMess(pickFirstRequest(pile));
    // The pick is made: the notice asking for it goes.
    if (TopLayer* top = TopLayer::InstanceRaw().get(); top && top->boxToast)
        top->boxToast->setActive(false);
    for (const Ref<Node>& each : circleDock)
        if (each) {
            enablePile(*each, false);
            setPileGlow(*each, 0);
        }
}

void ChanPiles::executePickDesk(const KxMessage& message) {
    ChanManager& owner = table();
    const auto record = owner.info();
    const auto pile = std::int32_t(cells::number(message.getAt(mChooseDeskNTF::TAG_DESK_ID)));
    // A notice that names no usable pile is dropped before it has changed anything.
    if (!record || pile < 0 || std::size_t(pile) >= docks5.size() || !docks5[std::size_t(pile)])
        return;
    // The notice may overtake the deal. The piles must be complete and at home before they are
    // moved, or late steps of the deal would still be adding cards to them.
    finishPileLay();
    // Stays false until the chosen pile has reached the centre; a first-pick notice that comes
    // meanwhile is held back.
    isPickDeskDone = false;
    record->_time = std::int32_t(cells::number(message.getAt(mChooseDeskNTF::TAG_TIME)));
    pickedDesk = pile;
    record->tagDeskID = pile;
    Node* chosen = docks5[std::size_t(pile)].get();
    // The rest keep their order, which pileAmongFour() relies on: with pile 2 picked, the list
    // holds piles 0, 1, 3 and 4, and pile 3 is found at index 2.
    std::erase_if(circleDock, [&](const Ref<Node>& each) { return each.get() == chosen; });
    owner.playSoundNamed(owner.audioDeal);
    const Vec3 pivot = owner._anchorStartDealCard ? owner._anchorStartDealCard->localPosition() : Vec3(0);
    const bool mine = owner.myTurn();
    for (std::size_t k = 0; k < circleDock.size(); ++k) {
        Node* each = circleDock[k].get();
        if (!each)
            continue;
        // The four stand on the diagonals, 150 units from the centre: the first at about (106,
        // 106), the second at (106, -106).
        const float a = (45.0f + 90.0f * float(k)) * toRadians;
        Ref<Node> held(each);
        RootMotionController::runAction(
            each, {Sequences::create({moveTo(pivot + Vec3(150 * std::sin(a), 150 * std::cos(a), 0), 0.4f, true),
                                      CallFunc::create([held, mine] {
                                          if (held && mine)
                                              setPileGlow(*held, 1);
                                      })}),
                   NimoScale::to(Vec3(1.2f), 0.4f, true)});
    }
    const std::uint64_t match = matchNumber;
    RootMotionController::runAction(
        chosen, {Sequences::create({moveTo(pivot, 0.4f, true), CallFunc::create([this, match, chosen] {
                                        if (match != matchNumber)
                                            return;
                                        isPickDeskDone = true;
                                        chosen->setActive(false);
                                        if (table()._anchorStartDealCard)
                                            table()._anchorStartDealCard->setActive(true);
                                        // A held notice means the first pile has already been
                                        // picked, so the table goes straight to handling it and
                                        // never asks for the pick.
                                        if (cachePickFirst) {
                                            // Moved to a local so that the message lives through
                                            // its handling while the member is already free.
                                            const KxMessagePtr held = std::move(cachePickFirst);
                                            cachePickFirst = nullptr;
                                            handlePickFirst(*held);
                                        } else {
                                            NmEventManager::TriggerEvent(
                                                ChanChangeStateEvent(ChanState::STATE_PICK_FIRST, false));
                                        }
                                    })})});
}

void ChanPiles::executePickFirst(const KxMessage& message) {
    // An early notice has to outlive this call, hence keepMessage(). Another early one would
    // replace it.
    if (isPickDeskDone)
        handlePickFirst(message);
    else
        cachePickFirst = keepMessage(message);
}

void ChanPiles::handlePickFirst(const KxMessage& message) {
    using F = mChooseFirstNTF;
    ChanManager& owner = table();
    const auto record = owner.info();
    if (!record)
        return;
    owner.playSoundNamed(owner.audioDeal);
    // The notice counts among five piles, circleDock among the four left: with pile 2 picked, pile
    // 4 becomes index 3.
    const std::int32_t d = chan::pileAmongFour(pickedDesk, std::int32_t(cells::number(message.getAt(F::TAG_DESK_ID))));
    const std::string first = cells::text(message.getAt(F::TAG_USERNAME_FIRST));
    const auto firstRecord = owner.recordOf(first);
    // A first player who isn't at the table is treated as sitting on seat 0, so the piles still
    // have somewhere to go.
    const std::int32_t f = firstRecord ? firstRecord->posLocal : 0;
    record->setUserTurning(first);
    if (firstRecord) {
        firstRecord->timeLeft = float(cells::number(message.getAt(F::TAG_TIME)));
        firstRecord->_state = StatePlayerChan::PUT;
    }
    const auto code = std::int32_t(cells::number(message.getAt(F::TAG_CARD)));
    if (AudioPutCard* sounds = AudioPutCard::InstanceRaw().get())
        sounds->playSound(code);
    // The own hand is put in the player's record now, ahead of the DEAL_CARD state raised below.
    if (ChanAvatar* mine = owner.ownSeat())
        if (auto player = mine->info())
            player->setListCards(readCards(message.getAt(F::TAG_LIST_CARD), 0, handLimit));
    const auto piles = std::int32_t(circleDock.size());
    if (piles == 0)
        return;
    // The turned card shows on the first player's pile; then the four piles go to their seats.
    Node* target = circleDock[std::size_t(chan::wrapIndex(d, piles))].get();
    if (ChanCard* turned = owner.cardFor(CardInfo(code, 0), target)) {
        turned->node().setLocalPosition(Vec3(0, 12, 0));
        turned->node().setLocalEulerAngles(Vec3(0));
        turned->node().setLocalScale(ChanManager::pileScale);
        // Above the pile's own cards, whose depths start at 10, so the face-up card isn't covered.
        turned->setDepth(101);
        turned->upCard();
    }
    const Vec3 pivot = owner.drawPilePosition(node().position());
    for (const chan::PileTrip& trip : chan::pileTrips(d, f)) {
        // Wrapping keeps the index valid even when fewer than four piles are in play.
        Node* pile = circleDock[std::size_t(chan::wrapIndex(trip.pile, piles))].get();
        ChanAvatar* place = owner.seatAt(trip.seat);
        if (!pile || !place)
            continue;
        // Round the draw pile to face the seat, then straight to it.
        RootMotionController::runAction(
            pile, {Sequences::create({NimoRotateAnchor::to(pivot, place->node().position(), 0.5f, true),
                                      moveTo(place->node().position(), 0.5f, false)})});
    }
    const std::uint64_t match = matchNumber;
    // Turn and flight take 0.5 seconds each, so the piles have arrived before the hands are dealt.
    later(1.1f, [this, match] {
        if (match == matchNumber)
            NmEventManager::TriggerEvent(ChanChangeStateEvent(ChanState::DEAL_CARD, false));
    });
}

} // namespace orvex
