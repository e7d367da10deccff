/*
 * Covers the provider wallets from the request bodies up to the screens. The first tests call the
 * plain functions that build requests, read replies and compute amounts. The later ones open the
 * transfer screen, the game tile and the history, and finish their requests by hand in a chosen
 * order. Most faults looked for there are about timing: a late answer, a second tap or a balance
 * that has not come. The tile and history fixtures build on the transfer fixture and share its
 * FakeHttp, so requests of the transfer screen are in the same list.
 */
#include "shell/overlay/OverlayFixture.h"
#include "support/FakeHttp.h"
#include "support/Fresh.h"

#include "engine/assets/FolderSource.h"
#include "engine/base/Log.h"
#include "engine/draw/Image.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Pictures.h"
#include "engine/widgets/Sprite.h"
#include "lists/money/SicboBtnNumber.h"
#include "net/connection/ConnectManager.h"
#include "net/session/UserInfo.h"
#include "ui/money/AmountInput.h"
#include "ui/widgets/NimoGroupTabWidget.h"
#include "wallet/providers/BoxChooseGameLive.h"
#include "wallet/providers/BoxChooseLiveGame.h"
#include "wallet/providers/LayerHistoryProvider.h"
#include "wallet/providers/LayerWMTransfer.h"
#include "wallet/providers/ProviderService.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using testing::FakeHttp;
using namespace providers;

// The text must be a valid decimal, as the result is used unchecked. Values are parsed from text
// so that 0.135 is exactly 0.135.
Decimal dec(std::string_view text) {
    return *Decimal::parse(text);
}

// The service has two base addresses, one for the wallets and one for the gateway. The game list
// is built from the gateway one.
void addresses() {
    ConnectManager& connect = ConnectManager::Instance();
    connect.url_live_casino = "https://127.0.0.1:9/providers";
    connect.api_list_provider = "/api/GetGameWalletName";
    connect.api_get_game_wallet = "/api/GetGameWallet";
    connect.api_transfer_money = "/api/TransferMoney";
    connect.api_launch_game = "/api/LaunchGame";
    connect.api_history_provider = "/api/WalletTransactionHistory";
    connect.url_3rd_master_connect = "https://127.0.0.1:9/gateway";
    connect.api_get_game_by_category = "/api/GetGameByCategory";
    connect.api_get_game_provider_by_category = "/api/GetGameProviderByCategory";
}

// Lists the body's keys in the order they were written, which is what the comparisons below are
// about. The parsed body is held in a variable because the loop reads from it.
std::vector<std::string> keys(const HttpRequest& request) {
    std::vector<std::string> names;
    const Json body = *parseJson(request.body);
    for (const auto& [key, value] : body.items())
        names.push_back(key);
    return names;
}

// --- Requests and replies ---

class ProviderRequests : public testing::Fresh {};

