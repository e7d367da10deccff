#pragma once
/// The records through which a Mậu binh table is described: the table's states and their ring, the player record
/// with its two arrangement flags, the table record with the arrangement time, the rewards earned during a match,
/// and the two events of the event bus through which the table's manager and its seats talk: the table entering a
/// state (`MauBinhChangeState`) and a change of the table's controls (`MauBinhUIBehavior`).

#include "table/model/CardInfo.h"
#include "table/model/CardPlayerInfo.h"
#include "table/model/GameInfo.h"

#include "engine/base/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

enum class STATE_GAME_MB : std::int32_t { WAIT_START = 0, END_GAME = 1, START_GAME = 2, DEAL_CARD = 3 };

/// Whether a number from the server is one of the states.
[[nodiscard]] constexpr bool isStateMb(std::int64_t value) {
    return value >= 0 && value <= 3;
}

enum class MAUBINH_UI : std::int32_t {
    READY = 0,
    SORT_COMPLETE = 1,
    SORT_BINGO = 2,
    RESORT = 3,
    UNREADY = 4,
    OUTGAME = 5,
    INGAME = 6,
    SWAP_BINGO = 7,
};

class UserMauBinhInfo : public UserGameCardInfo {
public:
    UserMauBinhInfo() = default;
    UserMauBinhInfo(std::string name, std::int64_t balance, std::string_view avatar, std::string social, bool host,
                    bool inGame, bool ready, bool swapDone)
        : UserGameCardInfo(std::move(name), balance, avatar, std::move(social), host, inGame), isSwapDone(swapDone) {
        isReady = ready;
    }

    /// The player has finished arranging the hand.
    bool isSwapDone = false;
    /// The player has declared the hand a special hand.
    bool isBingo = false;
};

/// Finds a player by user name (exact); -1 when none, the first of two of the same name.
struct UserMauBinhSuport {
    [[nodiscard]] static std::int32_t findIndexUserName(const std::vector<std::shared_ptr<UserMauBinhInfo>>& pList,
                                                        std::string_view pUserName) {
        return orvex::findIndexUserName(pList, pUserName);
    }
};

class MauBinhGameInfo : public GameCardInfo<UserMauBinhInfo, CardInfo, STATE_GAME_MB> {
public:
    MauBinhGameInfo() = default;
    MauBinhGameInfo(std::string name, std::string matchId, std::int64_t bet, STATE_GAME_MB state, float time,
                    bool askJoin, std::int32_t timeSetting)
        : GameCardInfo(std::move(name), std::move(matchId), bet, askJoin), _time(time), _timeSetting(timeSetting) {
        setStateGame(state);
    }

    float _time = 0;
    /// The arrangement time in seconds.
    std::int32_t _timeSetting = 0;
};

/// The challenge rewards earned at one place of the table during a match, shown together at its end.
struct ItemEffMBListInfo {
    ItemEffMBListInfo(std::vector<std::int32_t> ids, Vec3 position, std::vector<std::int64_t> amounts, bool me)
        : money(std::move(amounts)), posTo(position), index(std::move(ids)), isMe(me) {}
    std::vector<std::int64_t> money;
    Vec3 posTo{};
    std::vector<std::int32_t> index;
    bool isMe = false;
};

/// The table enters a state; `IsInit` sets it up at once, as after a join snapshot.
struct MauBinhChangeState {
    MauBinhChangeState(STATE_GAME_MB state, bool init) : StateGame(state), IsInit(init) {}
    STATE_GAME_MB StateGame;
    bool IsInit;
};

/// A change of the table's controls, with a flag (`SORT_COMPLETE`, `SORT_BINGO`) or a level (`SWAP_BINGO`).
struct MauBinhUIBehavior {
    explicit MauBinhUIBehavior(MAUBINH_UI behavior, std::int32_t parameter = 0)
        : UiBehavior(behavior), Parameter(parameter) {}
    MAUBINH_UI UiBehavior;
    std::int32_t Parameter;
};

} // namespace orvex
