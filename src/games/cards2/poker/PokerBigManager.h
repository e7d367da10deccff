#pragma once
/// The controller of a Poker table: the betting table with the dealer and blinds, the shared cards dealt to the
/// middle of the table as the server names them (0.1 s apart, the row kept centred), the best hand's cards lit at
/// the end, the big blind that follows the table bet (a tournament's too), and pot buttons that bet a share of the
/// pot over the call.

#include "games/cards2/poker/PokerAvatar.h"
#include "games/cards2/poker/PokerRecords.h"
#include "table/betting/BetTable.h"
#include "table/cards/CardItem.h"
#include "table/manager/BaseGameManager.h"

namespace orvex {

class PokerBigManager : public TypedTable<BetTable, PokerBigGameInfo, PokerState, PokerAvatar, UserPokerBigInfo> {
public:
    static void describe(Type<PokerBigManager>& type);

    [[nodiscard]] std::int64_t minBet() const { return stakes().bet; }
    [[nodiscard]] std::int64_t maxBet() const { return stakes().most(); }
    [[nodiscard]] static std::int32_t getLevelByPoint(std::int64_t point) { return pokerLevel(point); }
    /// The game's jackpot banner with a sample amount.
    void showBingoExample() { showBingo(1'000'009); }

    void restartGame() override;
    void dealCardStart(bool immediately) override;
    /// Deals the shared cards named but not yet on the table (only while a match is dealt or played).
    void startDealCardMid(bool immediately);
    void dealCardMid(bool immediately);
    /// The next shared card shows on `card`, face up, and joins the row.
    void addCardMid(CardItem& card, bool immediately);
    /// The purchase box and its request, under this game's names.
    void showBoxBuyPokerCoin() { showBoxBuyGameCoin(); }
    void progressBuyCoinPoker(std::int64_t coins) { progressBuyGameCoin(coins); }
    void resortCardMid(bool immediately);
    [[nodiscard]] const std::vector<Ref<CardItem>>& middleCards() const { return _cardMid; }

    /// The centre of the row of shared cards, and their spacing and scale.
    Ref<Node> anchorMidCard;
    float midSpacing = 92;
    float midScale = 0.8f;

protected:
    [[nodiscard]] std::shared_ptr<BettingTableInfo> newTable() const override;
    [[nodiscard]] SnapshotTags snapshotTags() const override;
    void readSnapshot(const KxMessage& message, BettingTableInfo& record) override;
    void readStart(const KxMessage& message) override;
    void readEndRow(BetSeat& seat, const KxTable& rows, std::uint32_t row) override;
    void readDeal(const KxMessage& message) override;
    [[nodiscard]] std::int64_t potAmount(betmath::PotShare share) const override;
    void onState(BetState state, bool immediately) override;

private:
    /// The big blind, twice the table bet.
    void showBigBlind();

    std::vector<Ref<CardItem>> _cardMid;
    std::int32_t indexDealMid = 0;
    std::int32_t indexDealEffect = 0;
    /// Bumped by each match, so that a delayed deal of the last one does nothing.
    std::uint64_t matchNumber = 0;
};

} // namespace orvex
