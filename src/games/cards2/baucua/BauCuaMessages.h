#pragma once
/// The ids and field tags of Bầu cua's own messages, shared with the server, and the three requests of the table
/// (a bet, the host's end of the shake, and nothing else beyond the common ones). The common table messages sit at
/// the offsets of `GameBaseMsg` and `GameBaseMsgNTF` from `GameBauCuaMsg::MSG_GAME_BAUCUA`; Bầu cua adds fields
/// from 128 to the join snapshot. Requests carry the session id in field 0, replies the error code and text in
/// fields 0 and 1.

#include "net/ids/GameConfig.h"
#include "net/message/KxMessage.h"

#include <cstdint>

namespace orvex {

/// The base of every Bầu cua message id.
struct GameBauCuaMsg {
    static constexpr std::uint16_t MSG_GAME_BAUCUA = 13824;
};
static_assert(GameConfig::StartDefineMsg(GameConfig::GAME_BAUCUA) == GameBauCuaMsg::MSG_GAME_BAUCUA);

namespace BauCuaMsg {

/// The game's own requests and replies (from base + 128) and notifications (from base + 130).
enum MsgId : std::uint16_t {
    BET_REQ = GameBauCuaMsg::MSG_GAME_BAUCUA + 128,
    BET_ACK = GameBauCuaMsg::MSG_GAME_BAUCUA + 129,
    SHAKE_DONE_REQ = GameBauCuaMsg::MSG_GAME_BAUCUA + 132,
    START_GAME_NTF = GameBauCuaMsg::MSG_GAME_BAUCUA + 130,
    BET_NTF = GameBauCuaMsg::MSG_GAME_BAUCUA + 134,
    END_GAME_NTF = GameBauCuaMsg::MSG_GAME_BAUCUA + 138,
    SHAKE_DONE_NTF = GameBauCuaMsg::MSG_GAME_BAUCUA + 142,
};

/// The Bầu cua fields of the join snapshot (the common ones are `mJoinTableBaseACK`'s).
struct mJoinTableACK {
    enum TAG : std::uint8_t {
        LIST_PLAYER_STATUS = 128,
        LIST_BET_PER_PLAYER = 129,
        TAG_LIST_BET = 130,
        TAG_MAP_COIN = 131,
        TAG_LIST_RESULT = 132,
        TAG_MAX_BET = 133,
    };
    enum PLAYER_STATUS : std::int32_t { NOT_PLAY = 0, GAMING = 1 };
};

/// The bet: the gate and the amount. Field 1 is not used.
struct mBetMoneyREQ {
    enum TAG : std::uint8_t { TAG_GATE_IDX = 2, TAG_MONEY = 3 };
};
struct mBetMoneyACK {
    enum ERROR : std::int32_t { ERR_SOMETHING_WRONG = 1, ERR_NOT_PLAY = 2, ERR_NOT_ENOUGHT_MONEY = 3, ERR_MAXIMUM = 4 };
};
struct mBetMoneyNTF {
    enum TAG : std::uint8_t {
        TAG_USERNAME = 2,
        TAG_GATE_IDX = 3,
        TAG_BET_MONEY = 4,
        TAG_TOTAL_BET_MONEY = 5,
        TAG_CURRENT_MONEY = 6,
        /// One row per gate: column 1 the gate's total, column 2 the receiver's own total there.
        TAG_TOTAL_GATE_MONEY = 7,
    };
};
struct mStartGameNTF {
    enum TAG : std::uint8_t { TIME_PLAY = 2, TAG_MATCH_ID = 3 };
};
/// The end of the shake: the betting time is read from field 2.
struct mShakeDoneNTF {
    enum TAG : std::uint8_t { TAG_TIME_BET = 2 };
};
struct mEndGameNTF {
    enum TAG : std::uint8_t {
        TAG_TIME_PURCHASE = 2,
        TAG_TIME_WAIT_OPEN_BOWL = 3,
        /// Column 0 user name, 1 the change of the match, 2 the balance after it.
        TAG_LIST_PURCHASE = 4,
        TAG_LIST_RESULT = 5,
    };
};

/// A bet of `money` on gate `gate`, without field 1.
[[nodiscard]] KxMessagePtr betRequest(std::int32_t gate, std::int64_t money);
/// The host ends the shake.
[[nodiscard]] KxMessagePtr shakeDoneRequest();

} // namespace BauCuaMsg
} // namespace orvex
