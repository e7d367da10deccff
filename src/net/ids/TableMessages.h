#pragma once
/// The messages that every table game shares, at fixed offsets from the game's base
/// (`GameConfig::StartDefineMsg`): rooms, tables, seats, ready, chat, thrown items, kicks, settings and requests to
/// take a seat. A game's own requests start at base + 128 and its own notifications at base + 130; a game may add
/// fields of its own to a common message from field 128.

#include <cstdint>

namespace orvex {

/// Offsets of the requests and replies.
struct GameBaseMsg {
    enum TAG_BASE : std::uint16_t {
        LOAD_ROOM_REQ = 0,
        LOAD_ROOM_ACK = 1,
        LOAD_TABLE_REQ = 4,
        LOAD_TABLE_ACK = 5,
        JOIN_TABLE_REQ = 8,
        JOIN_TABLE_ACK = 9,
        JOIN_GAME_REQ = 12,
        JOIN_GAME_ACK = 13,
        LEAVE_GAME_REQ = 16,
        LEAVE_GAME_ACK = 17,
        LEAVE_TABLE_REQ = 20,
        LEAVE_TABLE_ACK = 21,
        READY_REQ = 24,
        READY_ACK = 25,
        CHAT_REQ = 28,
        LOAD_HITORY_CHAT_REQ = 32,
        LOAD_HITORY_CHAT_ACK = 33,
        KICK_REQ = 36,
        KICK_ACK = 37,
        SEND_ICON_REQ = 40,
        SEND_ICON_ACK = 41,
        CHANGE_SETTING_REQ = 44,
        CHANGE_SETTING_ACK = 45,
        LOAD_LIST_REQUEST_JOIN_GAME_REQ = 48,
        LOAD_LIST_REQUEST_JOIN_GAME_ACK = 49,
        ACCEPT_JOIN_GAME_REQ = 52,
        ACCEPT_JOIN_GAME_ACK = 53,
        REJECT_JOIN_GAME_REQ = 56,
        REJECT_JOIN_GAME_ACK = 57,
        TAG_END = 128,
    };
};

/// Offsets of the notifications. `CHAT_NTF` and `CHAT_BASE_NTF` are the same message.
struct GameBaseMsgNTF {
    enum TAG_BASE : std::uint16_t {
        CHAT_NTF = 14,
        JOIN_GAME_BASE_NTF = 2,
        LEAVE_GAME_BASE_NTF = 6,
        READY_BASE_NTF = 10,
        CHAT_BASE_NTF = 14,
        LEAVE_TABLE_BASE_NTF = 18,
        UPDATE_INFO_BASE_NTF = 22,
        SEND_ICON_NTF = 26,
        CHANGE_SETTING_BASE_NTF = 30,
        TAG_END = 130,
        REQUEST_JOIN_GAME_NTF = 34,
    };
};

/// Why a player left a seat (field `REASON` of the leave notification).
struct LeaveReason {
    enum Value : std::int32_t {
        NORMAL_LEAVE = 0,
        NOT_ENOUGHT_MONEY = 1,
        TIMEOUT = 2,
        TOURNAMENT_ENDED = 3,
        YOUR_ROUND_ENDED = 4,
        KICK_BY_HOST = 5,
    };
};

/// The state numbers that every table game shares; a game numbers its own from 2.
struct StateCommon {
    enum TAG : std::int32_t { WAITING = 0, PREPARE_END = 1, STATE_COMMON_END = 2 };
};

struct mLoadRoomBaseREQ {
    enum TAG_BASE : std::uint8_t { TAG_END = 2 };
};
struct mLoadRoomBaseACK {
    enum TAG_BASE : std::uint8_t { LIST_ROOMS = 2, TIME_RELOAD = 3, TAG_END = 4 };
};
struct mLoadTableBaseREQ {
    enum TAG_BASE : std::uint8_t { ROOM_ID = 1, TAG_END = 2 };
};
struct mLoadTableBaseACK {
    enum TAG_BASE : std::uint8_t { LIST_TABLES = 2, TIME_RELOAD = 3, TAG_END = 4 };
    enum ERROR_BASE : std::int32_t { ROOM_ID_NOT_FOUND = 1, ERROR_END = 2 };
};
struct mJoinTableBaseREQ {
    enum TAG_BASE : std::uint8_t { TABLE_ID = 1, TAG_END = 2 };
};
struct mJoinTableBaseACK {
    enum TAG_BASE : std::uint8_t {
        STATE = 2,
        TIME_LEFT = 3,
        LIST_PLAYER_INFO = 4,
        LIST_PLAYER_ALREADY = 5,
        TAG_BETMONEY = 6,
        TAG_TOURNAMENT_MODE = 7,
        TAG_TOURNAMENT_TIME_WAIT = 8,
        TAG_TOURNAMENT_TIME_DELAY = 9,
        TAG_TOURNAMENT_ID = 10,
        TAG_MATCH_ID = 11,
        TAG_ASK_TO_GAME = 12,
        TAG_END = 128,
    };
    enum ERROR_BASE : std::int32_t {
        TABLE_ID_NOT_FOUND = 1,
        GAMING_ANOTHER_TABLE = 2,
        GAME_IS_MAINTAIN = 3,
        ERROR_END = 4,
    };
};
struct mJoinGameBaseREQ {
    enum TAG_BASE : std::uint8_t { POSITION = 1, TAG_END = 2 };
};
struct mJoinGameBaseACK {
    enum TAG_BASE : std::uint8_t { POSITION = 2, IS_MASTER = 3, TAG_MATCH_ID = 4, TAG_END = 5 };
    enum ERROR_BASE : std::int32_t {
        PLAYER_NOT_EXISTS = 1,
        ALREADY_JOIN_GAME = 2,
        FULL_SLOT = 3,
        NOT_ENOUGHT_MONEY = 4,
        POSITION_INVALID = 5,
        POSITION_NOT_EMPTY = 6,
        ERROR_END = 7,
    };
};
struct mJoinGameBaseNTF {
    enum TAG_BASE : std::uint8_t {
        USERNAME = 2,
        FULLNAME = 3,
        POSITION = 4,
        BALANCE = 5,
        AVATAR_ID = 6,
        SOCID = 7,
        TAG_END = 8,
    };
};
struct mLeaveGameBaseREQ {
    enum TAG_BASE : std::uint8_t { TAG_END = 2 };
};
struct mLeaveGameBaseACK {
    enum TAG_BASE : std::uint8_t { TAG_END = 2 };
    enum ERROR_BASE : std::int32_t { CANT_LEAVE = 1, ERROR_END = 2 };
};
struct mLeaveGameBaseNTF {
    /// `REASON` holds a `LeaveReason`.
    enum TAG_BASE : std::uint8_t { USERNAME = 2, REASON = 3, NEW_HOST = 4, TAG_END = 5 };
};
struct mLeaveTableBaseREQ {
    enum TAG_BASE : std::uint8_t { TAG_END = 2 };
};
struct mLeaveTableBaseACK {
    enum TAG_BASE : std::uint8_t { TAG_END = 2 };
    enum ERROR_BASE : std::int32_t { CANT_LEAVE = 1, ERROR_END = 2 };
};
struct mReadyBaseREQ {
    enum TAG_BASE : std::uint8_t { IS_READY = 1, TAG_END = 2 };
};
struct mReadyBaseACK {
    enum TAG_BASE : std::uint8_t { IS_READY = 2, TAG_END = 3 };
    enum ERROR_BASE : std::int32_t {
        PLAYER_NOT_EXISTS = 1,
        PLAYER_NOT_JOIN_GAME = 2,
        WRONG_STATE = 3,
        NOT_ENOUGHT_MONEY = 4,
        ERROR_END = 5,
    };
};
struct mReadyBaseNTF {
    enum TAG_BASE : std::uint8_t { USERNAME = 2, IS_READY = 3, TAG_END = 4 };
};
struct mChatReq {
    enum TAG_BASE : std::uint8_t { CONTENT = 1, TYPE = 2, DATA = 3 };
};
struct mChatBaseNTF {
    enum TAG_BASE : std::uint8_t { FULLNAME = 2, CONTENT = 3, TYPE = 4, DATA = 5, TAG_END = 6 };
};
struct mGetChatHistoryBaseACK {
    enum TAG_BASE : std::uint8_t { LIST_HISTORY_CHAT = 2 };
};
struct mKickUserBaseREQ {
    enum TAG_BASE : std::uint8_t { TAG_USERNAME = 1, TAG_END = 2 };
};
struct mKickUserBaseACK {
    enum ERROR_BASE : std::int32_t {
        ERROR_PERMISSION_DENIED = 1,
        STATE_INVALID = 2,
        ERROR_USER_NOT_EXISTS = 3,
        ERROR_END = 4,
    };
};
struct mSendIconREQ {
    enum TAG_BASE : std::uint8_t { TAG_USERNAME_TO = 1, TAG_ICON_IDX = 2 };
};
struct mSendIconACK {
    enum ERROR_BASE : std::int32_t { ERROR_SPAM = 1 };
};
/// Numbered from 1: there is no result code.
struct mSendIconNTF {
    enum TAG_BASE : std::uint8_t { TAG_USERNAME_FROM = 1, TAG_USERNAME_TO = 2, TAG_ICON_IDX = 3 };
};
struct mChangeSettingBaseREQ {
    enum TAG_BASE : std::uint8_t { TAG_ASK_TO_GAME = 1, TAG_BASE_END = 128 };
};
struct mChangeSettingBaseACK {
    enum ERROR_BASE : std::int32_t { ERROR_BASE_END = 1 };
};
/// Numbered from 1: there is no result code.
struct mChangeSettingBaseNTF {
    enum TAG_BASE : std::uint8_t { TAG_ASK_TO_GAME = 1, TAG_BASE_END = 128 };
};
struct mUpdateInfoNTF {
    enum Tag_Base : std::uint8_t { TAG_USERNAME = 2, TAG_COIN = 3, TAG_GOLD = 4 };
};
/// Numbered from 1: there is no result code.
struct mRequestJoinGameNTF {
    enum TAG_BASE : std::uint8_t { TAG_REQUEST_COUNT = 1 };
};
struct mLoadListRequestJoinGameACK {
    enum TAG_BASE : std::uint8_t { TAG_LIST_USER_REQUEST = 2 };
};
struct mAcceptJoinGameREQ {
    enum TAG_BASE : std::uint8_t { TAG_USERNAME = 1 };
};
struct mAcceptJoinGameACK {
    enum ERROR_BASE : std::int32_t { ERROR_USER_NOT_EXISTS = 1, ERROR_INVALID_PERMISSION = 2 };
};
struct mRejectJoinGameREQ {
    enum TAG_BASE : std::uint8_t { TAG_USERNAME = 1 };
};
struct mRejectJoinGameACK {
    enum ERROR_BASE : std::int32_t { ERROR_SOMETHING_WRONG = 1 };
};

} // namespace orvex
