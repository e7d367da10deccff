/*
 * Builds the HTTP requests of the provider screens, turns the answers into plain structs and holds
 * a few money and address rules. The request functions give back unsent requests carrying the
 * session's token; the caller sends them and hands the finished call to `readReply`. When that
 * reply is granted, its `data` goes to the matching reader, which skips or defaults broken entries
 * instead of failing as a whole. Nothing is kept between calls: the token and the service
 * addresses are read anew for each request.
 */
#include "wallet/providers/ProviderService.h"

#include "engine/base/Log.h"
#include "engine/services/LinkOpener.h"
#include "framework/util/Texts.h"
#include "net/connection/ConnectManager.h"
#include "net/session/SupportScripts.h"
#include "net/session/UserInfo.h"
#include "shell/overlay/TopLayer.h"

#include <charconv>

namespace orvex::providers {
namespace {

// The common end of every request here. An empty base address throws before anything is built, so
// a caller must be ready for the exception while it builds the request, not only for a failed call
// later.
HttpRequest post(const std::string& address, const std::string& path, const Json& body) {
    if (address.empty())
        throw std::invalid_argument("the provider service's address is not known");
    return SupportScripts::baseSendApi(address + path, toJsonText(body));
}

HttpRequest casino(const std::string& path, const Json& body) {
    return post(ConnectManager::Instance().url_live_casino, path, body);
}

// The game and provider lists go to this second service; wallets, transfers, launches and history
// go through `casino`. The two have separate base addresses, so one may be known while the other
// still throws.
HttpRequest gateway(const std::string& path, const Json& body) {
    return post(ConnectManager::Instance().url_3rd_master_connect, path, body);
}

const std::string& token() {
    return UserInfo::Instance().Token3rd();
}

// The fallback covers both a missing member and one that cannot be read as a whole number, so a
// caller cannot tell the two apart.
std::int64_t integerAt(const Json& entry, const char* key, std::int64_t fallback) {
    const auto found = entry.find(key);
    return found == entry.end() ? fallback : jsonInteger(*found).value_or(fallback);
}

Decimal decimalAt(const Json& entry, const char* key, const Decimal& fallback) {
    const auto found = entry.find(key);
    return found == entry.end() ? fallback : jsonDecimal(*found).value_or(fallback);
}

// The range is tested before the cast, because narrowing could turn a foreign id into a valid one:
// 4294967297 would become 1, the main wallet. Such a value gives the fallback instead.
std::int32_t codeAt(const Json& entry, const char* key, std::int32_t fallback) {
    const std::int64_t value = integerAt(entry, key, fallback);
    return value < INT32_MIN || value > INT32_MAX ? fallback : std::int32_t(value);
}

// The pointer leads into `object` and lives no longer than it. Null for anything that is not an
// object, so readers can pass a payload of any shape without testing it first.
const Json* member(const Json& object, const char* key) {
    if (!object.is_object())
        return nullptr;
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

} // namespace

// Each early return hands back the untouched default, which is unreadable and therefore not
// granted. Text that is no JSON, a value that is no object and a missing or odd "errorCode" all
// end the same way.
Reply readReply(std::string_view text) {
    Reply reply;
    const std::optional<Json> json = parseJson(text);
    if (!json || !json->is_object())
        return reply;
    const Json* code = member(*json, "errorCode");
    if (!code)
        return reply;
    // A number or its text: the transfer's answer has been seen with both.
    const std::optional<std::int64_t> number = jsonInteger(*code);
    if (!number)
        return reply;
    // Readable from here on, even when the code is a refusal: the caller then has a code and a
    // text to show, unlike after an answer that made no sense.
    reply.readable = true;
    reply.errorCode = *number;
    reply.message = jsonText(*json, "errorMessage");
    if (reply.message.empty())
        reply.message = jsonText(*json, "msg");
    // A "data" of null counts as no data. The payload is copied, since the parsed document ends
    // with this function.
    if (const Json* data = member(*json, "data")) {
        reply.hasData = !data->is_null();
        reply.data = *data;
    }
    return reply;
}

// A call without an answer leaves `errorCode` at 0, so success must be tested with `granted()` and
// never by the code alone.
Reply readReply(const HttpCall& call) {
    return call.ok() ? readReply(call.body()) : Reply{};
}

HttpRequest gameList(std::int32_t page, std::int32_t gameType, std::int32_t provider) {
    Json body{
        {"language", "vi-vn"}, {"token", token()}, {"limit", gamesPerPage}, {"page", page}, {"gameType", gameType}};
    // For every provider the member is left out altogether; the code 1000 is only this program's
    // mark and is not sent.
    if (provider != allProviders)
        body["providerCode"] = provider;
    body["isMobileView"] = true;
    HttpRequest request = gateway(ConnectManager::Instance().api_get_game_by_category, body);
    request.timeout = waitedTimeout;
    return request;
}

HttpRequest providerList(std::int32_t gameType) {
    HttpRequest request =
        gateway(ConnectManager::Instance().api_get_game_provider_by_category,
                Json{{"language", "vi-vn"}, {"token", token()}, {"gameType", gameType}, {"isMobileView", true}});
    request.timeout = waitedTimeout;
    return request;
}

// Neither this request nor `history` sets `waitedTimeout`; they keep the timeout that
// `baseSendApi` gave them.
HttpRequest walletList() {
    return casino(ConnectManager::Instance().api_list_provider, Json{{"language", "vi"}, {"token", token()}});
}

HttpRequest oneWallet(std::int32_t provider) {
    HttpRequest request = casino(ConnectManager::Instance().api_get_game_wallet,
                                 Json{{"language", "vi"}, {"token", token()}, {"providerCode", provider}});
    request.timeout = waitedTimeout;
    return request;
}

// Sends what it is given: the ids and the amount have to be settled by the caller, for example
// with `allAmount`.
HttpRequest transfer(std::int32_t fromWallet, std::int32_t toWallet, std::int64_t amount) {
    HttpRequest request = casino(ConnectManager::Instance().api_transfer_money, Json{{"language", "vi"},
                                                                                     {"token", token()},
                                                                                     {"fromWallet", fromWallet},
                                                                                     {"toWallet", toWallet},
                                                                                     {"amount", amount}});
    request.timeout = waitedTimeout;
    return request;
}

HttpRequest launch(std::int32_t provider, std::int32_t gameType, const Decimal& amount, std::int64_t gameId) {
    Json body{{"language", "vi"}, {"token", token()}, {"providerCode", provider}, {"gameType", gameType}};
    // The amount's own digits, so that a decimal goes as it stands.
    body["amount"] = *parseJson(amount.toString());
    body["mobileView"] = true;
    body["automaticTransfer"] = true;
    body["gameId"] = std::to_string(gameId);
    HttpRequest request = casino(ConnectManager::Instance().api_launch_game, body);
    request.timeout = waitedTimeout;
    return request;
}

HttpRequest history(std::int32_t page) {
    return casino(ConnectManager::Instance().api_history_provider,
                  Json{{"language", "vi"}, {"token", token()}, {"limit", historyPerPage}, {"page", page}});
}

// The order of the tests matters: the main wallet gives only its rate and never a row, and id 0
// goes to `first` even if it is also the preset. With ids 1, 0, 5, 7, 9 and preset 7 the rows are
// 7, 5, 9.
WalletList readWallets(const Json& data, std::int32_t preset) {
    WalletList list;
    if (!data.is_array())
        return list;
    for (const Json& entry : data) {
        if (!entry.is_object() || entry.empty() || !entry.contains("providerId"))
            continue;
        const std::int32_t id = codeAt(entry, "providerId", -1);
        if (id == mainWallet) {
            list.rateOrigin = decimalAt(entry, "rate", Decimal(0));
            continue;
        }
        // The list's balance is not read: -1 marks it as unknown until `oneWallet` has been asked.
        ItemWalletGameInfo info(id, jsonText(entry, "providerName"), Decimal(-1), Decimal(0), jsonText(entry, "unit"));
        if (id == firstRow)
            list.first = std::move(info);
        else if (id == preset)
            list.rows.insert(list.rows.begin(), std::move(info));
        else
            list.rows.push_back(std::move(info));
    }
    return list;
}

// A missing "amount" gives -1, unknown, and not 0, so an incomplete answer cannot pass for an
// empty wallet.
std::optional<ItemWalletGameInfo> readOneWallet(const Json& data) {
    if (!data.is_array() || data.empty() || !data.front().is_object())
        return std::nullopt;
    const Json& entry = data.front();
    return ItemWalletGameInfo(codeAt(entry, "providerId", -1), jsonText(entry, "providerName"),
                              decimalAt(entry, "amount", Decimal(-1)), decimalAt(entry, "rate", Decimal(0)),
                              jsonText(entry, "unit"));
}

GamePage readGamePage(const Json& data) {
    GamePage page;
    // Clamped while still 64 bits wide, so the cast cannot wrap: -5 gives 0 and 5000000000 gives
    // 10000. The count is kept even when "result" is missing.
    if (const Json* pagination = member(data, "pagination"))
        page.totalPage = std::int32_t(std::clamp<std::int64_t>(integerAt(*pagination, "totalPage", 0), 0, 10'000));
    const Json* result = member(data, "result");
    if (!result || !result->is_array())
        return page;
    for (const Json& entry : *result) {
        if (!entry.is_object() || entry.empty())
            continue;
        page.games.emplace_back(codeAt(entry, "gameProvider", -1), integerAt(entry, "gameId", -1),
                                jsonText(entry, "name"), jsonText(entry, "urlImage"), codeAt(entry, "gameType", -1));
    }
    return page;
}

std::vector<BtnChooseProviderInfo> readProviders(const Json& data, std::int32_t current) {
    std::vector<BtnChooseProviderInfo> tabs;
    if (!data.is_array())
        return tabs;
    // Counts the raw entries, before the loop skips the unusable ones.
    if (data.size() > 1)
        tabs.push_back({allProviders, "ALL", "", ""});
    for (const Json& entry : data) {
        if (!entry.is_object() || entry.empty())
            continue;
        const std::string logo = jsonText(entry, "urlImageWb");
        BtnChooseProviderInfo info{codeAt(entry, "gameProvider", -1), jsonText(entry, "name"), logo, logo};
        if (info.gameProvider == current)
            tabs.insert(tabs.begin(), std::move(info));
        else
            tabs.push_back(std::move(info));
    }
    return tabs;
}

HistoryPage readHistory(const Json& data) {
    HistoryPage page;
    if (const Json* pagination = member(data, "pagination"))
        page.totalCount = std::max<std::int64_t>(0, integerAt(*pagination, "totalCount", 0));
    const Json* result = member(data, "result");
    if (!result || !result->is_array())
        return page;
    for (const Json& entry : *result) {
        const auto stt = std::int32_t(page.rows.size()) + 1;
        // A broken entry still takes a blank row, so the numbering keeps step with the service's
        // list: if the third of ten is broken, row 3 is blank and the next is still 4. Numbers
        // start at 1 on each page.
        if (!entry.is_object()) {
            page.rows.emplace_back(stt, "", "", Decimal(-1), "");
            continue;
        }
        page.rows.emplace_back(stt, jsonText(entry, "fromWallet"), jsonText(entry, "toWallet"),
                               decimalAt(entry, "amount", Decimal(-1)), jsonText(entry, "timeCreated"));
    }
    return page;
}

// With 25999 Xu and a rate of 1000 a deposit gives 25, as 25.999 is cut and not rounded up, which
// would ask for more than there is. The rate test also keeps the division from a zero. A result
// too large for 64 bits gives nothing as well.
std::optional<std::int64_t> allAmount(bool toProvider, std::int64_t money, const Decimal& rateOrigin,
                                      const Decimal& walletBalance) {
    if (toProvider) {
        if (rateOrigin <= Decimal(0))
            return std::nullopt;
        return (Decimal(std::max<std::int64_t>(money, 0)) / rateOrigin).toInt64();
    }
    if (walletBalance < Decimal(0))
        return std::nullopt;
    return walletBalance.toInt64();
}

// Works in hundredths and rounds by hand. 1 x 0.125 is 12.5 hundredths: the rest is exactly a half
// and 12 is even, so 0.12 stays. 1 x 0.135 is 13.5, and the odd 13 goes up to 0.14. For a negative
// amount the rest is negative too, so the step goes away from zero: -13.5 becomes -14.
Decimal coinOf(std::int64_t amount, const Decimal& rate) {
    const Decimal hundredths = Decimal(amount) * rate * Decimal(100);
    const std::int64_t whole = hundredths.toInt64().value_or(0);
    const Decimal rest = hundredths - Decimal(whole);
    const Decimal half = *Decimal::parse("0.5");
    std::int64_t rounded = whole;
    const Decimal size = rest < Decimal(0) ? -rest : rest;
    if (size > half || (size == half && whole % 2 != 0))
        rounded += rest < Decimal(0) ? -1 : 1;
    return Decimal(rounded) / Decimal(100);
}

// Rounds up: 10 rows give 1 page, 11 give (11 + 9) / 10 = 2. The cap is applied before the cast to
// 32 bits.
std::int32_t historyPages(std::int64_t totalCount) {
    if (totalCount <= 0)
        return 1;
    return std::int32_t(std::min<std::int64_t>((totalCount + historyPerPage - 1) / historyPerPage, 100'000));
}

std::string categoryCaption(std::int32_t gameType) {
    switch (gameType) {
    case 0: return uiText("providers/sport");
    case 1: return uiText("providers/live_casino");
    case 3: return uiText("providers/fish_hunt");
    case 7: return uiText("providers/slot");
    default: return {};
    }
}

bool isGameAddress(std::string_view url) {
    return (url.starts_with("https://") || url.starts_with("http://")) && isOpenableLink(url);
}

// Expects a granted reply and does not test the verdict itself. Without a "gameUrl" the address is
// empty, fails the prefix test and ends in the same dialog as a bad one.
bool openGame(const providers::Reply& reply) {
    const std::string address = jsonText(reply.data, "gameUrl");
    if (!providers::isGameAddress(address)) {
        logInfo("A game address that is not http or https was not opened");
        TopLayer::dialog(uiText("providers/bad_address"));
        return false;
    }
    if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
        top->openUrlNewTab(address);
    return true;
}

} // namespace orvex::providers
