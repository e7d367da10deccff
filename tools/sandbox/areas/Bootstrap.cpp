// Start-up: the bootstrap answer with every service address, the start-up configuration message, and the
// keep-alive ping.
#include "net/ids/MainMessages.h"
#include "sandbox/Area.h"
#include "sandbox/areas/Areas.h"

namespace orvex::sandbox {
namespace {

/// Raised when the bundles must be fetched anew, which the sandbox never asks.
constexpr int assetsBundleVersion = 1;

nlohmann::json bootstrapAnswer(const Site& site) {
    const std::string& web = site.web;
    return {
        {"errorCode", 0},
        {"data",
         {
             {"websocketUrl", site.socket},
             {"assetsBundleUrl", web + std::string(bundlesPath)},
             {"promotionUrl", web + "/promotion"},
             {"apiUrl", web},
             {"gameHighLowUrl", web + "/highlow"},
             {"themeId", 0},
             {"assetsBundleVersion", assetsBundleVersion},
             {"liveCasinoConnection",
              {
                  {"url", web + "/providers"},
                  {"apiGetGameWallet", "/api/GetGameWallet"},
                  {"apiTransferMoney", "/api/TransferMoney"},
                  {"apiLaunchGame", "/api/LaunchGame"},
                  {"apiWalletTransactionHistory", "/api/WalletTransactionHistory"},
                  {"apiGetGameWalletName", "/api/GetGameWalletName"},
              }},
             {"paymentVNDConnection",
              {
                  {"url", web + "/payment"},
                  {"apiGetBanks", "/api/GetBanks"},
                  {"apiRequestDeposit", "/api/RequestDeposit"},
                  {"getAccountBank", "/api/GetAccountBank"},
              }},
             {"_3rdMasterConnect",
              {
                  {"url", web + "/gateway"},
                  {"apiGetWithdrawCondition", "/api/GetWithdrawCondition"},
                  {"activeGoogleAuthen", "/api/ActiveGoogleAuthen"},
                  {"verifyGoogleAuthen", "/api/VerifyGoogleAuthen"},
                  {"disableGoogleAuthen", "/api/DisableGoogleAuthen"},
                  {"getGameByCategory", "/api/GetGameByCategory"},
                  {"getGameProviderByCategory", "/api/GetGameProviderByCategory"},
              }},
         }},
    };
}

} // namespace

void addBootstrap(Area& area) {
    for (std::string_view path : {bootstrapPath, backupBootstrapPath})
        area.post(std::string(path), [&area](const WebRequest& request) {
            if (!request.json().is_object())
                return WebAnswer::json({{"errorCode", 1}, {"message", "the request is no JSON object"}});
            return WebAnswer::json(bootstrapAnswer(area.site()));
        });

    area.on(MSG_LOAD_CONFIG_REQ, [&area](const Message& request, Peer& peer) {
        peer.reply(request,
                   {{mACKBaseParam::ERRCODE, 0},
                    {mACKBaseParam::ERRDES, ""},
                    {mLoadConfigACK::TAG_URL_HOMEPAGE, area.site().web + "/"},
                    {mLoadConfigACK::TAG_CONTENT_NOTICE, "Chào mừng bạn đến với Orvex. Chúc bạn chơi vui vẻ!"}});
    });

    area.on(MSG_PING_REQ, [](const Message& request, Peer& peer) {
        peer.reply(request, {{mACKBaseParam::ERRCODE, 0}});
    });
}

} // namespace orvex::sandbox
