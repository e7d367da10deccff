/*
 * Keeps one player's cards in three places, the hand, the gate and the groups, and lays each of
 * them out. Dealt cards arrive through `onReceiveCardBegin`, which picks the place by the order of
 * arrival; the push methods also move single cards to the gate or a group, and `DetachCard` takes
 * a card away. The seat's card lists run parallel to the lists in the player's record, and a
 * list's size serves as the index of the next value, so the record has to be extended before a
 * card is pushed. Only the own hand is fanned and can be touched.
 */
#include "games/cards1/chan/ChanAvatar.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "framework/actions/RootMotionController.h"
#include "framework/actions/ValueActions.h"
#include "games/cards1/chan/ChanManager.h"
#include "games/cards1/chan/ChanRules.h"
#include "net/session/UserInfo.h"
#include "ui/sound/SoundEffects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvex {
namespace {

constexpr float toRadians = std::numbers::pi_v<float> / 180.0f;

// `target` is in the space of the card's parent. A move still running under the same name is
// stopped first, so that two of them do not pull the card to different places.
void moveNamed(ChanCard& card, Vec3 target, const char* name) {
    RootMotionController::stopAction(&card.node(), std::string(name));
    auto move = NimoMove::to(target, 0.5f, true);
    move->setEase(EaseCustomType::easeOutExpo);
    move->setName(name);
    RootMotionController::runAction(&card.node(), {move});
}

// Compares addresses, so two cards of equal value remain distinct.
bool listed(const std::vector<ChanCard*>& list, const ChanCard& card) {
    return std::find(list.begin(), list.end(), &card) != list.end();
}

} // namespace

void ChanAvatar::describe(Type<ChanAvatar>& type) {
    type.field("iconU", &ChanAvatar::iconU)
        .field("iconFold", &ChanAvatar::iconFold)
        .field("posGroupEat", &ChanAvatar::posGroupEat)
        .field("posGate", &ChanAvatar::posGate)
        .field("audioMyTurn", &ChanAvatar::audioMyTurn)
        .field("sideSortGroup", &ChanAvatar::sideSortGroup)
        .field("sideSortGate", &ChanAvatar::sideSortGate)
        .field("fanRadius", &ChanAvatar::fanRadius)
        .property("isAbleChiu", &ChanAvatar::isAbleChiu, &ChanAvatar::setIsAbleChiu)
        .action("joinGameThisTable", &ChanAvatar::joinGameThisTable)
        .action("OnChangeStateLockSlot", &ChanAvatar::OnChangeStateLockSlot);
}
ORVEX_TYPE(ChanAvatar, CardSeat);

void ChanAvatar::onEnable() {
    CardSeat::onEnable();
    NmEventManager::AddListener<ChanChangeStateEvent>(*this);
}

void ChanAvatar::onDisable() {
    NmEventManager::RemoveListener<ChanChangeStateEvent>(*this);
    CardSeat::onDisable();
}

// The own seat is recognised by its full name; a seat without a record is never the own one.
bool ChanAvatar::isOwn() const {
    return _record && _record->fullName == UserInfo::Instance().Fullname();
}

void ChanAvatar::setRecord(std::shared_ptr<UserGameInfo> record) {
    CardSeat::setRecord(std::move(record));
    if (auto player = info()) {
        setFold(player->isFold);
        // Writes back the value just read, for the sake of the icon that `setFold` switches.
        if (iconU)
            iconU->setActive(player->isBingo);
    } else {
        if (iconU)
            iconU->setActive(false);
        // Switched directly, because `setFold` returns early when there is no player.
        if (iconFold)
            iconFold->setActive(false);
        if (auto* widget = node().get<Widget>())
            widget->setAlpha(1);
    }
}

void ChanAvatar::refreshNewMatch() {
    CardSeat::refreshNewMatch();
    // The record and the seat's lists are emptied together. Values left in one of them would shift
    // the indexes that the push methods take from the list sizes in the next match.
    if (auto player = info())
        player->clearMatch();
    setIsInGame(false);
    setFold(false);
    hideU();
    choosedCard = nullptr;
    groupCardItem.clear();
    cardOnHands.clear();
    gateChi.clear();
    finishTimer();
}

