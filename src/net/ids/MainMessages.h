#pragma once
/// The ids, field tags and result codes of the main service's messages (account, profile, mail, wallet,
/// keep-alive and the service-wide notifications), shared with the server.
///
/// Ids: a request is a multiple of 4 and its reply the request + 1; a notification is 4k + 1 and belongs to no
/// request. Fields: a request carries the session id in field 0 (`mREQBaseParam`) and its own fields from 1; a
/// reply carries the result code in field 0 (0 is success), its text in field 1 and its payload from 2
/// (`mACKBaseParam`). Notifications follow the reply, except where their tags say otherwise.

#include <cstdint>

namespace orvex {

/// Field 0 of a request, and the first of its own fields.
struct mREQBaseParam {
    enum TAG : std::uint8_t { TOKENID = 0, MSG_PARAM_END = 1 };
};

/// The envelope of a reply: result code, its text, and the first field of the payload.
struct mACKBaseParam {
    enum TAG : std::uint8_t { ERRCODE = 0, ERRDES = 1, MSG_PARAM_END = 2 };
};

/// Requests of the main service, with their replies.
enum MainMsg : std::uint16_t {
    MSG_REGISTER_REQ = 0,
    MSG_REGISTER_ACK = 1,
    MSG_LOGIN_REQ = 4,
    MSG_LOGIN_ACK = 5,
    MSG_LOADCONFIG_REQ = 8,
    MSG_LOADCONFIG_ACK = 9,
    MSG_GET_LEADERBOARD_REQ = 12,
    MSG_GET_LEADERBOARD_ACK = 13,
    MSG_GET_LIST_GAME_REQ = 16,
    MSG_GET_LIST_GAME_ACK = 17,
    MSG_CHANGE_INFO_REQ = 20,
    MSG_CHANGE_INFO_ACK = 21,
    MSG_VERIFY_CODE_REQ = 24,
    MSG_VERIFY_CODE_ACK = 25,
    MSG_CHANGE_PASSWORD_REQ = 28,
    MSG_CHANGE_PASSWORD_ACK = 29,
    MSG_GET_MAIL_REQ = 32,
    MSG_GET_MAIL_ACK = 33,
    MSG_READ_MAIL_REQ = 36,
    MSG_DELETE_MAIL_REQ = 40,
    MSG_TRANSFER_MONEY_REQ = 44,
    MSG_TRANSFER_MONEY_ACK = 45,
    MSG_GET_TRANSFER_HISTORY_REQ = 48,
    MSG_GET_TRANSFER_HISTORY_ACK = 49,
    MSG_LOAD_TRANSFER_CONFIG_REQ = 52,
    MSG_LOAD_TRANSFER_CONFIG_ACK = 53,
    MSG_CHANGE_AVATAR_REQ = 56,
    MSG_LOAD_BINGO_FUNC_REQ = 60,
    MSG_LOAD_BINGO_FUNC_ACK = 61,
    MSG_PING_REQ = 64,
    MSG_PING_ACK = 65,
    MSG_LOGOUT_REQ = 68,
    MSG_LOAD_EVENT_REQ = 72,
    MSG_LOAD_EVENT_ACK = 73,
    MSG_LOAD_DEALER_REQ = 76,
    MSG_LOAD_DEALER_ACK = 77,
    MSG_SEND_GIFTCODE_REQ = 80,
    MSG_SEND_GIFTCODE_ACK = 81,
    MSG_GET_BOT_REQ = 84,
    MSG_GET_BOT_ACK = 85,
    MSG_GET_CHARGE_CARD_INFO_REQ = 88,
    MSG_GET_CHARGE_CARD_INFO_ACK = 89,
    MSG_CHARGE_CARD_REQ = 92,
    MSG_CHARGE_CARD_ACK = 93,
    MSG_GET_CHARGE_IAP_INFO_REQ = 96,
    MSG_GET_CHARGE_IAP_INFO_ACK = 97,
    MSG_CHARGE_IAP_GOOGLE_REQ = 100,
    MSG_CHARGE_IAP_GOOGLE_ACK = 101,
    MSG_GET_INFO_REQ = 104,
    MSG_GET_INFO_ACK = 105,
    MSG_JOIN_LOBBY_REQ = 108,
    MSG_LOAD_PLAYERS_IN_AREA_REQ = 112,
    MSG_LOAD_PLAYERS_IN_AREA_ACK = 113,
    MSG_INVITE_JOIN_GAME_REQ = 116,
    MSG_INVITE_JOIN_GAME_ACK = 117,
    MSG_REQUEST_VERIFY_PHONE_REQ = 120,
    MSG_REQUEST_VERIFY_PHONE_ACK = 121,
    MSG_VERIFY_PHONE_REQ = 124,
    MSG_VERIFY_PHONE_ACK = 125,
    /// Sent by the client only; the server's 128 is `CommonNTFMsg::MSG_FORCE_LOGOUT_NTF`.
    MSG_REQUEST_OTP_REQ = 128,
    MSG_REQUEST_OTP_ACK = 129,
    MSG_SAFE_PUT_MONEY_REQ = 132,
    MSG_SAFE_PUT_MONEY_ACK = 133,
    MSG_SAFE_TAKE_MONEY_REQ = 136,
    MSG_SAFE_TAKE_MONEY_ACK = 137,
    MSG_GET_SAFE_INFO_REQ = 140,
    MSG_GET_SAFE_INFO_ACK = 141,
    MSG_VALIDATE_FULLNAME_REQ = 144,
    MSG_VALIDATE_FULLNAME_ACK = 145,
    MSG_NOTICE_POPUP_NTF = 197,
    MSG_FORGET_PASSWORD_REQ = 168,
    MSG_FORGET_PASSWORD_ACK = 169,
    MSG_CHANGE_PIN_REQ = 260,
    MSG_CHANGE_PIN_ACK = 261,
    MSG_GET_MONEY_BACK_REQ = 268,
    MSG_GET_MONEY_BACK_ACK = 269,
    MSG_CHECK_INFO_VALID_REQ = 264,
    MSG_CHECK_INFO_VALID_ACK = 265,
    /// Sent at start-up without any field; not `MSG_LOADCONFIG_REQ`.
    MSG_LOAD_CONFIG_REQ = 272,
    MSG_LOAD_CONFIG_ACK = 273,
    MSG_GET_AUTHOR_INFO_BY_EMAIL_REQ = 280,
    MSG_GET_AUTHOR_INFO_BY_EMAIL_ACK = 281,
    MSG_ACTIVE_ACCOUNT_REQ = 284,
    MSG_ACTIVE_ACCOUNT_ACK = 285,
    MSG_VERIFY_AND_ACTIVE_ACCOUNT_REQ = 288,
    MSG_VERIFY_AND_ACTIVE_ACCOUNT_ACK = 289,
    MSG_REQUEST_WITHDRAW_WITH_KALDE_REQ = 292,
    MSG_REQUEST_WITHDRAW_WITH_KALDE_ACK = 293,
    MSG_REQUEST_WITHDRAW_WITH_USDT_REQ = 296,
    MSG_REQUEST_WITHDRAW_WITH_USDT_ACK = 297,
    MSG_DEPOSIT_CARD_KALDE_REQ = 304,
    MSG_DEPOSIT_CARD_KALDE_ACK = 305,
    MSG_LOAD_CASH_IN_RATING_REQ = 308,
    MSG_LOAD_CASH_IN_RATING_ACK = 309,
    MSG_LOAD_CASH_OUT_RATING_REQ = 312,
    MSG_LOAD_CASH_OUT_RATING_ACK = 313,
};

/// Notifications of the main service.
enum MainMsgNtf : std::uint16_t {
    MSG_COMMON_NOTICE_NTF = 161,
    MSG_TRANSFER_MONEY_NTF = 165,
    MSG_NEW_MAIL_NTF = 173,
    MSG_LOBBY_NTF = 177,
    MSG_BIGBINGO_NTF = 181,
    MSG_MONEY_CHANGE_NTF = 189,
    MSG_INVITE_JOIN_GAME_NTF = 193,
};

/// The account service's own names for its first ids.
struct AccountMsg {
    enum Msg : std::uint16_t {
        MSG_REGISTER_REQ = orvex::MSG_REGISTER_REQ,
        MSG_REGISTER_ACK = orvex::MSG_REGISTER_ACK,
        MSG_LOGIN_REQ = orvex::MSG_LOGIN_REQ,
        MSG_LOGIN_ACK = orvex::MSG_LOGIN_ACK,
        MSG_LOADCONFIG_REQ = orvex::MSG_LOADCONFIG_REQ,
        MSG_LOADCONFIG_ACK = orvex::MSG_LOADCONFIG_ACK,
    };
};

struct CommonNTFMsg {
    /// Shares its id with `MSG_REQUEST_OTP_REQ`: from the server it is this notification.
    enum Msg : std::uint16_t { MSG_FORCE_LOGOUT_NTF = 128 };
};

struct mCommonNoticeNTF {
    enum Msg : std::uint16_t { MSG_NEW_MAIL_NTF = orvex::MSG_NEW_MAIL_NTF };
};

/// Codes in field 0 of `MSG_COMMON_NOTICE_NTF`.
struct mCommonNoticeNTFErrCode {
    enum Code : std::int32_t { SESSION_INVALID = 1, GAMESERVER_ERROR = 2, LOGIN_BY_ANOTHER_DEVICE = 3 };
};

/// The request types of the history and leaderboard web service, sent as "request_msg_type" over HTTP.
struct ComonMsg {
    enum Type : std::int32_t {
        MSG_GET_BINGO_HISTORY = 0,
        MSG_GET_BET_HISTORY = 4,
        MSG_LOAD_MAIL = 8,
        MSG_LOAD_TRANSACTION = 12,
        MSG_DELETE_TRANSACTION = 16,
        MSG_GET_SICBO_BET_HISTORY = 20,
        MSG_GET_SICBO_MATCH_DETAILS = 24,
        MSG_GET_SICBO_BINGO_HISTORY = 36,
        MSG_GET_SICBO_BINGO_DETAILS = 40,
    };
};

/// The body of a history or leaderboard request.
struct contenstring {
    std::int32_t request_msg_type = 0;
    std::int32_t page = 0;
    std::int32_t game_id = 0;
    std::int32_t limit = 0;
};

// ---- Account: login, register, configuration, forced logout

/// `MSG_LOGIN_REQ`, which carries no session id. `IPADDRESS` is not sent.
struct mLoginREQParam {
    enum TAG : std::uint8_t {
        USERNAME = 1,
        PASSWORD = 2,
        DEVICEID = 3,
        CPID = 4,
        IPADDRESS = 5,
        OS = 6,
        PACKAGE = 7,
        VERSIONCODE = 8,
        ACCOUNTTYPE = 9,
        DEVID = 10,
    };
};

/// `MSG_LOGIN_ACK`.
struct mLoginACKParam {
    enum TAG : std::uint8_t {
        TAG_LOCKREASON = 2,
        TAG_LOCKTIMEUNLOCK = 3,
        TAG_TOKENID = 4,
        TAG_USERNAME = 5,
        TAG_FULLNAME = 6,
        TAG_LEVEL = 7,
        TAG_LEVELVIP = 8,
        TAG_COIN = 9,
        TAG_GOLD = 10,
        TAG_GAMEID = 11,
        TAG_TABLEID = 12,
        TAG_AVATAR_ID = 13,
        TAG_PHONENUMBER = 14,
        TAG_SOCIAL_ID = 15,
        TAG_ACCOUNT_TYPE = 16,
        TAG_MAIL_UNREAD_COUNTER = 17,
        TAG_URL_NEW_VERSION = 18,
        TAG_FANPAGE = 19,
        TAG_HOTLINE = 20,
        TAG_ENABLE_PURCHASE_IAP = 21,
        TAG_ENABLE_PURCHASE_CARD = 22,
        TAG_COIN_SAFE = 23,
        TAG_GOLD_SAFE = 24,
        TAG_ENABLE_EXCHANGE_CARD = 25,
        TAG_EMAIL_SUPPORT = 26,
        TAG_ENABLE_MONEY_TRANSFER = 27,
        TAG_ENABLE_SHOW_DEALER_LIST = 28,
        TAG_ENABLE_OTP = 29,
        TAG_ENABLE_PIN = 30,
        TAG_IS_PIN_CREATED = 31,
        TAG_HOMEPAGE_ADDRESS = 32,
        TAG_INVISIBLE_ALL_GAME_CASINO = 33,
        TAG_USER_ID = 34,
        TAG_ENABLE_GIFTCODE = 35,
        TAG_URL_API = 36,
        TAG_LOCK_STORE = 37,
        TAG_EMAIL = 38,
        TAG_WALLET_ADDRESS = 39,
        TAG_TELEGRAM = 40,
        TAG_ENABLE_PURCHASE = 41,
        TAG_URL_API_GATEWAY = 42,
        TAG_URL_API_PAYMENT = 43,
        TAG_PAYMENT_PARTNER = 44,
        TAG_LINE = 45,
        TAG_ZALO = 46,
        TAG_GAME_ORDER = 47,
        TAG_3RD_TOKEN = 48,
        TAG_GOOGLE_2FA_ENABLED = 49,
    };
};

/// Result codes of `MSG_LOGIN_ACK`. The update cases arrive as the codes 508 (update offered) and 509 (update
/// required), not as 8 and 9.
struct mLoginErrCode {
    enum Code : std::int32_t {
        USERNAME_INVALID = 1,
        PASSWORD_INVALID = 2,
        DEVICE_LOCKED = 3,
        ACCOUNT_LOCKED = 4,
        ACCOUNT_INVALID = 5,
        SYSTEM_ERROR = 6,
        ACCOUNT_PERMISSION_INVALID = 7,
        VERSION_HAVE_UPDATE = 8,
        VERSION_REQUIRE_UPDATE = 9,
    };
};

/// `MSG_REGISTER_REQ`, which carries no session id.
struct mRegisterREQParam {
    enum TAG : std::uint8_t {
        USERNAME = 1,
        PASSWORD = 2,
        DEVICEID = 3,
        CPID = 4,
        IPADDRESS = 5,
        OS = 6,
        FULLNAME = 7,
        EMAIL = 8,
        PHONENUMBER = 9,
        TAG_PACKAGE = 10,
        TAG_VERSION_CODE = 11,
        TAG_PARTNER = 12,
        TAG_SPONSER = 13,
    };
};

struct mRegisterACKParam {
    enum TAG : std::uint8_t { URLUPDATE = 2, LOCKREASON = 3, LOCKTIMEUNLOCK = 4 };
};

struct mRegisterErrCode {
    enum Code : std::int32_t {
        USERNAME_INVALID = 1,
        PASSWORD_INVALID = 2,
        USERNAME_EXIST = 3,
        DEVICE_LOCKED = 4,
        IP_LOCKED = 5,
    };
};

/// `MSG_LOADCONFIG_REQ`.
struct mLoadConfigREQParam {
    enum TAG : std::uint8_t { VERSIONCONFIG = 1 };
};

struct mLoadConfigACKParam {
    enum TAG : std::uint8_t { LIST_GAME = 2, VERSIONCONFIG = 3 };
};

struct mLoadConfigErrCode {
    enum Code : std::int32_t { CONFIG_NEWEST = 1 };
};

/// `MSG_LOAD_CONFIG_ACK`, the start-up configuration.
struct mLoadConfigACK {
    enum TAG : std::uint8_t {
        TAG_URL_HOMEPAGE = 2,
        TAG_CONTENT_NOTICE = 3,
        TAG_HIDDEN_CONTENT = 4,
        TAG_HIDDEN_IP_ADDRESS = 5,
        TAG_URL_ASSETSBUNDLE = 6,
    };
};

/// `MSG_NEW_MAIL_NTF`.
struct mNewMailNTF {
    enum TAG : std::uint8_t { COUNTER = 2 };
};

/// `MSG_FORCE_LOGOUT_NTF`, numbered from 0.
struct mForceLogoutNTFParam {
    enum TAG : std::uint8_t { REASON = 0, REASONCONTENT = 1 };
};

// ---- Profile, verification and account recovery

struct mChangeInfoREQ {
    enum TAG : std::uint8_t {
        FULLNAME = 1,
        TAG_PHONENUMBER = 2,
        TAG_EMAIL = 3,
        TAG_VERIFY_PASSWORD = 4,
        TAG_VERIFY_PIN = 5,
    };
};
struct mChangeInfoACK {
    enum TAG : std::uint8_t { FULLNAME = 2, PHONE_NUMBER = 3, EMAIL = 4 };
};
struct mChangeInfoErrCode {
    enum Code : std::int32_t {
        ERROR_NOT_FOUND = 1,
        FULLNAME_INVALID = 2,
        FULLNAME_EXIST = 3,
        PHONE_NUMBER_USED = 4,
        PHONE_NUMBER_INVALID = 5,
    };
};
struct mRequestVerifyPhoneAck {
    enum TAG : std::uint8_t { TAG_PHONENUMBER = 2 };
};
struct mVerifyPhoneAck {
    enum TAG : std::uint8_t { TAG_PHONENUMBER = 2 };
};
struct mVerifyCodeErr {
    enum Code : std::int32_t { CODE_INVALID = 1, SPAM_REQUEST = 2, REQUIRE_PHONE = 3 };
};
struct mVerifyCodeACK {
    enum TAG : std::uint8_t { VERIFY_TYPE = 2 };
};
struct VerifyType {
    enum Value : std::int32_t { PHONE_NUMBER = 0, PASSWORD = 1, TRANSFER_MONEY = 2 };
};
struct mVerifyUserRequireCodeREQ {
    enum TAG : std::uint8_t { TAG_PHONENUMBER = 1 };
};
struct mVerifyUserRequireCodeErr {
    enum Code : std::int32_t { PHONE_NUMBER_USED = 1, PHONE_NUMBER_INVALID = 2 };
};
struct mVerifyUserSendCodeREQ {
    enum TAG : std::uint8_t { TAG_CODE = 1, PHONENUMBER = 2 };
};
struct mVerifyUserSendCodeErr {
    enum Code : std::int32_t { CODE_INVALID = 1, SYSTEM_ERROR = 2 };
};
struct mChangePasswordREQ {
    enum TAG : std::uint8_t { OLDPASS = 1, NEWPASS = 2, TAG_OTP = 3 };
};
struct mChangePasswordErr {
    enum Code : std::int32_t { OLDPASSWORD_WRONG = 1, VERIFY_REQUIRE = 2 };
};
struct mChangePinREQ {
    enum TAG : std::uint8_t { TAG_OLDPIN = 1, TAG_NEWPIN = 2 };
};
struct mForgetPasswordREQ {
    enum TAG : std::uint8_t { TAG_USERNAME = 1, TAG_PHONENUMBER = 2 };
};
struct mForgetPasswordError {
    enum Code : std::int32_t {
        ERR_ACCOUNT_NOT_EXIST = 1,
        ERR_ACCOUNT_NOT_VERIFY_PHONE_YET = 2,
        ERR_PHONENUMBER_INVALID = 3,
        ERR_SPAM_REQUEST_SMS = 4,
    };
};
struct mGetAuthorInfoByEmailREQ {
    enum TAG : std::uint8_t { TAG_GET_BACK_PASSWORD = 1, TAG_GET_BACK_PIN = 2, TAG_USERNAME_OR_EMAIL = 3 };
};
/// `MSG_ACTIVE_ACCOUNT_REQ`, which carries no session id.
struct mActiveAccountREQ {
    enum TAG : std::uint8_t { USERNAME = 1, PHONE_NUMBER = 2 };
};
struct mActiveAccountACK {
    enum ERROR : std::int32_t {
        PHONE_NUMBER_ALREADY_USED = 1,
        PHONE_NUMBER_INVALID = 2,
        ACCOUNT_ALREADY_ACTIVE = 3,
        SYSTEM_ERROR = 4,
    };
};
struct mVerifyOTPNActiveAccountREQ {
    enum TAG : std::uint8_t { USERNAME = 1, OTP = 2, PHONENUMBER = 3 };
};
struct mVerifyOTPNActiveAccountACKERROR {
    enum Code : std::int32_t { OTP_INVALID_OR_EXPIRED = 1, ACCOUNT_AREADY_ACTIVE = 2, PHONE_NUMBER_USED = 3 };
};
struct mCheckInfoValidREQ {
    enum TAG : std::uint8_t { TAG_PACKAGE = 1, VERSIONCODE = 2 };
};
struct mCheckInfoValidACKERROR {
    enum Code : std::int32_t { INVALID_INFOMATION = 1 };
};
struct mRequestOTPCodeREQ {
    enum TAG : std::uint8_t { TAG_CONFIRM = 1 };
};
struct mGetMoneyBackREQ {
    enum TAG : std::uint8_t { USERNAME = 1, PASSWORD = 2, PIN = 3 };
};
struct mGetMoneyBackACK {
    enum TAG : std::uint8_t { MONEY_BACK = 2, TAG_CURRENT_MONEY = 3 };
};

// ---- Players, invitations and leaderboards

struct mGetInfoREQ {
    enum TAG : std::uint8_t { USERNAME = 1 };
};
struct mGetInfoACK {
    enum TAG : std::uint8_t { FULLNAME = 2, COIN_BALANCE = 3, GOLD_BALANCE = 4, AVATAR_ID = 5, SOCIAL_ID = 6 };
};
struct mLoadPlayersInAreaACK {
    enum TAG : std::uint8_t { TAG_LIST_PLAYERS = 2 };
};
struct mInvitePlayerJoinGameREQ {
    enum TAG : std::uint8_t { TAG_USERNAME = 1, TAG_GAME_ID = 2, TAG_TABLE_ID = 3, TAG_BALANCE = 4, TAG_BET_MONEY = 5 };
};
struct mInviteJoinGameNTF {
    enum TAG : std::uint8_t {
        TAG_FULLNAME = 2,
        TAG_BALANCE = 3,
        TAG_GAME_ID = 4,
        TAG_TABLE_ID = 5,
        TAG_BET_MONEY = 6,
        TAG_AVATAR_ID = 7,
        TAG_SOCIAL_ID = 8,
    };
};
struct mGetLeaderboardREQ {
    enum TAG : std::uint8_t { TYPE = 1, GAME_ID = 2 };
};
struct mGetLeaderboardACK {
    enum TAG : std::uint8_t { TYPE = 2, GAME_ID = 3, LIST_PLAYER = 4 };
};
struct mGetListGameACK {
    enum TAG : std::uint8_t { LIST_GAME = 2 };
};

// ---- Mail, events, notices

struct mGetMailREQ {
    enum TAG : std::uint8_t { TAG_PAGE = 1 };
};
struct mGetMailACK {
    enum TAG : std::uint8_t { LIST_MAIL = 2, TAG_TOTAL_PAGE = 3 };
};
struct mReadMailREQ {
    enum TAG : std::uint8_t { ID = 1 };
};
struct mDeleteMailREQ {
    enum TAG : std::uint8_t { ID = 1 };
};
struct mLoadEventACK {
    enum TAG : std::uint8_t { LIST_EVENT = 2 };
};
struct mLoadBingoFundACK {
    enum TAG : std::uint8_t { LIST_BINGO_FUND = 2 };
};
struct mLoadDealerACK {
    enum TAG : std::uint8_t { LIST_DEALERS = 2, FEE = 3 };
};
/// `MSG_LOBBY_NTF`, numbered from 0.
struct mLobbyNotifyNTF {
    enum TAG : std::uint8_t { CONTENT = 0, LOOP = 1, TAG_ODER = 2 };
};
/// `MSG_NOTICE_POPUP_NTF`, whose text is in field 1.
struct mNoticePopupNTF {
    enum TAG : std::uint8_t { TAG_CONTENT = 1 };
};

// ---- Money, safe and transfers

struct mMoneyChangeNTF {
    enum TAG : std::uint8_t { ACTION = 2, MONEY_TYPE = 3, MESSAGE = 4, MONEY_CHANGE = 5, CURRENT_MONEY = 6 };
};
struct mPutMoneyREQ {
    enum TAG : std::uint8_t { TAG_MONEY = 1, TAG_PASSWORD = 2 };
};
struct mPutMoneyACK {
    enum TAG : std::uint8_t { TAG_CHANGE_MONEY = 2, TAG_CURRENT_MONEY = 3, TAG_SAFE_MONEY = 4 };
};
struct mTakeMoneyREQ {
    enum TAG : std::uint8_t { TAG_MONEY = 1, TAG_OTP = 2, TAG_PASSWORD = 3, TAG_TYPE_GETOTP = 4 };
};
struct mTakeMoneyACK {
    enum TAG : std::uint8_t { TAG_CHANGE_MONEY = 2, TAG_CURRENT_MONEY = 3, TAG_SAFE_MONEY = 4 };
};
struct mGetInfoBankACK {
    enum TAG : std::uint8_t { TAG_SAFE_MONEY = 2 };
};
struct mTransferMoneyREQ {
    enum TAG : std::uint8_t { USER_RECEIVE = 1, MONEY = 2, PASSWORD = 3, MESSAGE = 4, TAG_OTP = 5, TAG_TYPE_OTP = 6 };
};
struct mTransferMoneyErr {
    enum Code : std::int32_t {
        RECEIVE_LOCKED = 1,
        NOT_ENOUGHT_MONEY = 2,
        MIN_TRANSFER = 3,
        MAX_TRANSFER = 4,
        LEFT_AFTER_TRANSFER = 5,
        MAX_TODAY_TRANSFER = 6,
        VERIFY_REQUIRE = 7,
    };
};
struct mTransferMoneyNTF {
    enum TAG : std::uint8_t { TRANSFER_TYPE = 2, USER_PARTNER = 3, MONEY = 4, CURRENT_MONEY = 5, MESSAGE = 6 };
};
struct mGetTransferHistoryREQ {
    enum TAG : std::uint8_t { TRANSFER_TYPE = 1 };
};
struct mGetTransferHistoryACK {
    enum TAG : std::uint8_t { TRANSFER_TYPE = 2, LIST_HISTORY = 3 };
};
struct mLoadTransferConfigREQ {
    enum TAG : std::uint8_t { TAG_USER_RECEIVE = 1 };
};
struct mLoadTransferConfigACK {
    enum TAG : std::uint8_t {
        TAG_LEFT_AFTER_TRANSFER = 2,
        TAG_MAX_TODAY_TRANSFER = 3,
        TAG_MIN_TRANSFER = 4,
        TAG_MAX_TRANSFER = 5,
        TAG_TAX_SEND = 6,
        TAG_TAX_RECEIVE = 7,
        TAG_YOUR_LEFT_TODAY_TRANSFER = 8,
    };
};
struct mValidateFullnameREQ {
    enum TAG : std::uint8_t { TAG_FULLNAME = 1 };
};
struct mValidateFullnameACK {
    enum TAG : std::uint8_t { TAG_EXACTLY_FULLNAME = 2, TAG_IS_DEALER = 3 };
};
struct ErrorValidateFullnameACK {
    enum Code : std::int32_t { ERR_FULLNAME_NOT_EXISTS = 1 };
};

// ---- Payments

struct mGetChargeCardInfoACK {
    enum TAG : std::uint8_t { LIST_CHARGE_CARD_INFO = 2 };
};
struct mChargeCardREQ {
    enum TAG : std::uint8_t { TELCO = 1, NUMBER = 2, SERIAL = 3, VALUE = 4 };
};
struct mChargeCardACK {
    enum TAG : std::uint8_t { CODE = 1 };
};
struct mGetChargeIAPInfoACK {
    enum TAG : std::uint8_t { LIST_CHARGE_IAP_INFO = 2 };
};
struct mChargeIAPREQ {
    enum TAG : std::uint8_t { ITEM_CODE = 1, TOKEN_ID = 2 };
};
struct mSendGiftCodeREQ {
    enum TAG : std::uint8_t { CODE = 1 };
};
struct mSendGiftCodeACK {
    enum TAG : std::uint8_t { CHANGE = 2, CURRENT_BALANCE = 3 };
};
struct mSendGiftCodeERR {
    enum Code : std::int32_t { GIFTCODE_INVALID = 1, GIFTCODE_USED = 2, OUT_OF_MOVE = 3 };
};
struct mRequestWithdrawWithKALDEREQ {
    enum TAG : std::uint8_t {
        TAG_AMOUNT = 1,
        TAG_METHOD = 2,
        TAG_DATA = 3,
        TAG_PIN = 4,
        TAG_CURRENCY = 5,
        TAG_CURRENCY_RATE_ID = 6,
        TAG_PARTNER = 7,
        TAG_TYPE_GETOTP = 8,
    };
};
struct mRequestWithdrawWithUSDTREQ {
    enum TAG : std::uint8_t {
        TAG_AMOUNT = 1,
        TAG_NETWORK = 2,
        TAG_WALLET_ADDRESS = 3,
        TAG_PIN = 4,
        TAG_CURRENCY_RATE_ID = 5,
    };
};
/// Both withdrawal replies.
struct mRequestWithdrawACK {
    enum TAG : std::uint8_t { BALANCE = 2 };
};
struct mDepositCardKALDEREQ {
    enum TAG : std::uint8_t { SERIAL = 1, PIN = 2, TELCO = 3, AMOUNT = 4 };
};
/// `MSG_LOAD_CASH_IN_RATING_ACK`; `mLoadCashOutRatingACK` has the same tags.
struct mLoadCashInRatingACK {
    enum TAG : std::uint8_t {
        PAYMENT_RATE_ORIGIN = 2,
        PAYMENT_RATE_CURRENCY = 3,
        PAYMENT_RATE_METHOD = 4,
        MIN_ORIGIN_REQUIRED = 5,
        MAX_ORIGIN_REQUIRED = 6,
        LIMIT_CURRENCY_REQUIRED = 7,
        LIMIT_PER_DAYS = 8,
        USED_TODAY = 9,
        WITHDRAWABLE = 10,
    };
};
using mLoadCashOutRatingACK = mLoadCashInRatingACK;

} // namespace orvex
