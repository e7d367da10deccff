/*
 * Turns the end notice of a match into plain records and builds the two requests of the arranging
 * phase. readEndGame takes the hands through readHand and the payment tables through readStep,
 * which also adds to the count of special hands. Nothing is kept between calls, and a missing
 * table or a rejected hand becomes an empty optional, not an error.
 */
#include "games/cards2/maubinh/MauBinhMessages.h"

#include "engine/base/Log.h"
#include "net/message/Cells.h"
#include "net/message/KxObject.h"
#include "net/message/Request.h"

namespace orvex::MauBinhDefineMessage {
namespace {

constexpr std::size_t handSize = 13;

/// The rows of one payment table; none when the field is absent or not a table.
std::optional<std::vector<PlayerResult>> readStep(const KxMessage& message, std::uint8_t field, bool bingo,
                                                  std::int32_t& countBingo) {
    const auto rows = cells::table(message.getAt(FieldTag::at(field)));
    if (!rows)
        return std::nullopt;
    // A table without rows still gives an engaged, empty step, distinct from the none of an absent
    // field.
    std::vector<PlayerResult> step;
    for (const auto& [row, cellsOfRow] : rows->table()) {
        // Column 3 is read only for the special-hand table; rows of the other steps keep status 1
        // and leave the count alone.
        const bool paidAsBingo = bingo && cells::number(*rows, row, 3) == 1;
        countBingo += paidAsBingo ? 1 : 0;
        step.emplace_back(cells::text(*rows, row, 0), cells::number(*rows, row, 1), cells::number(*rows, row, 2),
                          paidAsBingo ? 2 : 1);
    }
    return step;
}

} // namespace

std::optional<std::vector<CardInfo>> readHand(const KxValue& codes) {
    const auto vector = cells::vector(codes);
    if (!vector)
        return std::nullopt;
    std::vector<CardInfo> cards = CardInfo::fromCodes(codes);
    // Both lengths are needed: 14 codes with one left out by the conversion would still give 13
    // cards, with later positions shifted.
    if (cards.size() != handSize || vector->vector().size() != handSize) {
        logInfo("A hand of {} codes ({} in the deck) is left out", vector->vector().size(), cards.size());
        return std::nullopt;
    }
    return cards;
}

EndGameRead readEndGame(const KxMessage& message) {
    EndGameRead end;
    end.seconds =
        float(std::max<std::int64_t>(cells::number(message.getAt(FieldTag::at(mEndGameNTF::TIME_PURCHASE))), 0));
    // A row whose hand is rejected is skipped, so hands can be shorter than the table; match
    // entries by user name, not by row.
    if (const auto rows = cells::table(message.getAt(FieldTag::at(mEndGameNTF::LIST_PLAYER_CARDS))))
        for (const auto& [row, cellsOfRow] : rows->table())
            if (auto hand = readHand(rows->getAt(row, 1)))
                end.hands.emplace_back(cells::text(*rows, row, 0), std::move(*hand));
    // Pushed first to become entry 0, STEP_BINGO.
    end.steps.push_back(readStep(message, mEndGameNTF::LIST_PURCHASE_BINGO, true, end.countBingo));
    // Relies on tags 6 to 12 being consecutive and in ResultStep order: tag 11 lands at entry 6,
    // STEP_ACES, and tag 12 at entry 7, STEP_TOTAL.
    for (std::uint8_t field = mEndGameNTF::LIST_PURCHASE_1; field <= mEndGameNTF::LIST_PLAYER_INFO_AFTER_PURCHASE;
         ++field)
        end.steps.push_back(readStep(message, field, false, end.countBingo));
    return end;
}

KxMessagePtr swapCardRequest(std::int32_t first, std::int32_t second) {
    return request(SWAP_CARD_REQ, {{mSwapCardREQ::CARD_1_POS, first}, {mSwapCardREQ::CARD_2_POS, second}});
}

KxMessagePtr changeSwapStateRequest(bool done, bool bingo) {
    return request(CHANGE_SWAP_STATE_REQ,
                   {{mChangeSwapStateREQ::IS_SWAP_DONE, done ? 1 : 0}, {mChangeSwapStateREQ::IS_BINGO, bingo ? 1 : 0}});
}

} // namespace orvex::MauBinhDefineMessage
