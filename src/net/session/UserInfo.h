#pragma once
/// The one record of the player's session: the session id that every request carries, the profile, the balances,
/// where the player plays, the switches and links of the login reply, and the lobby's game list. Changes that
/// screens show are raised on the event bus as `UserInfoEvent`. Main thread only.

#include "engine/base/Signal.h"
#include "engine/types/DataAsset.h"
#include "engine/types/Type.h"
#include "framework/core/PersistentSingleton.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace orvex {

/// Which value of the record changed.
enum class UserProperties : std::int32_t {
    Money = 0,
    Gold = 1,
    FullName = 2,
    PhoneNumber = 3,
    AvaID = 4,
    Mails = 5,
    IdPlayer = 6,
    CoinPoker = 7,
    MoneyFreezy = 8,
    Email = 9,
};

/// Raised on the event bus by the setters of `UserInfo`; `value` holds the new value as the setter took it.
struct UserInfoEvent {
    using Boxed = std::variant<std::int64_t, std::int32_t, std::string>;

    UserInfoEvent(UserProperties pType, Boxed pValue) : propertyChanged(pType), value(std::move(pValue)) {}

    UserProperties propertyChanged;
    Boxed value;
};

/// One entry of the lobby's game list.
struct InfoGame {
    InfoGame() = default;
    InfoGame(std::int64_t gameId, std::int32_t gameType, std::int32_t provider, std::string name, std::int32_t aniType)
        : _nGameType(gameType), _nAniType(aniType), _sProvider(provider), _sGameName(std::move(name)),
          _nGameId(gameId) {}

    std::int32_t _nGameType = 0;
    std::int32_t _nAniType = 0;
    std::int32_t _sProvider = 0;
    std::string _sGameName;
    std::int64_t _nGameId = 0; ///< a `GameConfig` id
};

class UserInfo : public PersistentSingleton<UserInfo> {
public:
    UserInfo();
    ~UserInfo() override;
    using StringVariable = VariableAsset<std::string>;
    using Int64Variable = VariableAsset<std::int64_t>;

    static void describe(Type<UserInfo>& type);

    /// The client's version code, sent in the login request; 1 until the connection manager sets it.
    [[nodiscard]] static std::int32_t VERSION();
    static void setVERSION(std::int32_t version);

    /// Clears the session: ids, profile texts, switches, the game list and the balance holds. The balances, the
    /// device data, the room, the bet, the tournament ids and the contact links stay.
    void reset();

    // --- Balances. `Money` and `MoneyFreezy` store at least 0; each raises its event when the value changes ---

    [[nodiscard]] std::int64_t Money() const { return money; }
    void setMoney(std::int64_t value);
    [[nodiscard]] std::int64_t MoneyFreezy() const { return moneyfreezy; }
    void setMoneyFreezy(std::int64_t value);
    [[nodiscard]] std::int64_t Gold() const { return gold; }
    void setGold(std::int64_t value);
    [[nodiscard]] std::int64_t CoinPoker() const { return coinPoker; }
    void setCoinPoker(std::int64_t value);

    /// The latest balance the server reported. Written while no hold is open, it is shown at once.
    [[nodiscard]] std::int64_t MoneyQueue() const { return moneyQueue; }
    void setMoneyQueue(std::int64_t value);
    /// A balance the server gave outright (a table's bet or settlement): shown now and queued too, so that a hold
    /// released later (a hidden mini-game's) shows this one rather than an older queued balance.
    void setServerMoney(std::int64_t value);
    /// The count of open holds on the shown balance. Setting a count of 0 or less that differs from the present
    /// one first shows the queued balance.
    [[nodiscard]] std::int32_t DelayUpdateMoney() const { return delayUpdateMoney; }
    void setDelayUpdateMoney(std::int32_t value);
    /// Holds the shown balance back (while a result animation plays) until the subscription ends; then, once no
    /// hold is open, the queued balance shows. A hold that outlives `reset` releases nothing.
    [[nodiscard]] Subscription holdShownMoney();

    // --- Profile. These raise their events as noted ---

    /// Raised when it changes.
    [[nodiscard]] std::int32_t AvaID() const { return avaID; }
    void setAvaID(std::int32_t value);
    /// Raises `Mails` when it changes.
    [[nodiscard]] std::int32_t UnreadMail() const { return unreadMail; }
    void setUnreadMail(std::int32_t value);
    /// Raised when the text differs.
    [[nodiscard]] const std::string& IdPlayer() const { return idplayer; }
    void setIdPlayer(std::string value);
    [[nodiscard]] const std::string& PhoneNumber() const { return phonenumber; }
    void setPhoneNumber(std::string value);
    /// Raised on every assignment, also of the same text.
    [[nodiscard]] const std::string& Email() const { return _email; }
    void setEmail(std::string value);
    /// Lives in the shared display-name variable; raises `FullName` when it differs.
    [[nodiscard]] const std::string& Fullname() const { return fullnameVariable().value(); }
    void setFullname(std::string value);
    /// Lives in the shared account-name variable; raises nothing.
    [[nodiscard]] const std::string& Username() const { return usernameVariable().value(); }
    void setUsername(std::string value);
    /// Lives in the shared current-game variable; 0 in the lobby. Raises nothing.
    [[nodiscard]] std::int64_t GameId() const { return gameIdVariable().value(); }
    void setGameId(std::int64_t value);

