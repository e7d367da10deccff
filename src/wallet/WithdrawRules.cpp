#include "wallet/WithdrawRules.h"

#include "engine/values/Json.h"
#include "framework/util/Texts.h"
#include "net/session/SupportScripts.h"
#include "wallet/CashRates.h"

namespace orvex {

WithdrawChannel withdrawChannel(std::string_view code) {
    WithdrawChannel channel{channelKind(code), uiText("withdraw/hint_bank_account"), uiText("withdraw/hint_amount"),
                            true};
    if (channel.kind == "momo" || channel.kind == "momopay")
        channel.addressHint = uiText("withdraw/hint_momo");
    else if (channel.kind == "viettel_pay")
        channel.addressHint = uiText("withdraw/hint_viettel");
    else if (channel.kind == "crypto")
        channel = {"crypto", uiText("withdraw/hint_wallet"), uiText("withdraw/hint_usdt"), false};
    return channel;
}

std::string withoutBlanks(std::string_view text) {
    std::string out;
    for (const char c : text)
        if (c != ' ')
            out += c;
    return out;
}

std::optional<std::string> withdrawRefusal(const WithdrawForm& form) {
    const bool crypto = form.code == "crypto";
    if (form.address.empty())
        return crypto ? uiText("withdraw/wallet_empty") : uiText("withdraw/account_empty");
    if (!SupportScripts::OnCheckString(form.address))
        return crypto ? uiText("withdraw/wallet_chars") : uiText("withdraw/account_chars");
    if (!crypto) {
        if (form.name.empty())
            return uiText("withdraw/holder_empty");
        if (form.name.front() == ' ' || form.name.back() == ' ')
            return uiText("withdraw/holder_spaces");
        if (!SupportScripts::OnCheckName(form.name))
            return uiText("withdraw/holder_letters");
    }
    if (form.amount <= 0)
        return crypto ? uiText("withdraw/enter_usdt") : uiText("withdraw/enter_amount");
    if (form.tooLarge)
        return uiText("withdraw/amount_invalid");
    if (!form.cost)
        return uiText("withdraw/rates_updating");
    if (form.balance < *form.cost)
        return uiText("withdraw/not_enough", {SupportScripts::MoneyName});
    return std::nullopt;
}

std::string withdrawData(std::string_view kind, std::string_view code, std::string_view address,
                         std::string_view name) {
    Json data = Json::object();
    if (kind == "bank")
        data["bank_code"] = code;
    data["address"] = address;
    if (kind != "crypto")
        data["name"] = name;
    return toJsonText(data);
}

} // namespace orvex
