// The lottery's server: a draw each evening of 27 prize numbers seeded by the day, the bets of the accounts with
// their stakes taken at once, and the results page of a day with the player's bets of that day. Today's draw is not
// out yet, so the results open on yesterday. The special number's bets (type 0) close early in the day: they are
// offered for tomorrow's draw (563701) and taken when the player accepts.
#include "net/ids/LotteryMessages.h"
#include "net/ids/MainMessages.h"
#include "sandbox/Area.h"
#include "sandbox/areas/Areas.h"

#include <fmt/format.h>

#include <array>
#include <chrono>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace orvex::sandbox {
namespace {

namespace L = LotteryMsg;

/// The digits of each prize of a draw, in the order the results show them.
constexpr std::array<int, 27> prizeDigits = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 4, 4, 4, 4,
                                             4, 4, 4, 4, 4, 4, 3, 3, 3, 2, 2, 2, 2};

struct Bet {
    std::int64_t day = 0; ///< days since 1970 of the draw it is for
    std::int32_t type = 0;
    std::string numbers;
    std::int64_t stake = 0;
};

struct State {
    std::map<std::string, std::vector<Bet>> bets;
};

/// Today as days since 1970, by the computer's date (a journey's day too, which starts at its noon).
std::int64_t today() {
    return std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()).time_since_epoch().count();
}

std::vector<std::string> drawOf(std::int64_t day) {
    std::mt19937 dice(std::uint32_t(day * 7919 + 1280));
    std::vector<std::string> prizes;
    for (const int digits : prizeDigits) {
        std::string number;
        for (int i = 0; i < digits; ++i)
            number += char('0' + dice() % 10);
        prizes.push_back(number);
    }
    return prizes;
}

/// What a bet won on its day's draw: below 0 lost, 0 not drawn yet, above 0 the win. A number wins when it is the
/// last digits of a prize (the special prize alone for type 0).
std::int64_t winOf(const Bet& bet) {
    if (bet.day >= today())
        return 0;
    const std::vector<std::string> prizes = drawOf(bet.day);
    const auto ends = [&](const std::string& number, std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to && i < prizes.size(); ++i)
            if (prizes[i].size() >= number.size() && prizes[i].ends_with(number))
                return true;
        return false;
    };
    std::int64_t win = 0;
    for (std::size_t start = 0; start <= bet.numbers.size();) {
        const std::size_t comma = std::min(bet.numbers.find(',', start), bet.numbers.size());
        const std::string number = bet.numbers.substr(start, comma - start);
        if (bet.type == 0 ? ends(number, 0, 1) : ends(number, 0, prizes.size()))
            win += bet.stake * (bet.type == 0 ? 70 : 3);
        start = comma + 1;
    }
    return win > 0 ? win : -1;
}

/// The numbers of the request's vector; a slot that is no number is left out.
std::vector<std::int64_t> numbersOf(const Message& request) {
    std::vector<std::int64_t> numbers;
    const Value& field = request.at(L::mPickNumberREQ::TAG_NUMBER);
    if (field.kind == Value::Kind::Vector)
        for (const Value& item : field.items)
            if (item.kind == Value::Kind::Number)
                numbers.push_back(item.number);
    return numbers;
}

std::string numbersText(const Message& request, std::int32_t type) {
    std::string text;
    for (const std::int64_t n : numbersOf(request))
        text +=
            (text.empty() ? "" : ",") + (type == 51 || type == 61 ? fmt::format("{:03}", n) : fmt::format("{:02}", n));
    return text;
}

void pick(State& state, const Message& request, Peer& peer) {
    Player* player = peer.player;
    const std::int32_t type = std::int32_t(request.number(L::mPickNumberREQ::TAG_TYPE));
    const std::int64_t stake = request.number(L::mPickNumberREQ::TAG_MONEY);
    const std::int64_t style = request.number(L::mPickNumberREQ::TAG_STYLE_INPUT);
    const bool force = request.number(L::mPickNumberREQ::TAG_FORCE_BET) == 1;
    const std::size_t count = numbersOf(request).size();
    const auto refuse = [&](std::int64_t code, std::string_view text) {
        peer.reply(request, {{mACKBaseParam::ERRCODE, code}, {mACKBaseParam::ERRDES, std::string(text)}});
    };
    if (!player)
        return refuse(L::ERR_NOT_RECEIVE, "Chưa đăng nhập");
    if (count == 0 || stake < 1'000 || stake % 1'000 != 0)
        return refuse(L::ERR_NUMBER_FORMAT_INVALID, "Số cược không hợp lệ");
    const std::int64_t total = style == 1 ? stake * std::int64_t(count) : stake;
    if (player->money < total)
        return refuse(L::ERR_NOT_ENOUGHT_MONEY, "Số dư của bạn không đủ để đặt cược");
    if (type == 0 && !force)
        return refuse(L::NEXT_DAY_OFFER,
                      "Đã hết giờ nhận cược Đề của hôm nay. Bạn có muốn đặt cược cho kỳ quay ngày mai?");
    player->money -= total;
    state.bets[player->username].push_back({today() + (force ? 1 : 0), type, numbersText(request, type), total});
    peer.reply(request, {{mACKBaseParam::ERRCODE, 0}, {L::mPickNumberACK::CURRENT_BALANCE, player->money}});
}

void result(State& state, const Message& request, Peer& peer) {
    const std::int64_t back = request.number(L::mGetResultREQ::TAG_DATE_DIFF);
    if (back < 0 || back > 60) {
        peer.reply(request,
                   {{mACKBaseParam::ERRCODE, L::ERR_OUT_OF_DATE}, {mACKBaseParam::ERRDES, "Ngày không hợp lệ"}});
        return;
    }
    const std::int64_t day = today() - back;
    std::map<std::uint8_t, Value> fields = {{mACKBaseParam::ERRCODE, 0},
                                            {L::mGetResultACK::TAG_TIME, day * 86'400 + 11 * 3'600 + 1'800}};
    if (back > 0) {
        std::string text;
        for (const std::string& prize : drawOf(day))
            text += (text.empty() ? "" : ";") + prize;
        fields[L::mGetResultACK::TAG_RESULT] = text;
    }
    std::vector<std::vector<Value>> rows;
    if (peer.player)
        for (const Bet& bet : state.bets[peer.player->username])
            if (bet.day == day)
                rows.push_back({std::int64_t(bet.type), bet.numbers, bet.stake, winOf(bet)});
    if (!rows.empty())
        fields[L::mGetResultACK::TAG_LIST_HISTORY] =
            Value::table({std::nullopt, std::nullopt, std::nullopt, std::nullopt}, std::move(rows));
    peer.reply(request, std::move(fields));
}

} // namespace

void addLottery(Area& area) {
    auto state = std::make_shared<State>();
    // Yesterday's bets of the demo account, one that won and one that lost, so that the results show both.
    const auto seed = [state] {
        state->bets.clear();
        const std::int64_t yesterday = today() - 1;
        const std::string special = drawOf(yesterday).front();
        state->bets[std::string(Players::demoUsername)] = {
            {yesterday, 4, special.substr(special.size() - 2), 10'000},
            {yesterday, 0, special.ends_with("00") ? "01" : "00", 5'000},
        };
    };
    seed();
    area.onReset(seed);
    area.on(L::MSG_PICK_NUMBER_REQ, [state](const Message& request, Peer& peer) { pick(*state, request, peer); });
    area.on(L::MSG_GET_RESULT_REQ, [state](const Message& request, Peer& peer) { result(*state, request, peer); });
}

} // namespace orvex::sandbox
