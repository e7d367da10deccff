/*
 * Shows one draw day's results and the player's bets, fetched anew for each day. _nDate counts
 * days back from today, and OnGetResult sends it. Opening and paging go through OnGettHistory,
 * which renews the single fallback; fallBack calls OnGetResult directly, so the fallback stays
 * spent. onResult then either asks for another day or fills the board and, if layerCheck is
 * active, the bet list.
 */
#include "games/mini/lottery/LayerHistoryXoso.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "framework/util/TimeExtension.h"
#include "games/mini/lottery/LotteryRules.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/LotteryMessages.h"
#include "net/ids/MainMessages.h"
#include "net/message/Cells.h"
#include "net/message/Request.h"

#include <fmt/format.h>

namespace orvex {
namespace {

namespace L = LotteryMsg;

std::vector<std::string> splitAt(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // The bound includes the end of the text, so a closing separator yields a last empty piece:
    // "a;" gives "a" and "". Without a further separator, end is the text's size and start passes
    // it, which ends the loop.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

} // namespace

void ItemHistoryXoSo::describe(Type<ItemHistoryXoSo>& type) {
    type.field("LbType", &ItemHistoryXoSo::LbType)
        .field("LbNuber", &ItemHistoryXoSo::LbNuber)
        .field("LbMoneyBet", &ItemHistoryXoSo::LbMoneyBet)
        .field("LbStatus", &ItemHistoryXoSo::LbStatus);
}
ORVEX_TYPE(ItemHistoryXoSo, RowItem);

void ItemHistoryXoSo::setInfo(ItemHistoryXoSoInfo info) {
    // The info is moved into the base here, so everything below reads _info and not the parameter.
    BaseItem::setInfo(std::move(info));
    // An unknown type has no key, and its label is left as it was.
    if (const std::string key = lotteryLabelKey(_info.type); !key.empty())
        setTextOf(LbType, uiText(key));
    std::string numbers = _info.number;
    std::replace(numbers.begin(), numbers.end(), ',', ' ');
    setTextOf(LbNuber, numbers);
    setTextOf(LbMoneyBet, StringUtils::addDotMoney(_info.moneyBet));
    if (!LbStatus)
        return;
    if (_info.moneyWin < 0) {
        LbStatus->setStyle("loss/m");
        LbStatus->setText(uiText("lottery/lost"));
    } else if (_info.moneyWin == 0) {
        LbStatus->setStyle("gain/m");
        LbStatus->setText(uiText("lottery/unsettled"));
    } else {
        LbStatus->setStyle("money/m");
        LbStatus->setText(uiText("lottery/won", {StringUtils::addDotMoney(_info.moneyWin)}));
    }
}

void LayerHistoryXoso::describe(Type<LayerHistoryXoso>& type) {
    type.field("LBResult", &LayerHistoryXoso::LBResult)
        .field("currentPage", &LayerHistoryXoso::currentPage)
        .field("btnPrevious", &LayerHistoryXoso::btnPrevious)
        .field("btnNext", &LayerHistoryXoso::btnNext)
        .field("layerCheck", &LayerHistoryXoso::layerCheck)
        .field("noResult", &LayerHistoryXoso::noResult)
        .action("previousPage", &LayerHistoryXoso::previousPage)
        .action("nextPage", &LayerHistoryXoso::nextPage)
        .action("OnGettHistory", &LayerHistoryXoso::OnGettHistory);
}
ORVEX_TYPE(LayerHistoryXoso, ListBox);

void LayerHistoryXoso::onEnable() {
    // Must precede OnGettHistory, which sends this value: every opening starts at today, whatever
    // day was left.
    _nDate = 0;
    BaseBox::onEnable();
    OnGettHistory();
}

void LayerHistoryXoso::OnGetResult() {
    ConnectManager::Instance().sendMess(request(L::MSG_GET_RESULT_REQ, {{L::mGetResultREQ::TAG_DATE_DIFF, _nDate}}),
                                        false);
}

void LayerHistoryXoso::OnGettHistory() {
    fellBack = false;
    OnGetResult();
}

void LayerHistoryXoso::previousPage() {
    // Earlier days are higher counts. There is no upper bound here; a day the server refuses leads
    // back to today through onResult.
    ++_nDate;
    OnGettHistory();
}

void LayerHistoryXoso::nextPage() {
    if (_nDate <= 0)
        return;
    --_nDate;
    OnGettHistory();
}

bool LayerHistoryXoso::fallBack(std::int32_t days) {
    // The flag is set before asking, so two answers cannot bounce between days. If day 5 is
    // refused, today is asked for; if today is empty too, fallBack(1) returns false and the empty
    // day is shown.
    if (fellBack)
        return false;
    fellBack = true;
    _nDate = days;
    OnGetResult();
    return true;
}

void LayerHistoryXoso::onExecuteMessage(const KxMessage& msg) {
    if (msg.msgType() == L::MSG_GET_RESULT_ACK)
        onResult(msg);
}

void LayerHistoryXoso::onResult(const KxMessage& msg) {
    // The paging buttons are enabled on every answer, before the early returns below, so a refusal
    // does not leave them disabled.
    if (btnNext)
        btnNext->setIsEnabled(true);
    if (btnPrevious)
        btnPrevious->setIsEnabled(true);
    if (cells::number(msg.getAt(mACKBaseParam::ERRCODE)) != 0) {
        // Back to today, once; a refusal of that is left as it is.
        fallBack(0);
        return;
    }
    cacheInfos.clear();
    const std::int64_t day = cells::number(msg.getAt(L::mGetResultACK::TAG_TIME));
    const LocalDateTime date = TimeExtension::UnixTimeStampToDateTime(double(day));
    setTextOf(currentPage, fmt::format("{:02}/{:02}/{:04}", date.day, date.month, date.year));
    const auto bets = cells::table(msg.getAt(L::mGetResultACK::TAG_LIST_HISTORY));
    const std::string result = cells::text(msg.getAt(L::mGetResultACK::TAG_RESULT));
    // All three conditions are needed: with bets already placed for today's draw the page stays on
    // today, and an empty earlier day is shown as it is.
    if (!bets && result.empty() && _nDate == 0) {
        // Before today's draw: yesterday, once.
        if (fallBack(1))
            return;
    }
    // The result may have fewer pieces than there are labels, or none, so the numbers of the day
    // shown before are wiped first.
    for (const Ref<Label>& label : LBResult)
        setTextOf(label, "");
    if (noResult)
        noResult->setActive(result.empty());
    if (!result.empty()) {
        const std::vector<std::string> pieces = splitAt(result, ';');
        // Stops at the shorter of the two lists; surplus pieces are ignored. Only piece 0 gets the
        // first prize's mark.
        for (std::size_t i = 0; i < pieces.size() && i < LBResult.size(); ++i)
            setTextOf(LBResult[i], resultNumberText(pieces[i], i == 0));
    }
    if (!layerCheck || !layerCheck->activeInScene())
        return;
    if (bets)
        for (const auto& [row, cells_] : bets->table()) {
            (void)cells_;
            // Columns 0 to 3 are type, numbers, stake and win, in the order of the struct's
            // fields.
            cacheInfos.push_back({static_cast<std::int32_t>(cells::number(*bets, row, 0)), cells::text(*bets, row, 1),
                                  cells::number(*bets, row, 2), cells::number(*bets, row, 3)});
        }
    // Called with an empty list as well, so a day without bets does not pass on those of the day
    // before.
    executeInfos(cacheInfos);
}

} // namespace orvex
