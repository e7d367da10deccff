#pragma once
/// The records through which a Chắn table is described: the table's and the player's state, the player record
/// (whose hand is always kept arranged), the table record with its turn holder, and the two events of the event bus
/// through which the table's manager and its views talk: the table entering a state, and a change of what the
/// action buttons offer.

#include "engine/base/Ref.h"
#include "table/model/CardInfo.h"
#include "table/model/CardPlayerInfo.h"
#include "table/model/GameInfo.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orvex {

class ChanCard;

enum class ChanState : std::int32_t {
    WAIT_START = 0,
    END_GAME = 1,
    STATE_PICK_DESK = 2,
    STATE_PICK_FIRST = 3,
    STATE_GAMING = 4,
    STATE_BUZZING = 5,
    DEAL_CARD = 6,
};

/// What a player is expected to do next.
enum class StatePlayerChan : std::int32_t {
    NOTHING = 0,
    /// Eat the card put, or draw.
    EAT_1 = 1,
    /// Eat the card drawn, or pass.
    EAT_2 = 2,
    PUT = 3,
    PUT_AFTER_CHIU = 4,
    /// Call the Ù.
    BUZZING = 5,
};

class UserChanInfo : public UserGameBaseCardInfo<CardInfo> {
public:
    UserChanInfo() = default;
    UserChanInfo(std::string name, std::int64_t money, std::string_view avatar, std::string social, bool host,
                 bool inGame, bool ready)
        : UserGameBaseCardInfo(std::move(name), money, avatar, std::move(social), host, inGame) {
        isReady = ready;
    }

    /// Stores the cards arranged (pairs, then rank groups, then single cards).
    void setListCards(std::vector<CardInfo> cards) override;
    /// Clears what belongs to one match.
    void clearMatch();

    bool waitChiu = false;
    bool waitU = false;
    bool isBingo = false;
    bool isAblechiu = false;
    bool isFold = false;
    float timeLeft = 0;
    /// Has eaten or put a red card in this match.
    bool EatRed = false;
    StatePlayerChan _state = StatePlayerChan::NOTHING;
    /// The eaten groups, in the order they were formed.
    std::vector<std::vector<CardInfo>> groupCard;
    /// The gate (cửa), in arrival order.
    std::vector<CardInfo> gateChiCards;
};

class ChanGameInfo : public GameCardInfo<UserChanInfo, CardInfo, ChanState> {
public:
    ChanGameInfo() = default;
    ChanGameInfo(std::string name, std::string matchId, std::int64_t bet, ChanState state, std::int32_t time,
                 bool askJoin)
        : GameCardInfo(std::move(name), std::move(matchId), bet, askJoin), _time(time), _nBetMoney(bet) {
        setStateGame(state);
    }

    [[nodiscard]] const std::string& UserTurning() const { return userTurning; }
    /// A different holder is told to `onChangeTurn` (old, new) and the old one kept in `previousTurning`.
    void setUserTurning(const std::string& value);

    /// Seconds per turn; also how long the table's hints stay.
    std::int32_t _time = 0;
    std::int64_t _nBetMoney = 0;
    std::string previousTurning;
    /// The draw pile picked, -1 for none.
    std::int32_t tagDeskID = -1;
    std::vector<CardInfo> listCardNoc;
    std::vector<CardInfo> listCardWin;
    std::function<void(const std::string&, const std::string&)> onChangeTurn;

private:
    std::string userTurning;
};

/// The table entered a state; `IsInit` sets it up at once, without the animations of a live change.
struct ChanChangeStateEvent {
    ChanChangeStateEvent(ChanState state, bool init) : StateGame(state), IsInit(init) {}
    ChanState StateGame;
    bool IsInit;
};

enum class CHANUIBehavior : std::int32_t {
    OUTGAME = 0,
    INGAME = 1,
    READY = 2,
    UNREADY = 3,
    PICK_DESK = 4,
    PICK_FIST = 5,
    MYTURN = 6,
    MYTURN_BUT_NOTHING = 7,
    ANOTHER_TURN = 8,
    BEFORE_TAKE = 9,
    AFTER_TAKE = 10,
    AFTER_EAT = 11,
    AFTER_EAT_CHIU = 12,
    BUZZING = 13,
    CHIU = 14,
    DONE_CHIU = 15,
    U = 16,
    DONE_U = 17,
    /// [the card] when a hand card became chosen, nothing when the choice was released.
    CHOOSED_CARD = 18,
    /// [the card] that entered a gate as the last card.
    LAST_CARD = 19,
    /// `flag`: a match is running.
    GAMING = 20,
};

struct CHANUIBehaviorEvent {
    explicit CHANUIBehaviorEvent(CHANUIBehavior what, std::vector<Ref<ChanCard>> cards = {}, bool value = false)
        : behavior(what), parameter(std::move(cards)), flag(value) {}
    /// Marks the event as held and gives a copy so marked, for a listener that passes it on later.
    CHANUIBehaviorEvent holdEventBefore() {
        hold = true;
        return *this;
    }
    CHANUIBehavior behavior;
    std::vector<Ref<ChanCard>> parameter;
    bool flag = false;
    bool hold = false;
};

} // namespace orvex
