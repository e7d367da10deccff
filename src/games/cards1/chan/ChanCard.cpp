/*
 * Shows one Chắn card and turns touches on it into calls to its seat. Setters keep the picture,
 * tint, lift, marks and draw depth in step with the card's data. A press runs onChoose, a drag
 * moves the node while the card is chosen, and the end of a drag runs onDrop; the seat supplies
 * both callbacks and decides what they mean. refreshNewMatch clears the callbacks, seat and marks
 * so the view can be used again.
 */
#include "games/cards1/chan/ChanCard.h"

#include "engine/core/Node.h"
#include "engine/input/Collider.h"
#include "engine/types/Type.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "games/cards1/chan/ChanAvatar.h"

namespace orvex {

void ChanCard::describe(Type<ChanCard>& type) {
    type.field("_frame", &ChanCard::_frame)
        .field("_face", &ChanCard::_face)
        .field("_downCard", &ChanCard::_downCard)
        .field("_highLight", &ChanCard::_highLight)
        .field("_highLightLastCard", &ChanCard::_highLightLastCard)
        .field("colorTake", &ChanCard::colorTake);
}
ORVEX_TYPE(ChanCard, CardView);

std::string ChanCard::facePicture(std::int32_t code) {
    return "chan/c" + std::to_string(code);
}

void ChanCard::setInfo(CardInfo card) {
    BaseCard::setInfo(card);
    // Codes 0 to 29 have a picture, so 7 gives "chan/c7". For any other code the frame keeps the
    // picture it had, while the tint is still refreshed.
    if (_frame && card.numberCard >= 0 && card.numberCard < 30)
        _frame->setPicture(facePicture(card.numberCard));
    showTint();
}

void ChanCard::showTint() {
    if (_frame)
        _frame->setColor(_info.typeCard == 1 ? colorTake : Color{1, 1, 1, 1});
}

void ChanCard::refreshNewMatch() {
    CardView::refreshNewMatch();
    UnHightLight();
    setLastCard(false);
    position = CURRENT_POSITION::DOCK;
    node().setName("card");
    // The seat and both callbacks are dropped together, so a reused view cannot call back into the
    // seat that held it before.
    seat = nullptr;
    onChoose = nullptr;
    onDrop = nullptr;
    setTouchable(false);
}

void ChanCard::downCard() {
    if (_downCard)
        _downCard->setActive(true);
}

void ChanCard::upCard() {
    if (_downCard)
        _downCard->setActive(false);
}

bool ChanCard::isFaceUp() const {
    return !_downCard || !_downCard->activeSelf();
}

void ChanCard::setDepth(std::int32_t value) {
    CardView::setDepth(value);
    // Each card takes a block of four depths, so neighbouring cards never interleave. Depth 5
    // gives the node's own widget 20 and its first three children 21, 22 and 23; depth 6 starts at
    // 24.
    if (auto* own = node().get<Widget>())
        own->setDepth(4 * value);
    // Each of the first three children draws at one depth with whatever it holds (the face with its last-card
    // mark, the frame of a chosen card, the back).
    int part = 1;
    for (Node* child : node().children()) {
        if (part > 3)
            break;
        for (Widget* widget : child->getAllInChildren<Widget>(true))
            widget->setDepth(4 * value + part);
        ++part;
    }
}

void ChanCard::setChoosed(bool value) {
    isChoosed = value;
    // The lift moves the face and highlight, not the card's node, so its place in the fan is
    // unchanged. The offset is absolute, so choosing twice does not raise it further.
    if (_face)
        _face->setLocalPosition(Vec3(0, value ? 25.0f : 0.0f, 0));
    if (_highLight) {
        _highLight->setActive(value);
        _highLight->setLocalPosition(Vec3(0, value ? 25.0f : 0.0f, 0));
    }
}

void ChanCard::setLastCard(bool value) {
    _info.lastCard = value;
    showTint();
    if (_highLightLastCard)
        _highLightLastCard->setActive(value);
}

void ChanCard::hightLight() {
    if (_highLight)
        _highLight->setActive(true);
}

void ChanCard::UnHightLight() {
    // Clears the choice and the lift as well as the highlight, whereas hightLight turns on just
    // the highlight.
    setChoosed(false);
}

ChanAvatar* ChanCard::owner() const {
    return seat.get();
}

void ChanCard::setTouchable(bool value) {
    isTouchable = value;
    if (auto* collider = node().get<Collider>())
        collider->setEnabled(value);
}

void ChanCard::setPostion(CURRENT_POSITION where, ChanAvatar* place) {
    position = where;
    seat = place;
}

void ChanCard::onPress(bool down, const PointerEvent&) {
    if (!isTouchable || position != CURRENT_POSITION::HAND)
        return;
    if (down) {
        // Cleared on every accepted press, so an earlier drag cannot count towards this touch.
        dragged = false;
        if (onChoose)
            onChoose(*this);
    } else if (!dragged && isChoosed) {
        // A tap keeps the card chosen; a drag drops it where it lands.
    }
}

void ChanCard::onDrag(const PointerEvent& event) {
    if (!isTouchable || position != CURRENT_POSITION::HAND || !isChoosed)
        return;
    dragged = true;
    // Follow the finger in the card's parent space.
    if (Node* parent = node().parent()) {
        // Both the current and the previous pointer position are converted, and their difference
        // is added. The card therefore keeps its offset from the finger, and the parent's scale
        // and rotation are accounted for. A pointer at x 110 with delta 10 is compared with 100.
        const Vec3 now = parent->inverseTransformPoint(Canvas::canvasToWorld(event.position));
        const Vec3 before = parent->inverseTransformPoint(Canvas::canvasToWorld(event.position - event.delta));
        node().setLocalPosition(node().localPosition() + (now - before));
    }
}

void ChanCard::onDragEnd(const PointerEvent&) {
    // Tests just the drag flag, so a drag already begun still reports its drop if the card stops
    // being touchable midway.
    if (!dragged)
        return;
    dragged = false;
    if (onDrop)
        onDrop(*this);
}

void ChanCard::cacheParent() {
    _cacheParent = node().parent();
}

void ChanCard::cachePos() {
    _cachePos = node().position();
    isCachePos = true;
}

void ChanCard::setNewParent(Node* parent) {
    if (parent && parent != node().parent())
        node().setParent(parent, true);
}

void ChanCard::backOldParent(bool rollBackPos) {
    // Without a cached parent nothing happens, not even the position rollback. The parent is
    // restored first and the cached position applied last, so the position is what finally stands.
    if (!_cacheParent)
        return;
    setNewParent(_cacheParent.get());
    if (rollBackPos && isCachePos)
        node().setPosition(_cachePos);
}

} // namespace orvex
