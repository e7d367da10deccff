#pragma once
/// The ids and field tags of Xóc đĩa's messages, shared with the server: one table for every player, on its own
/// block of ids from `MSG_GAME_MINI_FANTAN`. Requests carry the session id in field 0; replies the error code and
/// text in fields 0 and 1 (the join reply's field 1 is the length of the betting ring instead).

#include "net/ids/MainMessages.h"

#include <cstdint>

namespace orvex::FantanDefine {

inline constexpr std::uint16_t MSG_GAME_MINI_FANTAN = 5888;

enum GMiniFantanMsg : std::uint16_t {
    MSG_JOIN_REQ = MSG_GAME_MINI_FANTAN,
    MSG_JOIN_ACK = MSG_GAME_MINI_FANTAN + 1,
    MSG_BET_REQ = MSG_GAME_MINI_FANTAN + 4,
    MSG_BET_ACK = MSG_GAME_MINI_FANTAN + 5,
    MSG_GET_INFO_REQ = MSG_GAME_MINI_FANTAN + 8,
    MSG_GET_INFO_ACK = MSG_GAME_MINI_FANTAN + 9,
    MSG_GET_ANALYZE_REQ = MSG_GAME_MINI_FANTAN + 32,
    MSG_GET_ANALYZE_ACK = MSG_GAME_MINI_FANTAN + 33,
    MSG_GET_PLAYER_BETTING_REQ = MSG_GAME_MINI_FANTAN + 56,
    MSG_GET_PLAYER_BETTING_ACK = MSG_GAME_MINI_FANTAN + 57,
};

enum GMiniFantanMsgNTF : std::uint16_t {
    MSG_CHANGE_STATE_NTF = MSG_GAME_MINI_FANTAN + 161,
};

/// The match states, as the server sends them.
enum STATE_FANTAN : std::int32_t { BETTING = 0, BALANCE = 1, RESULT = 2, IDLE = 3 };

/// The six gates, in the order of their buttons.
inline constexpr int gateCount = 6;

struct mJoinACK {
    enum TAG : std::uint8_t {
        /// The full length of the betting ring, in seconds; where the error text of other replies goes.
        TAG_TIME_CHECK = 1,
        TAG_LIST_QUICK_BET = 2,
        TAG_LIST_HISTORY_RESULT = 3,
        TAG_STATE = 4,
        TAG_TIME_STATE = 5,
        TAG_PERSONAL_BETS = 6,
        TAG_TOTAL_BETS = 7,
        TAG_USER_COUNT = 8,
        TAG_LIST_RESULT = 9,
        TAG_GAME_ID = 10,
        TAG_BET_MIN = 11,
    };
};

struct mBetREQ {
    enum TAG : std::uint8_t { TAG_GATE = 1, TAG_MONEY_BET = 2 };
};

struct mBetACK {
    enum TAG : std::uint8_t { TAG_CURRENT_MONEY = 2, TAG_PERSONAL_BETS = 3, TAG_TOTAL_BETS = 4, TAG_USER_COUNT = 5 };
    enum ERROR : std::int32_t {
        ERR_NOT_ENOUGHT_MONEY = 1,
        ERR_ONLY_BET_ONE_GATE = 2,
        ERR_INVALID_ACT = 3,
        ERR_LIMIT_BET = 4,
    };
};

struct mGetInfoACK {
    enum TAG : std::uint8_t {
        TAG_STATE = 2,
        TAG_TIME_STATE = 3,
        TAG_RESULT = 4,
        TAG_PERSONAL_BETS = 5,
        TAG_TOTAL_BETS = 6,
        TAG_USER_COUNT = 7,
    };
};

struct mChangeStateNTF {
    enum TAG : std::uint8_t {
        TAG_STATE = 0,
        TAG_TIME_STATE = 1,
        TAG_LIST_RESULT = 2,
        TAG_CHANGE_MONEY = 3,
        TAG_CURRENT_MONEY = 4,
        TAG_GAME_ID = 5,
    };
};

struct mGetAnalyzeACK {
    /// One row a recent match, its four coins in columns 0 to 3.
    enum TAG : std::uint8_t { DATA_SICBO = 2 };
};

} // namespace orvex::FantanDefine
