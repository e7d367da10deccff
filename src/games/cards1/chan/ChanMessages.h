#pragma once
/// The ids and field tags of Chắn's own messages, shared with the server, and the requests of a seated player
/// (pile picks, put, eat and chíu, draw, pass, Ù and its call, skipping a chíu or an Ù). The common table messages
/// sit at the offsets of `GameBaseMsg` and `GameBaseMsgNTF` from `GameChanMsg::MSG_GAME_CHAN`; Chắn adds fields
/// from 128 to the join snapshot. Requests carry the session id in field 0, replies the error code and text in
/// fields 0 and 1.

#include "net/ids/GameConfig.h"
#include "net/message/KxMessage.h"
#include "table/model/CardInfo.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace orvex {

/// The base of every Chắn message id.
struct GameChanMsg {
    static constexpr std::uint16_t MSG_GAME_CHAN = 12800;
};
static_assert(GameConfig::StartDefineMsg(GameConfig::GAME_CHAN) == GameChanMsg::MSG_GAME_CHAN);

namespace ChanMessage {

/// The game's own requests and replies (from base + 128) and notifications (from base + 130).
enum MsgId : std::uint16_t {
    PICK_DESK_REQ = GameChanMsg::MSG_GAME_CHAN + 128,
    PICK_FIRST_REQ = GameChanMsg::MSG_GAME_CHAN + 132,
    PUT_CARD_REQ = GameChanMsg::MSG_GAME_CHAN + 136,
    PUT_CARD_ACK = GameChanMsg::MSG_GAME_CHAN + 137,
    EAT_CARD_REQ = GameChanMsg::MSG_GAME_CHAN + 140,
    EAT_CARD_ACK = GameChanMsg::MSG_GAME_CHAN + 141,
    TAKE_CARD_REQ = GameChanMsg::MSG_GAME_CHAN + 144,
    TAKE_CARD_ACK = GameChanMsg::MSG_GAME_CHAN + 145,
    NEXT_REQ = GameChanMsg::MSG_GAME_CHAN + 148,
    NEXT_ACK = GameChanMsg::MSG_GAME_CHAN + 149,
    BUZZING_REQ = GameChanMsg::MSG_GAME_CHAN + 152,
    BUZZING_ACK = GameChanMsg::MSG_GAME_CHAN + 153,
    CALL_BUZZING_REQ = GameChanMsg::MSG_GAME_CHAN + 156,
    CHANGE_SETTING_REQ = GameChanMsg::MSG_GAME_CHAN + 160,
    CHANGE_SETTING_ACK = GameChanMsg::MSG_GAME_CHAN + 161,
    SKIP_CHIU_REQ = GameChanMsg::MSG_GAME_CHAN + 164,
    SKIP_CHIU_ACK = GameChanMsg::MSG_GAME_CHAN + 165,
    SKIP_BUZZ_REQ = GameChanMsg::MSG_GAME_CHAN + 168,
    SKIP_BUZZ_ACK = GameChanMsg::MSG_GAME_CHAN + 169,

