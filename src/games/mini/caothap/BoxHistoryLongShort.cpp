/*
 * Fills the overlay's two list boxes from HTTP replies of the high-low service. Opening a box,
 * turning a page or choosing a level posts a request; the callback passes the reply through
 * `historyOf`, turns its items into row records and hands them to `executeInfos`, and the row
 * classes write a record into their labels. A reply that fails the check leaves the rows on screen
 * as they were. The leaderboard needs `setBets` first, since the stake it posts comes from those
 * levels.
 */
#include "games/mini/caothap/BoxHistoryLongShort.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "games/mini/caothap/LongShortModel.h"
#include "net/connection/ConnectManager.h"
#include "net/session/BaseResponseMessage.h"
#include "net/session/SupportScripts.h"
#include "net/session/UserInfo.h"

namespace orvex {
namespace {

constexpr std::string_view historyPath = "/api/v1/Main/get-histories";
constexpr std::string_view topPath = "/api/v1/Main/get-top-bingo";
constexpr std::int32_t pageSize = 10;

// Both endpoints answer with the same record, so one check serves both boxes. Nothing comes back
// for a transfer error, a status of 0, a body that does not parse or a reply that reports a
// refusal.
std::optional<LongShortModel::HistoryInfoResp> historyOf(const HttpCall& call) {
    if (!call.error().empty() || call.status() == 0)
        return std::nullopt;
    auto reply = LongShortModel::HistoryInfoResp::parse(call.body());
    if (!reply || !reply->isSuccess())
        return std::nullopt;
    return reply;
}

} // namespace

void ItemHistoryLongShort::describe(Type<ItemHistoryLongShort>& type) {
    type.field("lbCode", &ItemHistoryLongShort::lbCode)
        .field("lbMoneyBet", &ItemHistoryLongShort::lbMoneyBet)
        .field("lbMoneyWin", &ItemHistoryLongShort::lbMoneyWin)
        .field("lbState", &ItemHistoryLongShort::lbState)
        .field("lbCardInfo", &ItemHistoryLongShort::lbCardInfo);
}
ORVEX_TYPE(ItemHistoryLongShort, RowItem);

void ItemHistoryLongShort::setInfo(ItemHistoryLongShortInfo info) {
    // The record is moved into the base first; from here on `info` is spent and the labels read
    // `_info`.
    BaseItem::setInfo(std::move(info));
    setTextOf(lbCode, _info.code);
    setTextOf(lbMoneyBet, StringUtils::convertMoneyAndAddDot(_info.moneyBet));
    setTextOf(lbMoneyWin, StringUtils::convertMoneyAndAddDot(_info.moneyWin));
    setTextOf(lbState, _info.state);
    setTextOf(lbCardInfo, _info.lstCard);
}

void ItemTopLongShort::describe(Type<ItemTopLongShort>& type) {
    type.field("lbTime", &ItemTopLongShort::lbTime)
        .field("lbUserID", &ItemTopLongShort::lbUserID)
        .field("lbMoneyWin", &ItemTopLongShort::lbMoneyWin)
        .field("lbState", &ItemTopLongShort::lbState);
}
ORVEX_TYPE(ItemTopLongShort, RowItem);

void ItemTopLongShort::setInfo(ItemHistoryLongShortInfo info) {
    BaseItem::setInfo(std::move(info));
    // For a jackpot row `code` carries the time of the win, which `onTop` puts there, so the row
    // needs no record of its own.
    setTextOf(lbTime, _info.code);
    setTextOf(lbUserID, _info.userID);
    setTextOf(lbMoneyWin, StringUtils::convertMoneyAndAddDot(_info.moneyWin));
    setTextOf(lbState, _info.state);
}

// --- The player's history ---

void BoxHistoryLongShort::describe(Type<BoxHistoryLongShort>& type) {
    type.field("currentPage", &BoxHistoryLongShort::currentPage)
        .field("btnPrevious", &BoxHistoryLongShort::btnPrevious)
        .field("btnNext", &BoxHistoryLongShort::btnNext)
        .action("nextPage", &BoxHistoryLongShort::nextPage)
        .action("previousPage", &BoxHistoryLongShort::previousPage);
}
ORVEX_TYPE(BoxHistoryLongShort, ListBox);

void BoxHistoryLongShort::onEnable() {
    BaseBox::onEnable();
    // The page number outlives a closing, so the box reopens on the page last seen; the buttons
    // follow the last known page count until the answer brings a new one.
    if (btnPrevious)
        btnPrevious->setIsEnabled(currentPageInt > 1);
    if (btnNext)
        btnNext->setIsEnabled(currentPageInt < totalPageInt);
    load();
}

void BoxHistoryLongShort::nextPage() {
    ++currentPageInt;
    updatePage();
}

void BoxHistoryLongShort::previousPage() {
    // Stops at page 1; from there the call just loads page 1 again.
    if (currentPageInt > 1)
        --currentPageInt;
    updatePage();
}

// On page 2 of 3 both buttons are live, on page 3 of 3 only the previous one. The count is that of
// the last answer, and 1 before the first.
void BoxHistoryLongShort::updatePage() {
    if (btnPrevious)
        btnPrevious->setIsEnabled(currentPageInt > 1);
    if (btnNext)
        btnNext->setIsEnabled(currentPageInt < totalPageInt);
    load();
}

void BoxHistoryLongShort::load() {
    cacheInfos.clear();
    const Json body = {{"userId", UserInfo::Instance().Username()}, {"limit", pageSize}, {"page", currentPageInt}};
    SupportScripts::callApi(*this,
                            SupportScripts::baseSendApi(
                                ConnectManager::Instance().url_longshort + std::string(historyPath), toJsonText(body)),
                            [this](const HttpCall& call) { onHistory(call); });
}

void BoxHistoryLongShort::onHistory(const HttpCall& call) {
    const auto reply = historyOf(call);
    if (!reply)
        return;
    if (ScrollView* view = _scrollView.get())
        view->resetPosition();
    for (const LongShortModel::ItemHistory& item : reply->data.items) {
        // The cards of a match are joined into one string in the order the service lists them; a
        // match without any shows the no-data text.
        std::string cards;
        for (const LongShortModel::CardLongShortInfo& card : item.matchDetail)
            cards += SupportScripts::OnConvertCardLongShort(card.faceCard, card.suitCard);
        cacheInfos.push_back({item.code, "", item.betAmount, item.winAmount,
                              cards.empty() ? uiText("longshort/no_data") : cards, item.state});
    }
    setTextOf(currentPage, std::to_string(currentPageInt));
    // The page count is known only from an answer, so the next button is judged again: on a first
    // opening it starts as 1 of 1, disabled, and a reply with 4 pages enables it.
    totalPageInt = reply->data.totalPage;
    if (btnNext)
        btnNext->setIsEnabled(currentPageInt < totalPageInt);
    executeInfos(cacheInfos);
}

// --- The jackpot leaderboard ---

void BoxTopLongShort::describe(Type<BoxTopLongShort>& type) {
    type.field("bets", &BoxTopLongShort::bets)
        .action("setIndexLoad", &BoxTopLongShort::setIndexLoad)
        .action("progressLoadTop", &BoxTopLongShort::progressLoadTop);
}
ORVEX_TYPE(BoxTopLongShort, ListBox);

void BoxTopLongShort::setBets(const std::vector<CacheBetInfo>& levels) {
    lstInfoBet = levels;
    // Pairs levels and tabs by position up to the shorter list: with 3 levels and 4 tabs, the
    // fourth tab keeps its text.
    for (std::size_t i = 0; i < lstInfoBet.size() && i < bets.size(); ++i)
        if (bets[i])
            for (Label* label : bets[i]->getAllInChildren<Label>(true))
                label->setText(StringUtils::addDotMoney(lstInfoBet[i].value));
}

void BoxTopLongShort::onEnable() {
    BaseBox::onEnable();
    progressLoadTop();
}

void BoxTopLongShort::setIndexLoad(std::int32_t index) {
    // The index is kept even while the box is closed; `onEnable` then loads that level.
    nIndexNow = index;
    if (activeAndEnabled())
        progressLoadTop();
}

void BoxTopLongShort::progressLoadTop() {
    // Covers the time before `setBets` too: index 0 with no levels gives 0 >= 0, and no request
    // goes out.
    if (nIndexNow < 0 || std::size_t(nIndexNow) >= lstInfoBet.size())
        return;
    const Json body = {{"betTypeAmount", lstInfoBet[std::size_t(nIndexNow)].value}};
    SupportScripts::callApi(
        *this,
        SupportScripts::baseSendApi(ConnectManager::Instance().url_longshort + std::string(topPath), toJsonText(body)),
        [this](const HttpCall& call) { onTop(call); });
}

void BoxTopLongShort::onTop(const HttpCall& call) {
    const auto reply = historyOf(call);
    if (!reply)
        return;
    // Emptied once the reply is known to be usable, then refilled in the reply's order; the card
    // text stays blank, as this row has no label for it.
    cacheInfos.clear();
    if (ScrollView* view = _scrollView.get())
        view->resetPosition();
    for (const LongShortModel::ItemHistory& item : reply->data.items)
        cacheInfos.push_back({item.timeBingo, item.userId, item.betAmount, item.winAmount, "", item.state});
    executeInfos(cacheInfos);
}

} // namespace orvex
