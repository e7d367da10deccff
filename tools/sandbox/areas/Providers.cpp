// The outside game providers: the live-casino service (the wallet list, one wallet's balance, transfers between
// the main wallet and a provider wallet, the launch of a game and the history of transfers) and the provider
// gateway's game and provider lists by category. The providers and their games are invented; a provider unit is
// worth 1.000 Xu. A transfer moves the account's Xu and tells the game socket, as the game server would.
//
// Categories: 0 sport, 1 live casino, 3 fishing, 7 slots; fishing and slots have two providers each, so their tab
// rows begin with "ALL". The history's pages are counted from 0. Each game's picture comes from the
// "provider_games" bundle, by the game's id.
#include "net/ids/MainMessages.h"
#include "sandbox/Area.h"
#include "sandbox/Players.h"
#include "sandbox/areas/Areas.h"

#include "engine/assets/Bundle.h"

#include <fmt/format.h>

#include <charconv>
#include <memory>

namespace orvex::sandbox {
namespace {

// Wallet balances and transfer amounts are in units while the account's money is in Xu, so each
// crossing between the two multiplies by this.
constexpr std::int64_t xuPerUnit = 1'000;
// Stands for "no filter" in the game list and is the fallback when a request names no provider. No
// real provider may take this code.
constexpr std::int64_t allProviders = 1000;
constexpr std::string_view picturesPath = "/providers/pictures/";

struct Provider {
    std::int64_t code;
    std::string_view name;
    std::string_view logo;
};
// The codes must stay clear of 0 and 1, which the handlers use for the main wallet, and of
// allProviders.
constexpr Provider providers[] = {
    {11, "Sen Vàng Live", "sen"},  {12, "Biển Xanh", "wave"},        {13, "Ngôi Sao Slot", "star"},
    {14, "Cầu Vồng Games", "arc"}, {15, "Sân Cỏ Thể Thao", "field"},
};

/// A provider's games of one category: how many, and the words their names are made of.
struct Shelf {
    std::int64_t gameType;
    std::int64_t provider;
    int count;
    std::string_view words[4];
};
// One row for each pair of category and provider. A second row for the same pair would list the
// provider twice and repeat its game ids, because ids are numbered from the start of each row.
constexpr Shelf shelves[] = {
    {0, 15, 3, {"Bóng Đá Trực Tiếp", "Quần Vợt", "Bóng Rổ", "Đua Ngựa"}},
    {1, 11, 14, {"Bàn Baccarat", "Rồng Hổ", "Vòng Quay", "Sicbo Trực Tiếp"}},
    {3, 12, 7, {"Săn Cá Vàng", "Đại Dương", "Cá Mập Bạc", "Rạn San Hô"}},
    {3, 14, 5, {"Thợ Săn Biển", "Cá Heo Vui", "Bạch Tuộc", "Kho Báu Đáy Biển"}},
    {7, 13, 20, {"Kho Báu Sao", "Trái Cây", "Đêm Lễ Hội", "Hũ Vàng"}},
    {7, 14, 9, {"Cầu Vồng May Mắn", "Kẹo Ngọt", "Ngọc Lục Bảo", "Mặt Trời"}},
};

// The wallets are kept by display name, as the history shows them, and the amount is in provider
// units even when Xu was what left the account.
struct Transfer {
    std::string from, to;
    std::int64_t amount;
    std::string time;
};

// The state shared by the handlers. Looking up a player or wallet with [] creates it empty, so an
// account that has never transferred reads as balance 0 and no history.
struct Books {
    /// By player id: the balance of each provider wallet, in units.
    std::map<std::int64_t, std::map<std::int64_t, std::int64_t>> wallets;
    /// By player id, newest first.
    std::map<std::int64_t, std::vector<Transfer>> history;
};

// Gives a pointer into the constant table, or null for an unknown code. Null also comes back for 0
// and 1, and the transfer relies on this to refuse the main wallet as its own partner.
const Provider* providerOf(std::int64_t code) {
    for (const Provider& provider : providers)
        if (provider.code == code)
            return &provider;
    return nullptr;
}

// Packs provider, category and position into one number: the first game of provider 13 in category
// 7 is 13 * 10000 + 7 * 100 + 0 + 1 = 130701. A shelf may hold at most 99 games before its ids run
// into the next category's. The picture's file name is built from the same number.
std::int64_t gameIdOf(const Shelf& shelf, int index) {
    return shelf.provider * 10'000 + shelf.gameType * 100 + index + 1;
}

// Takes a field sent either as a whole number or as its decimal text. An absent field, a fraction,
// or any other type gives the fallback, so callers choose one that their own checks will turn down
// or that is a sensible default.
std::int64_t integer(const nlohmann::json& body, const char* key, std::int64_t fallback) {
    if (!body.contains(key))
        return fallback;
    const nlohmann::json& value = body[key];
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        std::int64_t parsed = 0;
        const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        // The whole text has to be consumed: "12" is 12, but "12a" parses only in part and an
        // empty text not at all, so both give the fallback.
        if (fault == std::errc() && end == text.data() + text.size())
            return parsed;
    }
    return fallback;
}

// The text goes out under both names because the successful answers differ too: the wallet
// service's carry errorMessage, the paged game list's carries msg.
WebAnswer refused(std::string_view text, std::int64_t code = 1) {
    return WebAnswer::json({{"errorCode", code}, {"errorMessage", std::string(text)}, {"msg", std::string(text)}});
}

WebAnswer granted(nlohmann::json data) {
    return WebAnswer::json({{"errorCode", 0}, {"errorMessage", ""}, {"data", std::move(data)}});
}

// Id 1 has to be tested before the lookup, since the provider table does not know it. A code
// without a provider still gets a label, such as "Ví 99" for 99.
std::string walletName(std::int64_t id) {
    if (id == 1)
        return "Ví Orvex";
    const Provider* provider = providerOf(id);
    return provider ? std::string(provider->name) : fmt::format("Ví {}", id);
}

// Turns the area's clock, in seconds, into the history's date text. At 0 the day is 20451 with
// 33600 seconds left over, which gives "29/12/2025 09:20:00".
std::string stamp(double now) {
    const std::int64_t seconds = 1'767'000'000 + std::int64_t(now);
    const std::int64_t day = seconds / 86'400, rest = seconds % 86'400;
    // 2025-12-29 is day 20451 since 1970; the sandbox's dates only move forward from there.
    const std::int64_t dayOfMonth = 29 + (day - 20'451);
    return fmt::format("{:02}/12/2025 {:02}:{:02}:{:02}", std::min<std::int64_t>(dayOfMonth, 31), rest / 3600,
                       rest / 60 % 60, rest % 60);
}

nlohmann::json walletEntry(const Provider& provider, std::int64_t balance) {
    return {{"providerId", provider.code},
            {"providerName", std::string(provider.name)},
            {"unit", "K"},
            {"amount", balance},
            {"rate", 1}};
}

// Gives the demo account 25 units with provider 13 and twelve past transfers that alternate in
// direction. They must be built newest first, as the history is served in stored order: row 0 is
// at 20:15 on the 28th, row 5 at 15:15, row 6 at 14:15 on the 27th and row 11 at 09:15.
void seed(Books& books, const Player& demo) {
    books.wallets[demo.id] = {{11, 0}, {12, 0}, {13, 25}, {14, 0}, {15, 0}};
    auto& rows = books.history[demo.id];
    for (int i = 0; i < 12; ++i)
        rows.push_back({i % 2 ? walletName(13) : "Ví Orvex", i % 2 ? "Ví Orvex" : walletName(13), 5 + i,
                        fmt::format("{:02}/12/2025 {:02}:15:00", 28 - i / 6, 20 - i)});
}

} // namespace

// The books live in a shared pointer held by the handlers' closures, so they last as long as the
// handlers do. The area is captured by reference and has to outlive them.
void addProviders(Area& area) {
    auto books = std::make_shared<Books>();
    // Seeds on first use rather than at registration, when the demo account may not be there to
    // find. Handlers that touch wallets or history must go through this; once any wallet exists,
    // the books are left as they are.
    const auto seeded = [&area, books]() -> Books& {
        if (books->wallets.empty())
            if (const Player* demo = area.players().find("nguoichoi1"))
                seed(*books, *demo);
        return *books;
    };
    // Replaces the contents and keeps the pointer, so the handlers go on sharing one set of books.
    // The empty wallets make the next request seed them again.
    area.onReset([books] { *books = Books(); });

    area.post("/providers/api/GetGameWalletName", [&area](const WebRequest& request) {
        if (!area.tokenOwner(request.json()))
            return refused("Phiên đăng nhập đã hết hạn.");
        nlohmann::json data = nlohmann::json::array();
        // The main wallet is listed twice: as 0 it is the account's balance in Xu, as 1 it is the
        // side of a transfer, with the rate that turns units into Xu.
        data.push_back({{"providerId", 0}, {"providerName", "VÍ ORVEX"}, {"unit", "Xu"}});
        data.push_back({{"providerId", 1}, {"providerName", "Ví Orvex"}, {"rate", xuPerUnit}});
        for (const Provider& provider : providers)
            data.push_back(
                {{"providerId", provider.code}, {"providerName", std::string(provider.name)}, {"unit", "K"}});
        return granted(data);
    });

    area.post("/providers/api/GetGameWallet", [&area, seeded](const WebRequest& request) {
        const Player* player = area.tokenOwner(request.json());
        if (!player)
            return refused("Phiên đăng nhập đã hết hạn.");
        Books& books = seeded();
        const std::int64_t code = integer(request.json(), "providerCode", -1);
        // Answers in Xu straight from the account. Id 1 has no such case and is no provider
        // either, so it gets the empty list below, like any unknown or absent code.
        if (code == 0)
            return granted(nlohmann::json::array({{{"providerId", 0},
                                                   {"providerName", "VÍ ORVEX"},
                                                   {"unit", "Xu"},
                                                   {"amount", player->money},
                                                   {"rate", 1}}}));
        const Provider* provider = providerOf(code);
        if (!provider)
            return granted(nlohmann::json::array());
        return granted(nlohmann::json::array({walletEntry(*provider, books.wallets[player->id][code])}));
    });

    // Moves units between the main wallet (id 1) and one provider wallet. All checks come before
    // the first change, so a refused transfer leaves both balances as they were. Depositing 5
    // units with provider 13 adds 5 to that wallet and takes 5000 Xu from the account.
    area.post("/providers/api/TransferMoney", [&area, seeded](const WebRequest& request) {
        Player* player = area.tokenOwner(request.json());
        if (!player)
            return refused("Phiên đăng nhập đã hết hạn.");
        Books& books = seeded();
        const nlohmann::json& body = request.json();
        const std::int64_t from = integer(body, "fromWallet", -1), to = integer(body, "toWallet", -1);
        const std::int64_t amount = integer(body, "amount", 0);
        // The side that is not the main wallet is the provider. From 1 to 1 makes the provider 1,
        // which the lookup does not know; from 12 to 13 has no main wallet at all. Both are
        // refused.
        const bool deposit = from == 1;
        const std::int64_t provider = deposit ? to : from;
        if ((from != 1 && to != 1) || !providerOf(provider))
            return refused("Vui lòng chọn ví của một nhà cung cấp.");
        // The upper bound also keeps the product with xuPerUnit at 10^12 or less, far inside 64
        // bits.
        if (amount <= 0 || amount > 1'000'000'000)
            return refused("Số tiền không hợp lệ.");
        std::int64_t& wallet = books.wallets[player->id][provider];
        const std::int64_t xu = amount * xuPerUnit;
        // Each side is checked in its own measure: the account in Xu, the wallet in units.
        if (deposit && player->money < xu)
            return refused("Số dư Xu không đủ.");
        if (!deposit && wallet < amount)
            return refused("Số dư ví game không đủ.");
        wallet += deposit ? amount : -amount;
        player->money += deposit ? -xu : xu;
        // New transfers go to the front, which keeps the newest-first order that the history pages
        // are cut from.
        books.history[player->id].insert(books.history[player->id].begin(),
                                         {walletName(from), walletName(to), amount, stamp(area.now())});
        // Sent after the account has changed, so the current money is the new balance; the change
        // is signed, negative for a deposit.
        area.sendTo(player->username, {MSG_MONEY_CHANGE_NTF,
                                       {{mMoneyChangeNTF::ACTION, 0},
                                        {mMoneyChangeNTF::MONEY_TYPE, 0},
                                        {mMoneyChangeNTF::MONEY_CHANGE, deposit ? -xu : xu},
                                        {mMoneyChangeNTF::CURRENT_MONEY, player->money}}});
        // The service has been seen to answer its verdict as a text.
        return WebAnswer::json({{"errorCode", "0"}, {"errorMessage", ""}, {"data", nullptr}});
    });

    area.post("/providers/api/LaunchGame", [&area, seeded](const WebRequest& request) {
        const Player* player = area.tokenOwner(request.json());
        if (!player)
            return refused("Phiên đăng nhập đã hết hạn.");
        Books& books = seeded();
        const std::int64_t code = integer(request.json(), "providerCode", -1);
        if (!providerOf(code))
            return refused("Nhà cung cấp không tồn tại.", 1);
        // An empty wallet gets its own code, 2, so that a caller can tell it from an unknown
        // provider or an expired session, which both answer 1.
        if (books.wallets[player->id][code] <= 0)
            return refused("Ví game chưa có tiền. Vui lòng chuyển thêm.", 2);
        return granted({{"gameUrl", fmt::format("{}/providers/play/{}?game={}", area.site().web, code,
                                                integer(request.json(), "gameId", -1))}});
    });

    area.post("/providers/api/WalletTransactionHistory", [&area, seeded](const WebRequest& request) {
        const Player* player = area.tokenOwner(request.json());
        if (!player)
            return refused("Phiên đăng nhập đã hết hạn.");
        const auto& rows = seeded().history[player->id];
        const std::int64_t limit = std::clamp<std::int64_t>(integer(request.json(), "limit", 10), 1, 50);
        const std::int64_t page = std::max<std::int64_t>(integer(request.json(), "page", 0), 0);
        nlohmann::json result = nlohmann::json::array();
        // With limit 5, page 1 covers rows 5 to 9. A page past the end starts beyond the last row
        // and gives an empty list, not an error.
        for (std::size_t i = std::size_t(page * limit); i < rows.size() && i < std::size_t((page + 1) * limit); ++i)
            result.push_back({{"fromWallet", rows[i].from},
                              {"toWallet", rows[i].to},
                              {"amount", rows[i].amount},
                              {"timeCreated", rows[i].time}});
        // Counts rows over the whole history, unlike the game list below, which reports a number
        // of pages.
        return granted({{"result", result}, {"pagination", {{"totalCount", rows.size()}}}});
    });

    // The games' pictures, by file name.
    area.get(std::string(picturesPath) + "*", [&area](const WebRequest& request) {
        // Just the part after the last slash is used, so folders in the requested path make no
        // difference to what is read.
        const std::string name = request.path.substr(request.path.rfind('/') + 1);
        const auto pictures = Bundle::open(area.site().bundles / "provider_games.bundle");
        const bool plain = !name.empty() && name.find("..") == std::string::npos;
        auto bytes = pictures && plain ? pictures->read("pictures/" + name) : std::nullopt;
        // One answer covers a bundle that did not open, a name that was turned down and a picture
        // the bundle does not hold.
        if (!bytes)
            return WebAnswer::text(404, "no such picture");
        return WebAnswer::bytes(std::move(*bytes), "image/png");
    });

    area.post("/gateway/api/GetGameProviderByCategory", [&area](const WebRequest& request) {
        if (!area.tokenOwner(request.json()))
            return refused("Phiên đăng nhập đã hết hạn.");
        const std::int64_t type = integer(request.json(), "gameType", -1);
        nlohmann::json data = nlohmann::json::array();
        // A provider appears under each category it has a shelf for: 14 is listed for both 3 and
        // 7. An unknown category gives an empty list.
        for (const Shelf& shelf : shelves)
            if (shelf.gameType == type)
                if (const Provider* provider = providerOf(shelf.provider))
                    data.push_back(
                        {{"gameProvider", provider->code}, {"name", std::string(provider->name)}, {"urlImageWb", ""}});
        return granted(data);
    });

    area.post("/gateway/api/GetGameByCategory", [&area](const WebRequest& request) {
        if (!area.tokenOwner(request.json()))
            return refused("Phiên đăng nhập đã hết hạn.");
        const nlohmann::json& body = request.json();
        const std::int64_t type = integer(body, "gameType", -1);
        const std::int64_t wanted = integer(body, "providerCode", allProviders);
        const std::int64_t limit = std::clamp<std::int64_t>(integer(body, "limit", 12), 1, 50);
        // Pages count from 1 here, while the transfer history counts from 0.
        const std::int64_t page = std::max<std::int64_t>(integer(body, "page", 1), 1);
        // The matching games are gathered in full before the page is cut, since a page can span
        // two shelves: in category 7 with limit 12, page 2 holds the last eight games of provider
        // 13 and the first four of 14.
        std::vector<nlohmann::json> games;
        for (const Shelf& shelf : shelves) {
            if (shelf.gameType != type || (wanted != allProviders && shelf.provider != wanted))
                continue;
            // The four names are reused with a rising number: index 5 takes word 1 and number 5 /
            // 4 + 1 = 2.
            for (int i = 0; i < shelf.count; ++i)
                games.push_back(
                    {{"gameProvider", shelf.provider},
                     {"gameId", gameIdOf(shelf, i)},
                     {"name", fmt::format("{} {}", shelf.words[i % 4], i / 4 + 1)},
                     {"urlImage", fmt::format("{}{}{}.png", area.site().web, picturesPath, gameIdOf(shelf, i))},
                     {"gameType", shelf.gameType}});
        }
        nlohmann::json result = nlohmann::json::array();
        for (std::size_t i = std::size_t((page - 1) * limit); i < games.size() && i < std::size_t(page * limit); ++i)
            result.push_back(games[i]);
        // Rounds up so that a partly filled last page counts: 29 games at 12 a page give 40 / 12 =
        // 3. No games give 0 pages, and the clamp above keeps the divisor at 1 or more.
        const std::int64_t pages = (std::int64_t(games.size()) + limit - 1) / limit;
        return WebAnswer::json(
            {{"errorCode", 0}, {"msg", ""}, {"data", {{"result", result}, {"pagination", {{"totalPage", pages}}}}}});
    });
}

} // namespace orvex::sandbox
