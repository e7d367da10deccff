/*
 * Keeps a card's chosen flag in step with the table's shared list of chosen cards. `setIsChoosed`
 * changes flag and list, `updateInfo` then moves the lifted part, so a caller that wants both uses
 * `chooseCard` or `unChoose`.
 */
#include "games/cards1/samloc/SamlocCard.h"

#include "engine/core/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Widget.h"

namespace orvex {

void SamlocCard::describe(Type<SamlocCard>& type) {
    type.field("container", &SamlocCard::container)
        .field("putCardMain", &SamlocCard::putCardMain)
        .required()
        .action("chooseCard", &SamlocCard::chooseCard);
}

void SamlocCard::setIsChoosed(bool value) {
    isChoosed = value;
    // Without the shared list only the card's own flag changes.
    if (!putCardMain)
        return;
    // A repeated choice keeps the card's first place in the list, so the put order stays as
    // tapped.
    if (value) {
        if (!putCardMain->contains(info()))
            putCardMain->addCard(info());
    } else {
        putCardMain->removeCard(info());
    }
}

void SamlocCard::updateInfo() {
    if (container)
        container->setLocalPosition(Vec3(0, isChoosed ? 20.0f : 0.0f, 0));
}

void SamlocCard::chooseCard() {
    setIsChoosed(!isChoosed);
    updateInfo();
}

void SamlocCard::unChoose() {
    setIsChoosed(false);
    updateInfo();
}

Button* SamlocCard::button() {
    // Looked up on first use and then kept; a card without a button gives null, so callers test
    // the result.
    if (!_btn)
        _btn = node().get<Button>();
    return _btn.get();
}

void SamlocCard::downCard() {
    CardItem::downCard();
}

void SamlocCard::upCard() {
    CardItem::upCard();
}

void SamlocCard::refreshNewMatch() {
    CardItem::refreshNewMatch();
    setIsChoosed(false);
    updateInfo();
    // A view that lay hidden in another player's hand comes back opaque.
    if (auto* widget = node().get<Widget>())
        widget->setAlpha(1);
    node().setLocalScale(1.0f);
    if (Button* own = button())
        own->setIsEnabled(false);
}

ORVEX_TYPE(SamlocCard, CardItem);

} // namespace orvex
