/*
 * Fetches the player's draws and shows them in pages. Opening the box empties the cache, shows a
 * blank first page and sends the request; the reply is turned into rows by `historyRows`, appended
 * to the cache and shown from page 0. `_bets` has to be filled before the reply comes, because the
 * price indexes are worked out at that moment.
 */
#include "games/mini/vezizozur/BoxHistoryAFT.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Label.h"
#include "framework/util/StringUtils.h"
#include "framework/util/TimeExtension.h"
#include "net/ids/VezIzoZurMessages.h"
#include "net/message/Cells.h"
#include "net/message/Request.h"

#include <fmt/core.h>

namespace orvex {

using namespace VezIzoZurMsg;

std::vector<HistoryAFTInfo> historyRows(const KxTable& rows, const std::vector<std::int64_t>& bets) {
    std::vector<HistoryAFTInfo> found;
    // The table's key is what `cells::number` needs to read a cell. Columns are 0 match id, 1 Unix
    // time, 2 price, 3 tickets, 4 winnings, 5 details flag.
    for (const auto& [row, ignored] : rows.table()) {
        HistoryAFTInfo info;
        const LocalDateTime t = TimeExtension::UnixTimeStampToDateTime(double(cells::number(rows, row, 1)));
        info.time =
            fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", t.day, t.month, t.year, t.hour, t.minute, t.second);
        info.moneyBet = cells::number(rows, row, 2);
        // The search runs to the end, so the last of equal prices wins: 5,000 in {1,000, 5,000,
        // 5,000} gives 2. A price not found leaves 0, the same as the first price.
        for (std::size_t i = 0; i < bets.size(); ++i)
            if (bets[i] == info.moneyBet)
                info.betIndex = std::int32_t(i);
        info.matchID = std::int32_t(cells::number(rows, row, 0));
        info.tickets = std::int32_t(cells::number(rows, row, 3));
        info.moneyWin = cells::number(rows, row, 4);
        info.haveHistory = cells::number(rows, row, 5) == 1;
        found.push_back(std::move(info));
    }
    return found;
}

void ItemHistoryAFT::describe(Type<ItemHistoryAFT>& type) {
    type.field("time", &ItemHistoryAFT::time)
        .field("moneyWin", &ItemHistoryAFT::moneyWin)
        .field("moneyBet", &ItemHistoryAFT::moneyBet)
        .field("matchID", &ItemHistoryAFT::matchID)
        .field("tickets", &ItemHistoryAFT::tickets)
        .field("btnShowItem", &ItemHistoryAFT::btnShowItem);
}
ORVEX_TYPE(ItemHistoryAFT, RowItem);

void ItemHistoryAFT::setInfo(HistoryAFTInfo pInfo) {
    BaseItem::setInfo(std::move(pInfo));
    setTextOf(time, _info.time);
    setTextOf(moneyWin, StringUtils::convertMoneyAndAddText(_info.moneyWin));
    setTextOf(moneyBet, StringUtils::addDotMoney(_info.moneyBet));
    // Pads to six digits: 42 shows as "#000042", and longer ids are not cut.
    setTextOf(matchID, fmt::format("#{:06}", _info.matchID));
    setTextOf(tickets, fmt::format("{}", _info.tickets));
    if (btnShowItem)
        btnShowItem->setActive(_info.haveHistory);
}

void BoxHistoryAFT::describe(Type<BoxHistoryAFT>& type) {
    type.field("pages", &BoxHistoryAFT::pages)
        .required()
        .action("nextPage", &BoxHistoryAFT::nextPage)
        .action("previousPage", &BoxHistoryAFT::previousPage);
}
ORVEX_TYPE(BoxHistoryAFT, ListBox);

void BoxHistoryAFT::onEnable() {
    BaseBox::onEnable();
    // Replies are appended, so without this a reopened box would list the old rows again.
    cacheInfos.clear();
    showPage(0);
    ConnectManager::Instance().sendMess(request(MSG_GET_PERSONAL_HISTORY_REQ));
}

void BoxHistoryAFT::onExecuteMessage(const KxMessage& msg) {
    if (msg.msgType() != MSG_GET_PERSONAL_HISTORY_ACK)
        return;
    if (const auto rows = cells::table(msg.getAt(mPersonalHistoryWhosLuckyACK::LIST_TRANSACTION))) {
        auto more = historyRows(*rows, _bets);
        cacheInfos.insert(cacheInfos.end(), more.begin(), more.end());
    }
    // Runs even when the reply holds no table, and brings the player back to the first page.
    showPage(0);
}

void BoxHistoryAFT::nextPage() {
    pages->nextPage();
}

void BoxHistoryAFT::previousPage() {
    pages->previousPage();
}

} // namespace orvex
