/*
 * Turns the JSON rows of the history service into list rows and shows them page by page. Both
 * boxes take the same path on opening: they empty the cache, show page 0, post one request, and on
 * a good reply fill the cache through betHistoryRows() or jackpotRows() and show page 0 again. The
 * small readers at the top absorb missing or oddly typed fields, so one incomplete row does not
 * spoil the list. The row items then format the cached values, and turning pages works on the
 * cache alone.
 */
#include "games/mini/sicbo/BoxSicboHistory.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "framework/util/TimeExtension.h"
#include "lists/paging/PageBar.h"
#include "net/history/HistoryService.h"
#include "net/session/SupportScripts.h"
#include "net/session/UserInfo.h"
#include "ui/widgets/UIElement.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace orvex {

std::string historyTime(std::int64_t unixSeconds) {
    const LocalDateTime t = TimeExtension::UnixTimeStampToDateTime(double(unixSeconds));
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", t.day, t.month, t.year, t.hour, t.minute, t.second);
}

// A missing key, and a row that is not a JSON object, both end in find() returning end(), which
// gives 0. Callers therefore cannot tell an absent number from a real zero.
std::int64_t historyNumber(const nlohmann::ordered_json& row, const char* key) {
    const auto found = row.find(key);
    if (found == row.end())
        return 0;
    if (found->is_number_integer())
        return found->get<std::int64_t>();
    // Fractions are cut toward zero, so 12.9 gives 12.
    if (found->is_number())
        return static_cast<std::int64_t>(found->get<double>());
    if (found->is_string()) {
        const std::string& text = found->get_ref<const std::string&>();
        std::int64_t value = 0;
        // from_chars reads the leading digits and ignores the rest, so "12.5" gives 12. Empty
        // text, text with a leading space or plus sign, and numbers too large for 64 bits leave
        // the value at 0.
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    }
    return 0;
}

std::string historyText(const nlohmann::ordered_json& row, const char* key) {
    const auto found = row.find(key);
    if (found == row.end() || found->is_null())
        return {};
    // Strings are taken without their JSON quotes; other types are written as JSON text, so the
    // number 123 becomes "123".
    return found->is_string() ? found->get<std::string>() : found->dump();
}

// Just invalid_argument counts as "not Base64"; another exception from the decoder would pass on
// to the caller.
std::string decodedName(const std::string& sent) {
    try {
        return SupportScripts::Base64Decode(sent);
    } catch (const std::invalid_argument&) {
        return sent;
    }
}

// --- The player's bets ---

std::vector<HistorySicboInfo> betHistoryRows(const std::vector<nlohmann::ordered_json>& data) {
    std::vector<HistorySicboInfo> rows;
    for (const auto& row : data) {
        const auto details = row.find("exists_details");
        // Only the text "true" hides the details, as the service has always sent it.
        const bool hidden = details != row.end() && details->is_string() && details->get<std::string>() == "true";
        // The index is the row's place in the list, read before the row is added. A row without
        // "created" still gets the text of time 0, so its time is not empty and it is not mistaken
        // for a blank row.
        rows.emplace_back(std::int32_t(rows.size()), historyNumber(row, "match_id"),
                          historyTime(historyNumber(row, "created")), historyNumber(row, "bet_money"),
                          historyNumber(row, "win_money"), hidden ? 0 : 1);
    }
    const std::size_t per = BoxHistorySicbo::perPage;
    // Rounds up to whole pages: 23 rows give (23 + 9) / 10 * 10 = 30, so seven blanks follow,
    // while 20 rows stay 20. No rows would round to 0, hence the separate case.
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

// The argument is moved into the base, so everything after that reads _info. An empty time marks a
// padding row, whose texts are cleared and whose details button is hidden, so that it does not
// show zeros or "#000000".
void ItemHistorySicbo::setInfo(HistorySicboInfo pInfo) {
    BaseItem::setInfo(std::move(pInfo));
    const bool blank = _info.time.empty();
    setTextOf(time, _info.time);
    setTextOf(win, blank ? std::string() : StringUtils::convertMoneyAndAddDot(_info.moneyWin));
    setTextOf(bet, blank ? std::string() : StringUtils::convertMoneyAndAddDot(_info.moneyBet));
    // Pads short ids to six digits, 123 becoming "#000123"; longer ids are not cut.
    setTextOf(match, blank ? std::string() : fmt::format("#{:06}", _info.matchID));
    if (details)
        details->setActive(!blank && _info.betIndex == 1);
}

void BoxHistorySicbo::describe(Type<BoxHistorySicbo>& type) {
    type.field("TypeSicbo", &BoxHistorySicbo::TypeSicbo).field("pages", &BoxHistorySicbo::pages).required();
}
ORVEX_TYPE(BoxHistorySicbo, ListBox);

void BoxHistorySicbo::onEnable() {
    BaseBox::onEnable();
    // Clearing and redrawing before the request keeps the rows of an earlier opening off the
    // screen while the answer is on its way, and after a failed one.
    cacheInfos.clear();
    showPage(0);
    if (_scrollView)
        _scrollView->resetPosition();
    const std::int64_t game = SicboDefine::gameIdOf(TypeSicbo);
    nlohmann::ordered_json body = {{"username", UserInfo::Instance().Username()},
                                   {"limit", 50},
                                   {"page", 1},
                                   {"request_msg_type", ComonMsg::MSG_GET_BET_HISTORY}};
    // A game id of 0 means there is none to filter by, so the key is left out of the request.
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
        // Names and amounts are added in pairs, so both lists have the same length and order;
        // setInfo() relies on this when it indexes both by one count. Entries that are not objects
        // are skipped, so a match can still end up with no names.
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
    setTextOf(money, StringUtils::addDotMoney(_info.moneyTotal));
    setTextOf(time, _info.time);
    setTextOf(match, "#" + _info.matchid);
    setTextOf(result, uiText(_info.result != 0 ? "sicbo/xiu" : "sicbo/tai"));
    setTextOf(players, StringUtils::addDotMoney(_info.totalWinCount));
    // Runs to the longer of the two label lists and empties the labels past the last winner, so a
    // row that is filled again keeps no name or amount of its earlier match.
    for (std::size_t i = 0; i < names.size() || i < amounts.size(); ++i) {
        const bool has = i < _info.names.size();
        if (i < names.size())
            setTextOf(names[i], has ? _info.names[i] : std::string());
        if (i < amounts.size())
            setTextOf(amounts[i], has ? StringUtils::addDotMoney(_info.moneyWins[i]) : std::string());
    }
    // The mark for further winners depends on the winner count, not on the number of labels: two
    // winners leave it off, three turn it on.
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
    // One request covers the whole list: fifty matches at three to a page make seventeen pages,
    // the last with two. Unlike the bets, these rows are not padded.
    const nlohmann::ordered_json body = {
        {"limit", 50}, {"page", 1}, {"request_msg_type", ComonMsg::MSG_GET_SICBO_BINGO_HISTORY}};
    HistoryService::post(*this, body, [this](const HistoryReply& reply) {
        if (!reply.ok)
            return;
        cacheInfos = jackpotRows(reply.rows);
        showPage(0);
    });
}

} // namespace orvex
