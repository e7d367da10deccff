#pragma once
/// The ids and field tags of the lottery's messages, shared with the server. Requests carry the session id in
/// field 0, replies the error code and text in fields 0 and 1.

#include <cstdint>

namespace orvex::LotteryMsg {

enum GameLuckyNumberMSG : std::uint16_t {
    MSG_GET_RESULT_REQ = 5632,
    MSG_GET_RESULT_ACK = 5633,
    MSG_PICK_NUMBER_REQ = 5636,
    MSG_PICK_NUMBER_ACK = 5637,
    /// Defined by the server; the client neither sends nor reads them.
    MSG_GET_PROFILE = 5640,
    MSG_GET_PROFILE_ACK = 5641,
};

struct mGetResultREQ {
    enum TAG : std::uint8_t { TAG_DATE_DIFF = 1 };
};

struct mGetResultACK {
    enum TAG : std::uint8_t { TAG_RESULT = 2, TAG_TIME = 3, TAG_LIST_HISTORY = 4 };
};

enum mGetResultError : std::int32_t { ERR_OUT_OF_DATE = 1, ERR_NOTYET_HAVE_RESULT = 2 };

struct mPickNumberREQ {
    enum TAG : std::uint8_t { TAG_TYPE = 1, TAG_NUMBER = 2, TAG_MONEY = 3, TAG_FORCE_BET = 4, TAG_STYLE_INPUT = 5 };
};

struct mPickNumberACK {
    enum TAG : std::uint8_t { CURRENT_BALANCE = 2 };
};

enum mPickNumberError : std::int32_t {
    ERR_OUT_OF_SERVICES = 1,
    ERR_COMEBACK_IN_TOMORROW = 2,
    ERR_TYPE_INVALID = 3,
    ERR_NUMBER_FORMAT_INVALID = 4,
    ERR_NOT_ENOUGHT_MONEY = 5,
    ERR_NOT_RECEIVE = 6,
};

/// The refusal that offers the bet for the next day's draw.
inline constexpr std::int64_t NEXT_DAY_OFFER = 563701;

struct mGetProfileACK {
    enum TAG : std::uint8_t { TAG_PROFILE = 2, TAG_LIMIT = 3, TAG_USER_BETTED = 4 };
};

} // namespace orvex::LotteryMsg