void ChanAvatar::setIsInGame(bool value) {
    if (!_record)
        return;
    _record->isInGame = value;
    const ChanManager* table = ChanManager::InstanceRaw().get();
    const ChanState state = table ? table->StateGame() : ChanState::WAIT_START;
    // A seat that is not in the match fades to 0.6 only while one is under way. Without a table
    // the state counts as `WAIT_START`, so the seat stays opaque.
    if (auto* widget = node().get<Widget>())
        widget->setAlpha(value || state == ChanState::WAIT_START || state == ChanState::END_GAME ? 1.0f : 0.6f);
}

// An unknown or empty hand counts as a full one, so the places of dealt cards can be worked out
// before the values are known.
std::int32_t ChanAvatar::handSize() const {
    const auto player = info();
    return player && !player->ListCards().empty() ? std::int32_t(player->ListCards().size()) : fullQuantityCard;
}

// The seat is full once it has cards for the hand, the groups and the gate together: a hand of 19,
// one group of 2 and a gate of 3 make 24. A seat without a player counts as full.
bool ChanAvatar::isFullCard() const {
    const auto player = info();
    if (!player)
        return true;
    std::size_t grouped = 0;
    for (const auto& group : player->groupCard)
        grouped += group.size();
    return _cardItems.size() >= std::size_t(handSize()) + grouped + player->gateChiCards.size();
}

void ChanAvatar::onReceiveCardBegin(CardView& view, bool immediately) {
    auto* card = dynamic_cast<ChanCard*>(&view);
    const auto player = info();
    if (!card || !player)
        return;
    // Clears what an earlier place may have left on the card: the choice, the rotation and the
    // callbacks. Only the branch for the own hand sets the callbacks again.
    card->setChoosed(false);
    card->node().setLocalEulerAngles(Vec3(0));
    card->onChoose = nullptr;
    card->onDrop = nullptr;
    card->setTouchable(false);
    const bool own = isOwn();
    // Other players' cards start invisible; the push methods make them opaque when they come to
    // the gate or a group.
    if (auto* widget = card->node().get<Widget>())
        widget->setAlpha(own ? 1.0f : 0.0f);
    if (own)
        card->node().setLocalScale(1.0f);
    card->node().setPosition(node().position());

    const auto n = std::int32_t(_cardItems.size());
    const std::int32_t hand = handSize();
    const auto gateCount = std::int32_t(player->gateChiCards.size());
    // `n` counts this card too, so it must already be in `_cardItems`. The deal fills the hand
    // first, then the gate, then the groups: with a hand of 19 and a gate of 2, cards 1 to 19 go
    // to the hand, 20 and 21 to the gate, and 22 onwards to the groups.
    if (n > hand + gateCount) {
        pushCardItemToGroup(*card, true, true, {});
    } else if (n > hand) {
        pushCardItemToGate(*card, true);
    } else {
        if (own) {
            card->setTouchable(true);
            // The callbacks hold a bare `this`, so they have to be removed when the card leaves
            // the hand, as `DetachCard` does.
            card->onChoose = [this](ChanCard& c) { chooseCard(c); };
            card->onDrop = [this](ChanCard& c) { dropCard(c); };
        } else {
            card->node().setActive(false);
        }
        cardOnHands.emplace_back(card);
        card->setPostion(CURRENT_POSITION::HAND, this);
        // Card number n takes the value at index n - 1. While the record lists no such value, the
        // card gets none.
        if (std::size_t(n - 1) < player->ListCards().size()) {
            card->setInfo(player->ListCards()[std::size_t(n - 1)]);
            card->upCard();
        }
    }
    (void)immediately;
}

void ChanAvatar::onReceiveCardEnd(CardView& /*card*/, bool immediately) {
    const auto player = info();
    std::size_t total = player ? player->ListCards().size() + player->gateChiCards.size() : 0;
    if (player)
        for (const auto& group : player->groupCard)
            total += group.size();
    // Falls back to the full hand only when the record lists no cards at all, or when there is no
    // record.
    if (total == 0)
        total = std::size_t(fullQuantityCard);
    if (_cardItems.size() >= total)
        trigerEnoughCard(immediately);
}

void ChanAvatar::trigerEnoughCard(bool immediately) {
    CardSeat::trigerEnoughCard(immediately);
    resortCardArray(immediately);
}

// Other players' hands are skipped, as their cards are inactive, but the gate and the groups are
// laid out for each seat. The empty effect lists place those cards at once, without a move.
void ChanAvatar::resortCardArray(bool immediately) {
    if (isOwn())
        resortRotation(immediately);
    sortGroup({});
    sortGate(false, {});
}

