#pragma once
/// The records of a Bầu cua table: its states, the table and player records, the money of one gate, one row of
/// the dice history, and the two events through which the manager drives the seats (`BauCuaChangeStateEvent`,
/// `BauCuaUIBehaviorEvent`, raised on `NmEventManager` on the main thread).

#include "table/model/CardInfo.h"
#include "table/model/CardPlayerInfo.h"
#include "table/model/GameInfo.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

enum BauCuaState : std::int32_t { WAIT_START = 0, END_GAME = 1, SHAKE = 2, GAMING = 3 };
/// A player's part in the match (the join snapshot's status).
enum class BauCuaStateRec : std::int32_t { NOT_PLAY = 0, GAMING = 1 };
enum class BauCuaUIBehavior : std::int32_t { OUTGAME = 0, INGAME = 1, READY = 2, UNREADY = 3, TURN = 4 };

/// The state a join snapshot's number is shown as: 0 and 1 wait, 2 shakes, any other bets.
[[nodiscard]] BauCuaState shownState(std::int64_t wire);

class UserBauCuaInfo : public UserGameCardInfo {
public:
    UserBauCuaInfo() { facebookAvaLink.clear(); }
    UserBauCuaInfo(std::string pName, std::int64_t pMoney, std::string_view pAvaID, std::string pFacebookID,
                   bool pIsKey, bool pIngame)
        : UserGameCardInfo(std::move(pName), pMoney, pAvaID, std::move(pFacebookID), pIsKey, pIngame) {}

    /// The player's total bet of the running match.
    std::int64_t moneyBetted = 0;
    std::int32_t typeActioning = 0;
};

class BauCuaGameInfo : public GameCardInfo<UserBauCuaInfo, CardInfo, BauCuaState> {
public:
    BauCuaGameInfo() = default;
    BauCuaGameInfo(std::string pName, std::string pMatchID, std::int64_t pBet, BauCuaState state, float time,
                   bool pIsAskJoin, std::int32_t maxBet);

    /// The shake time of the last start notice.
    float _time = 0;
    std::int64_t _nBetMoney = 0;
    /// How many table bets one gate takes from a player; -1 until the server says.
    std::int32_t _maxBet = -1;
};

/// The index of the first record of that user name, -1 for none.
struct UserGameBauCuaInfoSuport {
    [[nodiscard]] static std::int32_t findIndexUserName(const std::vector<std::shared_ptr<UserGameInfo>>& list,
                                                        std::string_view userName) {
        return orvex::findIndexUserName(list, userName);
    }
};

/// The money of one gate.
struct BtnBaucuaInfo {
    BtnBaucuaInfo() = default;
    BtnBaucuaInfo(std::int64_t nTotalMoney, std::int64_t nPlayerMoney, std::int32_t nType, std::int32_t nTotalPlayer)
        : _nType(nType), _nTotalPlayer(nTotalPlayer), _nTotalMoney(nTotalMoney), _nPlayerMoney(nPlayerMoney) {}
    std::int32_t _nType = 0;
    std::int32_t _nTotalPlayer = 0;
    std::int64_t _nTotalMoney = 0;
    std::int64_t _nPlayerMoney = 0;
};

/// One match of the dice history: the faces of the three dice, in die order.
struct ItemHistoryBauCuaInfo {
    ItemHistoryBauCuaInfo() = default;
    ItemHistoryBauCuaInfo(std::int32_t a, std::int32_t b, std::int32_t c) : id1(a), id2(b), id3(c) {}
    std::int32_t id1 = 0;
    std::int32_t id2 = 0;
    std::int32_t id3 = 0;
    bool operator==(const ItemHistoryBauCuaInfo&) const = default;
};

/// The table entered a state; `IsInit` when a join snapshot set it up, without animation.
struct BauCuaChangeStateEvent {
    BauCuaChangeStateEvent(BauCuaState state, bool init) : StateGame(state), IsInit(init) {}
    BauCuaState StateGame = WAIT_START;
    bool IsInit = false;
};

/// A change of the own controls; `Parameter` holds the own seat (`INGAME`) or a user name (`TURN`), or nothing.
struct BauCuaUIBehaviorEvent {
    explicit BauCuaUIBehaviorEvent(BauCuaUIBehavior behavior, std::any parameter = {})
        : Behavior(behavior), Parameter(std::move(parameter)) {}
    BauCuaUIBehavior Behavior = BauCuaUIBehavior::OUTGAME;
    std::any Parameter;
};

} // namespace orvex
