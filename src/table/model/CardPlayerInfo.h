#pragma once
/// The player record of a card table: the shared player record with the host flag (`CardPlayerInfo`, which the
/// framework reads without knowing the game), and the player's cards (`UserGameBaseCardInfo<TCardInfo>`).

#include "net/session/UserGameInfo.h"
#include "table/model/CardInfo.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvex {

class CardPlayerInfo : public UserGameInfo {
public:
    CardPlayerInfo() = default;
    CardPlayerInfo(std::string pName, std::int64_t pMoney, std::string_view pAvaID, std::string pFacebookID,
                   bool pIsKey, bool pIngame)
        : UserGameInfo(std::move(pName), pMoney, pAvaID, std::move(pFacebookID), pIngame), isKey(pIsKey) {}
    virtual ~CardPlayerInfo() = default;

    /// Copies the in-match flag, name, avatar, social id and balance; the rest stays.
    CardPlayerInfo& CloneFrom(const UserGameInfo& other) {
        isInGame = other.isInGame;
        fullName = other.fullName;
        avaID = other.avaID;
        facebookAvaLink = other.facebookAvaLink;
        money = other.money;
        return *this;
    }

    /// The table's host.
    bool isKey = false;
};

template <class TCardInfo>
class UserGameBaseCardInfo : public CardPlayerInfo {
public:
    using CardPlayerInfo::CardPlayerInfo;

    [[nodiscard]] virtual const std::vector<TCardInfo>& ListCards() const { return _listCards; }
    virtual void setListCards(std::vector<TCardInfo> cards) { _listCards = std::move(cards); }

protected:
    std::vector<TCardInfo> _listCards;
};

/// The player record of the 52-card games.
using UserGameCardInfo = UserGameBaseCardInfo<CardInfo>;

} // namespace orvex
