#pragma once
/// One playing card of any card game, as a value: its number and suit (or, in Chắn, its kind), the games' group and
/// last-card marks, its place in the list it came in, and Chắn's family and rank. Also the readers that turn the
/// server's card codes into cards, refusing codes outside the deck.

#include "net/message/KxObject.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace orvex {

struct CardInfo {
    CardInfo() = default;
    /// Sets the number and the suit; Chắn's family is number div 9 and its rank number mod 9. The rest is cleared.
    CardInfo(std::int32_t number, std::int32_t type);

    /// Sets the place in its list and gives the card.
    CardInfo setID(std::int32_t pId) {
        id = pId;
        return *this;
    }
    /// The suit counted from 1.
    [[nodiscard]] std::int32_t typeCardOld() const { return typeCard + 1; }

    /// The card of a 52-card code (number code mod 13 + 1, 1 the ace; suit code div 13), or none for a code
    /// outside 0..51. With `keepCode` the card remembers the code in `numberRealCard`, to send it back.
    [[nodiscard]] static std::optional<CardInfo> fromCode(std::int64_t code, bool keepCode = false);
    /// The cards of a vector of codes in order, skipping (and logging) codes outside the deck; nothing when the
    /// value is no vector.
    [[nodiscard]] static std::vector<CardInfo> fromCodes(const KxValue& codes, bool keepCode = false);

    friend bool operator==(const CardInfo&, const CardInfo&) = default;

    /// The code the card came as, where a game keeps it; 0 otherwise.
    std::int32_t numberRealCard = 0;
    /// 1 to 13 in the 52-card deck (1 ace, 11 jack, 12 queen, 13 king); the code itself in Chắn.
    std::int32_t numberCard = 0;
    /// The suit 0 to 3 in the 52-card deck; a kind in Chắn.
    std::int32_t typeCard = 0;
    bool inGroup = false;
    bool lastCard = false;
    std::int32_t id = 0;
    std::int32_t chanNumber = 0;
    std::int32_t chanType = 0;
};

} // namespace orvex
