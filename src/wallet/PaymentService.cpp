#include "wallet/PaymentService.h"

#include "engine/services/Services.h"
#include "engine/services/WallClock.h"
#include "framework/settings/ClientSettings.h"
#include "framework/util/Texts.h"
#include "net/connection/ConnectManager.h"
#include "net/session/MD5.h"
#include "net/session/SupportScripts.h"
#include "net/session/UserInfo.h"
#include "shell/overlay/TopLayer.h"

#include <chrono>

namespace orvex::payment {
namespace {

/// Seconds from 0001-01-01 to 1970-01-01.
constexpr std::int64_t epochFromYearOne = 62'135'596'800;

HttpRequest post(const std::string& address, std::string_view path, const Json& body) {
    if (address.empty())
        throw std::invalid_argument("the payment service's address is not known");
    return SupportScripts::baseSendApi(address + std::string(path), toJsonText(body));
}

std::string token() {
    return UserInfo::Instance().Token3rd();
}

} // namespace

Reply readReply(std::string_view text) {
    Reply reply;
    std::optional<Json> json = parseJson(text);
    if (!json || !json->is_object())
        return reply;
    const auto code = json->find("errorCode");
    if (code == json->end())
        return reply;
    const std::optional<std::int64_t> number = jsonInteger(*code);
    if (!number || !code->is_number_integer())
        return reply;
    reply.readable = true;
    reply.errorCode = *number;
    reply.errorMessage = jsonText(*json, "errorMessage");
    if (const auto data = json->find("data"); data != json->end()) {
        reply.hasData = true;
        reply.data = *data;
    }
    return reply;
}

Reply readReply(const HttpCall& call) {
    return call.ok() ? readReply(call.body()) : Reply{};
}

HttpRequest bankList() {
    const ConnectManager& connect = ConnectManager::Instance();
    return post(connect.url_payment, connect.api_get_bank, Json{{"language", "vi"}, {"token", token()}});
}

HttpRequest savedBankAccount() {
    const ConnectManager& connect = ConnectManager::Instance();
    return post(connect.url_payment, connect.api_get_bank_acc, Json{{"language", "vi-VN"}, {"token", token()}});
}

HttpRequest depositOrder(std::string_view type, std::int64_t money) {
    const ConnectManager& connect = ConnectManager::Instance();
    return post(connect.url_payment, connect.api_request_deposit,
                Json{{"language", "vi"}, {"token", token()}, {"type", type}, {"money", money}, {"clientId", 1}});
}

HttpRequest historyPage(bool deposits, std::int32_t page) {
    return post(ConnectManager::Instance().url_payment, deposits ? depositHistoryPath : withdrawHistoryPath,
                Json{{"language", "vi"}, {"token", token()}, {"limit", historyPageSize}, {"page", page}});
}

HttpRequest withdrawConditions() {
    const ConnectManager& connect = ConnectManager::Instance();
    return post(connect.url_3rd_master_connect, connect.api_get_withdraw_condition,
                Json{{"language", "vi-VN"}, {"token", token()}, {"currency", "xu"}});
}

HttpRequest inPayment(std::string_view bankCode, std::int64_t money, std::int64_t timestamp) {
    Json body{{"timestamp", timestamp},
              {"signature", inPaymentSignature(clientSettings().paymentSigningKey, timestamp)},
              {"username", UserInfo::Instance().Username()}};
    if (!bankCode.empty())
        body["bankCode"] = bankCode;
    body["money"] = std::to_string(money);
    return post(ConnectManager::Instance().url_payment, bankCode.empty() ? momoInPaymentPath : bankInPaymentPath, body);
}

HttpRequest qrPicture(std::string_view walletAddress) {
    const std::string& service = clientSettings().qrServiceUrl;
    if (service.empty())
        throw std::invalid_argument("the QR service's address is not known");
    // "&amp;" is what the service has always been sent; it stays as it is.
    return SupportScripts::baseGetApi(service + "/v1/create-qr-code/?data=" + escapeQuery(walletAddress) +
                                      "&amp;size=250x250");
}

HttpRequest twoFactorSetup() {
    const ConnectManager& connect = ConnectManager::Instance();
    return post(connect.url_3rd_master_connect, connect.api_active_google_authen,
                Json{{"language", "vi-VN"}, {"token", token()}});
}

HttpRequest twoFactorChange(bool on, std::string_view code) {
    const ConnectManager& connect = ConnectManager::Instance();
    return post(connect.url_3rd_master_connect,
                on ? connect.api_verify_google_authen : connect.api_disable_google_authen,
                Json{{"language", "vi-VN"}, {"token", token()}, {"code", code}});
}

HttpRequest twoFactorPicture(std::string address) {
    if (address.starts_with("http:"))
        address.replace(0, 5, "https:");
    // "&amp;" is what the service has always been sent; it stays as it is.
    return SupportScripts::baseGetApi(address + "&amp;size=350x350");
}

bool usable(const Reply& reply) {
    std::string refusal;
    if (!reply.readable)
        refusal = uiText(textTryLater);
    else if (reply.errorCode != 0)
        refusal = reply.errorMessage.empty() ? uiText(textTryLater) : reply.errorMessage;
    else if (!reply.hasData)
        refusal = uiText(textCallSupport);
    else
        return true;
    TopLayer::dialog(refusal);
    return false;
}

std::int64_t inPaymentTimestamp() {
    const auto now = services().clock->now().time_since_epoch();
    const auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(now);
    const std::int64_t unixSeconds = services().clock->unixSeconds();
    const std::int64_t offset = services().timeZone->local(unixSeconds).offsetSeconds;
    return ticks.count() + (epochFromYearOne + offset) * 10'000'000;
}

std::string inPaymentSignature(std::string_view key, std::int64_t timestamp) {
    return MD5::ComputeHash(std::string(key) + std::to_string(timestamp));
}

std::string escapeQuery(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') || c == '-' ||
            c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 15];
        }
    }
    return out;
}

} // namespace orvex::payment
