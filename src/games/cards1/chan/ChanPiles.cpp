// The card views of a Chắn table: the pool, the five piles and their two picks, the hand deal, the fan of a
// winning hand and the reveal of the draw pile.
#include "engine/core/Node.h"
#include "engine/services/Services.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "framework/actions/RootMotionController.h"
#include "framework/actions/Sequences.h"
#include "framework/actions/ValueActions.h"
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

constexpr std::int32_t poolCards = 150;
constexpr float pileScale = 0.6f;
constexpr float toRadians = std::numbers::pi_v<float> / 180.0f;

void tilt(ChanCard& card) {
    card.node().setLocalEulerAngles(Vec3(0, 0, -float(services().random.intIn(20, 40))));
}

void enablePile(Node& pile, bool on) {
    if (Button* button = pile.get<Button>())
        button->setIsEnabled(on);
}

std::shared_ptr<NimoAction> moveTo(Vec3 target, float seconds, bool local) {
    auto move = NimoMove::to(target, seconds, true);
    move->setLocal(local);
    return move;
}

} // namespace

// --- The pool ---

void ChanManager::preloadCard() {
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
        card->cacheParent();
    }
}

CardView* ChanManager::obtainCardItem() {
    Node* desk = attachMentDesk ? attachMentDesk.get() : &node();
    ChanCard* free = nullptr;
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

void ChanManager::freeCard(ChanCard& card) {
    RootMotionController::stopAllAction(&card.node());
    card.refreshNewMatch();
    card.backOldParent(false);
}

ChanCard* ChanManager::cardFor(CardInfo value, Node* under) {
    auto* card = dynamic_cast<ChanCard*>(obtainCardItem());
    if (!card)
        return nullptr;
    card->setPostion(CURRENT_POSITION::DESK_FINAL, nullptr);
    card->setInfo(value);
    if (under)
        card->setNewParent(under);
    return card;
}

void ChanManager::setPileGlow(Node& pile, float alpha) const {
    if (Node* glow = pile.childNamed("glow"))
        if (auto* widget = glow->get<Widget>())
            widget->setAlpha(alpha);
}

/// Back to the start of a match: every pile at home, whole, dim and disabled; every view back in the pool.
void ChanManager::resetPiles() {
    ++dealRun;
    dealtCards[0] = dealtCards[1] = 0;
    for (Node* dock : {dock1.get(), dock2.get()})
        if (dock)
            RootMotionController::stopAllAction(dock);
    const auto home = [](const std::vector<Ref<Node>>& row, const std::vector<Vec3>& saved) {
        for (std::size_t i = 0; i < row.size(); ++i)
            if (Node* place = row[i].get()) {
                RootMotionController::stopAllAction(place);
                if (i < saved.size())
                    place->setLocalPosition(saved[i]);
            }
    };
    home(posDealMid1, cachePos1);
    home(posDealMid2, cachePos2);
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
    std::int32_t depth = 0;
    for (ChanCard* card : cardViews())
        card->setDepth(depth++);
    if (_anchorStartDealCard)
        if (auto* shown = _anchorStartDealCard->get<ChanCard>(); !shown)
            _anchorStartDealCard->setActive(false);
}

// --- The five piles ---

Node* ChanManager::ownPlace(std::size_t pile) const {
    if (posDealMid1.size() != 5 || posDealMid2.size() != 5 || pile >= 5)
        return nullptr;
    return pile < 3 ? posDealMid1[pile].get() : posDealMid2[pile - 3].get();
}

Node* ChanManager::joiningPlace(std::size_t pile) const {
    if (posDealMid1.size() != 5 || posDealMid2.size() != 5 || pile >= 5)
        return nullptr;
    return pile < 3 ? posDealMid2[pile + 2].get() : posDealMid1[pile].get();
}

namespace {

/// The half-deck of the pile deal: pool views 0 to 49 for the first, 50 to 99 for the second.
std::span<ChanCard* const> halfOf(const std::vector<ChanCard*>& pool, std::size_t half) {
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
    const float middle = 0.5f * float(cards.size() > 0 ? cards.size() - 1 : 0);
    for (std::size_t j = 0; j < cards.size(); ++j) {
        Node& each = cards[j]->node();
        each.setLocalPosition(Vec3(1.2f * (float(j) - middle), 2.0f * (float(j) - middle), 0));
        each.setLocalEulerAngles(Vec3(0, 0, float(int(j * 5) % 9) - 4.0f));
        each.setLocalScale(pileScale);
        cards[j]->downCard();
        // Above the glow and the rest of the deck on the draw pile, which the top row's middle pile overlaps.
        cards[j]->setDepth(10 + std::int32_t(j));
    }
}

/// Cards a half-deck deals: four passes over the first row, three over the second.
constexpr std::int32_t halfSteps[2] = {20, 15};

} // namespace

void ChanManager::dealStep(std::size_t half, std::int32_t upTo) {
    const std::vector<ChanCard*> pool = cardViews();
    const std::span<ChanCard* const> cards = halfOf(pool, half);
    const std::vector<Ref<Node>>& row = half == 0 ? posDealMid1 : posDealMid2;
    if (cards.empty() || row.size() != 5)
        return;
    const std::int32_t last = std::min(upTo, halfSteps[half] - 1);
    for (std::int32_t& k = dealtCards[half]; k <= last; ++k) {
        Node* place = row[std::size_t(k % 5)].get();
        ChanCard* card = cards[cards.size() - 1 - std::size_t(k)];
        if (!place)
            continue;
        card->setNewParent(place);
        card->node().setActive(true);
        restack(*place);
    }
}

void ChanManager::gatherHalf(std::size_t half) {
    Node* dock = (half == 0 ? dock1 : dock2).get();
    if (!dock)
        return;
    Node* desk = attachMentDesk ? attachMentDesk.get() : &node();
    const Vec3 pile = _anchorStartDealCard ? _anchorStartDealCard->position() : dock->position();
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
void ChanManager::layPiles(bool mine) {
    std::vector<ChanCard*> pool = cardViews();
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
        enablePile(*pile, mine);
        setPileGlow(*pile, mine ? 1.0f : 0.0f);
    }
}

void ChanManager::joinPile(std::size_t pile) {
    Node* place = joiningPlace(pile);
    Node* target = pile < docks5.size() ? docks5[pile].get() : nullptr;
    if (!place || !target)
        return;
    for (Node* child : place->children())
        if (auto* card = child->get<ChanCard>())
            card->setNewParent(target);
    restack(*target);
}

void ChanManager::dealCardMidAnimation(bool immediately) {
    const std::uint64_t run = ++dealRun;
    dealtCards[0] = dealtCards[1] = 0;
    halvesBack = 0;
    // The two half-decks lie on the draw pile; each then goes round its row, leaving a card at every place.
    const Vec3 from = _anchorStartDealCard ? _anchorStartDealCard->position() : node().position();
    const std::vector<ChanCard*> pool = cardViews();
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
            card->node().setLocalScale(pileScale);
            card->downCard();
            card->setDepth(50 + depth++);
        }
    }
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
        if (half == 1)
            steps.push_back(DelayTime::create(1.125f));
        for (std::int32_t k = 0; k < halfSteps[half]; ++k) {
            // The move holds the short rest before the card is laid down: each step of a sequence costs a frame.
            steps.push_back(moveTo(row[std::size_t(k % 5)]->position(), 0.225f, false));
            steps.push_back(CallFunc::create([this, run, half, k] {
                if (run != dealRun)
                    return;
                playSoundNamed(audioDeal);
                dealStep(half, k);
            }));
        }
        steps.push_back(moveTo(from, 0.2f, false));
        steps.push_back(CallFunc::create([this, run, half] {
            if (run != dealRun)
                return;
            playSoundNamed(audioDeal);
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

void ChanManager::doneDealFirst(bool immediately) {
    const bool mine = myTurn();
    layPiles(mine);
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
    delayed.push_back(delayAction(0.5f, [this, run] {
        if (run != dealRun)
            return;
        pileLay = PileLay::Laid;
        if (myTurn())
            toast("Bạn hãy chọn 1 trong 5 bộ bài làm nọc.", float(info() ? info()->_time : 5));
        updateTurn(true);
    }));
}

void ChanManager::finishPileLay() {
    if (pileLay == PileLay::Laid)
        return;
    const PileLay was = std::exchange(pileLay, PileLay::Laid);
    // What the deal still had to do is done now, and its later steps do nothing.
    ++dealRun;
    for (Node* dock : {dock1.get(), dock2.get()})
        if (dock) {
            RootMotionController::stopAllAction(dock);
            if (_anchorStartDealCard)
                dock->setPosition(_anchorStartDealCard->position());
        }
    if (was != PileLay::Joining) {
        for (std::size_t half = 0; half < 2; ++half) {
            dealStep(half, halfSteps[half]);
            gatherHalf(half);
        }
        layPiles(myTurn());
    }
    for (std::size_t i = 0; i < docks5.size(); ++i) {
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

void ChanManager::progressPickDesk(std::int32_t pile) {
    const ChanState state = StateGame();
    if (state == ChanState::STATE_PICK_DESK) {
        ConnectManager::Instance().sendMess(pickDeskRequest(pile));
        for (const Ref<Node>& each : circleDock)
            if (each) {
                enablePile(*each, false);
                setPileGlow(*each, 0);
            }
    } else if (state == ChanState::STATE_PICK_FIRST) {
        progressPickFirst(pile);
    }
}

void ChanManager::progressPickFirst(std::int32_t pile) {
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

void ChanManager::executePickDesk(const KxMessage& message) {
    const auto record = info();
    const auto pile = std::int32_t(cells::number(message.getAt(mChooseDeskNTF::TAG_DESK_ID)));
    if (!record || pile < 0 || std::size_t(pile) >= docks5.size() || !docks5[std::size_t(pile)])
        return;
    finishPileLay();
    isPickDeskDone = false;
    record->_time = std::int32_t(cells::number(message.getAt(mChooseDeskNTF::TAG_TIME)));
    pickedDesk = pile;
    record->tagDeskID = pile;
    Node* chosen = docks5[std::size_t(pile)].get();
    std::erase_if(circleDock, [&](const Ref<Node>& each) { return each.get() == chosen; });
    playSoundNamed(audioDeal);
    const Vec3 pivot = _anchorStartDealCard ? _anchorStartDealCard->localPosition() : Vec3(0);
    const bool mine = myTurn();
    for (std::size_t k = 0; k < circleDock.size(); ++k) {
        Node* each = circleDock[k].get();
        if (!each)
            continue;
        const float a = (45.0f + 90.0f * float(k)) * toRadians;
        Ref<Node> held(each);
        RootMotionController::runAction(
            each, {Sequences::create({moveTo(pivot + Vec3(150 * std::sin(a), 150 * std::cos(a), 0), 0.4f, true),
                                      CallFunc::create([this, held, mine] {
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
                                        if (_anchorStartDealCard)
                                            _anchorStartDealCard->setActive(true);
                                        if (cachePickFirst) {
                                            const KxMessagePtr held = std::move(cachePickFirst);
                                            cachePickFirst = nullptr;
                                            handlePickFirst(*held);
                                        } else {
                                            NmEventManager::TriggerEvent(
                                                ChanChangeStateEvent(ChanState::STATE_PICK_FIRST, false));
                                        }
                                    })})});
}

void ChanManager::executePickFirst(const KxMessage& message) {
    _cacheStateCompleteDeal = ChanState::STATE_GAMING;
    if (isPickDeskDone)
        handlePickFirst(message);
    else
        cachePickFirst = keepMessage(message);
}

void ChanManager::handlePickFirst(const KxMessage& message) {
    using F = mChooseFirstNTF;
    const auto record = info();
    if (!record)
        return;
    playSoundNamed(audioDeal);
    const std::int32_t d = chan::pileAmongFour(pickedDesk, std::int32_t(cells::number(message.getAt(F::TAG_DESK_ID))));
    const std::string first = cells::text(message.getAt(F::TAG_USERNAME_FIRST));
    const auto firstRecord = recordOf(first);
    const std::int32_t f = firstRecord ? firstRecord->posLocal : 0;
    record->setUserTurning(first);
    if (firstRecord) {
        firstRecord->timeLeft = float(cells::number(message.getAt(F::TAG_TIME)));
        firstRecord->_state = StatePlayerChan::PUT;
    }
    const auto code = std::int32_t(cells::number(message.getAt(F::TAG_CARD)));
    if (AudioPutCard* sounds = AudioPutCard::InstanceRaw().get())
        sounds->playSound(code);
    if (ChanAvatar* mine = own())
        if (auto player = mine->info())
            player->setListCards(readCards(message.getAt(F::TAG_LIST_CARD), 0, handLimit));
    const auto piles = std::int32_t(circleDock.size());
    if (piles == 0)
        return;
    // The turned card shows on the first player's pile; then the four piles go to their seats.
    Node* target = circleDock[std::size_t(chan::wrapIndex(d, piles))].get();
    if (ChanCard* turned = cardFor(CardInfo(code, 0), target)) {
        turned->node().setLocalPosition(Vec3(0, 12, 0));
        turned->node().setLocalEulerAngles(Vec3(0));
        turned->node().setLocalScale(pileScale);
        turned->setDepth(101);
        turned->upCard();
    }
    const Vec3 pivot = _anchorStartDealCard ? _anchorStartDealCard->position() : node().position();
    for (const chan::PileTrip& trip : chan::pileTrips(d, f)) {
        Node* pile = circleDock[std::size_t(chan::wrapIndex(trip.pile, piles))].get();
        ChanAvatar* place = seatAt(trip.seat);
        if (!pile || !place)
            continue;
        // Round the draw pile to face the seat, then straight to it.
        RootMotionController::runAction(
            pile, {Sequences::create({NimoRotateAnchor::to(pivot, place->node().position(), 0.5f, true),
                                      moveTo(place->node().position(), 0.5f, false)})});
    }
    const std::uint64_t match = matchNumber;
    delayed.push_back(delayAction(1.1f, [this, match] {
        if (match == matchNumber)
            NmEventManager::TriggerEvent(ChanChangeStateEvent(ChanState::DEAL_CARD, false));
    }));
}

// --- The deal ---

void ChanManager::dealCardStart(bool immediately) {
    for (ChanCard* card : cardViews())
        if (card->Position() == CURRENT_POSITION::DOCK)
            freeCard(*card);
    for (const Ref<Node>& pile : docks5)
        if (pile)
            pile->setActive(false);
    CardTableCore::dealCardStart(immediately);
}

void ChanManager::dealCardSingle(std::int32_t index, bool immediately) {
    ChanAvatar* place = seatAt(index);
    if (!place || !place->record() || place->isFullCard())
        return;
    auto* card = dynamic_cast<ChanCard*>(obtainCardItem());
    if (!card)
        return;
    card->downCard();
    RootMotionController::stopAllAction(&card->node());
    if (_anchorStartDealCard)
        card->node().setPosition(_anchorStartDealCard->position());
    place->receiveCardBegin(*card, immediately);
    card->node().setPosition(place->getPointDealCard());
    place->receiveCardEnd(*card, true);
}

void ChanManager::playSoundDeal(bool isLast) {
    if (isLast && own() && own()->IsInGame())
        playSoundNamed(soundXoeBai);
}

void ChanManager::dealComplete(bool immediately) {
    NmEventManager::TriggerEvent(ChanChangeStateEvent(_cacheStateCompleteDeal, immediately));
    if (thienUPlan && cacheMessBingo) {
        const KxMessagePtr held = std::move(cacheMessBingo);
        thienUPlan = false;
        cacheMessBingo = nullptr;
        executeChanceBuzz(*held);
    }
    thienUPlan = false;
    cacheMessBingo = nullptr;
}

// --- The winning hand and the draw pile ---

void ChanManager::resortRotation(const std::vector<ChanCard*>& effect) {
    const Vec3 pile = _anchorStartDealCard ? _anchorStartDealCard->position() : node().position();
    auto offset = [this](Vec3 local) { return node().transformPoint(local) - node().transformPoint(Vec3(0)); };
    const auto n = std::int32_t(listCardWin.size());
    for (std::int32_t i = 0; i < n; ++i) {
        ChanCard* card = listCardWin[std::size_t(i)].get();
        if (!card)
            continue;
        const float a = chan::fanAngle(i, n);
        card->node().setPosition(pile + offset(Vec3(0, 100, 0)));
        card->node().setLocalEulerAngles(Vec3(0));
        card->node().setLocalScale(0.75f);
        const Vec3 target = pile + offset(Vec3(100 * std::sin(a * toRadians), 100 * std::cos(a * toRadians), 0));
        if (std::find(effect.begin(), effect.end(), card) != effect.end()) {
            RootMotionController::runAction(&card->node(), {NimoRotate::to(Vec3(0, 0, -a), 0.5f, true), [&] {
                                                                auto move = moveTo(target, 0.5f, false);
                                                                move->setEase(EaseCustomType::easeOutExpo);
                                                                return move;
                                                            }()});
        } else {
            card->node().setPosition(target);
            card->node().setLocalEulerAngles(Vec3(0, 0, -a));
        }
        card->upCard();
        card->setDepth(i);
    }
}

void ChanManager::showCardNoc() {
    isshowNoc = !isshowNoc;
    if (bgNoc)
        bgNoc->setActive(isshowNoc);
    for (const Ref<ChanCard>& card : cardNocs)
        if (card)
            card->node().setActive(isshowNoc);
    resortCardNoc();
}

void ChanManager::resortCardNoc() {
    const Vec3 pile = _anchorStartDealCard ? _anchorStartDealCard->position() : node().position();
    auto offset = [this](Vec3 local) { return node().transformPoint(local) - node().transformPoint(Vec3(0)); };
    const auto n = std::int32_t(cardNocs.size());
    const Vec3 row = pile - offset(Vec3(0, -80, 0));
    for (std::int32_t i = 0; i < n; ++i) {
        ChanCard* card = cardNocs[std::size_t(i)].get();
        if (!card)
            continue;
        card->node().setPosition(row);
        RootMotionController::stopAllAction(&card->node());
        auto move =
            moveTo(row - offset(Vec3(17.5f * float(n - 1), 0, 0)) + offset(Vec3(35.0f * float(i), 0, 0)), 0.3f, false);
        move->setEase(EaseCustomType::easeOutExpo);
        RootMotionController::runAction(&card->node(), {move});
        card->node().setLocalEulerAngles(Vec3(0));
        card->upCard();
        card->setDepth(100 + i);
    }
    if (bgNoc) {
        float height = 0;
        if (n > 0)
            if (const auto* widget = cardNocs.back() ? cardNocs.back()->node().get<Widget>() : nullptr)
                height = widget->height() * cardNocs.back()->node().localScale().y;
        if (auto* widget = bgNoc->get<Widget>()) {
            widget->setSize(Vec2(std::floor(35.0f * float(n)) + 20, std::floor(height) + 20));
            widget->setDepth(396);
        }
        bgNoc->setPosition(row);
    }
}

} // namespace orvex
