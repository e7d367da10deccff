#include "net/session/UserInfo.h"

#include "engine/base/RunLocal.h"
#include "engine/services/Services.h"
#include "framework/core/NmEventManager.h"
#include "net/message/Request.h"

#include <sys/utsname.h>

namespace orvex {

UserInfo::UserInfo() = default;
UserInfo::~UserInfo() = default;

void UserInfo::describe(Type<UserInfo>& type) {
    type.field("username", &UserInfo::username)
        .field("fullname", &UserInfo::fullname)
        .field("gameId", &UserInfo::nGameId);
}
ORVEX_TYPE(UserInfo, Component);

namespace {

struct Version {
    std::int32_t code = 1;
};

void raise(UserProperties property, UserInfoEvent::Boxed value) {
    NmEventManager::TriggerEvent(UserInfoEvent(property, std::move(value)));
}

std::string operatingSystemName() {
    utsname name{};
    if (uname(&name) != 0)
        return "Linux";
    return std::string(name.sysname) + " " + name.release;
}

} // namespace

std::int32_t UserInfo::VERSION() {
    return runLocal<Version>().code;
}

void UserInfo::setVERSION(std::int32_t version) {
    runLocal<Version>().code = version;
}

void UserInfo::awake() {
    Ref<UserInfo>& stored = _instance();
    if (stored && stored.get() != this)
        stored->node().destroy();
    stored = this;
    _enabled = true;
    world().keepAcrossScenes(node());
    setSessionIdSource([] {
        const Ref<UserInfo>& record = _instance();
        return record ? record->SessionID() : std::string();
    });
    setGameId(0);
    reset();
}

void UserInfo::reset() {
    _lstGameBase = {};
    afterLogin = true;
    haveEvent = false;
    delayUpdateMoney = 0;
    ++holdEpoch;
    fanpageUrl.clear();
    idplayer.clear();
    password.clear();
    passwordnew.clear();
    sessionID.clear();
    facebookID.clear();
    phonenumber.clear();
    _email.clear();
    hotline.clear();
    _token3rd.clear();
    setUsername({});
    setFullname({});
    avaID = 0;
    unreadMail = 0;
    _isEnableShop = _isEnableCharge = _isEnableDaily = _isEnableTransfer = 0;
    _isEnableOTP = _isEnablePIN = _isPINCreated = 0;
    coinPoker = 0;
    _walletadress = "1";
    _isEnablePurchase = 0;
    _haveMd5 = 0;
    setGameId(0);
    nTableId = 0;
}

void UserInfo::setMoney(std::int64_t value) {
    value = std::max<std::int64_t>(value, 0);
    if (value == money)
        return;
    money = value;
    raise(UserProperties::Money, value);
}

void UserInfo::setMoneyFreezy(std::int64_t value) {
    value = std::max<std::int64_t>(value, 0);
    if (value == moneyfreezy)
        return;
    moneyfreezy = value;
    raise(UserProperties::MoneyFreezy, value);
}

void UserInfo::setGold(std::int64_t value) {
    if (value == gold)
        return;
    gold = value;
    raise(UserProperties::Gold, value);
}

void UserInfo::setCoinPoker(std::int64_t value) {
    if (value == coinPoker)
        return;
    coinPoker = value;
    raise(UserProperties::CoinPoker, value);
}

void UserInfo::setMoneyQueue(std::int64_t value) {
    moneyQueue = value;
    if (delayUpdateMoney <= 0)
        setMoney(value);
}

void UserInfo::setServerMoney(std::int64_t value) {
    moneyQueue = value;
    setMoney(value);
}

void UserInfo::setDelayUpdateMoney(std::int32_t value) {
    if (value <= 0 && value != delayUpdateMoney)
        setMoney(moneyQueue);
    delayUpdateMoney = value;
}

Subscription UserInfo::holdShownMoney() {
    setDelayUpdateMoney(delayUpdateMoney + 1);
    return Subscription([record = Ref<UserInfo>(this), epoch = holdEpoch] {
        if (record && record->holdEpoch == epoch)
            record->setDelayUpdateMoney(record->delayUpdateMoney - 1);
    });
}

void UserInfo::setAvaID(std::int32_t value) {
    if (value == avaID)
        return;
    avaID = value;
    raise(UserProperties::AvaID, value);
}

void UserInfo::setUnreadMail(std::int32_t value) {
    if (value == unreadMail)
        return;
    unreadMail = value;
    raise(UserProperties::Mails, value);
}

void UserInfo::setIdPlayer(std::string value) {
    if (value == idplayer)
        return;
    idplayer = std::move(value);
    raise(UserProperties::IdPlayer, idplayer);
}

void UserInfo::setPhoneNumber(std::string value) {
    if (value == phonenumber)
        return;
    phonenumber = std::move(value);
    raise(UserProperties::PhoneNumber, phonenumber);
}

void UserInfo::setEmail(std::string value) {
    _email = std::move(value);
    raise(UserProperties::Email, _email);
}

void UserInfo::setFullname(std::string value) {
    StringVariable& shared = fullnameVariable();
    if (value == shared.value())
        return;
    shared.setValue(value);
    raise(UserProperties::FullName, std::move(value));
}

void UserInfo::setUsername(std::string value) {
    usernameVariable().setValue(std::move(value));
}

void UserInfo::setGameId(std::int64_t value) {
    gameIdVariable().setValue(value);
}

const std::string& UserInfo::DeviceID() {
    if (deviceID.empty())
        deviceID = services().device.deviceId;
    return deviceID;
}

const std::string& UserInfo::Os() {
    if (os.empty())
        os = operatingSystemName();
    return os;
}

} // namespace orvex
