#pragma once
/// The live-casino service and the provider gateway as the provider screens use them: the request bodies (members
/// in the order the services expect), the reply envelope, the payloads read entry by entry with their defaults, and
/// the few rules of the screens (the "ALL" amount, the Xu worth of an amount, the history's page count, which game
/// addresses may open). Plain functions; the screens send and read.

#include "engine/services/Http.h"
#include "engine/values/Decimal.h"
#include "engine/values/Json.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvex {

class HttpCall;

namespace providers {

/// The provider code that stands for every provider of a category.
inline constexpr std::int32_t allProviders = 1000;
/// Wallet ids: the main wallet (only its rate is listed) and the first row of the transfer screen.
inline constexpr std::int32_t mainWallet = 1;
inline constexpr std::int32_t firstRow = 0;
/// Tiles of a game page, and rows of a history page.
inline constexpr int gamesPerPage = 12;
inline constexpr int historyPerPage = 10;
/// A request that keeps the overlay's wait up ends before the wait's 15 s watchdog would end the session.
inline constexpr std::chrono::milliseconds waitedTimeout{12'000};

/// A reply as read: whether it could be read, the verdict, the failure text and the payload.
struct Reply {
    bool readable = false;
    std::int64_t errorCode = 0;
    /// "errorMessage", or "msg" where the lists put it.
    std::string message;
    bool hasData = false;
    Json data;

    [[nodiscard]] bool granted() const { return readable && errorCode == 0; }
};

/// A JSON object with an "errorCode" that is a whole number or the text of one; anything else is unreadable.
[[nodiscard]] Reply readReply(std::string_view text);
/// The reply of a finished call: unreadable when no answer came.
[[nodiscard]] Reply readReply(const HttpCall& call);

// --- Requests, unsent. Each throws std::invalid_argument when its service address is not known. ---

[[nodiscard]] HttpRequest gameList(std::int32_t page, std::int32_t gameType, std::int32_t provider);
[[nodiscard]] HttpRequest providerList(std::int32_t gameType);
[[nodiscard]] HttpRequest walletList();
[[nodiscard]] HttpRequest oneWallet(std::int32_t provider);
[[nodiscard]] HttpRequest transfer(std::int32_t fromWallet, std::int32_t toWallet, std::int64_t amount);
/// `amount` is sent as a JSON number with its digits as they stand; the game id as its decimal text.
[[nodiscard]] HttpRequest launch(std::int32_t provider, std::int32_t gameType, const Decimal& amount,
                                 std::int64_t gameId);
[[nodiscard]] HttpRequest history(std::int32_t page);

// --- Payloads ---

/// One wallet of the transfer screen.
struct ItemWalletGameInfo {
    std::string providerName;
    std::string moneyName;
    /// In the wallet's currency; -1 while it is not known.
    Decimal balance = Decimal(-1);
    Decimal balanceRate;
    std::int32_t provider = 0;

    ItemWalletGameInfo() = default;
    ItemWalletGameInfo(std::int32_t provider, std::string providerName, Decimal balance, Decimal balanceRate,
                       std::string moneyName)
        : providerName(std::move(providerName)), moneyName(std::move(moneyName)), balance(std::move(balance)),
          balanceRate(std::move(balanceRate)), provider(provider) {}
};

struct WalletList {
    /// Xu for one unit of a provider's currency: the main wallet's rate, 0 when the list had none.
    Decimal rateOrigin;
    /// The first row as the list names it (id 0), when it does.
    std::optional<ItemWalletGameInfo> first;
    /// The provider wallets in list order, the one of `preset` first.
    std::vector<ItemWalletGameInfo> rows;
};
[[nodiscard]] WalletList readWallets(const Json& data, std::int32_t preset);
/// The first entry of a one-wallet payload; nothing when there is none.
[[nodiscard]] std::optional<ItemWalletGameInfo> readOneWallet(const Json& data);

struct BtnChooseGameLiveInfo {
    std::int32_t gameProvider = -1;
    std::int32_t gameType = -1;
    std::int64_t gameId = -1;
    std::string name;
    std::string urlImage;

    BtnChooseGameLiveInfo() = default;
    BtnChooseGameLiveInfo(std::int32_t gameProvider, std::int64_t gameId, std::string name, std::string urlImage,
                          std::int32_t gameType)
        : gameProvider(gameProvider), gameType(gameType), gameId(gameId), name(std::move(name)),
          urlImage(std::move(urlImage)) {}
};
struct GamePage {
    std::vector<BtnChooseGameLiveInfo> games;
    std::int32_t totalPage = 0;
};
[[nodiscard]] GamePage readGamePage(const Json& data);

struct BtnChooseProviderInfo {
    std::int32_t gameProvider = -1;
    std::string name;
    std::string urlImageWb;
    std::string urlImageColor;
};
/// The provider tabs: "ALL" first when there are several, the one of `current` next.
[[nodiscard]] std::vector<BtnChooseProviderInfo> readProviders(const Json& data, std::int32_t current);

struct ItemHistoryProviderInfo {
    std::string fromWallet;
    std::string toWallet;
    std::string time;
    Decimal ammount = Decimal(-1);
    std::int32_t stt = 0;

    ItemHistoryProviderInfo() = default;
    ItemHistoryProviderInfo(std::int32_t stt, std::string fromWallet, std::string toWallet, Decimal ammount,
                            std::string time)
        : fromWallet(std::move(fromWallet)), toWallet(std::move(toWallet)), time(std::move(time)),
          ammount(std::move(ammount)), stt(stt) {}
};
struct HistoryPage {
    std::vector<ItemHistoryProviderInfo> rows;
    std::int64_t totalCount = 0;
};
[[nodiscard]] HistoryPage readHistory(const Json& data);

// --- Rules ---

/// The "ALL" amount: for a deposit into the provider wallet (`toProvider`) the Xu balance over the rate, else the
/// wallet's balance, each cut to a whole number. Nothing when the rate is not above 0 or the balance is unknown.
[[nodiscard]] std::optional<std::int64_t> allAmount(bool toProvider, std::int64_t money, const Decimal& rateOrigin,
                                                    const Decimal& walletBalance);
/// `amount` x `rate`, rounded to two places, a half to the even digit.
[[nodiscard]] Decimal coinOf(std::int64_t amount, const Decimal& rate);
/// Pages of a history of `totalCount` rows: at least 1.
[[nodiscard]] std::int32_t historyPages(std::int64_t totalCount);
/// The caption of a category (sport 0, live casino 1, fishing 3, slots 7); empty for another.
[[nodiscard]] std::string categoryCaption(std::int32_t gameType);
/// Whether a game's address may open: http or https only, whole and without spaces.
[[nodiscard]] bool isGameAddress(std::string_view url);
/// Opens the "gameUrl" of a granted launch answer in the browser when `isGameAddress` allows it; otherwise says
/// so, and logs no address. True when it opened.
bool openGame(const Reply& reply);

} // namespace providers
} // namespace orvex