    // --- Plain values ---

    [[nodiscard]] const std::string& Password() const { return password; }
    void setPassword(std::string value) { password = std::move(value); }
    /// The session token of the login reply; field 0 of every request.
    [[nodiscard]] const std::string& SessionID() const { return sessionID; }
    void setSessionID(std::string value) { sessionID = std::move(value); }
    [[nodiscard]] const std::string& FacebookID() const { return facebookID; }
    void setFacebookID(std::string value) { facebookID = std::move(value); }
    /// The password of the last login, kept in memory for the session.
    [[nodiscard]] const std::string& PasswordNew() const { return passwordnew; }
    void setPasswordNew(std::string value) { passwordnew = std::move(value); }
    [[nodiscard]] const std::string& UsernameDefault() const { return usernameDefault; }
    void setUsernameDefault(std::string value) { usernameDefault = std::move(value); }
    [[nodiscard]] std::int32_t IsTourn() const { return nIsTourn; }
    void setIsTourn(std::int32_t value) { nIsTourn = value; }
    [[nodiscard]] std::int64_t Level() const { return level; }
    void setLevel(std::int64_t value) { level = value; }
    /// The device's identifier and operating system; filled from the platform when first read empty.
    [[nodiscard]] const std::string& DeviceID();
    void setDeviceID(std::string value) { deviceID = std::move(value); }
    [[nodiscard]] const std::string& Os();
    void setOs(std::string value) { os = std::move(value); }
    [[nodiscard]] std::int64_t RoomId() const { return nRoomId; }
    void setRoomId(std::int64_t value) { nRoomId = value; }
    [[nodiscard]] std::int64_t TableId() const { return nTableId; }
    void setTableId(std::int64_t value) { nTableId = value; }
    [[nodiscard]] std::int64_t TableBet() const { return nTableBet; }
    void setTableBet(std::int64_t value) { nTableBet = value; }
    [[nodiscard]] const std::string& FanpageUrl() const { return fanpageUrl; }
    void setFanpageUrl(std::string value) { fanpageUrl = std::move(value); }
    [[nodiscard]] const std::string& HotLine() const { return hotline; }
    void setHotLine(std::string value) { hotline = std::move(value); }
    [[nodiscard]] std::int32_t IsJoinTourn() const { return _isJoinTourn; }
    void setIsJoinTourn(std::int32_t value) { _isJoinTourn = value; }
    [[nodiscard]] std::int32_t TournId() const { return _nTournId; }
    void setTournId(std::int32_t value) { _nTournId = value; }
    [[nodiscard]] std::int32_t IsEnableShop() const { return _isEnableShop; }
    void setIsEnableShop(std::int32_t value) { _isEnableShop = value; }
    [[nodiscard]] std::int32_t IsEnableCharge() const { return _isEnableCharge; }
    void setIsEnableCharge(std::int32_t value) { _isEnableCharge = value; }
    [[nodiscard]] std::int32_t IsEnableDaily() const { return _isEnableDaily; }
    void setIsEnableDaily(std::int32_t value) { _isEnableDaily = value; }
    [[nodiscard]] std::int32_t IsEnableTransfer() const { return _isEnableTransfer; }
    void setIsEnableTransfer(std::int32_t value) { _isEnableTransfer = value; }
    [[nodiscard]] std::int32_t IsEnableOTP() const { return _isEnableOTP; }
    void setIsEnableOTP(std::int32_t value) { _isEnableOTP = value; }
    [[nodiscard]] std::int32_t IsEnablePIN() const { return _isEnablePIN; }
    void setIsEnablePIN(std::int32_t value) { _isEnablePIN = value; }
    [[nodiscard]] std::int32_t IsPINCreated() const { return _isPINCreated; }
    void setIsPINCreated(std::int32_t value) { _isPINCreated = value; }
    /// The numeric user id as text, at least 9 digits with leading zeros.
    [[nodiscard]] const std::string& StrUserId() const { return _strUserId; }
    void setStrUserId(std::string value) { _strUserId = std::move(value); }
    [[nodiscard]] std::int32_t IsEnableGetBackMoney() const { return _isEnableGetBackMoney; }
    void setIsEnableGetBackMoney(std::int32_t value) { _isEnableGetBackMoney = value; }
    [[nodiscard]] std::int32_t IsLoadingMainBtn() const { return _isLoadingMainBtn; }
    void setIsLoadingMainBtn(std::int32_t value) { _isLoadingMainBtn = value; }
    /// "1" until the login reply gives one.
    [[nodiscard]] const std::string& WalletAdress() const { return _walletadress; }
    void setWalletAdress(std::string value) { _walletadress = std::move(value); }
    [[nodiscard]] std::int32_t EnablePurchase() const { return _isEnablePurchase; }
    void setEnablePurchase(std::int32_t value) { _isEnablePurchase = value; }
    [[nodiscard]] const std::string& Zalo() const { return _urlZalo; }
    void setZalo(std::string value) { _urlZalo = std::move(value); }
    [[nodiscard]] const std::string& Tele() const { return _urlTele; }
    void setTele(std::string value) { _urlTele = std::move(value); }
    [[nodiscard]] const std::string& Line() const { return _urlLine; }
    void setLine(std::string value) { _urlLine = std::move(value); }
    /// The token of the payment and provider services.
    [[nodiscard]] const std::string& Token3rd() const { return _token3rd; }
    void setToken3rd(std::string value) { _token3rd = std::move(value); }
    [[nodiscard]] std::int32_t IsActiveGG2FA() const { return _isActiveGG2FA; }
    void setIsActiveGG2FA(std::int32_t value) { _isActiveGG2FA = value; }
    /// 1 when the lobby's game list holds the second Sicbo variant.
    [[nodiscard]] std::int32_t IsHaveMD5() const { return _haveMd5; }
    void setIsHaveMD5(std::int32_t value) { _haveMd5 = value; }
    [[nodiscard]] const std::string& TokenFCM() const { return _tokenFCM; }
    void setTokenFCM(std::string value) { _tokenFCM = std::move(value); }