Vec3 ChanAvatar::fanCentre() const {
    return _anchorSortObject ? _anchorSortObject->position() : node().position();
}

// Layout points are worked out in world space, while moves and `setLocalPosition` need them
// relative to the card's parent.
Vec3 ChanAvatar::inParentSpace(const ChanCard& card, Vec3 world) const {
    const Node* parent = card.node().parent();
    return parent ? parent->inverseTransformPoint(world) : world;
}

void ChanAvatar::turnToCentre(ChanCard& card) const {
    const Vec3 centre = fanCentre();
    const Vec3 at = card.node().position();
    // `atan2` measures from the x axis, but an upright card belongs straight above the centre,
    // hence the 90 degrees. Above the centre gives 90 - 90 = 0; directly to its right gives 0 - 90
    // = -90, a clockwise turn.
    const float angle = std::atan2(at.y - centre.y, at.x - centre.x) / toRadians - 90.0f;
    card.node().setEulerAngles(Vec3(0, 0, angle));
}

// Places the hand on an arc round the anchor. Cards in `effect` glide to their slots, the others
// jump there.
void ChanAvatar::resortRotation(const std::vector<ChanCard*>& effect) {
    const Node& centreNode = _anchorSortObject ? *_anchorSortObject : node();
    const auto n = std::int32_t(cardOnHands.size());
    for (std::int32_t i = 0; i < n; ++i) {
        ChanCard* card = cardOnHands[std::size_t(i)].get();
        if (!card)
            continue;
        // Named by its slot, as a tester or a log finds it.
        if (card->Position() == CURRENT_POSITION::HAND)
            card->node().setName("hand" + std::to_string(i));
        if (card == choosedCard.get())
            continue; // keeps its slot, and the others keep their angles
        // The layout ends at the first card that is not in the hand state; the cards after it keep
        // their places.
        if (card->Position() != CURRENT_POSITION::HAND)
            break;
        // The fan angle is measured from the vertical, so x takes the sine and y the cosine: angle
        // 0 gives (0, `fanRadius`). A positive angle leans to the right, while a positive z
        // rotation turns to the left, so the rotation below is negated.
        const float a = chan::fanAngle(i, n) * toRadians;
        const Vec3 world = centreNode.transformPoint(Vec3(fanRadius * std::sin(a), fanRadius * std::cos(a), 0));
        const Vec3 target = inParentSpace(*card, world);
        if (listed(effect, *card))
            moveNamed(*card, target, "Resort");
        else
            card->node().setLocalPosition(target);
        card->node().setEulerAngles(Vec3(0, 0, -chan::fanAngle(i, n)));
        card->setDepth(i);
    }
}

// Animating means listing the whole hand as the effect; an immediate sort passes an empty list.
void ChanAvatar::resortRotation(bool immediately) {
    std::vector<ChanCard*> effect;
    if (!immediately)
        for (const Ref<ChanCard>& card : cardOnHands)
            if (card)
                effect.push_back(card.get());
    resortRotation(effect);
}

void ChanAvatar::sortGate(bool forceCollapse, const std::vector<ChanCard*>& effect) {
    const auto player = info();
    // The cards move closer once the record has more than 9 of them. At 36 apart, the card at
    // index 3 sits 108 from the base; at 25 apart, only 75. `sideSortGate` scales the offset, so a
    // negative value lays the row out to the left.
    const float step = forceCollapse || (player && player->gateChiCards.size() > 9) ? 25.0f : 36.0f;
    const Vec3 base = posGate ? posGate->position() : node().position();
    for (std::size_t i = 0; i < gateChi.size(); ++i) {
        ChanCard* card = gateChi[i].get();
        if (!card)
            continue;
        const Vec3 target = inParentSpace(*card, base) + Vec3(step * float(i) * float(sideSortGate), 0, 0);
        if (listed(effect, *card))
            moveNamed(*card, target, "MoveGate");
        else
            card->node().setLocalPosition(target);
        card->setDepth(std::int32_t(i));
    }
}

