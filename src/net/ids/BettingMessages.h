#pragma once
/// The ids and field tags of the two betting table games, Liêng (base 13056) and Poker (base 12544), shared with the
/// server. Their own messages sit at the same offsets from each game's base, and most fields carry the same tags;
/// where the two differ, each game has its own tags below. Requests carry the session id in field 0, replies the
/// error code and text in fields 0 and 1.

#include <cstdint>

namespace orvex {

/// Offsets from the game's base of the messages both betting games have.
struct BettingMsg {
    enum TAG : std::uint16_t {
        BUY_COIN_REQ = 128,
        BUY_COIN_ACK = 129,
        START_GAME_NTF = 130,
        BET_ACTION_REQ = 132,
        BET_ACTION_ACK = 133,
        BUY_COIN_NTF = 134,
        BET_ACTION_NTF = 138,
        DEAL_CARD_NTF = 142,
        END_GAME_NTF = 146,
        TURN_CARDS_NTF = 150,
    };
};

/// The betting action codes of `BET_ACT` and of a snapshot's last action: 0 none yet, 4 seated out of the match.
enum BetAct : std::int32_t { BET_NONE = 0, BET_RAISE = 1, BET_CALL = 2, BET_FOLD = 3, BET_OUT = 4 };

struct mBuyCoinREQ {
    enum TAG : std::uint8_t { CHANGE = 1 };
};
struct mBuyCoinACK {
    enum TAG : std::uint8_t { CHANGE = 2, CURRENT_COIN = 3, CURRENT_MONEY = 4 };
    enum ERROR : std::int32_t { NOT_ENOUGHT_MONEY = 1, LIMITED = 2 };
};
struct mBuyCoinNTF {
    enum TAG : std::uint8_t { USERNAME = 2, CHANGE = 3, CURRENT_COIN = 4 };
};
struct mBetActionREQ {
    enum TAG : std::uint8_t { BET_ACT = 1, MONEY = 2 };
};
/// The acting player is in field 1; field 8 is Liêng's alone.
struct mBetActionNTF {
    enum TAG : std::uint8_t {
        USERNAME = 1,
        BET_ACT = 2,
        MONEY = 3,
        NEXT_USER = 4,
        TIME = 5,
        CURRENT_MONEY = 6,
        FOLLOW_REQUIRE_MONEY = 7,
        ALLOW_FOLLOW = 8,
    };
};
/// Field 2 (the shared cards dealt now) is Poker's alone.
struct mDealCardNTF {
    enum TAG : std::uint8_t { LIST_CARD = 2, USER_NEXT = 3, TIME = 4 };
};
struct mEndGameNTF {
    enum TAG : std::uint8_t { TIME_PURCHASE = 2, LIST_PLAYER_CARDS = 3, LIST_PURCHASE = 4 };
};
struct mTurnCardNTF {
    enum TAG : std::uint8_t { TAG_LIST_PLAYER_CARDS = 2 };
};
struct mLeaveGameBetACK {
    enum TAG : std::uint8_t { CURRENT_MONEY = 2 };
};
/// The snapshot's match rows (both games, field 128).
struct mBetJoinTableACK {
    enum TAG : std::uint8_t { LIST_PLAYER_GAME_INFO = 128 };
};

namespace LiengMsg {
/// Liêng's own message ids (base 13056).
enum GameLiengMsg : std::uint16_t {
    MSG_GAME_LIENG = 13056,
    JOIN_GAME_NTF = 13058,
    LEAVE_GAME_NTF = 13062,
    READY_NTF = 13066,
    BUY_GAMECOIN_REQ = 13184,
    BUY_GAMECOIN_ACK = 13185,
    START_GAME_NTF = 13186,
    BET_ACTION_REQ = 13188,
    BET_ACTION_ACK = 13189,
    BUY_GAMECOIN_NTF = 13190,
    BET_ACTION_NTF = 13194,
    DEAL_CARD_NTF = 13198,
    END_GAME_NTF = 13202,
    TURN_CARDS_NTF = 13206,
};
using mBuyGameCoinREQ = orvex::mBuyCoinREQ;
using mBuyGameCoinACK = orvex::mBuyCoinACK;
using mBuyGameCoinNTF = orvex::mBuyCoinNTF;
using mBetActionREQ = orvex::mBetActionREQ;
using mBetActionNTF = orvex::mBetActionNTF;
using mDealCardNTF = orvex::mDealCardNTF;
using mTurnCardNTF = orvex::mTurnCardNTF;
using mLeaveGameACK = orvex::mLeaveGameBetACK;
using mLeaveTableACK = orvex::mLeaveGameBetACK;
struct mStartGameNTF {
    enum TAG : std::uint8_t { TIME = 2, LIST_CARD = 3, TAG_TOURNAMENT_CURRENT_ROUND = 4, TAG_MATCH_ID = 5 };
};
struct mJoinTableACK {
    enum TAG : std::uint8_t {
        LIST_PLAYER_GAME_INFO = 128,
        BUY_GAMECOIN_MIN = 129,
        BUY_GAMECOIN_MAX = 130,
        CURRENT_PLAYER = 131,
        FOLLOW_REQUIRE_MONEY = 132,
    };
};
/// The rows of the end notice's field 3: column 2 gives the level, column 3 the stored point.
struct mEndGameNTF {
    enum COLUMN : std::int32_t { USERNAME = 0, CARDS = 1, LEVEL_POINT = 2, POINT = 3 };
};
} // namespace LiengMsg

namespace PokerBigMsg {
/// Poker's own message ids (base 12544).
enum GamePokerMsg : std::uint16_t {
    MSG_GAME_POKER = 12544,
    JOIN_GAME_NTF = 12546,
    LEAVE_GAME_NTF = 12550,
    READY_NTF = 12554,
    BUY_POKER_COIN_REQ = 12672,
    BUY_POKER_COIN_ACK = 12673,
    START_GAME_NTF = 12674,
    BET_ACTION_REQ = 12676,
    BET_ACTION_ACK = 12677,
    BUY_POKER_COIN_NTF = 12678,
    BET_ACTION_NTF = 12682,
    DEAL_CARD_NTF = 12686,
    END_GAME_NTF = 12690,
    TURN_CARDS_NTF = 12694,
};
using mBuyPokerCoinREQ = orvex::mBuyCoinREQ;
using mBuyPokerCoinACK = orvex::mBuyCoinACK;
using mBuyPokerCoinNTF = orvex::mBuyCoinNTF;
using mBetActionREQ = orvex::mBetActionREQ;
using mBetActionNTF = orvex::mBetActionNTF;
using mDealCardNTF = orvex::mDealCardNTF;
using mTurnCardNTF = orvex::mTurnCardNTF;
using mLeaveGameACK = orvex::mLeaveGameBetACK;
using mLeaveTableACK = orvex::mLeaveGameBetACK;
struct mStartGameNTF {
    enum TAG : std::uint8_t {
        TIME = 2,
        LIST_CARD = 3,
        PLAYER_D = 4,
        PLAYER_SB = 5,
        PLAYER_BB = 6,
        TAG_TOURNAMENT_CURRENT_ROUND = 7,
        TAG_MATCH_ID = 8,
        TAG_TOURNAMENT_NEXT_TIME = 9,
        TAG_TOURNAMENT_CURRENT_BET = 10,
        TAG_TOURNAMENT_NEXT_BET = 11,
    };
};
struct mJoinTableACK {
    enum TAG : std::uint8_t {
        TAG_TOURNAMENT_ID = 10,
        LIST_PLAYER_GAME_INFO = 128,
        LIST_CARD_GENERAL = 129,
        PLAYER_D = 130,
        PLAYER_SB = 131,
        PLAYER_BB = 132,
        BUY_POKER_MIN = 133,
        BUY_POKER_MAX = 134,
        CURRENT_PLAYER = 135,
        FOLLOW_REQUIRE_MONEY = 136,
        TAG_MATCH_ID = 137,
        TAG_TOURNAMENT_CURRENT_BET = 138,
        TAG_TOURNAMENT_NEXT_TIME = 139,
        TAG_TOURNAMENT_NEXT_BET = 140,
    };
};
/// The rows of the end notice's field 3: column 2 the best hand's cards, column 3 the point.
struct mEndGameNTF {
    enum COLUMN : std::int32_t { USERNAME = 0, CARDS = 1, BEST_CARDS = 2, POINT = 3 };
};
} // namespace PokerBigMsg

} // namespace orvex
