#pragma once
/// The payment service and the provider gateway as the wallet screens use them: the addresses, the request bodies
/// (members in the order the services expect), the signed in-payment requests, the reply envelope and the address
/// of the wallet's QR picture. Plain functions; the screens send and read.
///
/// Every reply is read through `readReply`: a text that is no JSON object, or that has no whole "errorCode", is a
/// broken reply and is handled like a failed request, so a screen never takes nonsense for an answer.

#include "engine/services/Http.h"
#include "engine/values/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvex {

class HttpCall;

namespace payment {

/// Fixed paths on the payment service.
inline constexpr std::string_view momoInPaymentPath = "/api/v1/Main/RequestMomoInPayment";
inline constexpr std::string_view bankInPaymentPath = "/api/v1/Main/RequestBankInPayment";
inline constexpr std::string_view depositHistoryPath = "/api/v1/TransactionHistory/GetDepositTransaction";
inline constexpr std::string_view withdrawHistoryPath = "/api/v1/TransactionHistory/GetWithdrawTransaction";
/// Rows a history page asks for.
inline constexpr int historyPageSize = 10;

/// The text keys of the dialogs the screens show when a service fails them.
inline constexpr std::string_view textTryLater = "payment/try_later";
inline constexpr std::string_view textCallSupport = "payment/call_support";
inline constexpr std::string_view textBankDown = "payment/bank_down";
inline constexpr std::string_view textNoBankInfo = "payment/no_bank_info";

/// A reply as read: whether it could be read at all, the service's verdict, and its payload.
struct Reply {
    /// A JSON object with a whole "errorCode": false for a failed request and for nonsense.
    bool readable = false;
    std::int64_t errorCode = 0;
    std::string errorMessage;
    /// "data" is there (it may be null).
    bool hasData = false;
    Json data;

    [[nodiscard]] bool granted() const { return readable && errorCode == 0; }
    /// A granted reply with a "data" that is not null.
    [[nodiscard]] bool hasPayload() const { return granted() && hasData && !data.is_null(); }
};

/// The reply of a finished call: unreadable when the call failed or its text is no envelope.
[[nodiscard]] Reply readReply(const HttpCall& call);
[[nodiscard]] Reply readReply(std::string_view text);

// --- Requests, unsent. Each throws std::invalid_argument when its service address is not known. ---

[[nodiscard]] HttpRequest bankList();
[[nodiscard]] HttpRequest savedBankAccount();
/// A deposit order of `money` through the channel `type`.
[[nodiscard]] HttpRequest depositOrder(std::string_view type, std::int64_t money);
/// One page (from 1) of the deposit history, or of the withdraw history.
[[nodiscard]] HttpRequest historyPage(bool deposits, std::int32_t page);
[[nodiscard]] HttpRequest withdrawConditions();
/// The signed request for the details of a transfer: MoMo when `bankCode` is empty, else that bank. `timestamp`
/// is `inPaymentTimestamp()`.
[[nodiscard]] HttpRequest inPayment(std::string_view bankCode, std::int64_t money, std::int64_t timestamp);
/// A GET of the QR picture of a wallet address. The address is escaped for the query.
[[nodiscard]] HttpRequest qrPicture(std::string_view walletAddress);
/// The gateway's two-factor setup of the account: a QR picture's address, the account label and the key.
[[nodiscard]] HttpRequest twoFactorSetup();
/// Turns two-factor codes on (`on`) or off with a code of the player's authenticator.
[[nodiscard]] HttpRequest twoFactorChange(bool on, std::string_view code);
/// A GET of the setup's QR picture: over "https:" when the address names "http:", at 350 x 350.
[[nodiscard]] HttpRequest twoFactorPicture(std::string address);

/// Shows the dialog of a reply that cannot be used (a failed request, a refusal, no "data"); true when it can.
bool usable(const Reply& reply);

/// The local time now, in 100-nanosecond steps since the start of year 1.
[[nodiscard]] std::int64_t inPaymentTimestamp();
/// The lower-case MD5 of the signing key and the time stamp's digits.
[[nodiscard]] std::string inPaymentSignature(std::string_view key, std::int64_t timestamp);

/// The address text escaped for a query: letters, digits and "-._~" stay, every other byte becomes "%XX".
[[nodiscard]] std::string escapeQuery(std::string_view text);

} // namespace payment
} // namespace orvex
