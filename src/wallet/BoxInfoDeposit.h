#pragma once
/// Where to send money for a deposit by bank transfer or MoMo: the receiving account (or phone number) and its
/// holder, the transfer content to quote, the amount, the bank and, for a bank, when the order expires. Opened
/// with a `DepositRequest`, it asks the payment service with a signed request and fills itself from the answer;
/// three copy buttons put the account, the content and the amount on the clipboard. A refusal closes it.

#include "engine/core/Component.h"

#include <cstdint>
#include <string>

namespace orvex {

class HttpCall;
class Input;
class ItemBank;
class Label;
template <class>
class Type;

struct DepositRequest {
    DepositRequest() = default;
    DepositRequest(std::int64_t pAmount, std::string pCharType, std::string pSubType)
        : subType(std::move(pSubType)), charType(std::move(pCharType)), amount(pAmount) {}

    std::string subType;  ///< the bank code
    std::string charType; ///< the channel kind; "momo" asks for a MoMo transfer
    std::int64_t amount = 0;
};

class BoxInfoDeposit : public Component {
public:
    static void describe(Type<BoxInfoDeposit>& type);

    void showBox(DepositRequest info);
    /// `showBox` from a scene or a script: the amount, the channel kind and the bank code.
    void showRequest(std::int64_t amount, std::string charType, std::string subType);
    /// Puts the three values back into their inputs, so that the player cannot edit them.
    void OnNeverChange();
    /// Copies the account (0), the content (1) or the amount (2).
    void OnCoppy(std::int32_t which);
    void close();

    Ref<Label> LbPhonename;
    Ref<Label> LbBankName;
    Ref<Label> LbTimeToExpried;
    Ref<Input> LbContent;
    Ref<Input> LbPhoneNum;
    Ref<Input> LbAmout;
    Ref<Label> LbTitlePhonename;
    Ref<Label> LbTitlePhoneNum;
    Ref<ItemBank> boxShowBank;

    DepositRequest pInfoRequest;
    std::string textAddress, textAmount, textContent;

    /// The expiry as the panel shows it: "HH:MM dd/MM/yyyy" in local time, `seconds` after `unixNow`.
    [[nodiscard]] static std::string expiryText(std::int64_t unixNow, std::int64_t seconds);

private:
    void LoadInfoDeposit();
    void executeShowInfoDeposit(const HttpCall& call);
    void refuse(std::string_view text);
};

} // namespace orvex
