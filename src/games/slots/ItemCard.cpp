/*
 * Card codes become a rank and suit, then a picture name that the cell puts on its face. On a reel
 * element, enabling and each wrap go through randomSkin, where the fixed flag decides between a
 * drawn card and a random one; elsewhere the cell keeps what setInfo gave it.
 */
#include "games/slots/ItemCard.h"

#include "engine/core/Node.h"
#include "engine/services/Services.h"
#include "engine/widgets/Sprite.h"

namespace orvex {

std::optional<CardInfo> pokerCard(std::int64_t code) {
    if (code < 1 || code > 52)
        return std::nullopt;
    // Code 14 gives rank 0 of suit 1, and code 52 gives rank 12 of suit 3.
    return CardInfo(std::int32_t((code - 1) % 13), std::int32_t((code - 1) / 13));
}

std::optional<std::vector<CardInfo>> pokerHand(const std::vector<std::int64_t>& codes, std::size_t count) {
    if (codes.size() != count)
        return std::nullopt;
    std::vector<CardInfo> hand;
    // One code outside the deck drops the whole hand, so a caller never gets a partial one.
    for (const std::int64_t code : codes) {
        const auto card = pokerCard(code);
        if (!card)
            return std::nullopt;
        hand.push_back(*card);
    }
    return hand;
}

std::string pokerCardPicture(const CardInfo& card) {
    // Ranks count from 0 in CardInfo but from 1 in the picture names; suits count from 0 in both.
    // Code 14 is "cards/1_1".
    return "cards/" + std::to_string(card.numberCard + 1) + "_" + std::to_string(card.typeCard);
}

void ItemCard::describe(Type<ItemCard>& type) {
    type.field("face", &ItemCard::face).required().action("randomSkin", &ItemCard::randomSkin);
}
ORVEX_TYPE(ItemCard, Component);

void ItemCard::awake() {
    // A new card each time the element passes out of sight at the end of the strip.
    if (NimoParallaxElement* element = node().get<NimoParallaxElement>())
        wraps = element->_onOutSide.connect([this] { randomSkin(); });
}

void ItemCard::onEnable() {
    if (node().get<NimoParallaxElement>())
        randomSkin();
}

void ItemCard::setInfo(CardInfo card) {
    shownCard = card;
    if (face)
        face->setPicture(pokerCardPicture(card));
}

void ItemCard::randomSkin() {
    // The flag stays set here, so later wraps repeat the fixed card until resetToBegin clears it.
    if (isFixSkin) {
        setInfo(cacheInfoFix);
        return;
    }
    Random& random = services().random;
    setInfo(CardInfo(random.intIn(0, 13), random.intIn(0, 4)));
}

// Nothing is redrawn here; the card appears at the next randomSkin.
void ItemCard::fixSkin(CardInfo card) {
    cacheInfoFix = card;
    isFixSkin = true;
}

} // namespace orvex
