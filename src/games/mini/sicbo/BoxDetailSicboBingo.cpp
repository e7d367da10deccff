// The winners of one jackpot match, a page at a time from the history service.
#include "games/mini/sicbo/BoxSicboHistory.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Label.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "lists/paging/PageBar.h"
#include "net/history/HistoryService.h"
#include "net/session/SupportScripts.h"
#include "net/session/UserInfo.h"
#include "ui/widgets/UIElement.h"

#include <algorithm>

namespace orvex {

// Both labels are required, which is why `setInfo` uses them without a null test.
void ItemTopSicboBingo::describe(Type<ItemTopSicboBingo>& type) {
    type.field("name", &ItemTopSicboBingo::name).required().field("money", &ItemTopSicboBingo::money).required();
}
ORVEX_TYPE(ItemTopSicboBingo, RowItem);

void ItemTopSicboBingo::setInfo(ItemTopSicboBingoInfo pInfo) {
    BaseItem::setInfo(std::move(pInfo));
    money->setText(StringUtils::addDotMoney(_info.money));
    name->setText(_info.name);
    // The player's own row stands out in the money colour.
    const bool own = _info.name == UserInfo::Instance().Fullname();
    // Each label gets a role in both cases, so a row that showed the player before returns to the
    // ordinary look when it is given somebody else.
    name->setRole(own ? "money" : "body");
    money->setRole(own ? "money" : "strong");
}

void BoxDetailSicboBingo::describe(Type<BoxDetailSicboBingo>& type) {
    type.field("mathid", &BoxDetailSicboBingo::mathid)
        .field("moneyBingo", &BoxDetailSicboBingo::moneyBingo)
        .field("time", &BoxDetailSicboBingo::time)
        .field("totalwin", &BoxDetailSicboBingo::totalwin)
        .field("result", &BoxDetailSicboBingo::result)
        .field("pages", &BoxDetailSicboBingo::pages)
        .required()
        .action("closeBox", &BoxDetailSicboBingo::closeBox);
}
ORVEX_TYPE(BoxDetailSicboBingo, ListBox);

// Page changes made on the bar lead to `changePage`, the same way that the first load takes.
// `pages` is a required field and is used here without a test.
void BoxDetailSicboBingo::awake() {
    BaseBox::awake();
    paging = pages->pageChanged.connect([this](std::int32_t page) { changePage(page); });
}

void BoxDetailSicboBingo::show(std::int64_t match) {
    // The match must be stored before the box is activated, because `onEnable` requests the first
    // page with it.
    matchID = match;
    // A box that is already open gets no new `onEnable`, so the page count is reset and the first
    // page requested here.
    if (node().activeSelf()) {
        limitPage = 1;
        changePage(0);
        return;
    }
    if (UIElement* element = node().get<UIElement>())
        element->show();
    else
        node().setActive(true);
}

void BoxDetailSicboBingo::closeBox() {
    if (UIElement* element = node().get<UIElement>())
        element->close();
    else
        node().setActive(false);
}

// Starts every opening from a single known page and blank heading labels, so nothing of the
// previous match is seen before the reply.
void BoxDetailSicboBingo::onEnable() {
    BaseBox::onEnable();
    limitPage = 1;
    for (const Ref<Label>* label : {&mathid, &moneyBingo, &time, &totalwin, &result})
        setTextOf(*label, {});
    changePage(0);
}

// Pages count from 0 here, and the bar takes the last index, hence `limitPage - 1`. The old rows
// are removed at once rather than when the reply comes.
void BoxDetailSicboBingo::changePage(std::int32_t page) {
    pages->show(page, limitPage - 1);
    executeInfos({});
    // The page is read back from the bar, so the request asks for the page that the bar actually
    // stands on.
    const std::int32_t asking = pages->page();
    // Numbers the requests so that only the newest is answered: if ticket 4 is still out when
    // ticket 5 is sent, the reply to 4 no longer equals `asked` and is dropped. The service counts
    // pages from 1, so page 0 is sent as 1.
    const std::uint32_t ticket = ++asked;
    const nlohmann::ordered_json body = {{"match_id", matchID},
                                         {"limit", perPage},
                                         {"page", asking + 1},
                                         {"request_msg_type", ComonMsg::MSG_GET_SICBO_BINGO_DETAILS}};
    HistoryService::post(
        *this, body,
        [this, asking, ticket](const HistoryReply& reply) {
            if (ticket == asked)
                onReply(asking, reply);
        },
        true);
}

void BoxDetailSicboBingo::onReply(std::int32_t page, const HistoryReply& reply) {
    // A failure, or a page without rows, is shown as it is: asking again would only get the same answer. A later
    // page that has emptied meanwhile sends the player back to the first, once.
    if (!reply.ok)
        return;
    const bool hasData = reply.body.contains("data");
    // The test for `page > 0` is what ends the retry: an empty first page falls through and is
    // shown without rows.
    if (!hasData && page > 0) {
        changePage(0);
        return;
    }
    // The heading is written only when the reply brings an `info` object; otherwise the labels
    // keep what they had.
    if (const auto info = reply.body.find("info"); info != reply.body.end() && info->is_object()) {
        setTextOf(result, uiText(historyNumber(*info, "result") != 0 ? "sicbo/xiu" : "sicbo/tai"));
        setTextOf(mathid, "#" + historyText(*info, "match_id"));
        setTextOf(moneyBingo, StringUtils::addDotMoney(historyNumber(*info, "bingo_fund")));
        setTextOf(time, historyTime(historyNumber(*info, "created")));
        setTextOf(totalwin, StringUtils::addDotMoney(historyNumber(*info, "count_player_bet")));
    }
    // Clamped as a 64-bit number before the cast, so a huge count cannot overflow. A total of 0
    // becomes 1, which keeps the last index at 0, and 25000 becomes 10000.
    limitPage = static_cast<std::int32_t>(std::clamp<std::int64_t>(historyNumber(reply.body, "total_page"), 1, 10000));
    std::vector<ItemTopSicboBingoInfo> rows;
    for (const auto& row : reply.rows)
        rows.push_back({decodedName(historyText(row, "fullname")), historyNumber(row, "money_win")});
    executeInfos(std::move(rows));
    // The bar is drawn again because the page count is known only now: with 7 pages its last index
    // goes from 0 to 6 after the first reply.
    pages->show(page, limitPage - 1);
}

} // namespace orvex
