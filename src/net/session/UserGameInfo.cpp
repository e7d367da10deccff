#include "net/session/UserGameInfo.h"

#include "framework/util/StringUtils.h"

namespace orvex {

UserGameInfo::UserGameInfo(std::string pName, std::int64_t pMoney, std::string_view pAvaID, std::string pFacebookID,
                           bool pIngame)
    : fullName(std::move(pName)), facebookAvaLink(std::move(pFacebookID)), avaID(StringUtils::convertToInt(pAvaID)),
      money(pMoney), isInGame(pIngame) {}

void UserGameInfo::setInfo(const UserGameInfo& pInfo) {
    isInGame = pInfo.isInGame;
    fullName = pInfo.fullName;
    avaID = pInfo.avaID;
    facebookAvaLink = pInfo.facebookAvaLink;
    money = pInfo.money;
    UserName = pInfo.UserName;
    posSever = pInfo.posSever;
}

} // namespace orvex
