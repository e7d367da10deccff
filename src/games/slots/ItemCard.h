#pragma once
/// The card cell of Poker mini: on every element of its five reels and on the card places of its history and
/// leaderboard rows. It shows one card of the shared deck as a whole face. While its reel turns it takes a random
/// card each time its element wraps out of sight; a cell holding a drawn card (`fixSkin`) shows that one instead.
/// A reel that starts clears the drawn card (`resetToBegin`), so the machine fixes the hand only once every reel
/// of the spin has started.

#include "engine/core/Component.h"
#include "engine/types/Type.h"
#include "framework/util/reel/NimoParallax.h"
#include "table/model/CardInfo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvex {

class Sprite;

/// The card of a Poker mini code: 1 to 52, `numberCard` (c - 1) mod 13 (0 the ace, 10 to 12 the jack, queen and
/// king), `typeCard` (c - 1) div 13; none outside.
[[nodiscard]] std::optional<CardInfo> pokerCard(std::int64_t code);
/// The five cards of a hand, or none unless there are exactly `count` codes, each a card.
[[nodiscard]] std::optional<std::vector<CardInfo>> pokerHand(const std::vector<std::int64_t>& codes,
                                                             std::size_t count = 5);
/// The picture of a card's face in the shared deck ("cards/RANK_SUIT", the ace rank 1).
[[nodiscard]] std::string pokerCardPicture(const CardInfo& card);

class ItemCard : public Component, public IElementReset {
public:
    static void describe(Type<ItemCard>& type);

    /// Shows `card` now.
    void setInfo(CardInfo card);
    /// The drawn card when one is fixed, otherwise a random card.
    void randomSkin();
    /// Keeps `card` for the next `randomSkin`.
    void fixSkin(CardInfo card);
    void resetToBegin() override { isFixSkin = false; }

    [[nodiscard]] bool fixed() const { return isFixSkin; }
    [[nodiscard]] const CardInfo& shown() const { return shownCard; }

    /// The face picture.
    Ref<Sprite> face;

protected:
    void awake() override;
    void onEnable() override;

private:
    bool isFixSkin = false;
    CardInfo cacheInfoFix;
    CardInfo shownCard;
    Subscription wraps;
};

} // namespace orvex
