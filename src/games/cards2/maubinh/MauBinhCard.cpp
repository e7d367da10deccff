/*
 * Turns taps and drags on a card into its pressed state, one choose event and a drop callback, and
 * paints it to match. A tap and the start of a drag both pass through OnPress, which flips the
 * state before telling listeners. The look chosen by setColor is kept in tint apart from the
 * pressed state, so a card let go can return to its group colour. Input counts only while
 * setTouchable has allowed it.
 */
#include "games/cards2/maubinh/MauBinhCard.h"

#include "engine/core/Node.h"
#include "engine/input/Collider.h"
#include "engine/types/Type.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "ui/widgets/NimoFrameCache.h"

namespace orvex {

void MauBinhCard::describe(Type<MauBinhCard>& type) {
    type.field("normal", &MauBinhCard::normal)
        .field("pressed", &MauBinhCard::pressed)
        .field("group", &MauBinhCard::group)
        .field("disable", &MauBinhCard::disable)
        .field("_downCard", &MauBinhCard::_downCard)
        .field("_pressedMark", &MauBinhCard::_pressedMark)
        .field("eventOnChoosed", &MauBinhCard::eventOnChoosed)
        .action("OnPress", &MauBinhCard::OnPress);
}
ORVEX_TYPE(MauBinhCard, CardItem);

void MauBinhCard::paint(Node& target, Color color) {
    if (auto* widget = target.get<Widget>())
        widget->setColor(color);
}

void MauBinhCard::paintFace(Color color) {
    // The face picture covers the whole background, so a tint of the background shows on the face too.
    if (bgFrame)
        paint(bgFrame->node(), color);
    if (face)
        paint(face->node(), color);
}

// Leaves tint alone and raises no event: pressed wins while it lasts, then a Group card gets its
// group colour back and any other tint is painted normal.
void MauBinhCard::setIsPressed(bool value) {
    isPressed = value;
    if (_pressedMark)
        _pressedMark->setActive(value);
    paintFace(value ? pressed : tint == ColorCard::Group ? group : normal);
}

void MauBinhCard::OnPress(bool pressedNow) {
    if (!pressedNow)
        return;
    setIsPressed(!isPressed);
    eventOnChoosed.raise(*this, isPressed);
}

void MauBinhCard::setColor(ColorCard pColor) {
    tint = pColor;
    switch (pColor) {
    case ColorCard::Normal:
        if (bgFrame)
            paint(bgFrame->node(), normal);
        // Normal and Disable reach each direct child, so that Normal also clears what Disable
        // dimmed; Pressed and Group touch just the background and face.
        for (Node* child : node().children())
            paint(*child, normal);
        break;
    case ColorCard::Pressed: paintFace(pressed); break;
    case ColorCard::Group:
        // A card face down keeps its back as it is; the tint shows once it turns up.
        paintFace(!isOpen ? normal : isPressed ? pressed : group);
        break;
    case ColorCard::Disable:
        if (bgFrame)
            paint(bgFrame->node(), disable);
        for (Node* child : node().children())
            paint(*child, disable);
        break;
    }
}

void MauBinhCard::setTouchable(bool value) {
    isTouchable = value;
    if (auto* collider = node().get<Collider>())
        collider->setEnabled(value);
}

void MauBinhCard::downCard() {
    CardItem::downCard();
    if (_downCard)
        _downCard->setActive(true);
    setDepth(depth);
}

void MauBinhCard::upCard() {
    CardItem::upCard();
    if (_downCard)
        _downCard->setActive(false);
    // While the card was face down setColor painted Group as normal, so the colour is applied now
    // that the face is up.
    if (tint == ColorCard::Group)
        setColor(tint);
    setDepth(depth);
}

void MauBinhCard::refreshNewMatch() {
    CardItem::refreshNewMatch();
    node().setName("card");
    setColor(ColorCard::Normal);
    setTouchable(false);
    // Comes after the tint is back to Normal; otherwise releasing the card would paint the old
    // group colour again.
    setIsPressed(false);
    dragged = false;
    node().setLocalScale(1.0f);
    if (auto* widget = node().get<Widget>())
        widget->setAlpha(1);
    eventOnChoosed.raise(*this, false);
}

void MauBinhCard::onClick(const PointerEvent&) {
    if (isTouchable && !dragged)
        OnPress(true);
}

void MauBinhCard::onDragStart(const PointerEvent&) {
    if (!isTouchable)
        return;
    dragged = true;
    // The card carried is the first of the swap.
    if (!isPressed)
        OnPress(true);
}

void MauBinhCard::onDrag(const PointerEvent& event) {
    if (!dragged)
        return;
    // Both pointer positions go into the parent's space and only their difference is added, so the
    // card keeps its offset from the finger. Under a parent scaled by 2, a move of 10 world units
    // shifts it by 5.
    if (Node* parent = node().parent()) {
        const Vec3 now = parent->inverseTransformPoint(Canvas::canvasToWorld(event.position));
        const Vec3 before = parent->inverseTransformPoint(Canvas::canvasToWorld(event.position - event.delta));
        node().setLocalPosition(node().localPosition() + (now - before));
    }
}

void MauBinhCard::onDragEnd(const PointerEvent& event) {
    if (!dragged)
        return;
    // Cleared before the callback, which decides where the card ends up; nothing here moves it
    // back.
    dragged = false;
    if (onDropped)
        onDropped(*this, Canvas::canvasToWorld(event.position));
}

} // namespace orvex
