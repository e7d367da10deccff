#pragma once
/// The ids and field tags of Mậu binh's own messages, shared with the server, the readers of what the server sends
/// (checked before anything indexes with them) and the two requests of a player arranging a hand. The common table
/// messages sit at the offsets of `GameBaseMsg` and `GameBaseMsgNTF` from `GameMauBinhMsg::START_DEFINE_MAUBINH`.
/// Requests carry the session id in field 0, replies the error code and text in fields 0 and 1.

#include "net/ids/GameConfig.h"
#include "net/message/KxMessage.h"
#include "table/model/CardInfo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvex {

struct GameMauBinhMsg {
    static constexpr std::uint16_t START_DEFINE_MAUBINH = 12288;
};
static_assert(GameConfig::StartDefineMsg(GameConfig::GAME_MAUBINH) == GameMauBinhMsg::START_DEFINE_MAUBINH);

namespace MauBinhDefineMessage {

enum MsgId : std::uint16_t {
    SWAP_CARD_REQ = GameMauBinhMsg::START_DEFINE_MAUBINH + 128,
    CHANGE_SWAP_STATE_REQ = GameMauBinhMsg::START_DEFINE_MAUBINH + 132,
    START_GAME_NTF = GameMauBinhMsg::START_DEFINE_MAUBINH + 130,
    CHANGE_SWAP_STATE_NTF = GameMauBinhMsg::START_DEFINE_MAUBINH + 134,
    END_GAME_NTF = GameMauBinhMsg::START_DEFINE_MAUBINH + 138,
    CHALLENGE_REWARD_NOTICE = GameMauBinhMsg::START_DEFINE_MAUBINH + 142,
};

/// The table's state as the server sends it in the join snapshot.
enum STATE_SERVER_MB : std::int32_t {
    SERVER_WAIT_START = 0,
    SERVER_END_GAME = 1,
    SERVER_START_GAME = 2,
    SERVER_DEAL_CARD = 3
};

/// A player's match status in the snapshot; any value above 2 is a finished arrangement with a special hand.
enum PLAYER_STATUS : std::int32_t { NOT_PLAY = 0, SWAPPING = 1, SWAP_DONE = 2, SWAP_DONE_BINGO = 3 };

/// Mậu binh's fields of the join snapshot, after the common ones of `mJoinTableBaseACK`.
struct mJoinTableACK {
    enum TAG : std::uint8_t {
        LIST_PLAYER_CARD = 128,
        LIST_PLAYER_STATUS = 129,
        TAG_TIME_PER_TURN = 130,
        TAG_TOURNAMENT_CURRENT_GAME = 131,
        TAG_TOURNAMENT_MAX_GAME = 132,
    };
};
struct mSwapCardREQ {
    enum TAG : std::uint8_t { CARD_1_POS = 1, CARD_2_POS = 2 };
};
struct mChangeSwapStateREQ {
    enum TAG : std::uint8_t { IS_SWAP_DONE = 2, IS_BINGO = 3 };
};
struct mStartGameNTF {
    enum TAG : std::uint8_t { TIME_PLAY = 2, LIST_CARD = 3, TAG_TOURNAMENT_CURRENT_ROUND = 4, TAG_MATCH_ID = 5 };
};
struct mChangeSwapStateNTF {
    enum TAG : std::uint8_t { USERNAME = 2, IS_SWAP_DONE = 3 };
};
struct mEndGameNTF {
    enum TAG : std::uint8_t {
        TIME_PURCHASE = 2,
        LIST_PLAYER_CARDS = 3,
        LIST_PLAYER_STATUS = 4,
        LIST_PURCHASE_BINGO = 5,
        LIST_PURCHASE_1 = 6,
        LIST_PURCHASE_2 = 7,
        LIST_PURCHASE_3 = 8,
        LIST_PURCHASE_LOSE = 9,
        LIST_PURCHASE_ALL_LOSE = 10,
        LIST_PURCHASE_A = 11,
        LIST_PLAYER_INFO_AFTER_PURCHASE = 12,
    };
};
struct mChangeSettingNTF {
    enum TAG : std::uint8_t { TAG_TIME_PER_ROUND = 128 };
};
struct mChallengeRewardNTF {
    enum TAG_BASE : std::uint8_t {
        TAG_USERNAME = 1,
        TAG_CHALLENGE_ID = 2,
        TAG_CHALLENGE_NAME = 3,
        TAG_REWARD_AMOUNT = 4
    };
};

/// The steps of a match's result, in the order they are shown.
enum ResultStep : std::int32_t {
    STEP_BINGO = 0,
    STEP_CHI_1 = 1,
    STEP_CHI_2 = 2,
    STEP_CHI_3 = 3,
    STEP_SWEEP = 4,
    STEP_SWEEP_ALL = 5,
    STEP_ACES = 6,
    STEP_TOTAL = 7,
    STEP_COUNT = 8,
};

/// A hand from the server: exactly 13 codes inside the deck, or none (a hand of another length or with a code
/// outside the deck is logged and dropped whole, since its chi would be misread).
[[nodiscard]] std::optional<std::vector<CardInfo>> readHand(const KxValue& codes);

/// One player's line in one step of a match's result.
struct PlayerResult {
    PlayerResult() = default;
    PlayerResult(std::string user, std::int64_t change, std::int64_t balance, std::int32_t state)
        : username(std::move(user)), changeMoney(change), currentBlance(balance), status(state) {}
    std::string username;
    std::int64_t changeMoney = 0;
    std::int64_t currentBlance = 0;
    /// 2 when the player was paid as a special hand in the special-hand step, else 1.
    std::int32_t status = 1;
};

/// A match's end as read from its notice: the seconds of the result, every arranged hand, and the payments by step
/// (an absent step is none, so that step k is always entry k).
struct EndGameRead {
    float seconds = 0;
    std::vector<std::pair<std::string, std::vector<CardInfo>>> hands;
    std::vector<std::optional<std::vector<PlayerResult>>> steps;
    /// Rows of the special-hand step paid as a special hand.
    std::int32_t countBingo = 0;
};
[[nodiscard]] EndGameRead readEndGame(const KxMessage& message);

/// The swap of two positions of the own hand, the first-chosen card's first.
[[nodiscard]] KxMessagePtr swapCardRequest(std::int32_t first, std::int32_t second);
/// The arrangement finished (`done`) or taken back, with the special hand declared or not.
[[nodiscard]] KxMessagePtr changeSwapStateRequest(bool done, bool bingo);

} // namespace MauBinhDefineMessage
} // namespace orvex
