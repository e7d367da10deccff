#pragma once
/// The ids and field tags of Poker mini's messages, shared with the server. Requests carry the session id in field
/// 0, replies the error code and text in fields 0 and 1.

#include <cstdint>

namespace orvex::PokerMiniMsg {

enum GMiniPokerMsg : std::uint16_t {
    MSG_JOIN_REQ = 4864,
    MSG_JOIN_ACK = 4865,
    MSG_PLAY_REQ = 4868,
    MSG_PLAY_ACK = 4869,
    MSG_GET_INFO_REQ = 4872,
    MSG_GET_INFO_ACK = 4873,
    MSG_GET_PERSONAL_HISTORY_REQ = 4876,
    MSG_GET_PERSONAL_HISTORY_ACK = 4877,
    MSG_GET_BEST_HISTORY_REQ = 4880,
    MSG_GET_BEST_HISTORY_ACK = 4881,
};

struct mJoinACK {
    enum TAG : std::uint8_t { LIST_BET = 2 };
};

struct mPlayREQ {
    enum TAG : std::uint8_t { BET_IDX = 1 };
};

struct mPlayACK {
    enum TAG : std::uint8_t {
        BET_IDX = 2,
        LIST_RESULT = 3,
        LEVEL_RESULT = 4,
        MONEY_REWARD = 5,
        CURRENT_MONEY = 6,
        BINGO_FUND = 7,
        IS_BIG_BINGO = 8,
        IS_BIG_WIN = 9,
    };
};

enum mPlayErrCode : std::int32_t { NOT_ENOUGH_MONEY = 1, INVALID_ACT = 2 };

struct mGetInfoACK {
    enum TAG : std::uint8_t { BINGO_FUND = 2 };
};

/// The game id of the machine.
inline constexpr std::int64_t GAME_ID = 512;
/// One reel per card of the hand.
inline constexpr int REELS = 5;

} // namespace orvex::PokerMiniMsg
