/*
 * Shows a playing card as stock plus face: the stock's frame and the face's visibility switch
 * together when the card turns, and `depth` places the whole card in the stack.
 */
#include "games/mini/caothap/LongShortCardItem.h"

#include "engine/core/Node.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "games/mini/caothap/LongShortRules.h"
#include "ui/sound/SoundEffects.h"
#include "ui/widgets/NimoFrameCache.h"

namespace orvex {

void LongShortCardItem::describe(Type<LongShortCardItem>& type) {
    type.field("bgFrame", &LongShortCardItem::bgFrame).required().field("face", &LongShortCardItem::face).required();
}
ORVEX_TYPE(LongShortCardItem, CardView);

void LongShortCardItem::setInfo(CardInfo card) {
    BaseCard::setInfo(card);
    // An empty picture name leaves the face as it was.
    const std::string picture = longShortCardPicture(card.numberCard, card.typeCard);
    if (face && !picture.empty())
        face->setPicture(picture);
}

void LongShortCardItem::upCard() {
    if (!isOpen && !soundUpCard.empty())
        if (SoundEffects* sounds = soundEffects())
            sounds->playOnce(soundUpCard);
    isOpen = true;
    if (bgFrame)
        bgFrame->setFrameIndex(1, false);
    if (face)
        face->node().setActive(true);
    setDepth(depth);
}

void LongShortCardItem::downCard() {
    isOpen = false;
    if (bgFrame)
        bgFrame->setFrameIndex(0, false);
    if (face)
        face->node().setActive(false);
    setDepth(depth);
}

void LongShortCardItem::setDepth(std::int32_t value) {
    depth = value;
    for (Widget* widget : widgets()) {
        // Three steps per depth keep cards apart: depth 3 gives stock 9 and face 10, depth 10
        // gives 30 and 31, so the upper card's stock covers the lower one's face.
        const bool stock = &widget->node() == &node() || (bgFrame && &widget->node() == &bgFrame->node());
        widget->setDepth(stock ? 3 * value : 3 * value + 1);
    }
}

} // namespace orvex
