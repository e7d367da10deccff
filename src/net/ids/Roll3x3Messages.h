#pragma once
/// The ids and field tags of the 3x3 slot's messages, shared with the server. Requests carry the session id in
/// field 0, replies the error code and text in fields 0 and 1.

#include <cstdint>

namespace orvex::Roll3x3 {

enum GameMiniSlot3x3Msg : std::uint16_t {
    MSG_JOIN_REQ = 4352,
    MSG_JOIN_ACK = 4353,
    MSG_PLAY_REQ = 4356,
    MSG_PLAY_ACK = 4357,
    MSG_GET_INFO_REQ = 4360,
    MSG_GET_INFO_ACK = 4361,
    MSG_GET_PERSONAL_HISTORY_REQ = 4364,
    MSG_GET_PERSONAL_HISTORY_ACK = 4365,
    MSG_GET_BEST_HISTORY_REQ = 4368,
    MSG_GET_BEST_HISTORY_ACK = 4369,
};

enum GameMiniSlot3x3MsgNtf : std::uint16_t { MSG_BIGBINGO = 4513 };

struct mJoinACK {
    enum TAG : std::uint8_t { LIST_QUICK_BET = 2 };
};

struct mPlayREQ {
    enum TAG : std::uint8_t { BET_IDX = 1 };
};

struct mPlayACK {
    enum TAG : std::uint8_t {
        BET_IDX = 2,
        LIST_RESULT = 3,
        MONEY_REWARD = 4,
        CURRENT_MONEY = 5,
        BINGO_FUND = 6,
        LIST_LINES = 7,
        IS_BIG_BINGO = 8,
        IS_BIG_WIN = 9,
    };
};

enum mPlayErrorCode : std::int32_t { NOT_ENOUGHT_MONEY = 1 };

struct mGetInfoACK {
    enum TAG : std::uint8_t { BINGO_FUND = 2 };
};

/// The game id of the machine.
inline constexpr std::int64_t GAME_ID = 768;
/// The grid: three symbol reels of three rows, then the two factor reels.
inline constexpr int REELS = 3, ROWS = 3, FACTORS = 2, RESULT_SIZE = REELS * ROWS + FACTORS;

} // namespace orvex::Roll3x3
