/*
 * Shows who held which ticket in one match at one price, and lets the player step to other matches
 * and prices. The match asked for is baseMatch plus currentMatch, an offset that is 0 at the base
 * and negative for older matches. Each step or tab press goes through sendDetails, which empties
 * the rows, corrects the offset and sends the request. The reply then refills the rows and shows
 * the first page. Prices must be set through setBets beforehand, since the reply carries only a
 * price index.
 */
#include "games/mini/vezizozur/BoxTopPhienAFT.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "framework/util/StringUtils.h"
#include "net/ids/MainMessages.h"
#include "net/ids/VezIzoZurMessages.h"
#include "net/message/Cells.h"
#include "net/message/Request.h"
#include "shell/overlay/TopLayer.h"
#include "ui/widgets/EventOnDataItem.h"
#include "ui/widgets/NimoGroupTabWidget.h"
#include "ui/widgets/NimoTabWidget.h"
#include "ui/widgets/UIElement.h"

#include <fmt/core.h>

namespace orvex {

using namespace VezIzoZurMsg;

void ItemTopMatchAFT::describe(Type<ItemTopMatchAFT>& type) {
    type.field("time", &ItemTopMatchAFT::time)
        .field("_name", &ItemTopMatchAFT::_name)
        .field("betted", &ItemTopMatchAFT::betted)
        .field("moneyWin", &ItemTopMatchAFT::moneyWin)
        .field("number", &ItemTopMatchAFT::number);
}
ORVEX_TYPE(ItemTopMatchAFT, RowItem);

void ItemTopMatchAFT::setInfo(TopMatchAFTInfo pInfo) {
    BaseItem::setInfo(std::move(pInfo));
    setTextOf(time, _info.time);
    setTextOf(_name, _info.name);
    setTextOf(betted, StringUtils::addDotMoney(_info.betted));
    setTextOf(moneyWin, StringUtils::addDotMoney(_info.moneyWin));
    setTextOf(number, fmt::format("{}", _info.number));
}

void BoxTopPhienAFT::describe(Type<BoxTopPhienAFT>& type) {
    type.field("pages", &BoxTopPhienAFT::pages)
        .required()
        .field("match", &BoxTopPhienAFT::match)
        .required()
        .field("btnPreviousMatch", &BoxTopPhienAFT::btnPreviousMatch)
        .field("btnNextMatch", &BoxTopPhienAFT::btnNextMatch)
        .field("_lblBets", &BoxTopPhienAFT::_lblBets)
        .field("_lblBetsChosen", &BoxTopPhienAFT::_lblBetsChosen)
        .field("tabs", &BoxTopPhienAFT::tabs)
        .property("CurrentMatch", &BoxTopPhienAFT::CurrentMatch, &BoxTopPhienAFT::setCurrentMatch)
        .property("BaseMatch", &BoxTopPhienAFT::BaseMatch, &BoxTopPhienAFT::setBaseMatch)
        .property("BetIndex", &BoxTopPhienAFT::BetIndex, &BoxTopPhienAFT::setBetIndex)
        .action("chooseIndex", &BoxTopPhienAFT::chooseIndex)
        .action("nextMatch", &BoxTopPhienAFT::nextMatch)
        .action("previousMatch", &BoxTopPhienAFT::previousMatch)
        .action("showBox", &BoxTopPhienAFT::showBox)
        .action("nextPage", &BoxTopPhienAFT::nextPage)
        .action("previousPage", &BoxTopPhienAFT::previousPage);
}
ORVEX_TYPE(BoxTopPhienAFT, ListBox);

void BoxTopPhienAFT::setBets(const std::vector<std::int64_t>& bets) {
    _bets = bets;
    // The scene has so many price labels; a longer list shows its first ones.
    for (const auto* labels : {&_lblBets, &_lblBetsChosen})
        for (std::size_t i = 0; i < labels->size() && i < _bets.size(); ++i)
            setTextOf((*labels)[i], StringUtils::addDotMoney(_bets[i]));
    // Tabs without a price are hidden: with three prices and five tabs, the tabs at 3 and 4 go
    // off.
    if (tabs)
        for (std::size_t i = 0; i < tabs->GroupTab().size(); ++i)
            if (const auto& tab = tabs->GroupTab()[i])
                tab->node().setActive(i < _bets.size());
}

void BoxTopPhienAFT::chooseIndex(std::int32_t pIndex) {
    // A new price starts again from the base match. The rows are already emptied when page 0 is
    // shown, so the old price's tickets do not linger while the reply is on its way.
    currentMatch = 0;
    betIndex = pIndex;
    sendDetails();
    showPage(0);
}

void BoxTopPhienAFT::nextMatch() {
    // No limit is tested here: updateMatch enables the next button only while the offset is below
    // 0, and that keeps the arrow from passing the base match.
    ++currentMatch;
    sendDetails();
}

void BoxTopPhienAFT::previousMatch() {
    --currentMatch;
    sendDetails();
}

void BoxTopPhienAFT::showBox(Ref<DataItem> record) {
    // A missing record, or one that holds another kind of data, leaves the box closed and
    // unchanged.
    const auto* entry = record ? record->as<HistoryAFTInfo>() : nullptr;
    if (!entry)
        return;
    cacheInfo = *entry;
    showMatch(entry->matchID, entry->betIndex);
}

void BoxTopPhienAFT::showMatch(std::int32_t base, std::int32_t index) {
    baseMatch = base;
    currentMatch = 0;
    // The cast turns a negative index into a huge one, so a single comparison refuses both ends.
    // An index outside the prices, or an empty price list, falls back to 0.
    betIndex = std::size_t(index) < _bets.size() ? index : 0;
    open();
    // The tab group runs `chooseIndex`, which asks; without one the box asks itself.
    if (tabs && std::size_t(betIndex) < tabs->GroupTab().size())
        tabs->changeTab(betIndex);
    else
        chooseIndex(betIndex);
}

void BoxTopPhienAFT::open() {
    // A box already on screen is not shown a second time; showMatch still loads the new match into
    // it.
    if (node().activeSelf())
        return;
    if (auto* element = node().get<UIElement>())
        element->show();
    else
        node().setActive(true);
}

void BoxTopPhienAFT::updateMatch() {
    std::int32_t shown = baseMatch + currentMatch;
    // Match numbers start at 1, so an offset that goes below is pulled back. With base 5 and
    // offset -6 the sum is -1; the offset becomes -4 and match 1 is shown.
    if (shown < 1) {
        currentMatch = 1 - baseMatch;
        shown = 1;
    }
    match->setText(fmt::format("#{:06}", shown));
    if (btnNextMatch)
        btnNextMatch->setIsEnabled(currentMatch < 0);
    // With matchesBack at 20 the button works down to offset -19, so the last press reaches -20.
    // It also stops at match 1, whichever comes first.
    if (btnPreviousMatch)
        btnPreviousMatch->setIsEnabled(currentMatch >= -(matchesBack - 1) && shown > 1);
}

void BoxTopPhienAFT::sendDetails() {
    cacheInfos.clear();
    // Has to run before the request is built, because it may correct the currentMatch that the
    // request adds to the base.
    updateMatch();
    ConnectManager::Instance().sendMess(
        request(MSG_GET_GAME_DETAILS_HISTORY_REQ, {{mGameDetailsWhosLuckyREQ::GAME_ID, baseMatch + currentMatch},
                                                   {mGameDetailsWhosLuckyREQ::BET_IDX, betIndex}}));
}

void BoxTopPhienAFT::onExecuteMessage(const KxMessage& msg) {
    if (msg.msgType() != MSG_GET_GAME_DETAILS_HISTORY_ACK)
        return;
    using A = mGameDetailsWhosLuckyACK;
    // On an error the server's text is shown if the top layer exists. The rows were emptied when
    // the request was sent, so the page shown is empty.
    if (const std::int64_t code = cells::number(msg.getAt(mACKBaseParam::ERRCODE)); code != 0) {
        if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
            top->ShowDialogFromSever(code, cells::text(msg.getAt(mACKBaseParam::ERRDES)));
        showPage(0);
        return;
    }
    // A price index that names no price of the list prices the rows at 0 rather than reading past it.
    const std::int64_t index = cells::number(msg.getAt(A::BET_IDX));
    const std::int64_t price = index >= 0 && std::uint64_t(index) < _bets.size() ? _bets[std::size_t(index)] : 0;
    const std::string winner = cells::text(msg.getAt(A::FULLNAME_WINNER));
    const std::int64_t win = cells::number(msg.getAt(A::MONEY_WINNER));
    const std::int32_t winning = std::int32_t(cells::number(msg.getAt(A::TICKET_WINNER)));
    if (const auto rows = cells::table(msg.getAt(A::LIST_PLAYER)))
        for (const auto& [row, ignored] : rows->table()) {
            // Columns 0, 1 and 2 hold the time, the name and the ticket number. The win starts at
            // 0 and is filled in only for the winning row.
            TopMatchAFTInfo info{cells::text(*rows, row, 0), cells::text(*rows, row, 1), price, 0,
                                 std::int32_t(cells::number(*rows, row, 2))};
            // Both the number and the name have to match before a row gets the win; another
            // player's ticket, or the winner's other tickets, stay at 0.
            if (info.number == winning && info.name == winner)
                info.moneyWin = win;
            cacheInfos.push_back(std::move(info));
        }
    showPage(0);
}

void BoxTopPhienAFT::nextPage() {
    pages->nextPage();
}

void BoxTopPhienAFT::previousPage() {
    pages->previousPage();
}

} // namespace orvex
