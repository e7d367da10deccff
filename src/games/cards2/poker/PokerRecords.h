#pragma once
/// The records of a Poker table (game 3, base 12544) over the betting tables' shared ones, the tournament report of
/// its table record, and the rule that turns the server's point of a hand into its level.

#include "table/betting/BetRecords.h"
#include "ui/widgets/UIEvents.h"

#include <cstdint>
#include <string>

namespace orvex {

using PokerState = BetState;
using PokerUIBehavior = BetUIBehavior;
using PokerChangeStateEvent = BetChangeStateEvent;
using PokerUIBehaviorEvent = BetUIBehaviorEvent;

class UserPokerBigInfo : public BettingPlayer {
public:
    using BettingPlayer::BettingPlayer;
};

class PokerBigGameInfo : public BettingTableInfo {
public:
    using BettingTableInfo::BettingTableInfo;

    /// The tournament panel's report: the delay as its time, the current and next bets.
    void sendInfoGiaiDau(bool isPlaying) override;
};

/// A scene-bound event with one amount, for components that expose one; nothing of the table raises it.
using EngineEventLong = EventList<std::int64_t>;

/// The hand level 0 (a high card, no caption) to 9 from the server's point.
[[nodiscard]] std::int32_t pokerLevel(std::int64_t point);
/// The name of a level 1 to 9; empty for any other.
[[nodiscard]] std::string pokerLevelCaption(std::int32_t level);

} // namespace orvex
