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

namespace orvex {
namespace {

using namespace ChanMessage;

constexpr std::int32_t poolCards = 150;
constexpr float pileScale = 0.5f;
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

/// Four face-down views on each pile; with `myTurn` the piles take a tap.
void ChanManager::layPiles(bool mine) {
    std::vector<ChanCard*> pool = cardViews();
    std::size_t next = pool.size();
    for (std::size_t i = 0; i < docks5.size(); ++i) {
        Node* pile = docks5[i].get();
        if (!pile)
            continue;
        pile->setActive(true);
        for (int k = 0; k < 4 && next > 0; ++k) {
            ChanCard* card = pool[--next];
            card->setNewParent(pile);
            card->node().setActive(true);
            card->node().setLocalPosition(Vec3(float(k) * 2.0f, float(k) * 3.0f, 0));
            card->node().setLocalEulerAngles(Vec3(0, 0, float(k) * 3.0f - 4.0f));
            card->node().setLocalScale(pileScale);
            card->downCard();
            card->setDepth(k);
        }
        enablePile(*pile, mine);
        setPileGlow(*pile, mine ? 1.0f : 0.0f);
    }
}

void ChanManager::dealCardMidAnimation(bool immediately) {
    const bool mine = myTurn();
    layPiles(mine);
    isPileLaid = immediately;
    if (immediately)
        return;
    // The piles slide out from the middle of the table one after another.
    const Vec3 from = _anchorStartDealCard ? _anchorStartDealCard->localPosition() : Vec3(0);
    for (std::size_t i = 0; i < docks5.size() && i < pileHome.size(); ++i)
        if (Node* pile = docks5[i].get()) {
            pile->setLocalPosition(from);
            pile->setLocalScale(0.6f);
            RootMotionController::runAction(
                pile, {Sequences::create({DelayTime::create(0.12f * float(i)),
                                          CallFunc::create([this] { playSoundNamed(audioDeal); }),
                                          moveTo(pileHome[i], 0.3f, true)}),
                       Sequences::create({DelayTime::create(0.12f * float(i)), NimoScale::to(Vec3(1), 0.3f, true)})});
        }
    delayed.push_back(delayAction(0.12f * float(docks5.size()) + 0.35f, [this] {
        isPileLaid = true;
        if (myTurn())
            toast("Bạn hãy chọn 1 trong 5 bộ bài làm nọc.", float(info() ? info()->_time : 5));
        updateTurn(true);
    }));
}

/// The piles as they stand once laid: a notice that comes while they still slide finds them in place.
void ChanManager::finishPileLay() {
    if (isPileLaid)
        return;
    isPileLaid = true;
    for (std::size_t i = 0; i < docks5.size() && i < pileHome.size(); ++i)
        if (Node* pile = docks5[i].get()) {
            RootMotionController::stopAllAction(pile);
            pile->setLocalPosition(pileHome[i]);
            pile->setLocalScale(1.0f);
            pile->setActive(true);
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
            player->setListCards(readCards(message.getAt(F::TAG_LIST_CARD)));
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
    for (const chan::PileTrip& trip : chan::pileTrips(d, f)) {
        Node* pile = circleDock[std::size_t(chan::wrapIndex(trip.pile, piles))].get();
        ChanAvatar* place = seatAt(trip.seat);
        if (!pile || !place)
            continue;
        RootMotionController::runAction(
            pile, {Sequences::create({DelayTime::create(0.5f), moveTo(place->node().position(), 0.5f, false)})});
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
