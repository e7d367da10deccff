#pragma once
/// What the join reply of a Chắn table says, read apart from any scene: the table record to install, with its
/// players, hands, gates, eaten groups, ready marks and statuses; the state to enter once the hands are dealt; the
/// cards left in the draw pile; the tournament; and the table's settings. A table joined in play (or while an Ù is
/// called) is dealt first, so its record says `DEAL_CARD` and `afterDeal` the state it was in; a finished match
/// shows as waiting. Rows of users who are not among the players are skipped, and so are card codes off the deck.

#include "games/cards1/chan/ChanModel.h"
#include "net/message/KxMessage.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace orvex {

struct ChanSnapshot {
    std::shared_ptr<ChanGameInfo> record;
    ChanState afterDeal = ChanState::STATE_GAMING;
    std::int32_t pileCount = 0;
    std::int32_t tournamentId = 0;
    /// The settings: the chicken pot on (1), the win mode, the seconds per turn.
    std::int64_t chicken = 0, mode = 0, seconds = 0;
};

/// Reads a join reply; `self` is the own user name, whose record takes the own move state and open chances.
[[nodiscard]] ChanSnapshot readChanSnapshot(const KxMessage& message, std::string_view self);

} // namespace orvex
