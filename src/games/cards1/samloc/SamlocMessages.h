#pragma once
/// The ids and field tags of Sâm lốc's own messages, shared with the server, and the three requests of a seated
/// player (put, skip, answer to the sâm question). The common table messages sit at the offsets of `GameBaseMsg`
/// and `GameBaseMsgNTF` from `GameSamMsg::MSG_GAME_SAM`; Sâm lốc adds fields from 128 to the join snapshot only.
/// Requests carry the session id in field 0, replies the error code and text in fields 0 and 1.

#include "net/ids/GameConfig.h"
#include "net/message/KxMessage.h"
#include "table/model/CardInfo.h"

#include <cstdint>
#include <span>

namespace orvex {

/// The base of every Sâm lốc message id.
struct GameSamMsg {
    static constexpr std::uint16_t MSG_GAME_SAM = 13568;
};
static_assert(GameConfig::StartDefineMsg(GameConfig::GAME_SAM) == GameSamMsg::MSG_GAME_SAM);

namespace SamLocGame {

/// The game's own requests and replies (from base + 128) and notifications (from base + 130).
enum MsgId : std::uint16_t {
    PUT_CARD_REQ = GameSamMsg::MSG_GAME_SAM + 128,
    PUT_CARD_ACK = GameSamMsg::MSG_GAME_SAM + 129,
    SKIP_REQ = GameSamMsg::MSG_GAME_SAM + 132,
    SKIP_ACK = GameSamMsg::MSG_GAME_SAM + 133,
    NOTICE_SAM_REQ = GameSamMsg::MSG_GAME_SAM + 136,
    NOTICE_SAM_ACK = GameSamMsg::MSG_GAME_SAM + 137,
    START_GAME_NTF = GameSamMsg::MSG_GAME_SAM + 130,
    PUT_CARD_NTF = GameSamMsg::MSG_GAME_SAM + 134,
    SKIP_NTF = GameSamMsg::MSG_GAME_SAM + 138,
    END_GAME_NTF = GameSamMsg::MSG_GAME_SAM + 142,
    NOTICE_SAM_NTF = GameSamMsg::MSG_GAME_SAM + 146,
    END_NOTICE_SAM_STATE_NTF = GameSamMsg::MSG_GAME_SAM + 150,
};

/// The table's state as the server sends it.
enum SamlocState : std::int32_t { WAIT_START = 0, END_GAME = 1, START_GAME = 2, BAO_SAM = 3, DEAL_CARD = 4 };

/// A player's statuses in the snapshot.
enum PLAYER_STATUS : std::int32_t {
    NOT_PLAY = 0,
    GAMING = 1,
    NOTICE_ONE_CARD = 2,
    SKIPPED = 3,
    NOTICE_SAM = 4,
    NOT_NOTICE_SAM = 5,
};

/// Sâm lốc's fields of the join snapshot, after the common ones of `mJoinTableBaseACK`.
struct mJoinTableACK {
    enum TAG : std::uint8_t {
        /// Table: user name, vector of card codes.
        LIST_PLAYER_CARD = 128,
        /// Table: user name, vector of `PLAYER_STATUS`.
        LIST_PLAYER_STATUS = 129,
        TAG_NEXT_ACT_ID = 130,
        /// User name of the player whose turn it is.
        CURRENT_TURN = 131,
        /// Vector of the codes of the set on the desk.
        LIST_CARD_ON_TABLE = 132,
    };
};

struct mPutCardREQ {
    /// `LIST_CARD_REQUEST`: vector of the codes of the chosen cards, in the order they were chosen.
    enum TAG : std::uint8_t { ACT_ID = 1, LIST_CARD_REQUEST = 2 };
};
struct mSkipREQ {
    enum TAG : std::uint8_t { ACT_ID = 1 };
};
struct mNoticeSamREQ {
    /// 1 declares sâm, 0 declines.
    enum TAG : std::uint8_t { IS_NOTICE_SAM = 1 };
};

/// A match starts: the turn time, the own hand as codes, the tournament round, the match id.
struct mStartGameNTF {
    enum TAG : std::uint8_t { TIME_PLAY = 2, LIST_CARD = 3, TAG_TOURNAMENT_CURRENT_ROUND = 4, TAG_MATCH_ID = 5 };
};
/// A player put a set. `LIST_PURCHASE` is a table: user name, change of balance, balance after.
struct mPutCardNTF {
    enum TAG : std::uint8_t {
        USERNAME = 2,
        ONE_CARD_LEFT = 3,
        LIST_CARD_SET = 4,
        LIST_PURCHASE = 5,
        NEXT_USERNAME = 6,
        TIME_PLAY = 7,
        NEXT_ACT_ID = 8,
    };
};
/// A player skipped; `IS_NEW_TURN` 1 clears the desk for a free lead.
struct mSkipNTF {
    enum TAG : std::uint8_t { USERNAME = 2, NEXT_USERNAME = 3, TIME_PLAY = 4, NEXT_ACT_ID = 5, IS_NEW_TURN = 6 };
};
struct mNoticeSamNTF {
    enum TAG : std::uint8_t { USERNAME = 2, IS_NOTICE_SAM = 3 };
};
/// The sâm question is over and play begins.
struct mEndNoticeSamNTF {
    enum TAG : std::uint8_t { TIME_PLAY = 2, TAG_NEXT_USERNAME = 3, TAG_NEXT_ACT_ID = 4, TAG_IS_NOTICE_SAM = 5 };
};
/// The match is over. Tables: cards still held (user name, vector of codes), payments (user name, change, balance
/// after), result reasons (user name, vector of reason codes). `RESULT_TYPE` 1 may arrive during the deal.
struct mEndGameNTF {
    enum TAG : std::uint8_t {
        TIME_PURCHASE = 2,
        LIST_PLAYER_CARDS = 3,
        LIST_PURCHASE = 4,
        LIST_PLAYER_FOLD = 5,
        RESULT_TYPE = 6,
    };
};

/// The put request for the chosen cards of the own hand, in the order given: each travels as the code it came
/// with (`numberRealCard`), so only cards read with their code kept belong here.
[[nodiscard]] KxMessagePtr putCardRequest(std::int32_t actId, std::span<const CardInfo> chosen);
[[nodiscard]] KxMessagePtr skipRequest(std::int32_t actId);
[[nodiscard]] KxMessagePtr noticeSamRequest(bool declare);

} // namespace SamLocGame
} // namespace orvex
