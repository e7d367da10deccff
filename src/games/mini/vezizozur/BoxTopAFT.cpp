/*
 * Opening the box empties the cached rows, shows an empty first page and asks for the leaderboard;
 * the reply fills the cache and shows page 0 again. Ranks are not read from the reply's table but
 * follow from the order of its rows. Paging moves go to the shared page control.
 */
#include "games/mini/vezizozur/BoxTopAFT.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Label.h"
#include "framework/util/StringUtils.h"
#include "net/ids/VezIzoZurMessages.h"
#include "net/message/Cells.h"
#include "net/message/Request.h"
#include "shell/tops/BoxTopSicbo.h"

#include <fmt/core.h>

namespace orvex {

using namespace VezIzoZurMsg;

void ItemTopAFT::describe(Type<ItemTopAFT>& type) {
    type.field("index", &ItemTopAFT::index)
        .field("_name", &ItemTopAFT::_name)
        .field("moneywin", &ItemTopAFT::moneywin)
        .field("badge", &ItemTopAFT::badge);
}
ORVEX_TYPE(ItemTopAFT, RowItem);

void ItemTopAFT::setInfo(TopAFTInfo pInfo) {
    BaseItem::setInfo(std::move(pInfo));
    // Indexes 0 to 2 show the badge in place of the rank number. Index 3 hides the badge and reads
    // "4".
    const bool medal = _info.index >= 0 && _info.index < 3;
    // Widened before the 1 is added, so the largest 32-bit index cannot overflow.
    setTextOf(index, fmt::format("{}", std::int64_t(_info.index) + 1));
    if (index)
        index->node().setActive(!medal);
    if (badge) {
        badge->node().setActive(medal);
        badge->setRank(medal ? _info.index : -1);
    }
    setTextOf(_name, _info.name);
    setTextOf(moneywin, StringUtils::addDotMoney(_info.moneyWin));
}

void BoxTopAFT::describe(Type<BoxTopAFT>& type) {
    type.field("pages", &BoxTopAFT::pages)
        .required()
        .field("yourRank", &BoxTopAFT::yourRank)
        .field("yourScore", &BoxTopAFT::yourScore)
        .action("nextPage", &BoxTopAFT::nextPage)
        .action("previousPage", &BoxTopAFT::previousPage);
}
ORVEX_TYPE(BoxTopAFT, ListBox);

void BoxTopAFT::onEnable() {
    BaseBox::onEnable();
    // The reply handler appends to this list and takes ranks from its size, so it has to be empty
    // before the request goes out.
    cacheInfos.clear();
    showPage(0);
    ConnectManager::Instance().sendMess(request(VezIzoZurMsg::MSG_GET_LEADERBOARD_REQ));
}

void BoxTopAFT::onExecuteMessage(const KxMessage& msg) {
    if (msg.msgType() != VezIzoZurMsg::MSG_GET_LEADERBOARD_ACK)
        return;
    using A = mLeaderboardWhosLuckyACK;
    if (_scrollView)
        _scrollView->resetPosition();
    // The size before each push is the row's index, so the first row gets 0 and the second 1.
    // Column 0 holds the name and column 1 the winnings.
    if (const auto rows = cells::table(msg.getAt(A::LIST_PLAYER)))
        for (const auto& [row, ignored] : rows->table())
            cacheInfos.push_back(
                {std::int32_t(cacheInfos.size()), cells::number(*rows, row, 1), cells::text(*rows, row, 0)});
    setTextOf(yourRank, fmt::format("{}", cells::number(msg.getAt(A::YOUR_RANK))));
    setTextOf(yourScore, StringUtils::addDotMoney(cells::number(msg.getAt(A::YOUR_SCORE))));
    showPage(0);
}

void BoxTopAFT::nextPage() {
    pages->nextPage();
}

void BoxTopAFT::previousPage() {
    pages->previousPage();
}

} // namespace orvex
