#pragma once
/// The record of one player at a table, and the small records that the table framework and the table games
/// share: a table's tournament progress and the deal milestones of the card tables. The common state numbers
/// live with the table messages.

#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

/// One player at a table; the table framework's player records derive from it.
class UserGameInfo {
public:
    UserGameInfo() = default;
    /// `pAvaID` is the decimal text of the avatar index; other text throws std::invalid_argument. The user name,
    /// the seats and the ready flag stay unset.
    UserGameInfo(std::string pName, std::int64_t pMoney, std::string_view pAvaID, std::string pFacebookID,
                 bool pIngame);
    UserGameInfo(const UserGameInfo&) = default;
    UserGameInfo& operator=(const UserGameInfo&) = default;
    /// Games derive their own records, which the table framework holds by this base.
    virtual ~UserGameInfo() = default;

    /// Copies everything but the local seat and the ready flag.
    void setInfo(const UserGameInfo& pInfo);

    std::string fullName;
    /// The player's social id, for a social avatar.
    std::string facebookAvaLink;
    std::int32_t avaID = 0;
    /// The balance at the table.
    std::int64_t money = 0;
    /// The seat as the server numbers it.
    std::int32_t posSever = 0;
    /// The seat on the screen; the own player sits on 0.
    std::int32_t posLocal = 0;
    bool isReady = false;
    bool isInGame = false;
    std::string UserName;
};

/// The tournament progress of a table.
class TouramentInfo {
public:
    std::int32_t currentTouramentMatch = 0;
    /// 10 until the join reply says otherwise.
    std::int32_t maxTouramentMatch = 10;
    std::int32_t timeLeft = 0;
    std::int32_t timeDelay = 0;
    std::int64_t bet = 0;
    /// The bet after the next rise.
    std::int64_t nextBet = 0;
};

/// A deal milestone of a card table, raised on the event bus: "deal_end" by the deal engine, "receive_enough"
/// by a seat that holds its full hand (the seat its one parameter).
struct GameCardEvent {
    GameCardEvent(std::string pEventName, std::vector<std::any> pPrams)
        : eventName(std::move(pEventName)), parameters(std::move(pPrams)) {}

    /// Sets the flag on this record and gives a copy of it.
    [[nodiscard]] GameCardEvent setImediateLy(bool pBool) {
        isDealImediately = pBool;
        return *this;
    }

    std::string eventName;
    std::vector<std::any> parameters;
    /// The deal runs without its animation.
    bool isDealImediately = false;
};

} // namespace orvex