void ChanAvatar::sortGroup(const std::vector<ChanCard*>& effect) {
    const Vec3 base = posGroupEat ? posGroupEat->position() : node().position();
    for (std::size_t g = 0; g < groupCardItem.size(); ++g) {
        const auto& group = groupCardItem[g];
        // Both steps give a column of the same height: two cards lie at 0 and -40, and four at 0,
        // -13.3, -26.7 and -40.
        const float dy = group.size() == 2 ? 40.0f : 40.0f / 3.0f;
        for (std::size_t i = 0; i < group.size(); ++i) {
            ChanCard* card = group[i].get();
            if (!card)
                continue;
            // Depth falls along the group: in a group of 4, the first card gets 4 and the last
            // gets 1.
            card->setDepth(std::int32_t(group.size() - i));
            const Vec3 target =
                inParentSpace(*card, base) + Vec3(float(g) * 35.3f * float(sideSortGroup), -dy * float(i), 0);
            card->node().setLocalEulerAngles(Vec3(0));
            if (listed(effect, *card))
                moveNamed(*card, target, "MoveGroup");
            else
                card->node().setLocalPosition(target);
        }
    }
}

void ChanAvatar::pushCardItemToGate(ChanCard& card, bool immediately) {
    if (auto* widget = card.node().get<Widget>())
        widget->setAlpha(1);
    card.node().setActive(true);
    card.setPostion(CURRENT_POSITION::GATE, this);
    card.node().setLocalScale(0.8f);
    card.node().setLocalEulerAngles(Vec3(0));
    card.setTouchable(false);
    const auto player = info();
    // The number of cards already at the gate is the index of this card's value. The value is read
    // before the card is added, since adding it changes that number.
    if (player && gateChi.size() < player->gateChiCards.size()) {
        const CardInfo value = player->gateChiCards[gateChi.size()];
        gateChi.emplace_back(&card);
        card.setInfo(value);
        // The card's own mark is cleared, and the last card is announced by an event instead,
        // which carries the card to its listeners.
        card.setLastCard(false);
        if (value.lastCard)
            NmEventManager::TriggerEvent(CHANUIBehaviorEvent(CHANUIBehavior::LAST_CARD, {Ref<ChanCard>(&card)}));
    }
    card.upCard();
    sortGate(false, immediately ? std::vector<ChanCard*>{} : std::vector<ChanCard*>{&card});
}

void ChanAvatar::pushCardItemToGroup(ChanCard& card, bool immediately, bool notifySort,
                                     const std::vector<ChanCard*>& effect) {
    if (auto* widget = card.node().get<Widget>())
        widget->setAlpha(1);
    card.node().setActive(true);
    card.setPostion(CURRENT_POSITION::GROUP, this);
    card.node().setLocalScale(0.75f);
    card.setTouchable(false);
    const auto player = info();
    if (player)
        for (std::size_t g = 0; g < player->groupCard.size(); ++g) {
            if (groupCardItem.size() <= g)
                groupCardItem.emplace_back();
            // The card goes to the first group that has fewer cards than the record lists. With
            // recorded groups of 2 and 4 and cards 2 and 1, it becomes the second card of the
            // second group. The break keeps it from joining later groups as well.
            if (groupCardItem[g].size() < player->groupCard[g].size()) {
                const CardInfo value = player->groupCard[g][groupCardItem[g].size()];
                groupCardItem[g].emplace_back(&card);
                card.setInfo(value);
                break;
            }
        }
    card.upCard();
    // With `notifySort` off, a caller can push several cards and sort once. An empty `effect`
    // animates only this card.
    if (notifySort)
        sortGroup(immediately ? std::vector<ChanCard*>{} : effect.empty() ? std::vector<ChanCard*>{&card} : effect);
}

