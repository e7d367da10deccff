#pragma once
/// One seat of a Poker table: the betting seat with the dealer and blind marker and the hand's name at the end of a
/// match, shown with the result and never for a player who folded.

#include "games/cards2/poker/PokerRecords.h"
#include "table/betting/BetSeat.h"

namespace orvex {

class PokerAvatar : public BetSeat {
public:
    static void describe(Type<PokerAvatar>& type);

    void setRecord(std::shared_ptr<UserGameInfo> record) override;
    void setPositionPoker(PositionPoker position);
    void setLevelCard(std::int32_t level) override;
    void refreshNewMatch() override;

    /// The role marker: 0 dealer, 1 small blind, 2 big blind.
    Ref<NimoFrameCache> iconPositionPoker;
    /// The hand's name, a label inside.
    Ref<Node> frameCuoc;
};

} // namespace orvex
