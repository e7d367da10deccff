/*
 * History and leaderboard data pass through here on the way from service to screen. The body
 * functions build the requests, slotRows parses a reply into SlotRow values, slotRecord reshapes
 * them for a row type, and the row's setInfo writes the labels and cards. An empty time in a
 * history record, or an empty name in a leaderboard record, marks a blank row, and the row items
 * rely on that mark. The tab functions look after the stake buttons of the leaderboard.
 */
#include "games/slots/SlotHistory.h"

#include "engine/core/Node.h"
#include "engine/services/Services.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "framework/util/StringUtils.h"
#include "framework/util/TimeExtension.h"
#include "games/slots/ItemCard.h"
#include "net/history/HistoryService.h"
#include "net/ids/MainMessages.h"
#include "net/session/SupportScripts.h"
#include "net/session/UserInfo.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace orvex {
namespace {

/// The value's text: a JSON text as it stands, a number as its decimal form; none for anything else.
std::optional<std::string> textOf(const nlohmann::ordered_json& row, const char* key) {
    const auto found = row.find(key);
    if (found == row.end())
        return std::nullopt;
    if (found->is_string())
        return found->get<std::string>();
    // Whole numbers are tested before the general number case, which would accept them too, so
    // they never pass through a double and large amounts keep their last digits.
    if (found->is_number_integer())
        return std::to_string(found->get<std::int64_t>());
    if (found->is_number())
        return fmt::format("{}", found->get<double>());
    return std::nullopt;
}

// Reading through textOf makes 100 and "100" equal. The text must be a whole number to its end, so
// "1.5", "100 " and an empty text give none.
std::optional<std::int64_t> wholeOf(const nlohmann::ordered_json& row, const char* key) {
    const auto text = textOf(row, key);
    if (!text)
        return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size())
        return std::nullopt;
    return value;
}

std::optional<double> secondsOf(const nlohmann::ordered_json& row, const char* key) {
    const auto text = textOf(row, key);
    if (!text || text->empty())
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The finite test is needed because from_chars also accepts "inf" and "nan", which are no
    // usable times.
    if (error != std::errc() || end != text->data() + text->size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

/// The codes of "result", joined by ","; an empty text is no cards.
std::optional<std::vector<std::int32_t>> cardsOf(const nlohmann::ordered_json& row) {
    const auto text = textOf(row, "result");
    if (!text)
        return std::nullopt;
    std::vector<std::int32_t> cards;
    std::string_view rest = *text;
    // For "12,52" the first pass takes "12" and leaves "52"; the second finds no comma, takes the
    // remainder and ends the loop. A comma at the end is accepted, since nothing is left after it,
    // but one at the start or two in a row give an empty part, which fails. The views point into
    // text, which has to outlive the loop.
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view part = rest.substr(0, comma);
        std::int32_t code = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), code);
        if (error != std::errc() || end != part.data() + part.size() || code < 1 || code > 52)
            return std::nullopt;
        cards.push_back(code);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    return cards;
}

// The result is never empty, so the time of a parsed history row cannot be mistaken for the blank
// mark. Day, month and clock parts are padded to two digits, as in 05/03/2024 07:08:09.
std::string shownTime(double unixSeconds) {
    const LocalDateTime t = TimeExtension::UnixTimeStampToDateTime(unixSeconds);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", t.day, t.month, t.year, t.hour, t.minute, t.second);
}

} // namespace

