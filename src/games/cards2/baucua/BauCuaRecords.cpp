/*
 * Maps the server's state number to a shown state and fills the table record.
 */
#include "games/cards2/baucua/BauCuaRecords.h"

namespace orvex {

BauCuaState shownState(std::int64_t wire) {
    if (wire == 0 || wire == 1)
        return WAIT_START;
    // Any number but 0, 1 and 2 lands in `GAMING`, so 3, 7 and -1 all show as betting.
    return wire == 2 ? SHAKE : GAMING;
}

BauCuaGameInfo::BauCuaGameInfo(std::string pName, std::string pMatchID, std::int64_t pBet, BauCuaState state,
                               float time, bool pIsAskJoin, std::int32_t maxBet)
    : GameCardInfo(std::move(pName), std::move(pMatchID), pBet, pIsAskJoin) {
    setStateGame(state);
    _nBetMoney = pBet;
    _maxBet = maxBet;
    _time = time;
}

} // namespace orvex
