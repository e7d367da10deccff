/*
 * Supplies the Liêng parts of the betting table: its record, the field tags of its messages, and
 * the rules for levels and pot bets. The overrides read the message fields and pass them to
 * inherited helpers, which do the showing.
 */
#include "games/cards2/lieng/LiengManager.h"

#include "engine/widgets/Label.h"
#include "framework/util/Texts.h"
#include "net/message/Cells.h"

namespace orvex {

void LiengManager::describe(Type<LiengManager>& /*type*/) {}

std::shared_ptr<BettingTableInfo> LiengManager::newTable() const {
    auto record = std::make_shared<LiengGameInfo>();
    record->nameGame = uiText("lieng/name");
    return record;
}

BetTable::SnapshotTags LiengManager::snapshotTags() const {
    using F = LiengMsg::mJoinTableACK;
    return {.buyMin = F::BUY_GAMECOIN_MIN,
            .buyMax = F::BUY_GAMECOIN_MAX,
            .currentPlayer = F::CURRENT_PLAYER,
            .followRequire = F::FOLLOW_REQUIRE_MONEY};
}

void LiengManager::readStart(const KxMessage& message) {
    using F = LiengMsg::mStartGameNTF;
    const auto table = betInfo();
    // Without a table record the whole start notice is dropped, the own hand included.
    if (!table)
        return;
    table->startTournamentMatch(std::int32_t(cells::number(message.getAt(F::TAG_TOURNAMENT_CURRENT_ROUND))));
    table->matchID = cells::text(message.getAt(F::TAG_MATCH_ID));
    // The round and match id are stored in the record before the caption is shown.
    showCaption();
    showOwnHand(message, F::LIST_CARD);
}

void LiengManager::readEndRow(BetSeat& seat, const KxTable& rows, std::uint32_t row) {
    using C = LiengMsg::mEndGameNTF;
    // `liengLevel` is passed as the rule that turns a row's point into a level.
    showEndHand(seat, rows, row, {.cards = C::CARDS, .levelPoint = C::LEVEL_POINT, .point = C::POINT}, liengLevel);
}

std::int64_t LiengManager::potAmount(betmath::PotShare share) const {
    return betmath::potOverBet(stakes(), share);
}

ORVEX_TYPE(LiengManager, BetTable);

} // namespace orvex
