#include "games/mini/sicbo/BoxSicboHistory.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "framework/util/StringUtils.h"
#include "framework/util/TimeExtension.h"
#include "lists/paging/PageBar.h"
#include "net/session/SupportScripts.h"
#include "net/session/UserInfo.h"
#include "ui/widgets/UIElement.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace orvex {
namespace {

void put(const Ref<Label>& label, std::string text) {
    if (label)
        label->setText(std::move(text));
}

/// A winner's name as the service sends it: Base64 of the UTF-8 name. Text that is not Base64 shows as it came.
std::string decodedName(const std::string& sent) {
    try {
        return SupportScripts::Base64Decode(sent);
    } catch (const std::invalid_argument&) {
        return sent;
    }
}

template <class T>
std::vector<T> pageOf(const std::vector<T>& rows, std::int32_t page, std::int32_t perPage) {
    const auto from = std::min(rows.size(), std::size_t(page) * std::size_t(perPage));
    const auto to = std::min(rows.size(), from + std::size_t(perPage));
    return std::vector<T>(rows.begin() + std::ptrdiff_t(from), rows.begin() + std::ptrdiff_t(to));
}

} // namespace

// --- Paging ---

template <class T, class Row, class Record>
void SicboPagedBox<T, Row, Record>::awake() {
    BaseBox<T, Row, Record>::awake();
    paging = pages->pageChanged.connect([this](std::int32_t page) { showPage(page); });
}

template <class T, class Row, class Record>
void SicboPagedBox<T, Row, Record>::showPage(std::int32_t page) {
    if (this->_scrollView)
        this->_scrollView->resetPosition();
    pages->show(page, PageBar::lastPageOf(std::int64_t(cacheInfos.size()), T::perPage));
    this->executeInfos(pageOf(cacheInfos, pages->page(), T::perPage));
    onPageShown();
}

template class SicboPagedBox<BoxHistorySicbo, ItemHistorySicbo, HistorySicboInfo>;
template class SicboPagedBox<BoxSicboHistoryBingo, ItemSicboHistoryBingo, SicboHistoryBingo>;

std::string historyTime(std::int64_t unixSeconds) {
    const LocalDateTime t = TimeExtension::UnixTimeStampToDateTime(double(unixSeconds));
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", t.day, t.month, t.year, t.hour, t.minute, t.second);
}

std::int64_t historyNumber(const nlohmann::ordered_json& row, const char* key) {
    const auto found = row.find(key);
    if (found == row.end())
        return 0;
    if (found->is_number_integer())
        return found->get<std::int64_t>();
    if (found->is_number())
        return static_cast<std::int64_t>(found->get<double>());
    if (found->is_string()) {
        const std::string& text = found->get_ref<const std::string&>();
        std::int64_t value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    }
    return 0;
}

std::string historyText(const nlohmann::ordered_json& row, const char* key) {
    const auto found = row.find(key);
    if (found == row.end() || found->is_null())
        return {};
    return found->is_string() ? found->get<std::string>() : found->dump();
}

// --- The player's bets ---

std::vector<HistorySicboInfo> betHistoryRows(const std::vector<nlohmann::ordered_json>& data) {
    std::vector<HistorySicboInfo> rows;
    for (const auto& row : data) {
        const auto details = row.find("exists_details");
        // Only the text "true" hides the details, as the service has always sent it.
        const bool hidden = details != row.end() && details->is_string() && details->get<std::string>() == "true";
        rows.emplace_back(std::int32_t(rows.size()), historyNumber(row, "match_id"),
                          historyTime(historyNumber(row, "created")), historyNumber(row, "bet_money"),
                          historyNumber(row, "win_money"), hidden ? 0 : 1);
    }
    const std::size_t per = BoxHistorySicbo::perPage;
    const std::size_t padded = rows.empty() ? per : (rows.size() + per - 1) / per * per;
    while (rows.size() < padded)
        rows.emplace_back(std::int32_t(rows.size()), 0, std::string(), 0, 0, 0);
    return rows;
}

