#pragma once
/// The records of a Liêng table (game 4, base 13056) over the betting tables' shared ones, and the rule that turns
/// the server's point of a hand into its level.

#include "table/betting/BetRecords.h"

#include <cstdint>
#include <string>

namespace orvex {

using LiengState = BetState;
using LiengUIBehavior = BetUIBehavior;
using LiengChangeStateEvent = BetChangeStateEvent;
using LiengUIBehaviorEvent = BetUIBehaviorEvent;

class UserLiengInfo : public BettingPlayer {
public:
    using BettingPlayer::BettingPlayer;
};

class LiengGameInfo : public BettingTableInfo {
public:
    using BettingTableInfo::BettingTableInfo;
};

/// The levels a Liêng hand can have beyond its points.
enum LiengLevel : std::int32_t { LIENG_DI = 10, LIENG_LIENG = 11, LIENG_SAP = 12 };

/// The level of a hand from the server's point: Sáp, Liêng and Đĩ above their thresholds, otherwise the point in
/// ten-thousands (0 to 9 points; 13 to 19 name no hand).
[[nodiscard]] std::int32_t liengLevel(std::int64_t point);
/// The caption of a level as its text key and argument: the points, or the hand's name; empty for a level that
/// names no hand.
[[nodiscard]] std::string liengLevelCaption(std::int32_t level);

} // namespace orvex
