/*
 * Resets a table's record and raises tournament progress events when its state returns to waiting
 * or a match starts.
 */
#include "table/model/GameInfo.h"

#include "framework/core/NmEventManager.h"

namespace orvex {

TableInfo::TableInfo(std::string pName, std::string pMatchID, std::int64_t pBet, bool pIsAskJoin)
    : nameGame(std::move(pName)), matchID(std::move(pMatchID)), betMoney(pBet), _isAskJoin(pIsAskJoin) {}

void TableInfo::Init() {
    nameGame.clear();
    matchID.clear();
    betMoney = 0;
    isTournament = false;
    _infoTourament.reset();
    clearPlayers();
    // Written directly rather than through `setStateValue`, so a reset raises no panel event.
    stateGame = 0;
}

void TableInfo::setStateValue(std::int32_t value) {
    // Setting 0 while already at 0 raises the event again; it is triggered before the new state is
    // stored.
    if (isTournament && value == 0)
        sendInfoGiaiDau(false);
    stateGame = value;
}

void TableInfo::sendInfoGiaiDau(bool isPlaying) {
    if (!_infoTourament)
        return;
    const TouramentInfo& info = *_infoTourament;
    NmEventManager::TriggerEvent(
        InfoGiaiDau(info.timeDelay, info.currentTouramentMatch, info.maxTouramentMatch).playing(isPlaying));
}

void TableInfo::startTournamentMatch(std::int32_t match) {
    if (!isTournament || !_infoTourament)
        return;
    // Stored first because the event takes its match number from this record.
    _infoTourament->currentTouramentMatch = match;
    sendInfoGiaiDau(true);
}

} // namespace orvex
