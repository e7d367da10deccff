#pragma once
/// The records and events of the betting tables (Liêng and Poker): the states and the own player's controls, the
/// events through which the table tells its seats, the player record with the match's stake and last action, and
/// the table record with the pot, the buy-in limits, the turn and the shared cards.

#include "net/ids/BettingMessages.h"
#include "table/model/CardInfo.h"
#include "table/model/CardPlayerInfo.h"
#include "table/model/GameInfo.h"

#include <any>
#include <cstdint>
#include <string>
#include <vector>

namespace orvex {

/// The ring of a betting table: waiting, the result, the deal, the betting.
enum class BetState : std::int32_t { WAIT_START = 0, END_GAME = 1, DEAL_CARD = 2, GAMING = 3 };

/// What the own player's controls should show.
enum class BetUIBehavior : std::int32_t {
    /// The own player stood up.
    OUTGAME = 0,
    /// The own player sits and waits for a match (the own seat as parameter).
    INGAME = 1,
    READY = 2,
    UNREADY = 3,
    /// The own player must act.
    MYTURN = 4,
    /// It is not, or no longer, the own player's turn.
    OUTTURN = 5,
    /// A player's turn begins (the user name as parameter).
    TURN = 6,
};

/// A player's role in a Poker match.
enum class PositionPoker : std::int32_t { NORMAL = 0, D = 1, SB = 2, BB = 3 };

/// The table's state changed; `IsInit` when it is laid out at once from a snapshot.
struct BetChangeStateEvent {
    BetState StateGame = BetState::WAIT_START;
    bool IsInit = false;
};

struct BetUIBehaviorEvent {
    BetUIBehavior Behavior = BetUIBehavior::OUTTURN;
    /// A user name (text) for `TURN`; none for the others.
    std::string Parameter;
};

/// One player of a betting table. Its ready mark is the shared record's one flag.
class BettingPlayer : public UserGameCardInfo {
public:
    using UserGameCardInfo::UserGameCardInfo;

    /// What the player has put into the current match.
    std::int64_t moneyBetted = 0;
    /// The last betting action (`BetAct`).
    std::int32_t typeActioning = BET_NONE;
    /// The hand's point from the end of the match.
    std::int64_t pointCard = 0;
    /// The role in the match; Poker's alone.
    PositionPoker positionPoker = PositionPoker::NORMAL;
};

/// One betting table and its match.
class BettingTableInfo : public GameCardInfo<BettingPlayer, CardInfo, BetState> {
public:
    using GameCardInfo::GameCardInfo;

    /// The fewest chips a player must hold to play, and the most a purchase may bring them to.
    std::int64_t minBet = 0;
    std::int64_t maxBet = 0;
    /// User name of the player whose turn it is; empty between matches.
    std::string _userTurn;
    /// The pot: every stake of the current match.
    std::int64_t totalBet = 0;
    /// The shared cards named so far in the match (Poker), in dealing order.
    std::vector<CardInfo> _listCardMis;
};

} // namespace orvex
