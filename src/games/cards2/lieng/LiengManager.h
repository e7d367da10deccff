#pragma once
/// The controller of a Liêng table: the betting table with Liêng's snapshot fields, its start notice (the own
/// three cards, the match id, the tournament round), the end notice's levels, and pot buttons that bet a share of
/// the pot over one table bet.

#include "games/cards2/lieng/LiengAvatar.h"
#include "games/cards2/lieng/LiengRecords.h"
#include "table/betting/BetTable.h"
#include "table/manager/BaseGameManager.h"

namespace orvex {

class LiengManager : public TypedTable<BetTable, LiengGameInfo, LiengState, LiengAvatar, UserLiengInfo> {
public:
    static void describe(Type<LiengManager>& type);

    /// The table bet, and the most the own player may bet now.
    [[nodiscard]] std::int64_t minBet() const { return stakes().bet; }
    [[nodiscard]] std::int64_t maxBet() const { return stakes().most(); }
    [[nodiscard]] static std::int32_t getLevelByPoint(std::int64_t point) { return liengLevel(point); }

protected:
    [[nodiscard]] std::shared_ptr<BettingTableInfo> newTable() const override;
    [[nodiscard]] SnapshotTags snapshotTags() const override;
    void readStart(const KxMessage& message) override;
    void readEndRow(BetSeat& seat, const KxTable& rows, std::uint32_t row) override;
    [[nodiscard]] std::int64_t potAmount(betmath::PotShare share) const override;
};

} // namespace orvex