void ItemHistorySicbo::describe(Type<ItemHistorySicbo>& type) {
    type.field("time", &ItemHistorySicbo::time)
        .field("win", &ItemHistorySicbo::win)
        .field("bet", &ItemHistorySicbo::bet)
        .field("match", &ItemHistorySicbo::match)
        .field("details", &ItemHistorySicbo::details);
}
ORVEX_TYPE(ItemHistorySicbo, RowItem);

void ItemHistorySicbo::setInfo(HistorySicboInfo pInfo) {
    BaseItem::setInfo(std::move(pInfo));
    const bool blank = _info.time.empty();
    put(time, _info.time);
    put(win, blank ? std::string() : StringUtils::convertMoneyAndAddDot(_info.moneyWin));
    put(bet, blank ? std::string() : StringUtils::convertMoneyAndAddDot(_info.moneyBet));
    put(match, blank ? std::string() : fmt::format("#{:06}", _info.matchID));
    if (details)
        details->setActive(!blank && _info.betIndex == 1);
}

void BoxHistorySicbo::describe(Type<BoxHistorySicbo>& type) {
    type.field("TypeSicbo", &BoxHistorySicbo::TypeSicbo).field("pages", &BoxHistorySicbo::pages).required();
}
ORVEX_TYPE(BoxHistorySicbo, ListBox);

void BoxHistorySicbo::onEnable() {
    BaseBox::onEnable();
    cacheInfos.clear();
    showPage(0);
    if (_scrollView)
        _scrollView->resetPosition();
    const std::int64_t game = SicboDefine::gameIdOf(TypeSicbo);
    nlohmann::ordered_json body = {{"username", UserInfo::Instance().Username()},
                                   {"limit", 50},
                                   {"page", 1},
                                   {"request_msg_type", ComonMsg::MSG_GET_BET_HISTORY}};
    if (game != 0)
        body["game_id"] = game;
    HistoryService::post(*this, body, [this](const HistoryReply& reply) {
        if (!reply.ok)
            return;
        cacheInfos = betHistoryRows(reply.rows);
        showPage(0);
    });
}

void BoxHistorySicbo::onPageShown() {
    // The blank rows keep the page's shape; the empty state still says that there is nothing.
    if (emptyState)
        emptyState->setActive(
            std::ranges::none_of(cacheInfos, [](const HistorySicboInfo& row) { return !row.time.empty(); }));
}

// --- The jackpot matches ---

std::vector<SicboHistoryBingo> jackpotRows(const std::vector<nlohmann::ordered_json>& data) {
    std::vector<SicboHistoryBingo> rows;
    for (const auto& row : data) {
        const auto top = row.find("top");
        if (top == row.end() || !top->is_array() || top->empty())
            continue;
        SicboHistoryBingo entry;
        entry.time = historyTime(historyNumber(row, "created"));
        entry.moneyTotal = historyNumber(row, "bingo_fund");
        for (const auto& winner : *top) {
            if (!winner.is_object())
                continue;
            entry.names.push_back(decodedName(historyText(winner, "fullname")));
            entry.moneyWins.push_back(historyNumber(winner, "money_win"));
        }
        entry.matchid = historyText(row, "match_id");
        entry.totalWinCount = static_cast<std::int32_t>(historyNumber(row, "count_player_bet"));
        entry.result = static_cast<std::int32_t>(historyNumber(row, "result"));
        rows.push_back(std::move(entry));
    }
    return rows;
}

void ItemSicboHistoryBingo::describe(Type<ItemSicboHistoryBingo>& type) {
    type.field("money", &ItemSicboHistoryBingo::money)
        .field("time", &ItemSicboHistoryBingo::time)
        .field("match", &ItemSicboHistoryBingo::match)
        .field("result", &ItemSicboHistoryBingo::result)
        .field("players", &ItemSicboHistoryBingo::players)
        .field("names", &ItemSicboHistoryBingo::names)
        .field("amounts", &ItemSicboHistoryBingo::amounts)
        .field("dotdot", &ItemSicboHistoryBingo::dotdot);
}
ORVEX_TYPE(ItemSicboHistoryBingo, RowItem);