TEST_F(ProviderRequests, BodiesKeepTheServicesOrderAndWaitedOnesEndBeforeTheWatchdog) {
    addresses();
    UserInfo::Instance().setToken3rd("");
    using ::testing::ElementsAre;
    // Asking for all providers leaves providerCode out altogether; the next call, for provider 13,
    // puts it before isMobileView.
    EXPECT_THAT(keys(gameList(1, 0, allProviders)),
                ElementsAre("language", "token", "limit", "page", "gameType", "isMobileView"));
    EXPECT_THAT(keys(gameList(2, 7, 13)),
                ElementsAre("language", "token", "limit", "page", "gameType", "providerCode", "isMobileView"));
    EXPECT_EQ(parseJson(gameList(1, 0, allProviders).body)->at("token"), "") << "an empty token is still sent";
    const Json launched = *parseJson(launch(13, 7, Decimal(25), 130'701).body);
    EXPECT_THAT(keys(launch(13, 7, Decimal(25), 130'701)),
                ElementsAre("language", "token", "providerCode", "gameType", "amount", "mobileView",
                            "automaticTransfer", "gameId"));
    // The game id travels as text while the amount stays a number.
    EXPECT_EQ(launched.at("gameId"), "130701");
    EXPECT_EQ(launched.at("amount"), 25);
    EXPECT_EQ(gameList(1, 0, 0).url, "https://127.0.0.1:9/gateway/api/GetGameByCategory");
    // Each of these goes with the overlay's wait, whose watchdog ends the session after 15 s.
    for (const HttpRequest& waited :
         {gameList(1, 3, 12), providerList(3), oneWallet(13), transfer(1, 13, 5), launch(13, 7, Decimal(1), 1)})
        EXPECT_LT(waited.timeout, std::chrono::milliseconds(15'000)) << waited.url;
}

TEST(ProviderReplies, AVerdictAsTextCountsAndTheListsTextIsRead) {
    // The error code may come as text: "0" reads as 0 and grants. Text that is no number makes the
    // whole reply unreadable, which differs from a readable refusal such as code 4.
    EXPECT_TRUE(readReply(R"({"errorCode": "0"})").granted());
    const Reply refused = readReply(R"({"errorCode": 4, "msg": "Bảo trì"})");
    EXPECT_TRUE(refused.readable);
    EXPECT_EQ(refused.message, "Bảo trì");
    EXPECT_FALSE(readReply(R"({"errorCode": "zero"})").readable);
    EXPECT_FALSE(readReply("<html>").readable);
    EXPECT_FALSE(readReply(R"({"errorCode": 0, "data": null})").hasData);
}

TEST(ProviderPayloads, WalletsGamesProvidersAndHistoryReadWithTheirDefaults) {
    // Entries without a providerId are dropped. Id 1 only gives the rate of 1000, id 0 becomes the
    // first wallet, and 12 and 13 become rows. As 13 is the preset it moves in front of 12.
    const WalletList wallets = readWallets(*parseJson(R"([
        {"providerName": "no id"}, {"providerId": 1, "rate": "1000"}, {"providerId": 0, "providerName": "VÍ", "unit": "Xu"},
        {"providerId": 12, "providerName": "B", "unit": "K"}, {}, {"providerId": 13, "providerName": "C", "unit": "K"}])"),
                                           13);
    EXPECT_EQ(wallets.rateOrigin, Decimal(1000));
    ASSERT_TRUE(wallets.first);
    EXPECT_EQ(wallets.first->providerName, "VÍ");
    ASSERT_EQ(wallets.rows.size(), 2u) << "the main wallet only gives its rate";
    EXPECT_EQ(wallets.rows[0].provider, 13) << "the preset comes first";
    // A missing amount reads as -1, so a balance not known stays apart from an empty wallet with
    // 0.
    EXPECT_EQ(wallets.rows[1].balance, Decimal(-1));

    const std::optional<ItemWalletGameInfo> one = readOneWallet(*parseJson(R"([{"providerId": 13}])"));
    ASSERT_TRUE(one);
    EXPECT_EQ(one->balance, Decimal(-1)) << "no amount";
    // A single wallet also comes as an array, so an empty array means no wallet and gives nothing.
    EXPECT_FALSE(readOneWallet(*parseJson("[]")));

    const GamePage page = readGamePage(*parseJson(
        R"({"result": [{"gameId": "9007199254740993", "name": "A", "gameProvider": 13, "gameType": 7}, {}],
            "pagination": {"totalPage": 3}})"));
    ASSERT_EQ(page.games.size(), 1u);
    // The id is 2^53 + 1, which a double cannot hold: read through one it would end in 992.
    // Reading the text directly keeps the last digit.
    EXPECT_EQ(page.games[0].gameId, 9'007'199'254'740'993) << "read from its text";
    EXPECT_EQ(page.totalPage, 3);
    // Without pagination the page total is 0, so a reader cannot take it for a known number of
    // pages.
    EXPECT_EQ(readGamePage(*parseJson(R"({"result": []})")).totalPage, 0);

    const auto one_ = readProviders(*parseJson(R"([{"gameProvider": 12, "name": "B"}])"), allProviders);
    ASSERT_EQ(one_.size(), 1u) << "one provider has no ALL tab";
    const auto two = readProviders(
        *parseJson(R"([{"gameProvider": 12, "name": "B"}, {"gameProvider": 14, "name": "D", "urlImageWb": "u"}])"), 14);
    // Two providers give three tabs: 14 in front as the current one, then ALL, then 12.
    ASSERT_EQ(two.size(), 3u);
    EXPECT_EQ(two[0].gameProvider, 14) << "the current provider in front, even of ALL";
    EXPECT_EQ(two[1].name, "ALL");
    EXPECT_EQ(two[0].urlImageColor, "u");

    const HistoryPage history = readHistory(*parseJson(R"({"result": [
        {"fromWallet": "Ví Orvex", "toWallet": "C", "amount": 5, "timeCreated": "29/12/2025 10:00:00"},
        {"fromWallet": "C", "toWallet": "Ví Orvex"}, {"amount": 1.5}], "pagination": {"totalCount": 23}})"));
    ASSERT_EQ(history.rows.size(), 3u);
    // Rows are numbered from 1, so index 2 has number 3. As with wallets, a missing amount reads
    // as -1.
    EXPECT_EQ(history.rows[2].stt, 3);
    EXPECT_EQ(history.rows[1].ammount, Decimal(-1));
    EXPECT_EQ(history.rows[2].ammount, dec("1.5"));
    EXPECT_EQ(history.totalCount, 23);
}

// --- Rules ---

TEST(ProviderRules, AllIsTheBalanceOverTheRateAndNothingWithoutARate) {
    // Towards a provider the amount is money over rate, rounded down: 1.000.000 / 30.000 gives 33,
    // and the wallet's balance plays no part. Back from a provider it is the balance without its
    // fraction, 12.75 giving 12 even at rate 0, and a balance of -1 gives nothing.
    struct Case {
        bool toProvider;
        std::int64_t money;
        const char* rate;
        const char* balance;
        std::optional<std::int64_t> all;
    };
    for (const Case& c : {Case{true, 1'000'000, "25000", "-1", 40}, Case{true, 1'000'000, "30000", "-1", 33},
                          Case{true, 1'000'000, "0", "5", std::nullopt}, // no rate: refused, not divided by 0
                          Case{true, 1'000'000, "-2", "5", std::nullopt}, Case{false, 0, "0", "12.75", 12},
                          Case{false, 0, "1000", "-1", std::nullopt}})
        EXPECT_EQ(allAmount(c.toProvider, c.money, dec(c.rate), dec(c.balance)), c.all) << c.rate << " " << c.balance;
}

TEST(ProviderRules, WorthIsRoundedToCentsHalfToEven) {
    EXPECT_EQ(coinOf(3, dec("0.5")), dec("1.5"));
    // Both 0.125 and 0.135 lie exactly between two cents. Half to even takes the first down to
    // 0.12 and the second up to 0.14, where plain half up would give 0.13 for the first.
    EXPECT_EQ(coinOf(1, dec("0.125")), dec("0.12"));
    EXPECT_EQ(coinOf(1, dec("0.135")), dec("0.14"));
    EXPECT_EQ(coinOf(600, Decimal(1000)), Decimal(600'000));
    EXPECT_EQ(coinOf(5, Decimal(0)), Decimal(0));
}

// 23 entries need three pages, while 10 still fit on one. The result is at least 1, even for 0 or
// a negative count, so the page label has a page to show.
TEST(ProviderRules, HistoryPagesAreTheCountOverTenRoundedUp) {
    for (const auto& [count, pages] :
         std::vector<std::pair<std::int64_t, std::int32_t>>{{0, 1}, {1, 1}, {10, 1}, {11, 2}, {23, 3}, {-5, 1}})
        EXPECT_EQ(historyPages(count), pages) << count;
}

TEST(ProviderRules, TheNextPageIsAskedOnceTheStartOfTheLastAskedIsReached) {
    // With two pages asked for, the start of the second lies at 708 and 707 falls just short of
    // it. With one page asked for the start is at 0, so the next page is due at once.
    EXPECT_TRUE(BoxChooseLiveGame::nextPageDue(708, 2, 3));
    EXPECT_FALSE(BoxChooseLiveGame::nextPageDue(707, 2, 3));
    EXPECT_FALSE(BoxChooseLiveGame::nextPageDue(5000, 3, 3)) << "no page past the last";
    EXPECT_TRUE(BoxChooseLiveGame::nextPageDue(0, 1, 2));
}

TEST(ProviderRules, AWalletsGameTabsAreTheLobbysOutsideCategoriesOnceEach) {
    const std::vector<InfoGame> lobby = {{256, 100, 1, "Tài xỉu", 1},  {2000, 0, 1, "Thể thao", 1},
                                         {2003, 7, 1000, "Slot", 1},   {2002, 3, 99, "Bắn cá của nhà khác", 1},
                                         {2004, 7, 14, "Slot nữa", 1}, {2001, 1, 14, "Casino", 1}};
    // Tabs keep the lobby's order. The game id goes only to the tab of its own category, 7; the
    // other tabs carry -1, so they cannot launch a game of another category. The entry tied to
    // provider 99 is left out here.
    EXPECT_EQ(liveGameTabs(lobby, 14, 140'701, 7),
              (std::vector<ChooseGameLiveInfo>{{-1, 14, 0}, {140'701, 14, 7}, {-1, 14, 1}}))
        << "own games, other providers' entries and a second entry of a category give no tab";
    // For wallet 99 the picture turns round: the entry tied to 99 now gives a tab and the one tied
    // to 14 does not.
    EXPECT_EQ(liveGameTabs(lobby, 99, -1, 3), (std::vector<ChooseGameLiveInfo>{{-1, 99, 0}, {-1, 99, 7}, {-1, 99, 3}}))
        << "no game to name";
    EXPECT_TRUE(liveGameTabs(lobby, firstRow, -1, 0).empty()) << "the main wallet opens no game";
    EXPECT_TRUE(liveGameTabs(lobby, mainWallet, -1, 0).empty());
}

// The address must start with http or https and its full "//", and hold neither a space nor a line
// break. Text that merely begins with the right letters, such as "HTTPS:/x", is refused.
TEST(ProviderRules, OnlyWebAddressesOpen) {
    for (const char* good : {"https://127.0.0.1:9/play/13?game=1", "http://games.example/x"})
        EXPECT_TRUE(isGameAddress(good)) << good;
    for (const char* bad : {"tel:0901234567", "file:///etc/passwd", "javascript:alert(1)", "https://a b",
                            "sh -c 'rm -rf /'", "", "HTTPS:/x", "https://a\n"})
        EXPECT_FALSE(isGameAddress(bad)) << bad;
}

// --- The transfer screen ---

class WalletTransferScreen : public testing::OverlayFixture {
public:
    // Addresses, token and money come before the scene, because the screen asks for the wallet
    // list as it opens.
    WalletTransferScreen() : http(services().http.install<FakeHttp>()) {
        assets().mount(FolderSource::open(ORVEX_SOURCE_DIR "/assets/asset_lobby"));
        EXPECT_EQ(loadTextTables(assets()), "");
        addresses();
        UserInfo::Instance().setToken3rd("token-7");
        UserInfo::Instance().setMoney(1'000'000);
        screen = &world().addRoot(makeScene("wallet/wmTransfer"));
        frames();
    }
    LayerWMTransfer& layer() { return *screen->get<LayerWMTransfer>(); }
    /// Finishes the oldest unfinished request to `path` with `body`; false when there is none.
    bool answer(std::string_view path, std::string body, int status = 200, std::string error = {}) {
        // Searching from the start makes the answers go out in the order the requests were sent,
        // so a test must follow that order for several requests to one address. The path is
        // matched at the end of the address, which keeps GetGameWallet apart from
        // GetGameWalletName.
        for (std::size_t i = 0; i < http.sent.size(); ++i)
            if (http.sent[i].url.ends_with(path) && !http.calls[i]->done()) {
                http.calls[i]->finish(status, std::move(body), std::move(error));
                frames();
                return true;
            }
        return false;
    }
    // Counts requests by the end of their address and by a piece of their raw body. Without a
    // piece every request to that address counts, as empty text is found in any body.
    [[nodiscard]] std::size_t sentTo(std::string_view path, std::string_view contains = "") const {
        std::size_t count = 0;
        for (const HttpRequest& request : http.sent)
            count += request.url.ends_with(path) && request.body.find(contains) != std::string::npos;
        return count;
    }
    // Answers the wallet list with providers 12 and 13, so tab 0 is the main wallet, tab 1 is 12
    // and tab 2 is 13. The rate is pasted in as a bare number. It returns nothing because
    // ASSERT_TRUE may only stand in a void function.
    void listed(std::string rate = "1000") {
        ASSERT_TRUE(answer("GetGameWalletName", R"({"errorCode": 0, "data": [{"providerId": 1, "rate": )" + rate +
                                                    R"(}, {"providerId": 12, "providerName": "B", "unit": "K"},
                                   {"providerId": 13, "providerName": "C", "unit": "K"}]})"));
    }
    // Doubled braces are literal ones for fmt::format; the single pairs take the id, the id again
    // for the name, and the amount.
    static std::string wallet(int id, int amount) {
        return fmt::format(R"({{"errorCode": 0, "data": [{{"providerId": {}, "providerName": "W{}", "unit": "K",
                            "amount": {}, "rate": 1}}]}})",
                           id, id, amount);
    }
    void choose(int tab) {
        screen->find("left")->get<NimoGroupTabWidget>()->changeTab(tab);
        frames();
    }
    void type(std::int64_t amount) {
        screen->find("right/amount")->get<AmountInput>()->setAmount(amount);
        frames();
    }

    FakeHttp& http;
    Node* screen = nullptr;
};

TEST_F(WalletTransferScreen, AWalletNotYetLoadedIsNoTargetAndAnotherWalletsBalanceNeverStandsIn) {
    listed();
    // The list makes the screen ask for each wallet's balance, the main one first, then 12, then
    // 13. The answers here follow that order, and 13 is left open on purpose.
    ASSERT_TRUE(answer("GetGameWallet", wallet(0, 1'000'000)));
    ASSERT_TRUE(answer("GetGameWallet", wallet(12, 50)));
    choose(1);
    EXPECT_TRUE(layer().targetReady());
    EXPECT_EQ(layer().infoNow.provider, 12);
    // The third wallet's balance has not come: choosing it leaves no target at all.
    choose(2);
    EXPECT_FALSE(layer().targetReady());
    EXPECT_NE(layer().infoNow.provider, 12) << "the wallet chosen before is not the target";
    EXPECT_FALSE(screen->find("right/send")->get<Button>()->isEnabled());
    type(10);
    // The methods are called directly, past the disabled button, so the refusal has to come from
    // the screen's own check of the target.
    layer().ProgressTransfer();
    layer().SendMess();
    EXPECT_EQ(sentTo("TransferMoney"), 0u);
    layer().OnAddMoney({4, SicboBtnNumber::ALL_IN});
    EXPECT_EQ(sentTo("TransferMoney"), 0u);

    // The wallet was chosen before its balance came. The answer alone makes it the target, with no
    // second choice of the tab.
    ASSERT_TRUE(answer("GetGameWallet", wallet(13, 7)));
    EXPECT_TRUE(layer().targetReady());
    EXPECT_EQ(layer().infoNow.provider, 13);
    // In this direction the money leaves the provider's wallet, so ALL is its 7 and not the main
    // balance over the rate.
    layer().OnChangeType(LayerWMTransfer::RUT);
    layer().OnAddMoney({4, SicboBtnNumber::ALL_IN});
    EXPECT_EQ(layer()._nMoneyCheck, 7) << "ALL takes this wallet's balance";
}

TEST_F(WalletTransferScreen, AllWithoutARateIsRefusedAndChipsAddUp) {
    listed("0");
    ASSERT_TRUE(answer("GetGameWallet", wallet(0, 1'000'000)));
    ASSERT_TRUE(answer("GetGameWallet", wallet(12, 0)));
    choose(1);
    layer().OnAddMoney({4, SicboBtnNumber::ALL_IN});
    // The refusal leaves the amount at 0 and says why in a toast, so the player does not take the
    // 0 for a result.
    EXPECT_EQ(layer()._nMoneyCheck, 0);
    EXPECT_EQ(text("toast/label"), "Chưa có tỷ lệ quy đổi của ví. Vui lòng thử lại sau.");
    for (const std::int32_t chip : {100, 500, 5000})
        layer().OnAddMoney({0, chip});
    // Chips add to what is there: 100 + 500 + 5000 = 5600. The input shows the same sum, since the
    // check and the input must not drift apart.
    EXPECT_EQ(layer()._nMoneyCheck, 5600);
    EXPECT_EQ(screen->find("right/amount")->get<AmountInput>()->amount(), 5600);
}

TEST_F(WalletTransferScreen, BothBalancesAreAskedAgainAfterATransferAndAfterOneWithoutAnAnswer) {
    listed();
    ASSERT_TRUE(answer("GetGameWallet", wallet(0, 1'000'000)));
    ASSERT_TRUE(answer("GetGameWallet", wallet(12, 0)));
    // Wallet 13 is answered as well, so that no old request stays open. The balances asked for
    // after the transfer are then the oldest ones that answer() finds.
    ASSERT_TRUE(answer("GetGameWallet", wallet(13, 0)));
    choose(1);
    type(100);
    // 100 units at the listed rate of 1000 are worth 100.000.
    EXPECT_EQ(layer()._nCoinCheck, Decimal(100'000));
    layer().SendMess();
    layer().SendMess();
    ASSERT_EQ(sentTo("TransferMoney"), 1u) << "a double tap moves the money once";
    EXPECT_EQ(http.body(http.sent.size() - 1)["toWallet"], 12);
    const std::size_t before = sentTo("GetGameWallet");
    ASSERT_TRUE(answer("TransferMoney", R"({"errorCode": "0"})"));
    EXPECT_EQ(message(), "Giao dịch của bạn đã thành công.");
    EXPECT_EQ(sentTo("GetGameWallet"), before + 2) << "the main wallet and the one paid into";
    // One request when the screen opened and one after the transfer make two for the main wallet.
    EXPECT_EQ(sentTo("GetGameWallet", R"("providerCode":0)"), 2u);
    EXPECT_FALSE(layer().targetReady()) << "until the new balance has come";
    // Until both answers are in, the target is not ready, which keeps a second transfer from
    // resting on the balance of before.
    ASSERT_TRUE(answer("GetGameWallet", wallet(0, 900'000)));
    ASSERT_TRUE(answer("GetGameWallet", wallet(12, 100)));
    EXPECT_EQ(layer().infoNow.balance, Decimal(100)) << "the target's balance is the new one";

    type(40);
    layer().SendMess();
    // Status 0 with an error text is a request that never got its answer. The service may have
    // moved the money all the same, so this case is told apart from a refusal and reloads both
    // balances too.
    ASSERT_TRUE(answer("TransferMoney", "", 0, "time-out"));
    EXPECT_EQ(message(),
              "Không nhận được kết quả giao dịch, tiền có thể đã được chuyển. Số dư của hai ví đã được tải lại, vui "
              "lòng kiểm tra trước khi thử lại.");
    EXPECT_EQ(sentTo("GetGameWallet", R"("providerCode":0)"), 3u);
    EXPECT_EQ(sentTo("GetGameWallet", R"("providerCode":12)"), 3u);
}

TEST_F(WalletTransferScreen, OnlyAWebAddressOfALaunchOpensAndItsBodyStaysOutOfTheLog) {
    listed();
    ASSERT_TRUE(answer("GetGameWallet", wallet(0, 1'000'000)));
    ASSERT_TRUE(answer("GetGameWallet", wallet(12, 5)));
    choose(1);
    std::vector<std::string> logged;
    // Capturing starts before the first launch, so the log lines of both replies below are among
    // those checked.
    const Subscription capture = captureLog([&](LogLevel, std::string_view line) { logged.emplace_back(line); });
    layer().GetLink();
    // The launch itself is granted; it is the address in its data that is turned down.
    ASSERT_TRUE(answer("LaunchGame", R"({"errorCode": 0, "data": {"gameUrl": "file:///etc/passwd"}})"));
    EXPECT_EQ(message(), "Địa chỉ trò chơi không hợp lệ. Vui lòng liên hệ CSKH.");
    layer().GetLink();
    // The failed reply still has a body, and an error path that logs the body for diagnosis would
    // put it into the log.
    ASSERT_TRUE(answer("LaunchGame", R"({"token": "secret-launch-token"})", 500));
    EXPECT_EQ(message(), "Hệ thống này đang bảo trì. Vui lòng thử lại sau.");
    for (const std::string& line : logged) {
        EXPECT_EQ(line.find("secret-launch-token"), std::string::npos) << line;
        EXPECT_EQ(line.find("/etc/passwd"), std::string::npos) << line;
    }
}

TEST_F(WalletTransferScreen, TheGameTabsPresetTheLaunchAndAnotherCategoryNamesNoGame) {
    UserInfo::Instance()._lstGameBase = {
        {2000, 0, 1, "Thể thao", 1}, {2001, 1, 1, "Casino", 1}, {2003, 7, 1, "Slot", 1}};
    // The preset of game, wallet and category is given before the wallet list comes. The list then
    // selects wallet 12 by itself, so no tab is chosen by hand here.
    layer().OnChage(140'701, 12, 7);
    listed();
    ASSERT_TRUE(answer("GetGameWallet", wallet(0, 1'000'000)));
    ASSERT_TRUE(answer("GetGameWallet", wallet(12, 5)));
    const auto& tabs = screen->find("right/games")->get<BoxChooseGameLive>()->datas;
    ASSERT_EQ(tabs.size(), 3u);
    // The lobby entries give tabs for the categories 0, 1 and 7 in that order, so category 7 is
    // tab 2.
    EXPECT_EQ(screen->find("right/games/content")->get<NimoGroupTabWidget>()->CurrentTab(), 2)
        << "the tab of the game the screen was opened for";
    EXPECT_EQ(layer()._indexType, 7);
    EXPECT_EQ(layer()._indexGame, 140'701);

    screen->find("right/games/content")->get<NimoGroupTabWidget>()->changeTab(0);
    frames();
    layer().GetLink();
    const Json launched = http.body(http.sent.size() - 1);
    EXPECT_EQ(launched["gameType"], 0);
    EXPECT_EQ(launched["gameId"], "-1") << "the slot game is not sent with the sport category";

    // Once the balances come again after a transfer, the player's choice stays.
    ASSERT_TRUE(answer("LaunchGame", R"({"errorCode": 3, "errorMessage": "Bảo trì"})"));
    // This answers the request for wallet 13 still open from the start. Left open, it would be the
    // oldest one and take the answer meant for the main wallet below.
    ASSERT_TRUE(answer("GetGameWallet", wallet(13, 0)));
    type(1);
    layer().SendMess();
    ASSERT_TRUE(answer("TransferMoney", R"({"errorCode": 0})"));
    ASSERT_TRUE(answer("GetGameWallet", wallet(0, 999'000)));
    ASSERT_TRUE(answer("GetGameWallet", wallet(12, 6)));
    // New balances refresh the target and its tabs. Applying the preset again at that point would
    // throw the player back to category 7.
    EXPECT_EQ(layer()._indexType, 0);
    EXPECT_EQ(screen->find("right/games/content")->get<NimoGroupTabWidget>()->CurrentTab(), 0);

    choose(0);
    EXPECT_TRUE(screen->find("right/games")->get<BoxChooseGameLive>()->datas.empty()) << "the main wallet";
    EXPECT_TRUE(screen->find("right/games/empty")->activeSelf());
}

// --- A game tile's picture ---

/// Reads the bytes "picture" as a 40 x 30 picture and nothing else.
class NamedCodec : public PictureCodec {
public:
    std::optional<Image> decode(std::span<const std::byte> bytes) override {
        if (std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()) != "picture")
            return std::nullopt;
        return Image(40, 30);
    }
    std::optional<std::string> encodePng(const Image&) override { return std::nullopt; }
};

// Building on the transfer fixture gives the tile its FakeHttp and answer(). The transfer screen
// is open too and has sent requests of its own, so the tests compare the request count before and
// after and use no fixed number.
class GameTilePicture : public WalletTransferScreen {
public:
    // The codec is in place before the tile is made and is removed in the destructor, as it is set
    // for the whole process.
    GameTilePicture() {
        setPictureCodec(std::make_shared<NamedCodec>());
        tile = world().addRoot(makeScene("wallet/gameTile")).get<BtnChooseGameLive>();
        frames();
    }
    ~GameTilePicture() override { setPictureCodec(nullptr); }
    // Each picture's address ends in the game's id, which lets a test answer one given picture by
    // its file name.
    static BtnChooseGameLiveInfo game(std::int64_t id) {
        return {13, id, "Kho Báu Sao", fmt::format("https://127.0.0.1:9/providers/pictures/{}.png", id), 7};
    }
    // Both halves count: the placeholder is on and the icon is off. A tile showing the two at once
    // does not pass.
    bool placeholder() const { return tile->placeholder->activeSelf() && !tile->icon->node().activeSelf(); }
    bool loadingMark() const { return tile->loadingMark->activeSelf(); }
    BtnChooseGameLive* tile = nullptr;
};

TEST_F(GameTilePicture, ThePlaceholderStandsWhileThePictureComesAndWhenItFails) {
    tile->setInfo(game(130'701));
    EXPECT_TRUE(placeholder());
    EXPECT_TRUE(loadingMark());
    ASSERT_TRUE(answer("130701.png", "picture"));
    EXPECT_FALSE(tile->placeholder->activeSelf());
    EXPECT_TRUE(tile->icon->node().activeSelf());

    // A further page gives the tile its record again: the picture stays and is not asked again.
    const std::size_t asked = http.sent.size();
    tile->setInfo(game(130'701));
    EXPECT_EQ(http.sent.size(), asked);
    EXPECT_TRUE(tile->icon->node().activeSelf());

    // The tile shows another game before the first one's picture comes: that late picture is not shown.
    tile->setInfo(game(130'702));
    tile->setInfo(game(130'703));
    // The request for 130702 is still open, so its answer does arrive. The tile has to compare it
    // with the game it shows now, drop it, and keep the loading mark on for 130703.
    ASSERT_TRUE(answer("130702.png", "picture"));
    EXPECT_TRUE(placeholder());
    EXPECT_TRUE(loadingMark());
    ASSERT_TRUE(answer("130703.png", "", 404));
    EXPECT_TRUE(placeholder()) << "a picture that does not come leaves the category's";
    EXPECT_FALSE(loadingMark());
    // After the failure no address counts as shown, so the tile does not pass for one that already
    // has its picture.
    EXPECT_EQ(tile->shownPicture(), "");
    tile->setInfo(game(130'704));
    // A reply with status 200 whose bytes do not decode ends just like the 404: placeholder on,
    // loading mark off.
    ASSERT_TRUE(answer("130704.png", "not a picture"));
    EXPECT_TRUE(placeholder());
    EXPECT_FALSE(loadingMark());
}

// --- The history ---

class ProviderHistoryScreen : public WalletTransferScreen {
public:
    ProviderHistoryScreen() {
        history = &world().addRoot(makeScene("wallet/providerHistory"));
        frames();
    }
    LayerHistoryProvider& layer() { return *history->get<LayerHistoryProvider>(); }
    // The total count and the number of rows are given apart, because a page holds at most ten
    // rows of a longer history. Amounts run from 1 in row order.
    static std::string page(int count, int rows) {
        std::string result;
        for (int i = 0; i < rows; ++i)
            result += fmt::format(R"({}{{"fromWallet": "A", "toWallet": "B", "amount": {}}})", i ? "," : "", i + 1);
        return fmt::format(R"({{"errorCode": 0, "data": {{"result": [{}], "pagination": {{"totalCount": {}}}}}}})",
                           result, count);
    }
    Node* history = nullptr;
};

TEST_F(ProviderHistoryScreen, TheAskedPageStaysAndPagesAreTheCountOverTen) {
    ASSERT_EQ(sentTo("WalletTransactionHistory", R"("page":0)"), 1u) << "the pages count from 0";
    ASSERT_TRUE(answer("WalletTransactionHistory", page(23, 10)));
    // The page is kept from 0 as the service counts it, and the label adds one: page 0 of 23
    // entries reads "1 / 3".
    EXPECT_EQ(layer().currentPageInt, 0) << "the count is not a page";
    EXPECT_EQ(history->find("pages/number")->get<Label>()->text(), "1 / 3");
    EXPECT_FALSE(history->find("pages/previous")->get<Button>()->isEnabled());
    // Neither call waits for an answer, so two requests are open at once and the page asked for is
    // already 2.
    layer().nextPage();
    layer().nextPage();
    // The answer to the second page comes after the third was asked: only the third is shown.
    ASSERT_TRUE(answer("WalletTransactionHistory", page(23, 10)));
    // The last page of 23 entries has 23 - 20 = 3 rows, which tells its answer apart from the ten
    // rows of the late one.
    ASSERT_TRUE(answer("WalletTransactionHistory", page(23, 3)));
    EXPECT_EQ(layer().currentPageInt, 2);
    EXPECT_EQ(layer().cacheInfos.size(), 3u);
    EXPECT_EQ(history->find("pages/number")->get<Label>()->text(), "3 / 3");
    EXPECT_FALSE(history->find("pages/next")->get<Button>()->isEnabled());
    layer().nextPage();
    EXPECT_EQ(sentTo("WalletTransactionHistory", R"("page":3)"), 0u) << "no page past the last";

    // A page without data goes back to the first once, and the first without data asks no more.
    layer().previousPage();
    // The second page comes back without data, so the screen asks for page 0. That answer is empty
    // too, and here the fallback must stop, or the screen would ask for the first page without
    // end.
    ASSERT_TRUE(answer("WalletTransactionHistory", R"({"errorCode": 0})"));
    ASSERT_TRUE(answer("WalletTransactionHistory", R"({"errorCode": 0})"));
    const std::size_t asked = sentTo("WalletTransactionHistory");
    // Extra frames give a repeated request the time to show up before the count is compared.
    frames(10);
    EXPECT_EQ(sentTo("WalletTransactionHistory"), asked);
    EXPECT_EQ(layer().currentPageInt, 0);
}

} // namespace
} // namespace orvex