    /// True until the lobby has shown its events box once after a login.
    bool afterLogin = true;
    /// True when the events box received at least one event.
    bool haveEvent = false;
    /// The lobby's game list.
    std::vector<InfoGame> _lstGameBase;

protected:
    /// Replaces the base rule: the newest record wins and destroys the earlier one's node; it starts reset.
    void awake() override;

private:
    [[nodiscard]] StringVariable& usernameVariable() const { return username ? *username : *ownUsername; }
    [[nodiscard]] StringVariable& fullnameVariable() const { return fullname ? *fullname : *ownFullname; }
    [[nodiscard]] Int64Variable& gameIdVariable() const { return nGameId ? *nGameId : *ownGameId; }

    /// The shared variables that a scene binds; where it binds none, the record uses its own.
    Ref<StringVariable> username;
    Ref<StringVariable> fullname;
    Ref<Int64Variable> nGameId;
    std::unique_ptr<StringVariable> ownUsername = std::make_unique<StringVariable>();
    std::unique_ptr<StringVariable> ownFullname = std::make_unique<StringVariable>();
    std::unique_ptr<Int64Variable> ownGameId = std::make_unique<Int64Variable>();

    std::string password;
    std::string sessionID;
    std::string phonenumber;
    std::string facebookID;
    std::string idplayer;
    std::string passwordnew;
    std::string usernameDefault;
    std::int32_t avaID = 0;
    std::int32_t unreadMail = 0;
    std::int32_t nIsTourn = 0;
    std::int64_t money = 0;
    std::int64_t moneyQueue = 0;
    std::int64_t gold = 0;
    std::int64_t level = 0;
    std::int64_t moneyfreezy = 0;
    std::string deviceID;
    std::string os;
    std::int32_t delayUpdateMoney = 0;
    std::int64_t nRoomId = 0;
    std::int64_t nTableId = 0;
    std::int64_t nTableBet = 0;
    std::string fanpageUrl;
    std::string hotline;
    std::int32_t _isJoinTourn = 0;
    std::int32_t _nTournId = 0;
    std::int64_t coinPoker = 0;
    std::int32_t _isEnableShop = 0;
    std::int32_t _isEnableCharge = 0;
    std::int32_t _isEnableDaily = 0;
    std::int32_t _isEnableTransfer = 0;
    std::int32_t _isEnableOTP = 0;
    std::int32_t _isEnablePIN = 0;
    std::int32_t _isPINCreated = 0;
    std::string _strUserId;
    std::int32_t _isEnableGetBackMoney = 0;
    std::int32_t _isLoadingMainBtn = 0;
    std::string _email;
    std::string _walletadress = "1";
    std::int32_t _isEnablePurchase = 0;
    std::string _urlZalo;
    std::string _urlTele;
    std::string _urlLine;
    std::string _token3rd;
    std::int32_t _isActiveGG2FA = 0;
    std::int32_t _haveMd5 = 0;
    std::string _tokenFCM;

    /// Bumped by `reset`, so that holds opened before it release nothing after it.
    std::uint64_t holdEpoch = 0;
};

} // namespace orvex