    START_GAME_NTF = GameChanMsg::MSG_GAME_CHAN + 130,
    END_GAME_NTF = GameChanMsg::MSG_GAME_CHAN + 134,
    PICK_DESK_NTF = GameChanMsg::MSG_GAME_CHAN + 138,
    PICK_FIRST_NTF = GameChanMsg::MSG_GAME_CHAN + 142,
    PUT_CARD_NTF = GameChanMsg::MSG_GAME_CHAN + 146,
    EAT_CARD_NTF = GameChanMsg::MSG_GAME_CHAN + 150,
    TAKE_CARD_NTF = GameChanMsg::MSG_GAME_CHAN + 154,
    NEXT_NTF = GameChanMsg::MSG_GAME_CHAN + 158,
    NOTICE_BUZZ_NTF = GameChanMsg::MSG_GAME_CHAN + 162,
    CHANGE_CHICKEN_FUND_NTF = GameChanMsg::MSG_GAME_CHAN + 166,
    CHANCE_CHIU_NTF = GameChanMsg::MSG_GAME_CHAN + 170,
    CHANCE_BUZZ_NTF = GameChanMsg::MSG_GAME_CHAN + 174,
    CHANGE_SETTING_NTF = GameChanMsg::MSG_GAME_CHAN + 178,
    CALL_BUZZ_NTF = GameChanMsg::MSG_GAME_CHAN + 182,
    SKIP_CHIU_NTF = GameChanMsg::MSG_GAME_CHAN + 186,
    SKIP_BUZZ_NTF = GameChanMsg::MSG_GAME_CHAN + 190,
};

// --- Requests ---

struct mPickDeskREQ {
    /// The pile, 0 to 4 in the five-pile numbering.
    enum TAG : std::uint8_t { TAG_DESK_ID = 1 };
};
struct mPutCardREQ {
    /// Field 1 is never sent.
    enum TAG : std::uint8_t { TAG_CARD_ID = 2 };
};
struct mEatCardREQ {
    /// Either the chíu flag or the hand card, never both.
    enum TAG : std::uint8_t { TAG_IS_CHIU = 1, TAG_CARD_EAT = 2 };
};
struct mCallBuzzingREQ {
    enum TAG : std::uint8_t { TAG_LIST_BUZZING = 2, TAG_BUZZ_TEXT = 3 };
};
/// The common settings request of a Chắn table, after the ask-to-join flag of field 1.
struct mChangeSettingChanREQ {
    enum TAG : std::uint8_t { TAG_IS_CHICKEN = 128, TAG_GAME_MODE = 129, TAG_TIME_PER_TURN = 130 };
};

// --- Notifications ---

struct mStartGameNTF {
    enum TAG : std::uint8_t { TAG_PLAYER_TURN = 2, TAG_TIME = 3, TAG_TOURNAMENT_CURRENT_ROUND = 4, TAG_MATCH_ID = 5 };
};
/// `TAG_LIST_PURCHASE` is a table: user name, change of balance, balance after.
struct mEndGameNTF {
    enum TAG : std::uint8_t {
        TAG_TIME_PURCHASE = 2,
        TAG_LIST_CARD_DESK_LEFT = 3,
        TAG_LIST_PURCHASE = 4,
        TAG_WANTED_NOTE = 5,
        TAG_IS_DRAW = 6,
        TAG_LIST_BUZZ = 7,
        TAG_BUZZ_POINT = 8,
        TAG_LIST_BUZZ_FAIL = 9,
        TAG_IS_BUZZ_SUCCESS = 10,
    };
};
struct mChooseDeskNTF {
    enum TAG : std::uint8_t { TAG_DESK_ID = 2, TAG_TIME = 3 };
};
struct mChooseFirstNTF {
    enum TAG : std::uint8_t { TAG_USERNAME_FIRST = 2, TAG_DESK_ID = 3, TAG_CARD = 4, TAG_LIST_CARD = 5, TAG_TIME = 6 };
};
struct mPutCardNTF {
    enum TAG : std::uint8_t {
        TAG_USERNAME = 2,
        TAG_CARD_ID = 3,
        TAG_WANTED = 4,
        TAG_WANTED_DESC = 5,
        TAG_TIME = 6,
        TAG_NEXT_USER = 7,
        TAG_USER_GATE_PUT = 8,
        TAG_USER_NEXT_STATE = 9,
    };
};
struct mEatCardNTF {
    enum TAG : std::uint8_t {
        TAG_USERNAME = 2,
        TAG_IS_CHIU = 3,
        TAG_CARD_EAT = 4,
        TAG_CARD_EAT_ONHAND = 5,
        TAG_NEXT_USERNAME = 6,
        TAG_WANTED = 7,
        TAG_WANTED_DESC = 8,
        TAG_TIME = 9,
    };
};
struct mTakeCardNTF {
    enum TAG : std::uint8_t { TAG_USERNAME = 2, TAG_CARD_ID = 3, TAG_TIME = 4, TAG_LASTCARD = 5 };
};
struct mNextNTF {
    enum TAG : std::uint8_t { TAG_NEXT_USERNAME = 2, TAG_TIME = 3 };
};
struct mNoticeBuzzingNTF {
    enum TAG : std::uint8_t { TAG_USERNAME = 2, TAG_IS_ORVERRIDE = 3, TAG_TIME = 4, TAG_CARD_BUZZ = 5 };
};
struct mChanceChiuNTF {
    enum TAG : std::uint8_t { TAG_TIME = 2 };
};
struct mChanceBuzzNTF {
    enum TAG : std::uint8_t { TAG_TIME = 2 };
};
struct mCallBuzzNTF {
    enum TAG : std::uint8_t { TAG_WINNER = 2, TAG_TIME = 3, TAG_LIST_CARD_BUZZ = 4, TAG_LIST_CARD_DESK_LEFT = 5 };
};
/// Chắn's settings fields of the common settings notice.
struct mChangeSettingChanNTF {
    enum TAG : std::uint8_t { TAG_IS_CHICKEN = 128, TAG_GAME_MODE = 129, TAG_TIME_PER_TURN = 130 };
};

/// Chắn's fields of the join snapshot, after the common ones of `mJoinTableBaseACK`.
struct mJoinTableACK {
    enum TAG : std::uint8_t {
        /// Table: user name, vector of hand codes.
        LIST_PLAYER_CARD = 128,
        /// Table: user name, status (0 out, 1 playing, 2 folded, 3 or more declared Ù).
        LIST_PLAYER_STATUS = 129,
        /// Table: user name, table of gate cards (code, type, last flag), vector of tables of eaten groups.
        LIST_PLAYER_CARD_UNDER = 130,
        LIST_CARD_BUZZING = 131,
        TAG_DESK_ID = 132,
        TAG_IS_CHICKEN = 133,
        TAG_GAME_MODE = 134,
        TAG_TIME_PER_TURN = 135,
        CURRENT_PLAYER = 136,
        TAG_PLAYER_STATE = 137,
        TAG_CARD_DESK_LEFT = 138,
        TAG_WAITING_CHIU = 139,
        TAG_WAITING_BUZZ = 140,
        TAG_TIME_SPECIAL = 141,
        TAG_LIST_CARD_DESK = 142,
        TAG_TOURNAMENT_CURRENT_GAME = 143,
        TAG_TOURNAMENT_MAX_GAME = 144,
    };
};

/// The most cards a hand holds: 19 dealt, and the first player's 20th.
constexpr std::size_t handLimit = 20;
/// The most cards any list of a table holds: the deck.
constexpr std::size_t deckSize = 100;

/// The cards of a vector of Chắn codes, of that type, each with its place in the list as its id; codes outside
/// 0..29 are left out, and so is everything past the first `limit` cards, which no screen could show. Nothing when
/// the value is no vector.
[[nodiscard]] std::vector<CardInfo> readCards(const KxValue& codes, std::int32_t type = 0,
                                              std::size_t limit = deckSize);

/// A copy of a received message to hold until later (a pick or a chance that came too early).
[[nodiscard]] KxMessagePtr keepMessage(const KxMessage& message);

// --- The requests, each one expression ---

[[nodiscard]] KxMessagePtr pickDeskRequest(std::int32_t pile);
[[nodiscard]] KxMessagePtr pickFirstRequest(std::int32_t pile);
[[nodiscard]] KxMessagePtr putCardRequest(std::int32_t code);
/// Eats the last card with the hand card of that code.
[[nodiscard]] KxMessagePtr eatCardRequest(std::int32_t code);
[[nodiscard]] KxMessagePtr chiuRequest();
[[nodiscard]] KxMessagePtr takeCardRequest();
[[nodiscard]] KxMessagePtr nextRequest();
[[nodiscard]] KxMessagePtr buzzingRequest();
/// The call: every choice of a combination once (an id chosen three times three times) and the call text.
[[nodiscard]] KxMessagePtr callBuzzingRequest(std::span<const std::int32_t> ids, std::string_view text);
[[nodiscard]] KxMessagePtr skipChiuRequest();
[[nodiscard]] KxMessagePtr skipBuzzRequest();

} // namespace ChanMessage
} // namespace orvex
