/*
 * Arranges a hand as it is stored, clears a player's match state, and reports a turn holder only
 * when it changes.
 */
#include "games/cards1/chan/ChanModel.h"

#include "games/cards1/chan/ChanRules.h"

namespace orvex {

void UserChanInfo::setListCards(std::vector<CardInfo> cards) {
    _listCards = chan::arrangeHand(std::move(cards));
}

void UserChanInfo::clearMatch() {
    isAblechiu = false;
    isInGame = false;
    groupCard.clear();
    gateChiCards.clear();
    _state = StatePlayerChan::NOTHING;
    EatRed = false;
    waitU = false;
    waitChiu = false;
    isFold = false;
    isBingo = false;
}

void ChanGameInfo::setUserTurning(const std::string& value) {
    if (value != userTurning) {
        const std::string old = userTurning;
        previousTurning = old;
        userTurning = value;
        // Both names are already stored here, so a listener that reads the record finds the new
        // holder.
        if (onChangeTurn)
            onChangeTurn(old, value);
        return;
    }
    userTurning = value;
}

} // namespace orvex
