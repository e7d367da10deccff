/*
 * Keeps a seat's hand of cards and works out where each card goes. A card enters through
 * receiveCardBegin, which counts it at once, and receiveCardEnd then checks whether the hand is
 * full and raises "receive_enough". Deal targets and the sorted layout share the fan from
 * getSortPoint, so a card dealt to its place already lies where a later sort puts that index. The
 * host flag lives in the record, and hostIcon only mirrors it.
 */
#include "table/seats/CardSeat.h"

#include "engine/core/Node.h"
#include "framework/actions/RootMotionController.h"
#include "framework/actions/ValueActions.h"
#include "framework/core/NmEventManager.h"
#include "table/cards/CardView.h"
#include "table/model/CardPlayerInfo.h"

namespace orvex {

void CardSeat::describe(Type<CardSeat>& type) {
    type.field("_anchorSortObject", &CardSeat::_anchorSortObject)
        .field("_anchorDeal", &CardSeat::_anchorDeal)
        .field("DistanceCard", &CardSeat::DistanceCard)
        .field("fullQuantityCard", &CardSeat::fullQuantityCard)
        .field("dealToSortPos", &CardSeat::dealToSortPos);
}

void CardSeat::setRecord(std::shared_ptr<UserGameInfo> record) {
    SeatView::setRecord(std::move(record));
    // The base has stored the record by now, and isKey reads it from there.
    if (_record && hostIcon)
        hostIcon->setActive(isKey());
}

void CardSeat::refreshNewMatch() {
    SeatView::refreshNewMatch();
    // Only the references go; the views themselves stay with the table's pool.
    _cardItems.clear();
    if (_record)
        clearRecordCards();
}

std::vector<Vec3> CardSeat::getSortPoint() const {
    const auto n = float(std::max(fullQuantityCard, 0));
    std::vector<Vec3> points;
    // Half the total width is taken off each point to centre the fan: 3 cards 30 apart give x =
    // -30, 0 and 30, and 13 cards run from -180 to 180.
    for (std::int32_t i = 0; i < fullQuantityCard; ++i)
        points.emplace_back(DistanceCard.x * float(i) - (n - 1) * DistanceCard.x * 0.5f,
                            DistanceCard.y * float(i) - (n - 1) * DistanceCard.y * 0.5f, 0);
    return points;
}

Vec3 CardSeat::getPointDealCardIndex(std::int32_t index) const {
    if (!_anchorDeal)
        return node().position();
    if (!dealToSortPos)
        return _anchorDeal->position();
    if (index < 0 || index >= fullQuantityCard)
        return Vec3(0);
    return _anchorDeal->transformPoint(getSortPoint()[std::size_t(index)]);
}

Vec3 CardSeat::getPointDealCard() const {
    // The size is made signed before the subtraction, so an empty hand gives -1, which is raised
    // to place 0.
    return getPointDealCardIndex(std::max<std::int32_t>(std::int32_t(_cardItems.size()) - 1, 0));
}

void CardSeat::receiveCardBegin(CardView& card, bool immediately) {
    // Added before the hook runs, so getPointDealCard already answers for this card.
    _cardItems.emplace_back(&card);
    onReceiveCardBegin(card, immediately);
}

void CardSeat::receiveCardEnd(CardView& card, bool immediately) {
    onReceiveCardEnd(card, immediately);
}

void CardSeat::onReceiveCardEnd(CardView& /*card*/, bool immediately) {
    if (isFullCard())
        trigerEnoughCard(immediately);
}

void CardSeat::trigerEnoughCard(bool immediately) {
    GameCardEvent event("receive_enough", {Ref<CardSeat>(this)});
    NmEventManager::TriggerEvent(event.setImediateLy(immediately));
}

std::vector<CardView*> CardSeat::cards() const {
    std::vector<CardView*> hand;
    for (const Ref<CardView>& card : _cardItems)
        if (card)
            hand.push_back(card.get());
    return hand;
}

void CardSeat::resortCard(bool immediately) {
    // The reorder comes first because the list of cards below is taken from the new order.
    resortCardArray(immediately);
    const std::vector<Vec3> fan = getSortPoint();
    const std::vector<CardView*> hand = cards();
    // Cards beyond the last fan point stay where they are.
    for (std::size_t k = 0; k < hand.size() && k < fan.size(); ++k) {
        CardView& card = *hand[k];
        Node* parent = card.node().parent();
        const Vec3 centre = _anchorSortObject ? _anchorSortObject->position() : node().position();
        // The centre is a world position, while the card is placed in its parent's space, so it is
        // converted before the fan offset is added.
        const Vec3 target = (parent ? parent->inverseTransformPoint(centre) : centre) + fan[k];
        if (immediately)
            card.node().setLocalPosition(target);
        else
            moveEffect(card, target);
    }
}

void CardSeat::moveEffect(CardView& card, Vec3 target) {
    RootMotionController::stopAction(&card.node(), std::string("Sort"));
    auto move = NimoMove::to(target, 0.5f, true);
    move->setEase(EaseCustomType::easeOutExpo);
    move->setName("Sort");
    RootMotionController::runAction(&card.node(), {move});
}

bool CardSeat::isKey() const {
    // An empty seat, or a record that is not a CardPlayerInfo, makes the cast null and the answer
    // false.
    const auto* player = dynamic_cast<const CardPlayerInfo*>(_record.get());
    return player && player->isKey;
}

void CardSeat::setIsKey(bool value) {
    auto* player = dynamic_cast<CardPlayerInfo*>(_record.get());
    if (!player)
        return;
    player->isKey = value;
    if (hostIcon)
        hostIcon->setActive(value);
}

ORVEX_TYPE(CardSeat, SeatView);

} // namespace orvex
