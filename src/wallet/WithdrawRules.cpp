#include "wallet/WithdrawRules.h"

#include "engine/values/Json.h"
#include "net/session/SupportScripts.h"
#include "wallet/CashRates.h"

namespace orvex {

WithdrawChannel withdrawChannel(std::string_view code) {
    WithdrawChannel channel{channelKind(code), "Tài khoản ngân hàng", "Số tiền rút", true};
    if (channel.kind == "momo" || channel.kind == "momopay")
        channel.addressHint = "Số điện thoại đăng ký Momo";
    else if (channel.kind == "viettel_pay")
        channel.addressHint = "Tài khoản Viettel Pay";
    else if (channel.kind == "crypto")
        channel = {"crypto", "Địa chỉ ví", "Số USDT rút", false};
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
        return crypto ? "Địa chỉ ví không được để trống" : "Số tài khoản không được để trống.";
    if (!SupportScripts::OnCheckString(form.address))
        return crypto ? "Địa chỉ ví không được chứa ký tự đặc biệt, chỉ bao gồm số và chữ."
                      : "Số tài khoản không chứa ký tự đặc biệt, chỉ bao gồm số và chữ.";
    if (!crypto) {
        if (form.name.empty())
            return "Tên chủ tài khoản không được để trống.";
        if (form.name.front() == ' ' || form.name.back() == ' ')
            return "Tên chủ tài khoản không được có khoảng trống ở đầu hoặc cuối.";
        if (!SupportScripts::OnCheckName(form.name))
            return "Tên chủ tài khoản phải là chữ không có dấu và không có 2 khoảng trống (dấu cách) liên tiếp.";
    }
    if (form.amount <= 0)
        return crypto ? "Vui lòng nhập số USDT muốn rút." : "Vui lòng nhập số tiền muốn rút.";
    if (form.tooLarge)
        return "Số tiền không hợp lệ.";
    if (!form.cost)
        return "Đang cập nhật tỷ giá. Vui lòng thử lại sau giây lát.";
    if (form.balance < *form.cost)
        return std::string(SupportScripts::MoneyName) + " của bạn không đủ để thực hiện giao dịch này";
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
