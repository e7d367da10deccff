#pragma once
/// The ids and field tags of Sicbo's messages, shared with the server. Each variant of the table has a block of
/// its own: an id is the variant's base plus the offset named here. Requests carry the session id in field 0,
/// replies the error code and text in fields 0 and 1.

#include "net/ids/MainMessages.h"

#include <cstdint>

namespace orvex {

/// The variants of the table; the value is the one the scenes set.
enum TYPE_SICBO : std::int32_t { NORMAL = 0, MD5 = 1, SUPERFAST = 2 };

/// The match states, as the server sends them.
enum STATE_SICBO : std::int32_t { BETTING = 0, BALANCE = 1, RESULT = 2 };

namespace SicboDefine {

inline constexpr std::uint16_t SICBO_NORMAL_START_DEFINE = 4096;
inline constexpr std::uint16_t SICBO_MD5_START_DEFINE = 6144;
inline constexpr std::uint16_t SICBO_SUPERFAST_START_DEFINE = 4096;

/// The message base of a variant; an unknown one is taken as NORMAL.
[[nodiscard]] constexpr std::uint16_t baseOf(std::int32_t variant) {
    return variant == MD5 ? SICBO_MD5_START_DEFINE
                          : (variant == SUPERFAST ? SICBO_SUPERFAST_START_DEFINE : SICBO_NORMAL_START_DEFINE);
}

/// The game id that opens a variant's overlay (none for SUPERFAST).
[[nodiscard]] constexpr std::int64_t gameIdOf(std::int32_t variant) {
    return variant == MD5 ? 257 : (variant == NORMAL ? 256 : 0);
}

/// Offsets from the variant's base.
enum GameMiniTaiXiuMsg : std::uint16_t {
    MSG_JOIN_REQ = 0,
    MSG_JOIN_ACK = 1,
    MSG_BET_REQ = 4,
    MSG_BET_ACK = 5,
    MSG_GET_INFO_REQ = 8,
    MSG_GET_INFO_ACK = 9,
    MSG_GET_GAME_DETAILS_HISTORY_REQ = 20,
    MSG_GET_GAME_DETAILS_HISTORY_ACK = 21,
    MSG_CHAT_GET_HISTORY_REQ = 24,
    MSG_CHAT_GET_HISTORY_ACK = 25,
    MSG_CHAT_SEND_REQ = 28,
    MSG_GET_ANALYZE_REQ = 32,
    MSG_GET_ANALYZE_ACK = 33,
    MSG_ADMIN_SET_RESULT_REQ = 52,
    MSG_ADMIN_SET_RESULT_ACK = 53,
};

enum GameMiniTaiXiuMsgNtf : std::uint16_t {
    MSG_CHANGE_STATE_NTF = 161,
    MSG_CHAT_NTF = 165,
};

struct mJoinACK {
    enum TAG : std::uint8_t {
        LIST_QUICK_BET = 2,
        LIST_HISTORY_RESULT = 3,
        STATE = 4,
        TIME_STATE = 5,
        TOTAL_BET_TAI = 6,
        TOTAL_BET_XIU = 7,
        YOURSELF_BET_TAI = 8,
        YOURSELF_BET_XIU = 9,
        TOTAL_USER_BET_TAI = 10,
        TOTAL_USER_BET_XIU = 11,
        LIST_RESULT = 12,
        GAME_ID = 13,
        TAG_BINGO_FUND = 14,
        TAG_BET_MIN = 15,
        TAG_RESULT_TEXT = 16,
        TAG_RESULT_MD5 = 17,
    };
};

struct mBetREQ {
    enum TAG : std::uint8_t { GATE = 1, MONEY_BET = 2 };
};

struct mBetACK {
    enum TAG : std::uint8_t {
        YOURSELF_BET_TAI = 2,
        YOURSELF_BET_XIU = 3,
        CURRENT_MONEY = 4,
        TOTAL_BET_TAI = 5,
        TOTAL_BET_XIU = 6,
        TOTAL_USER_BET_TAI = 7,
        TOTAL_USER_BET_XIU = 8,
    };
};

enum mBetErrCode : std::int32_t { NOT_ENOUGHT_MONEY = 1, ONLY_BET_ONE_GATE = 2, INVALID_ACT = 3, ERR_LIMIT_BET = 4 };

struct mGetInfoACK {
    enum TAG : std::uint8_t {
        TOTAL_BET_TAI = 2,
        TOTAL_BET_XIU = 3,
        TOTAL_USER_BET_TAI = 4,
        TOTAL_USER_BET_XIU = 5,
        STATE = 6,
        TIME_STATE = 7,
        RESULT = 8,
        TAG_BINGO_FUND = 9,
        TAG_RESULT_TEXT = 10,
        TAG_RESULT_MD5 = 11,
    };
};

struct mChangeStateNTF {
    enum TAG : std::uint8_t {
        STATE = 0,
        TIME_STATE = 1,
        LIST_RESULT = 2,
        CHANGE_MONEY = 3,
        CURRENT_MONEY = 4,
        GAME_ID = 5,
        CHANGE_MONEY_ALL = 6,
        TAG_MONEY_BINGO = 7,
        TAG_RESULT_TEXT = 8,
        TAG_RESULT_MD5 = 9,
    };
};

struct mGetGameDetailsHistoryREQ {
    enum TAG : std::uint8_t { GAME_ID = 1 };
};

struct mGetGameDetailsHistoryACK {
    enum TAG : std::uint8_t {
        GAME_ID = 2,
        RESULT = 3,
        RESULT_DICE = 4,
        LIST_TAI = 5,
        LIST_XIU = 6,
        TOTAL_MONEY_TAI = 7,
        TOTAL_MONEY_XIU = 8,
        TOTAL_RETURN_TAI = 9,
        TOTAL_RETURN_XIU = 10,
        TAG_COUNT_PLAYER_BET_TAI = 11,
        TAG_COUNT_PLAYER_BET_XIU = 12,
        TAG_IS_BINGO = 13,
        TAG_RESULT_TEXT = 14,
        TAG_RESULT_MD5 = 15,
    };
};

enum mGetGameDetailsHistoryErrCode : std::int32_t { GAME_NOT_FOUND = 1 };

struct mChatGetHistoryACK {
    enum TAG : std::uint8_t { LIST_HISTORY = 2 };
};

struct mChatSendREQ {
    enum TAG : std::uint8_t { CONTENT = 1 };
};

struct mChatNTF {
    enum TAG : std::uint8_t { FULLNAME = 2, CONTENT = 3, FULLNAME_COLOR = 4, CONTENT_COLOR = 5 };
};

struct mGetAnalyzeACK {
    enum TAG : std::uint8_t { DATA_SICBO = 2 };
};

struct mAdminSetResultREQ {
    enum TAG : std::uint8_t { TAG_GATE = 1 };
};

} // namespace SicboDefine
} // namespace orvex