// Looks in the gate first and then in the hand, and removes the value from the record along with
// the card. The groups are not searched: a card found in neither list only leaves `_cardItems`.
void ChanAvatar::DetachCard(ChanCard& card, bool notifyEffect) {
    if (const auto at =
            std::find_if(gateChi.begin(), gateChi.end(), [&](const Ref<ChanCard>& c) { return c.get() == &card; });
        at != gateChi.end()) {
        // The index is taken before the erase, which invalidates the iterator, and it then finds
        // the matching value in the record.
        const auto index = std::size_t(at - gateChi.begin());
        gateChi.erase(at);
        if (auto player = info(); player && index < player->gateChiCards.size())
            player->gateChiCards.erase(player->gateChiCards.begin() + std::ptrdiff_t(index));
    } else if (const auto held = std::find_if(cardOnHands.begin(), cardOnHands.end(),
                                              [&](const Ref<ChanCard>& c) { return c.get() == &card; });
               held != cardOnHands.end()) {
        if (choosedCard.get() == &card)
            choosedCard = nullptr;
        // Undoes what the hand gave the card: the highlight, touch, the slot name and the
        // callbacks.
        card.UnHightLight();
        card.setTouchable(false);
        card.node().setName("card");
        card.onChoose = nullptr;
        card.onDrop = nullptr;
        cardOnHands.erase(held);
        if (auto player = info()) {
            std::vector<CardInfo> rest = player->ListCards();
            // Removes only the first value with this id, so a second equal card stays in the
            // record.
            const auto same =
                std::find_if(rest.begin(), rest.end(), [&](const CardInfo& c) { return c.id == card.info().id; });
            if (same != rest.end())
                rest.erase(same);
            player->setListCards(std::move(rest));
            // Brings the cards into the order of the record's list after the change. The sort is
            // stable, so cards with the same id keep their order among themselves.
            std::stable_sort(
                cardOnHands.begin(), cardOnHands.end(),
                [&](const Ref<ChanCard>& a, const Ref<ChanCard>& b) { return a && b && sortCardOnHand(*a, *b) < 0; });
        }
        if (notifyEffect)
            resortRotation(false);
    }
    // `_cardItems` has to shrink too, because its size decides `isFullCard` and the place of the
    // next dealt card.
    std::erase_if(_cardItems, [&](const Ref<CardView>& c) { return c.get() == &card; });
}

std::vector<ChanCard*> ChanAvatar::findCardWithTag(std::int32_t code, std::int32_t count) const {
    std::vector<ChanCard*> found;
    if (!isOwn())
        return found;
    for (const Ref<ChanCard>& card : cardOnHands)
        if (card && card->info().numberCard == code)
            found.push_back(card.get());
    // Chosen cards come first, so cutting the list to `count` keeps them. If three cards match,
    // the third is chosen and `count` is 2, the result is the third and the first. A count below
    // zero gives an empty list.
    std::stable_sort(found.begin(), found.end(), [](ChanCard* a, ChanCard* b) { return sortCardPriority(*a, *b) < 0; });
    if (found.size() > std::size_t(std::max(count, 0)))
        found.resize(std::size_t(std::max(count, 0)));
    return found;
}

std::int32_t ChanAvatar::sortCardPriority(const ChanCard& a, const ChanCard& b) {
    if (a.Choosed() == b.Choosed())
        return 0;
    return a.Choosed() ? -1 : 1;
}

std::int32_t ChanAvatar::sortCardOnHand(const ChanCard& a, const ChanCard& b) const {
    const std::int32_t first = indexOfCardID(a.info());
    const std::int32_t second = indexOfCardID(b.info());
    return first < second ? -1 : first > second ? 1 : 0;
}

// Gives the first position when an id occurs twice, and -1 without a record or a match, which
// sorts such a card to the front of the hand.
std::int32_t ChanAvatar::indexOfCardID(const CardInfo& card) const {
    const auto player = info();
    if (!player)
        return -1;
    const auto& cards = player->ListCards();
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (cards[i].id == card.id)
            return std::int32_t(i);
    return -1;
}

bool ChanAvatar::isAbleChiu() const {
    const auto player = info();
    return player && player->isAblechiu;
}

void ChanAvatar::setIsAbleChiu(bool value) {
    if (auto player = info())
        player->isAblechiu = value;
}

// Takes the last card of another player's hand, to be shown elsewhere. The record's list is left
// alone, and the own hand always gives null.
ChanCard* ChanAvatar::takeHiddenHandCard() {
    if (isOwn() || cardOnHands.empty())
        return nullptr;
    ChanCard* card = cardOnHands.back().get();
    cardOnHands.pop_back();
    if (card)
        std::erase_if(_cardItems, [&](const Ref<CardView>& c) { return c.get() == card; });
    return card;
}

// Works as a toggle and leaves at most one card chosen, since the others are cleared first. The
// event goes out before `choosedCard` changes, so a listener that reads that field still sees the
// previous choice. An event without a card means that the choice was taken back.
void ChanAvatar::chooseCard(ChanCard& card) {
    for (const Ref<ChanCard>& other : cardOnHands)
        if (other && other.get() != &card)
            other->setChoosed(false);
    if (card.Choosed()) {
        NmEventManager::TriggerEvent(CHANUIBehaviorEvent(CHANUIBehavior::CHOOSED_CARD));
        card.setChoosed(false);
        choosedCard = nullptr;
    } else {
        NmEventManager::TriggerEvent(CHANUIBehaviorEvent(CHANUIBehavior::CHOOSED_CARD, {Ref<ChanCard>(&card)}));
        card.setChoosed(true);
        choosedCard = &card;
    }
}

