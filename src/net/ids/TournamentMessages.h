#pragma once
/// The ids, field tags and result codes of the tournament messages, and the stages that they carry. Requests
/// carry the session id in field 0; the notifications number their fields from 1, without a result code.

#include <cstdint>

namespace orvex {
namespace TournamentsMessage {

struct TournamentMsg {
    enum TAG : std::uint16_t {
        /// The same number as the lottery's game id; the two never meet.
        MSG_GET_TOURNAMENTS_REQ = 1280,
        MSG_GET_TOURNAMENTS_ACK = 1281,
        MSG_GET_TOURNAMENT_DETAILS_REQ = 1284,
        MSG_GET_TOURANMENT_DETAILS_ACK = 1285,
        MSG_REGISTER_REQ = 1288,
        MSG_REGISTER_ACK = 1289,
        MSG_JOIN_CHATROOM_REQ = 1292,
        MSG_JOIN_CHATROOM_ACK = 1293,
        MSG_CHAT_REQ = 1296,
        MSG_EXIT_CHATROOM_REQ = 1300,
        MSG_GET_CHAT_HISTORY_REQ = 1304,
        MSG_GET_CHAT_HISTORY_ACK = 1305,
        MSG_GET_LIST_TABLE_REQ = 1308,
        MSG_GET_LIST_TABLE_ACK = 1309,
        MSG_GET_TOURNAMENT_HISTORY_REQ = 1312,
        MSG_GET_TOURNAMENT_HISTORY_ACK = 1313,
        MSG_GET_LIST_REGISTER_REQ = 1316,
        MSG_GET_LIST_REGISTER_ACK = 1317,
        MSG_GET_LIST_PLAYER_POINT_REQ = 1320,
        MSG_GET_LIST_PLAYER_POINT_ACK = 1321,
        MSG_GET_TOURNAMENT_INFO_REQ = 1324,
        MSG_GET_TOURNAMENT_INFO_ACK = 1325,
    };
};

struct TournamentMsgNtf {
    enum Msg : std::uint16_t {
        MSG_INVITE_JOIN_TABLE_NTF = 1409,
        MSG_CHAT_NTF = 1413,
        MSG_CHECKIN_NTF = 1417,
        MSG_CHANGE_STATE_NTF = 1421,
        MSG_INVITE_CHECKIN_NTF = 1425,
    };
};

struct mGetTournamentsACK {
    enum TAG : std::uint8_t { TAG_LIST_TOURNAMENTS = 2 };
    enum Error : std::int32_t { ERR_CLOSED = 1 };
};
struct mGetTournamentDetailsREQ {
    enum TAG : std::uint8_t { TAG_ID = 1 };
};
struct mGetTournamentDetailsACK {
    enum TAG : std::uint8_t {
        TAG_NAME = 2,
        TAG_GAME_ID = 3,
        TAG_CONDITION_REQUIRE = 4,
        TAG_LIST_PLAYERS_REGISTERED = 5,
        TAG_TIME_LEFT = 6,
        TAG_TOTAL_REWARD = 7,
        TAG_IS_REGISTERED = 8,
        TAG_STATE = 9,
        TAG_SUBSTATE = 10,
        TAG_RULE = 11,
        TAG_TOTAL_USER_QUALITIFIED = 12,
    };
};
struct mRegisterREQ {
    enum TAG : std::uint8_t { TAG_ID = 1 };
};
struct mRegisterACK {
    enum Error : std::int32_t { ERR_NOT_EXISTS = 1, ERR_STATE_INVALID = 2, ERR_NOT_ENOUGHT_CONDITION_REQUIRED = 3 };
};
struct mJoinChatREQ {
    enum TAG : std::uint8_t { TAG_ID = 1 };
};
struct mJoinChatACK {
    enum TAG : std::uint8_t { TAG_LIST_CHAT_HISTORY = 2, TAG_IS_QUALITIFIED = 3 };
    enum Error : std::int32_t { ERROR_TOURNAMENT_NOT_EXIST = 1, ERROR_INVALID_STATE = 2 };
};
struct mChatREQ {
    enum TAG : std::uint8_t { TAG_CONTENT = 1, TAG_TOURNAMENT_ID = 2 };
};
struct mExitChatRoomREQ {
    enum TAG : std::uint8_t { TAG_ID = 1 };
};
struct mGetChatHistoryREQ {
    enum TAG : std::uint8_t { TAG_ID = 1 };
};
struct mGetChatHistoryACK {
    enum TAG : std::uint8_t { LIST_CHAT_HISTORY = 2 };
};
struct mGetListTableREQ {
    enum TAG : std::uint8_t { TAG_TOURNAMENT_ID = 1, TAG_STATE = 2, TAG_SUB_STATE = 3 };
};
struct mGetListTableACK {
    enum TAG : std::uint8_t { TAG_LIST_RANK = 2, TAG_STATE = 3, TAG_SUB_STATE = 4, TAG_TIME_LEFT = 5 };
    enum Error : std::int32_t { ERROR_TOURNAMENT_NOT_EXIST = 1, STATE_INVALID = 2, SUB_STATE_INVALID = 3 };
};
struct mGetTournamentHistoryACK {
    enum TAG : std::uint8_t { TAG_LIST_HISTORY = 2 };
};
struct mGetListRegisterREQ {
    enum TAG : std::uint8_t { TAG_TOURNAMENT_ID = 1, TAG_PAGE = 2 };
};
struct mGetListRegisterACK {
    enum TAG : std::uint8_t { TAG_TOTAL_PAGE = 2, TAG_LIST_REGISTER = 3 };
    enum Error : std::int32_t { ERROR_PAGE_INVALID = 1 };
};
struct mGetListPlayersREQ {
    enum TAG : std::uint8_t { TAG_TOURNAMENT_ID = 1, TAG_PAGE = 2 };
};
struct mGetListPlayersACK {
    enum TAG : std::uint8_t { TAG_TOTAL_PAGE = 2, TAG_LIST_PLAYERS = 3 };
};
/// `TAG_INFO_IDX` picks the part: 0 the summary, 1 the players, 2 the levels, 3 the rewards.
struct mGetTournamentInfoREQ {
    enum TAG : std::uint8_t { TAG_INFO_IDX = 1, TAG_PAGE = 2, TAG_LIMIT = 3, TAG_TOURNAMENT_ID = 4 };
};
struct mGetTournamentInfo_Summary_ACK {
    enum TAG : std::uint8_t {
        TAG_INFO_IDX = 2,
        TAG_GAME_ID = 3,
        TAG_TOURNAMENT_NAME = 4,
        TAG_REWARD = 5,
        TAG_STATE = 6,
        TAG_SUB_STATE = 7,
        TAG_TIME_LEFT = 8,
        TAG_INFO = 9,
        TAG_TABLE_INFO = 10,
    };
};
struct mGetTournamentInfo_ListPlayers_ACK {
    enum TAG : std::uint8_t { TAG_INFO_IDX = 2, TAG_TOTAL_PAGE = 3, TAG_LIST_PLAYERS = 4 };
};
struct mGetTournamentInfo_List_Level_ACK {
    enum TAG : std::uint8_t { TAG_INFO_IDX = 2, TAG_TOTAL_PAGE = 3, TAG_LIST_LEVEL = 4 };
};
struct mGetTournamentInfo_List_Reward_ACK {
    enum TAG : std::uint8_t { TAG_INFO_IDX = 2, TAG_TOTAL_PAGE = 3, TAG_LIST_REWARD = 4 };
};
struct mInviteJoinTableNTF {
    enum TAG : std::uint8_t { TAG_TOURNAMENT_NAME = 1, TAG_GAME_ID = 2, TAG_TABLE_ID = 3, TAG_STATE = 4 };
};
struct mChatNTF {
    enum TAG : std::uint8_t { TAG_FULLNAME = 1, TAG_CONTENT = 2 };
};
struct mCheckInNTF {
    enum TAG : std::uint8_t { TAG_FULLNAME = 1 };
};
struct mInviteCheckInNTF {
    enum TAG : std::uint8_t { TAG_TOURNAMENT_NAME = 1, TAG_TOURNAMENT_ID = 2 };
};

} // namespace TournamentsMessage

/// The stages of a tournament, as `TAG_STATE` fields carry them. Each stage after check-in has a starting, a running
/// and an ending value, except the final, which has no ending value.
struct TournamentState {
    enum Value : std::int32_t {
        NOT_START = 0,
        STATE_REGISTER = 1,
        STATE_CHECKIN = 2,
        STARTING_PRE_STATE = 3,
        PRE_STATE = 4,
        ENDING_PRESTATE = 5,
        STARTING_GROUP_STATE = 6,
        GROUP_STATE = 7,
        ENDING_GROUP_STATE = 8,
        STARTING_KNOCKOUT_STATE = 9,
        KNOCKOUT_STATE = 10,
        ENDING_KNOCKOUT_STATE = 11,
        STARTING_QUARTER_FINAL = 12,
        QUARTER_FINAL = 13,
        ENDING_QUARTER_FINAL = 14,
        STARTING_SEMI_FINAL = 15,
        SEMI_FINAL = 16,
        ENDING_SEMI_FINAL = 17,
        STARTING_THE_FINALS = 18,
        THE_FINALS = 19,
        ENDED = 20,
        CLOSED = 21,
    };
};

} // namespace orvex
