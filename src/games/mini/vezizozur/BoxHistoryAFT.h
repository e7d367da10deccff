#pragma once
/// The player's own draws, asked of the server each time the box opens and shown ten a page; a row of a match that
/// has details opens them.

#include "lists/paging/PagedBox.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvex {

class Label;
class KxTable;
template <class>
class Type;

/// One draw the player took part in.
struct HistoryAFTInfo {
    std::string time;
    std::int64_t moneyBet = 0, moneyWin = 0;
    std::int32_t matchID = 0, tickets = 0;
    /// The index of the ticket price among the draw's prices; 0 for a price that is not among them.
    std::int32_t betIndex = 0;
    bool haveHistory = false;
};

/// The rows of a history reply's table, their prices looked up in `bets`.
[[nodiscard]] std::vector<HistoryAFTInfo> historyRows(const KxTable& rows, const std::vector<std::int64_t>& bets);

class ItemHistoryAFT : public BaseItem<HistoryAFTInfo> {
public:
    static void describe(Type<ItemHistoryAFT>& type);
    void setInfo(HistoryAFTInfo pInfo) override;

    Ref<Label> time, moneyWin, moneyBet, matchID, tickets;
    Ref<Node> btnShowItem;
};

class BoxHistoryAFT : public PagedBox<BoxHistoryAFT, ItemHistoryAFT, HistoryAFTInfo> {
public:
    static void describe(Type<BoxHistoryAFT>& type);
    static constexpr std::int32_t perPage = 10;

    void nextPage();
    void previousPage();

    /// The draw's prices, which the rows' price indexes refer to.
    std::vector<std::int64_t> _bets;

protected:
    void onEnable() override;
    void onExecuteMessage(const KxMessage& msg) override;
};

} // namespace orvex
