/*
 * Turns server card codes into card values, dropping bad entries one by one so the rest of a list
 * still loads.
 */
#include "table/model/CardInfo.h"

#include "engine/base/Log.h"
#include "net/message/Cells.h"

namespace orvex {

CardInfo::CardInfo(std::int32_t number, std::int32_t type)
    : numberCard(number), typeCard(type), chanNumber(number % 9), chanType(number / 9) {}

std::optional<CardInfo> CardInfo::fromCode(std::int64_t code, bool keepCode) {
    if (code < 0 || code > 51)
        return std::nullopt;
    // Code 17 becomes number 17 mod 13 + 1 = 5 and suit 17 div 13 = 1.
    CardInfo card(std::int32_t(code % 13 + 1), std::int32_t(code / 13));
    // Equality compares this field too, so a kept nonzero code makes otherwise equal cards differ.
    if (keepCode)
        card.numberRealCard = std::int32_t(code);
    return card;
}

std::vector<CardInfo> CardInfo::fromCodes(const KxValue& codes, bool keepCode) {
    std::vector<CardInfo> cards;
    const auto vector = cells::vector(codes);
    if (!vector)
        return cards;
    for (const auto& [index, value] : vector->vector()) {
        const auto number = std::dynamic_pointer_cast<KxNumber>(value);
        // A non-number entry is skipped too, so later cards move up from their input places.
        const std::optional<CardInfo> card = number ? fromCode(number->value(), keepCode) : std::nullopt;
        if (card)
            cards.push_back(*card);
        else
            logInfo("Skipped a card code that is not one of the deck, at place {}", index);
    }
    return cards;
}

} // namespace orvex
