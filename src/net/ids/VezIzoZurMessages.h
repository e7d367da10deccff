#pragma once
/// The ids and field tags of the ticket draw's messages, shared with the server. Requests carry the session id in
/// field 0; replies carry the error code in field 0 and its text in field 1.

#include <cstdint>

namespace orvex {

/// The message ids, in a namespace of their own since other games use the same names.
namespace VezIzoZurMsg {

/// The draw's requests and replies, from its block 5376.
enum GMiniWhosLuckyMsg : std::uint16_t {
    MSG_JOIN_REQ = 5376,
    MSG_JOIN_ACK = 5377,
    MSG_BUY_TICKET_REQ = 5380,
    MSG_BUY_TICKET_ACK = 5381,
    MSG_GET_INFO_REQ = 5384,
    MSG_GET_INFO_ACK = 5385,
    MSG_SHOW_MY_TICKET_REQ = 5388,
    MSG_SHOW_MY_TICKET_ACK = 5389,
    MSG_GET_LEADERBOARD_REQ = 5392,
    MSG_GET_LEADERBOARD_ACK = 5393,
    MSG_GET_PERSONAL_HISTORY_REQ = 5396,
    MSG_GET_PERSONAL_HISTORY_ACK = 5397,
    MSG_GET_GAME_DETAILS_HISTORY_REQ = 5400,
    MSG_GET_GAME_DETAILS_HISTORY_ACK = 5401,
};

/// The draw's notices to every player.
enum GMiniWhosLuckyMsgNtf : std::uint16_t {
    MSG_CHANGE_STATE_NTF = 5537,
};

} // namespace VezIzoZurMsg

/// The states of a match.
enum class StateGameVezIzoZur : std::int32_t { PLAYING = 0, RESULT = 1 };

/// A refused purchase whose tickets were bought all the same: the count stands, and the text says why buying stops.
inline constexpr std::int64_t ERR_BOUGHT_PART = 538103;

/// `MSG_JOIN_ACK`: the match and the prices.
struct mJoinWhosLuckyACK {
    enum TAG : std::uint8_t { STATE = 2, TIME_STATE = 3, GAME_ID = 4, LIST_BET = 5, CURRENT_BET_IDX = 6 };
};

/// `MSG_BUY_TICKET_REQ` and its reply.
struct mBuyTicketREQ {
    enum TAG : std::uint8_t { BET_IDX = 1, COUNTER = 2 };
};
struct mBuyTicketACK {
    enum TAG : std::uint8_t { CURRENT_MONEY = 2, TICKET_COUNT = 3 };
};

/// `MSG_GET_INFO_REQ` and its reply: the tickets sold at one price.
struct mGetInfoWhosLuckyREQ {
    enum TAG : std::uint8_t { BET_IDX = 1 };
};
struct mGetInfoWhosLuckyACK {
    enum TAG : std::uint8_t { STATE = 2, LIST_BUY_TICKET = 3, RESULT = 4, FULLNAME_WINNER = 5 };
};

/// `MSG_CHANGE_STATE_NTF`: a new state, and with a draw its number, its winner and the player's win and balance.
struct mChangeStateWhosLuckyNTF {
    enum TAG : std::uint8_t {
        STATE = 0,
        TIME_STATE = 1,
        RESULT = 2,
        FULLNAME_WINNER = 3,
        CHANGE_MONEY = 4,
        CURRENT_MONEY = 5,
        GAME_ID = 6
    };
};

/// `MSG_SHOW_MY_TICKET_ACK`: the player's ticket numbers in the present match.
struct mShowMyTicketACK {
    enum TAG : std::uint8_t { LIST_TICKET = 2, GAME_ID = 3 };
};

/// `MSG_GET_LEADERBOARD_ACK`: the winners in rank order, and the player's own rank and winnings.
struct mLeaderboardWhosLuckyACK {
    enum TAG : std::uint8_t { LIST_PLAYER = 2, YOUR_RANK = 3, YOUR_SCORE = 4 };
};

/// `MSG_GET_PERSONAL_HISTORY_ACK`: one row a draw the player took part in.
struct mPersonalHistoryWhosLuckyACK {
    enum TAG : std::uint8_t { LIST_TRANSACTION = 2 };
};

/// `MSG_GET_GAME_DETAILS_HISTORY_REQ` and its reply: the tickets and winner of one past match at one price.
struct mGameDetailsWhosLuckyREQ {
    enum TAG : std::uint8_t { GAME_ID = 1, BET_IDX = 2 };
};
struct mGameDetailsWhosLuckyACK {
    enum TAG : std::uint8_t {
        GAME_ID = 2,
        BET_IDX = 3,
        FULLNAME_WINNER = 4,
        MONEY_WINNER = 5,
        TICKET_WINNER = 6,
        LIST_PLAYER = 7
    };
};

} // namespace orvex
