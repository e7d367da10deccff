/*
 * Reads a player's flags out of a snapshot's status list, and looks up and removes cards in a
 * shared card list by value rather than by position.
 */
#include "games/cards1/samloc/SamlocRecords.h"

#include <algorithm>

namespace orvex {
namespace {

bool sameCard(const CardInfo& a, const CardInfo& b) {
    return a.numberCard == b.numberCard && a.typeCard == b.typeCard;
}

} // namespace

void SamlocUserInfo::setStatusList(const std::vector<std::int32_t>& statuses) {
    auto has = [&](SamLocGame::PLAYER_STATUS status) {
        return std::find(statuses.begin(), statuses.end(), std::int32_t(status)) != statuses.end();
    };
    // Every flag is written anew, so a status missing from the list clears its mark. A list of 4
    // and 5 gives BAOSAM because 4 is tested first; an empty list gives NORMAL and a player who is
    // not in the game.
    stateSam = has(SamLocGame::NOTICE_SAM)       ? StateSam::BAOSAM
               : has(SamLocGame::NOT_NOTICE_SAM) ? StateSam::SKIPSAM
                                                 : StateSam::NORMAL;
    skipTurn = has(SamLocGame::SKIPPED);
    left1Card = has(SamLocGame::NOTICE_ONE_CARD);
    isInGame = has(SamLocGame::GAMING);
}

void PutCardEventVariable::describe(Type<PutCardEventVariable>& /*type*/) {}
ORVEX_TYPE(PutCardEventVariable, DataAsset);
ORVEX_TYPE(SamlocGameInfoVariable, DataAsset);

bool PutCardEventVariable::contains(const CardInfo& card) const {
    return std::find(current.listCard.begin(), current.listCard.end(), card) != current.listCard.end();
}

void PutCardEventVariable::removeCard(const CardInfo& card) {
    // The card's code plays no part in the match; a card not held changes nothing.
    std::erase_if(current.listCard, [&](const CardInfo& each) { return sameCard(each, card); });
}

} // namespace orvex