std::optional<std::vector<SlotRow>> slotRows(const HistoryReply& reply, bool leaderboard, bool withCards) {
    std::vector<SlotRow> rows;
    for (const nlohmann::ordered_json& item : reply.rows) {
        SlotRow row;
        const auto created = secondsOf(item, "created");
        const auto type = wholeOf(item, "type");
        // These two keys are needed by both lists. A failure returns none for the whole reply,
        // dropping the rows already read, which differs from an empty list for a reply without
        // rows.
        if (!created || !type)
            return std::nullopt;
        row.time = shownTime(*created);
        // The leaderboard value is cut to 32 bits here, so the later cast into typeTop changes
        // nothing and both leaderboard record types carry the same number.
        row.typeWin = leaderboard ? std::int64_t(std::int32_t(*type)) : *type;
        if (leaderboard) {
            const auto name = textOf(item, "name");
            const auto money = wholeOf(item, "money");
            if (!name || !money)
                return std::nullopt;
            row.name = SupportScripts::Base64Decode(*name);
            row.moneyWin = *money;
        } else {
            const auto bet = wholeOf(item, "bet_money");
            const auto win = wholeOf(item, "win_money");
            if (!bet || !win)
                return std::nullopt;
            row.betted = *bet;
            row.moneyWin = *win;
        }
        // Rows without cards never look at "result", so a missing key fails the reply just for the
        // lists that ask for cards.
        if (withCards) {
            auto cards = cardsOf(item);
            if (!cards)
                return std::nullopt;
            row.cards = std::move(*cards);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string slotWinCaption(std::int64_t typeWin) {
    // A row without a special win returns before any text lookup. Values other than 0 and 1,
    // negative ones included, take the second key.
    if (typeWin == 0)
        return {};
    return services().texts.text(typeWin == 1 ? "txt_big_win" : "txt_nohu");
}

void showEmptyWhenBlank(ListBox& box, std::size_t realRows) {
    if (Node* state = box.emptyState.get())
        state->setActive(realRows == 0);
}

std::size_t slotPadded(std::size_t rows) {
    const std::size_t per = SlotHistoryPaging::perPage;
    // Rounds up to a multiple of ten: 23 rows give 32 / 10 * 10 = 30, and 20 rows give 29 / 10 *
    // 10 = 20. Zero needs its own case because the formula would return 0 and leave no blank page.
    return rows == 0 ? per : (rows + per - 1) / per * per;
}

// Values are matched to the struct by position. The stake, win and type have the same integer
// type, so reordering them in the struct would still compile and put amounts in the wrong columns.
template <>
History3x3Info slotRecord<History3x3Info>(const SlotRow& row) {
    return {row.time, row.betted, row.moneyWin, row.typeWin};
}

// The explicit cast is required, as braces do not allow narrowing from 64 to 32 bits.
template <>
TopInfo3x3 slotRecord<TopInfo3x3>(const SlotRow& row) {
    return {row.time, row.name, row.moneyWin, static_cast<std::int32_t>(row.typeWin)};
}

template <>
ItemHistoryPokerInfo slotRecord<ItemHistoryPokerInfo>(const SlotRow& row) {
    return {row.time, row.betted, row.moneyWin, row.typeWin, row.cards};
}

// The decoded name lands in username, the field whose emptiness makes a Poker leaderboard row
// blank.
template <>
ItemTopPokerInfo slotRecord<ItemTopPokerInfo>(const SlotRow& row) {
    return {row.time, row.name, row.moneyWin, row.typeWin, row.cards};
}

// One request asks for up to 50 records, enough for five pages of ten; perPage is not part of the
// body.
nlohmann::ordered_json SlotHistoryPaging::body(std::int64_t gameId) {
    nlohmann::ordered_json body;
    body["username"] = UserInfo::Instance().Username();
    body["game_id"] = gameId;
    body["limit"] = 50;
    body["page"] = 1;
    body["request_msg_type"] = ComonMsg::MSG_GET_BET_HISTORY;
    return body;
}

// The current game is read at the time of the call, so a member with id 0 follows the player from
// game to game, while a fixed id such as 768 does not.
std::int64_t SlotHistoryPaging::gameOf(const SlotListMember& member) {
    return member.gameId != 0 ? member.gameId : UserInfo::Instance().GameId();
}

// Unlike the history body this one carries no username: the list is chosen by game and stake, with
// at most ten records.
nlohmann::ordered_json SlotTopTabs::body(std::int64_t gameId, std::int64_t bet) {
    nlohmann::ordered_json body;
    body["game_id"] = gameId;
    body["limit"] = 10;
    body["page"] = 1;
    body["request_msg_type"] = ComonMsg::MSG_GET_BINGO_HISTORY;
    body["bet_money"] = bet;
    return body;
}

void SlotTopTabs::showBets(const std::vector<Ref<Node>>& tabs, const std::vector<std::int32_t>& bets) {
    // The shorter list ends the loop, so tabs without an amount keep their old text and surplus
    // amounts are ignored.
    for (std::size_t i = 0; i < tabs.size() && i < bets.size(); ++i)
        if (tabs[i])
            for (Label* label : tabs[i]->getAllInChildren<Label>(true))
                label->setText(StringUtils::addDotMoney(bets[i]));
}

void SlotTopTabs::enableTabs(const std::vector<Ref<Node>>& tabs, bool enabled) {
    for (const Ref<Node>& tab : tabs)
        if (tab)
            if (Button* button = tab->get<Button>())
                button->setIsEnabled(enabled);
}

void SlotTopTabs::markTab(const std::vector<Ref<Node>>& tabs, std::int32_t index) {
    // The other tabs are switched off in the same pass, so at most one stays lit; an index outside
    // the list, such as -1, turns them all off.
    for (std::size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i])
            if (Node* on = tabs[i]->find("on"))
                on->setActive(std::int32_t(i) == index);
}

// --- Rows ---

void ItemHistory3x3::describe(Type<ItemHistory3x3>& type) {
    type.field("time", &ItemHistory3x3::time)
        .field("bet", &ItemHistory3x3::bet)
        .field("win", &ItemHistory3x3::win)
        .field("caption", &ItemHistory3x3::caption);
}
ORVEX_TYPE(ItemHistory3x3, RowItem);

void ItemHistory3x3::setInfo(History3x3Info pInfo) {
    BaseItem::setInfo(pInfo);
    // A row may have shown a record before, so a blank one clears its four labels instead of
    // leaving them. The loop goes over pointers to avoid copying the references.
    if (pInfo.time.empty()) {
        for (const Ref<Label>* label : {&time, &bet, &win, &caption})
            setTextOf(*label, {});
        return;
    }
    setTextOf(time, pInfo.time);
    // A bonus round costs nothing; the 5-reel and LKF lists say so while they are open.
    const bool bonusList = (BoxHistory3x5::InstanceRaw() && BoxHistory3x5::InstanceRaw()->activeAndEnabled()) ||
                           (BoxHistorylkp::InstanceRaw() && BoxHistorylkp::InstanceRaw()->activeAndEnabled());
    // Both conditions matter: the 3x3 list uses this row type too, and there a stake of 0 is
    // written as an amount.
    setTextOf(bet, pInfo.betted == 0 && bonusList ? std::string("Bonus") : StringUtils::addDotMoney(pInfo.betted));
    setTextOf(win, StringUtils::addDotMoney(pInfo.moneyWin));
    setTextOf(caption, slotWinCaption(pInfo.typeWin));
}

void ItemTop3x3::describe(Type<ItemTop3x3>& type) {
    type.field("time", &ItemTop3x3::time)
        .field("name", &ItemTop3x3::name)
        .field("win", &ItemTop3x3::win)
        .field("caption", &ItemTop3x3::caption);
}
ORVEX_TYPE(ItemTop3x3, RowItem);

void ItemTop3x3::setInfo(TopInfo3x3 pInfo) {
    BaseItem::setInfo(pInfo);
    // The name decides here, not the time as in the history rows.
    if (pInfo.name.empty()) {
        for (const Ref<Label>* label : {&time, &name, &win, &caption})
            setTextOf(*label, {});
        return;
    }
    setTextOf(time, pInfo.time);
    // The player's own row gets a colour tag before the name. The comparison uses Fullname, not
    // the Username that the history request sends.
    setTextOf(name, pInfo.name == UserInfo::Instance().Fullname() ? "[41FF00]" + pInfo.name : pInfo.name);
    setTextOf(win, StringUtils::addDotMoney(pInfo.moneyWin));
    setTextOf(caption, slotWinCaption(pInfo.typeTop));
}

void PokerRowCards::show(const Ref<Node>& lstGrid, const std::vector<Ref<ItemCard>>& places,
                         const std::vector<std::int32_t>& codes) {
    if (lstGrid)
        lstGrid->setActive(!codes.empty());
    // The loop runs over the places, not the codes, so places left from a longer hand are hidden:
    // with five places and three codes the last two go off. A code outside 1 to 52 hides its place
    // as well.
    for (std::size_t k = 0; k < places.size(); ++k) {
        if (!places[k])
            continue;
        const auto card = k < codes.size() ? pokerCard(codes[k]) : std::nullopt;
        // The node is activated before the card is set, so a picture chosen by the cell's onEnable
        // cannot replace the right one.
        places[k]->node().setActive(card.has_value());
        if (card)
            places[k]->setInfo(*card);
    }
}

void ItemHistoryPoker::describe(Type<ItemHistoryPoker>& type) {
    type.field("time", &ItemHistoryPoker::time)
        .field("bet", &ItemHistoryPoker::bet)
        .field("win", &ItemHistoryPoker::win)
        .field("caption", &ItemHistoryPoker::caption)
        .field("lstGrid", &ItemHistoryPoker::lstGrid)
        .field("_cards", &ItemHistoryPoker::_cards);
}
ORVEX_TYPE(ItemHistoryPoker, RowItem);

void ItemHistoryPoker::setInfo(ItemHistoryPokerInfo pInfo) {
    BaseItem::setInfo(pInfo);
    if (pInfo.time.empty()) {
        for (const Ref<Label>* label : {&time, &bet, &win, &caption})
            setTextOf(*label, {});
        // Clearing the labels is not enough for a Poker row; an empty code list also hides the
        // grid and its cards.
        PokerRowCards::show(lstGrid, _cards, {});
        return;
    }
    setTextOf(time, pInfo.time);
    setTextOf(bet, StringUtils::addDotMoney(pInfo.betted));
    setTextOf(win, StringUtils::addDotMoney(pInfo.moneyWin));
    setTextOf(caption, slotWinCaption(pInfo.typeWin));
    // A real row can have no codes, since an empty "result" is valid; its labels stay while the
    // grid is hidden.
    PokerRowCards::show(lstGrid, _cards, pInfo.cards);
}

void ItemTopPoker::describe(Type<ItemTopPoker>& type) {
    type.field("time", &ItemTopPoker::time)
        .field("name", &ItemTopPoker::name)
        .field("win", &ItemTopPoker::win)
        .field("caption", &ItemTopPoker::caption)
        .field("lstGrid", &ItemTopPoker::lstGrid)
        .field("_cards", &ItemTopPoker::_cards);
}
ORVEX_TYPE(ItemTopPoker, RowItem);

void ItemTopPoker::setInfo(ItemTopPokerInfo pInfo) {
    BaseItem::setInfo(pInfo);
    // As in the other leaderboard row, the empty name marks the blank, and the labels and cards of
    // an earlier record are cleared together.
    if (pInfo.username.empty()) {
        for (const Ref<Label>* label : {&time, &name, &win, &caption})
            setTextOf(*label, {});
        PokerRowCards::show(lstGrid, _cards, {});
        return;
    }
    setTextOf(time, pInfo.time);
    setTextOf(name, pInfo.username == UserInfo::Instance().Fullname() ? "[41FF00]" + pInfo.username : pInfo.username);
    setTextOf(win, StringUtils::addDotMoney(pInfo.moneyWin));
    setTextOf(caption, slotWinCaption(pInfo.typeWin));
    PokerRowCards::show(lstGrid, _cards, pInfo.cards);
}

} // namespace orvex
