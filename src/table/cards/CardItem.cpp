/*
 * Turns a card value into frame numbers and a picture name, switches the card's parts between face
 * and back, and lays cards out in a row. Setting a value refreshes the faces without turning the
 * card; turning it shows or hides them and then reapplies the stored depth. A touch on a card goes
 * to the scene calls first and to the code listeners after them.
 */
#include "table/cards/CardItem.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/widgets/Sprite.h"
#include "framework/actions/RootMotionController.h"
#include "framework/actions/ValueActions.h"
#include "ui/sound/SoundEffects.h"
#include "ui/widgets/NimoFrameCache.h"

namespace orvex {
namespace {

// Both frame formulas rely on this range: numbers from 1 (ace) to 13 (king), suits from 0 to 3.
bool inDeck(const CardInfo& card) {
    return card.numberCard >= 1 && card.numberCard <= 13 && card.typeCard >= 0 && card.typeCard <= 3;
}

template <class T>
void showNode(const Ref<T>& part, bool shown) {
    if (part)
        part->node().setActive(shown);
}

} // namespace

void CardItem::describe(Type<CardItem>& type) {
    type.field("bgFrame", &CardItem::bgFrame)
        .field("number", &CardItem::number)
        .field("type1", &CardItem::type1)
        .field("type2", &CardItem::type2)
        .field("face", &CardItem::face)
        .field("_hightLight", &CardItem::_hightLight)
        .field("isOpen", &CardItem::isOpen)
        .action("upCard", &CardItem::upCard)
        .action("downCard", &CardItem::downCard)
        .action("hightLight", &CardItem::hightLight);
}

std::optional<std::int32_t> CardItem::rankFrame(const CardInfo& card) {
    if (!inDeck(card))
        return std::nullopt;
    // Integer division folds suits 0 and 1 into 0 and suits 2 and 3 into 1, so frames run from 0
    // to 25: a queen of suit 3 gives 24 + 1 - 2 = 23.
    return 2 * card.numberCard + card.typeCard / 2 - 2;
}

std::optional<std::int32_t> CardItem::pictureFrame(const CardInfo& card) {
    if (!inDeck(card))
        return std::nullopt;
    if (card.numberCard == 1)
        return card.typeCard + 4;
    if (card.numberCard <= 10)
        return card.typeCard;
    // The -36 places the jacks right after the aces' frames: a jack of suit 2 gives 2 + 44 - 36 =
    // 10, a king of suit 3 gives 3 + 52 - 36 = 19.
    return card.typeCard + 4 * card.numberCard - 36;
}

Vec2 CardItem::pictureSize(std::int32_t frame) {
    return frame > 7 ? Vec2(85, 129) : Vec2(62, 62);
}

std::string CardItem::facePicture(const CardInfo& card) {
    return "cards/" + std::to_string(card.numberCard) + "_" + std::to_string(card.typeCard);
}

void CardItem::setInfo(CardInfo card) {
    // The value is stored before the deck check, so info() returns even a card outside the deck
    // while the faces still show the one before it.
    BaseCard::setInfo(card);
    const auto rank = rankFrame(card);
    const auto picture = pictureFrame(card);
    if (!rank || !picture) {
        logInfo("A card view was given a card outside the deck: {} of {}", card.numberCard, card.typeCard);
        return;
    }
    if (number) {
        number->node().setLocalScale(1.0f);
        number->setFrameIndex3(*rank);
        number->node().setLocalScale(0.45f);
    }
    if (type1)
        type1->setFrameIndex3(card.typeCard);
    if (type2) {
        type2->claimSize = pictureSize(*picture);
        type2->setFrameIndex(*picture);
    }
    if (face)
        face->setPicture(facePicture(card));
}

void CardItem::showFaces(bool shown) {
    showNode(number, shown);
    showNode(type1, shown);
    showNode(type2, shown);
    showNode(face, shown);
}

void CardItem::downCard() {
    if (_hightLight)
        _hightLight->setActive(false);
    isOpen = false;
    if (bgFrame)
        bgFrame->setFrameIndexUnPixelPerfect(0);
    showFaces(false);
    setDepth(depth);
}

void CardItem::upCard() {
    // Tested before isOpen changes, so a card that is already face up makes no sound when turned
    // up again.
    if (!isOpen && !soundUpCard.empty())
        if (SoundEffects* sounds = soundEffects())
            sounds->playOnce(soundUpCard);
    isOpen = true;
    if (bgFrame)
        bgFrame->setFrameIndexUnPixelPerfect(1);
    showFaces(true);
    setDepth(depth);
}

void CardItem::setDepth(std::int32_t value) {
    // The loop also reaches a background widget in the subtree and gives it 3v + 1 when it sits on
    // a child node, so the background must be set after it to stay under the faces. At depth 2 the
    // back draws at 6 and the faces at 7, both below the next card's 9.
    for (Widget* widget : widgets())
        widget->setDepth(&widget->node() == &node() ? 3 * value : 3 * value + 1);
    if (bgFrame)
        if (Widget* back = bgFrame->node().get<Widget>())
            back->setDepth(3 * value);
    if (_hightLight)
        if (Widget* light = _hightLight->get<Widget>())
            light->setDepth(3 * value + 1);
    depth = value;
}

void CardItem::hightLight() {
    if (_hightLight)
        _hightLight->setActive(true);
}

// A card enabled again starts without the highlight of its last use.
void CardItem::onEnable() {
    if (_hightLight)
        _hightLight->setActive(false);
}

ORVEX_TYPE(CardItem, CardView);

void CardEventTouch::raise(CardItem& card, bool flag) const {
    const Ref<Node> at = &card.node();
    // Each call is copied, so the card and flag filled in here never stay in the stored list, and
    // the next touch fills in its own.
    for (ActionCall call : calls) {
        const TypeInfo* type = TypeRegistry::find(call.typeName);
        const ActionInfo* action = type ? type->action(call.actionName) : nullptr;
        if (action && call.arguments.empty() && action->arity() == 2)
            call.arguments = {Value(Ref<Object>(&card)), Value(flag)};
        else if (action && call.arguments.empty() && action->arity() == 1)
            call.arguments = {Value(Ref<Object>(&card))};
        if (at && !call.invoke(*at))
            logError("No {} for {}.{} from {}", call.typeName, call.typeName, call.actionName, at->path());
    }
    // A call may have removed the card's node, so it is tested again before the listeners receive
    // the card.
    if (at)
        listeners(card, flag);
}

void placeInRow(CardItem& card, std::size_t index, std::size_t count, float spacing, const Node* anchor,
                bool immediately) {
    card.setDepth(std::int32_t(index) + 1);
    // The index and count become floats before the subtraction, since unsigned values would wrap
    // left of the centre. Four cards 10 apart sit at -15, -5, 5 and 15.
    const Vec3 local(spacing * (float(index) - (float(count) - 1) / 2), 0, 0);
    const Vec3 target = anchor ? anchor->transformPoint(local) : local;
    if (immediately) {
        card.node().setPosition(target);
        return;
    }
    // The slide is found by the name it is given below, so the two strings must match; otherwise
    // an earlier slide would keep pulling the card to its old place.
    RootMotionController::stopAction(&card.node(), std::string("sort_mid"));
    auto move = NimoMove::to(target, 0.4f, true);
    move->setLocal(false);
    move->setEase(EaseCustomType::easeOutExpo);
    move->setName("sort_mid");
    RootMotionController::runAction(&card.node(), {move});
}

} // namespace orvex