void ItemSicboHistoryBingo::setInfo(SicboHistoryBingo pInfo) {
    BaseItem::setInfo(std::move(pInfo));
    put(money, StringUtils::addDotMoney(_info.moneyTotal));
    put(time, _info.time);
    put(match, "#" + _info.matchid);
    put(result, _info.result != 0 ? "Xỉu" : "Tài");
    put(players, StringUtils::addDotMoney(_info.totalWinCount));
    for (std::size_t i = 0; i < names.size() || i < amounts.size(); ++i) {
        const bool has = i < _info.names.size();
        if (i < names.size())
            put(names[i], has ? _info.names[i] : std::string());
        if (i < amounts.size())
            put(amounts[i], has ? StringUtils::addDotMoney(_info.moneyWins[i]) : std::string());
    }
    if (dotdot)
        dotdot->setActive(_info.names.size() > 2);
}

void BoxSicboHistoryBingo::describe(Type<BoxSicboHistoryBingo>& type) {
    type.field("pages", &BoxSicboHistoryBingo::pages).required();
}
ORVEX_TYPE(BoxSicboHistoryBingo, ListBox);

void BoxSicboHistoryBingo::onEnable() {
    BaseBox::onEnable();
    cacheInfos.clear();
    showPage(0);
    const nlohmann::ordered_json body = {
        {"limit", 50}, {"page", 1}, {"request_msg_type", ComonMsg::MSG_GET_SICBO_BINGO_HISTORY}};
    HistoryService::post(*this, body, [this](const HistoryReply& reply) {
        if (!reply.ok)
            return;
        cacheInfos = jackpotRows(reply.rows);
        showPage(0);
    });
}

// --- The winners of one jackpot match ---

void ItemTopSicboBingo::describe(Type<ItemTopSicboBingo>& type) {
    type.field("name", &ItemTopSicboBingo::name).required().field("money", &ItemTopSicboBingo::money).required();
}
ORVEX_TYPE(ItemTopSicboBingo, RowItem);

void ItemTopSicboBingo::setInfo(ItemTopSicboBingoInfo pInfo) {
    BaseItem::setInfo(std::move(pInfo));
    money->setText(StringUtils::addDotMoney(_info.money));
    name->setText(_info.name);
    const Color look = _info.name == UserInfo::Instance().Fullname() ? Color::rgb(0xffeb04) : Color::rgb(0xffffff);
    name->setColor(look);
    money->setColor(look);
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

void BoxDetailSicboBingo::awake() {
    BaseBox::awake();
    paging = pages->pageChanged.connect([this](std::int32_t page) { changePage(page); });
}

void BoxDetailSicboBingo::show(std::int64_t match) {
    matchID = match;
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

void BoxDetailSicboBingo::onEnable() {
    BaseBox::onEnable();
    limitPage = 1;
    for (const Ref<Label>* label : {&mathid, &moneyBingo, &time, &totalwin, &result})
        put(*label, {});
    changePage(0);
}

void BoxDetailSicboBingo::changePage(std::int32_t page) {
    pages->show(page, limitPage - 1);
    executeInfos({});
    const std::int32_t asking = pages->page();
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
    if (!hasData && page > 0) {
        changePage(0);
        return;
    }
    if (const auto info = reply.body.find("info"); info != reply.body.end() && info->is_object()) {
        put(result, historyNumber(*info, "result") != 0 ? "Xỉu" : "Tài");
        put(mathid, "#" + historyText(*info, "match_id"));
        put(moneyBingo, StringUtils::addDotMoney(historyNumber(*info, "bingo_fund")));
        put(time, historyTime(historyNumber(*info, "created")));
        put(totalwin, StringUtils::addDotMoney(historyNumber(*info, "count_player_bet")));
    }
    limitPage = static_cast<std::int32_t>(std::clamp<std::int64_t>(historyNumber(reply.body, "total_page"), 1, 10000));
    std::vector<ItemTopSicboBingoInfo> rows;
    for (const auto& row : reply.rows)
        rows.push_back({decodedName(historyText(row, "fullname")), historyNumber(row, "money_win")});
    executeInfos(std::move(rows));
    pages->show(page, limitPage - 1);
}

} // namespace orvex