void ChanAvatar::dropCard(ChanCard& card) {
    // The slot it was dropped at: by its angle round the fan's centre.
    const Vec3 centre = fanCentre();
    const Vec3 at = card.node().position();
    // The arc cosine gives the angle from the vertical without its side, so the test below makes
    // it negative on the left, matching the fan's angles. An offset of (3, 4) gives acos(4 / 5),
    // about 36.9 degrees, and (-3, 4) gives -36.9. The lower bound on the length avoids dividing
    // by zero at the centre, and the clamp keeps rounding within the range of `acos`.
    float angle =
        std::acos(std::clamp((at.y - centre.y) / std::max(glm::length(Vec2(at - centre)), 0.0001f), -1.0f, 1.0f)) /
        toRadians;
    if (at.x < centre.x)
        angle = -angle;
    const auto n = std::int32_t(cardOnHands.size());
    const auto from = std::int32_t(
        std::find_if(cardOnHands.begin(), cardOnHands.end(), [&](const Ref<ChanCard>& c) { return c.get() == &card; }) -
        cardOnHands.begin());
    // `from` equals `n` when the card is not in the hand, and then nothing is swapped.
    if (from < n) {
        const std::int32_t to = chan::dragSlot(angle, n, from);
        // Two cards trade places and the rest keep their slots. Only the seat's order changes; the
        // record's list keeps its own.
        std::swap(cardOnHands[std::size_t(from)], cardOnHands[std::size_t(to)]);
    }
    card.setChoosed(false);
    // Has to be cleared before the sort, which skips the chosen card and would leave this one
    // where it was dropped.
    choosedCard = nullptr;
    NmEventManager::TriggerEvent(CHANUIBehaviorEvent(CHANUIBehavior::CHOOSED_CARD));
    resortRotation(std::vector<ChanCard*>{&card});
}

void ChanAvatar::update() {
    if (isAwake) {
        // The flag is cleared first, so the record is applied once and not in each frame.
        isAwake = false;
        setRecord(_record);
    }
}

// Shows only the new balance and hides the win and lose labels; the change itself is not used.
void ChanAvatar::showResult(std::int64_t /*change*/, std::int64_t balance) {
    setMoney(balance);
    if (labelWinFinal)
        labelWinFinal->node().setActive(false);
    if (labelLoseFinal)
        labelLoseFinal->node().setActive(false);
}

void ChanAvatar::showU() {
    if (iconU)
        iconU->setActive(true);
}

void ChanAvatar::hideU() {
    if (iconU)
        iconU->setActive(false);
}

bool ChanAvatar::Fold() const {
    const auto player = info();
    return player && player->isFold;
}

// The record holds the state and the icon follows it, so without a player neither changes.
void ChanAvatar::setFold(bool value) {
    auto player = info();
    if (!player)
        return;
    player->isFold = value;
    if (iconFold)
        iconFold->setActive(value);
}

void ChanAvatar::startTurn() {
    auto player = info();
    if (!player)
        return;
    if (isOwn() && !audioMyTurn.empty())
        if (SoundEffects* sounds = soundEffects())
            sounds->playOnce(audioMyTurn);
    // Starts from the time left in the record, which `finishTurn` writes, and treats a negative
    // rest as 0.
    startTimer(std::max(player->timeLeft, 0.0f));
}

void ChanAvatar::finishTurn() {
    // The remaining time is read before `finishTimer` ends the timer.
    if (auto player = info())
        player->timeLeft = timerLeft();
    finishTimer();
}

void ChanAvatar::OnNmEvent(const ChanChangeStateEvent& event) {
    // Entering the desk-picking state takes back the ready mark of an occupied seat; other state
    // changes are ignored.
    if (event.StateGame == ChanState::STATE_PICK_DESK && _record)
        setIsReady(false);
}

void ChanAvatar::joinGameThisTable() {
    if (ChanManager* table = ChanManager::InstanceRaw().get())
        table->proressJoinGame();
}

} // namespace orvex
