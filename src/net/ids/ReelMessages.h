#pragma once
/// The ids and field tags of the five-reel line slots' messages, shared with the server. Each machine has its own
/// set of six ids; the fields are the same within a family. Requests carry the session id in field 0, replies the
/// error code and text in fields 0 and 1.

#include <cstdint>

namespace orvex::Reels {

/// One machine's message ids.
struct MessageSet {
    std::uint16_t joinReq, joinAck, playReq, playAck, infoReq, infoAck;
};

/// The line slots with a bonus pick game: game 769 and game 772.
inline constexpr MessageSet GMini2WingsBarMsg{4608, 4609, 4612, 4613, 4616, 4617};
inline constexpr MessageSet Slot252BarMsg{4624, 4625, 4628, 4629, 4632, 4633};
/// The free-spin family: games 770, 773 and 774.
inline constexpr MessageSet GMiniDozAroZezaMsg{5120, 5121, 5124, 5125, 5128, 5129};
inline constexpr MessageSet GMiniDong202Msg{5136, 5137, 5140, 5141, 5144, 5145};
inline constexpr MessageSet GMiniDong203Msg{5152, 5153, 5156, 5157, 5160, 5161};

inline constexpr std::int64_t GAME_250 = 769, GAME_251 = 772, GAME_200 = 770, GAME_202 = 773, GAME_203 = 774;

namespace Define2WingBar {
struct mJoinACK {
    enum TAG : std::uint8_t { LIST_BET = 2 };
};
struct mPlayREQ {
    enum TAG : std::uint8_t { BET_IDX = 1, LIST_LINES = 2, PLAY_TEST = 3 };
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
        BONUS = 10,
        LIST_BONUS = 11,
    };
};
struct mGetInfoACK {
    enum TAG : std::uint8_t { BINGO_FUND = 2 };
};
enum mPlayErrCode : std::int32_t { NOT_ENOUGH_MONEY = 1, INVALID_ACT = 2 };
} // namespace Define2WingBar

namespace MSGDefineLKF {
struct mJoinACK {
    enum TAG : std::uint8_t { LIST_BET = 2 };
};
struct mPlayREQ {
    enum TAG : std::uint8_t { BET_IDX = 1, LIST_LINES = 2, IS_FREESPIN = 3, PLAY_TEST = 4 };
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
        FREE_SPIN = 10,
    };
};
struct mGetInfoACK {
    enum TAG : std::uint8_t { BINGO_FUND = 2 };
};
enum mPlayErrCode : std::int32_t { NOT_ENOUGH_MONEY = 1, INVALID_ACT = 2 };
} // namespace MSGDefineLKF

/// The grid of every line slot: five reels of three rows, sent row by row.
inline constexpr int REELS = 5, ROWS = 3, RESULT_SIZE = REELS * ROWS;
/// The symbol that stands in for any other but symbol 0 on the bonus machines' lines.
inline constexpr int WILD = 2;

} // namespace orvex::Reels
