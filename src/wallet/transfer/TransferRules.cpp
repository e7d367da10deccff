/*
 * Computes transfer fees and decides whether a move of money may go, without keeping any state.
 * Each check tests its conditions in a fixed order and returns the text of the first that fails,
 * so an empty result means go ahead.
 */
#include "wallet/transfer/TransferRules.h"

#include "engine/values/Utf8.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "net/session/SupportScripts.h"

namespace orvex {
namespace {

constexpr std::int64_t step = 1'000;

/// `amount` x `percent` / 100, cut toward zero; nothing past 64 bits.
std::optional<std::int64_t> percentOf(std::int64_t amount, std::int64_t percent) {
    // Multiplying first keeps the precision: 1,550 at 3 percent is 4,650, then 46. Dividing first
    // would give 45.
    std::int64_t product = 0;
    if (__builtin_mul_overflow(amount, percent, &product))
        return std::nullopt;
    return product / 100;
}

std::string name() {
    return std::string(moneyName);
}

} // namespace

std::optional<TransferFees> transferFees(std::int64_t amount, std::int64_t taxSend, std::int64_t taxReceive) {
    const std::optional<std::int64_t> sendFee = percentOf(amount, taxSend);
    const std::optional<std::int64_t> receiveFee = percentOf(amount, taxReceive);
    if (!sendFee || !receiveFee)
        return std::nullopt;
    // 50,000 at 2 percent to send and 1 to receive gives fees of 1,000 and 500, a total of 51,000
    // and 49,500 received. A receive rate above 100 would go negative and is raised to 0.
    TransferFees fees{amount, *sendFee, *receiveFee};
    if (__builtin_add_overflow(amount, *sendFee, &fees.total) ||
        __builtin_sub_overflow(amount, *receiveFee, &fees.received))
        return std::nullopt;
    fees.received = std::max<std::int64_t>(0, fees.received);
    return fees;
}

std::optional<std::string> playerTransferRefusal(const PlayerTransfer& transfer) {
    if (!SupportScripts::OnCheckLengthText(transfer.receiver))
        return uiText("transfer/name_length");
    if (toLower(transfer.receiver) == toLower(transfer.ownName))
        return uiText("transfer/self");
    if (transfer.total <= 0)
        return uiText("transfer/amount_invalid", {name()});
    // The fee is included here: 50,000 at 2 percent makes 51,000 and passes, while 10,000 makes
    // 10,200 and is refused.
    if (transfer.total % step != 0)
        return uiText("transfer/multiple", {name()});
    // A total equal to the limit still passes.
    if (transfer.validAmount != Decimal(-1) && Decimal(transfer.total) > transfer.validAmount)
        return uiText("transfer/over_limit", {name(), StringUtils::addDotMoneyFloat(transfer.validAmount)});
    if (transfer.balance < transfer.total)
        return uiText("transfer/not_enough", {name()});
    return std::nullopt;
}

std::optional<std::string> agentTransferRefusal(std::int64_t amount, std::int64_t total, std::int64_t balance) {
    if (amount < step)
        return uiText("transfer/at_least", {name()});
    // Unlike the player check, this tests the amount without its fee; the fee counts only against
    // the balance below.
    if (amount % step != 0)
        return uiText("transfer/multiple", {name()});
    if (balance < total)
        return uiText("transfer/not_enough", {name()});
    return std::nullopt;
}

std::optional<std::string> safePutRefusal(std::int64_t amount, std::int64_t balance) {
    if (amount < step)
        return uiText("transfer/at_least", {name()});
    if (amount % step != 0)
        return uiText("safe/put_multiple", {name()});
    if (balance < amount)
        return uiText("safe/put_not_enough", {name()});
    return std::nullopt;
}

std::optional<std::string> safeTakeRefusal(std::int64_t amount, std::int64_t safe) {
    if (amount < step)
        return uiText("transfer/at_least", {name()});
    if (amount % step != 0)
        return uiText("safe/take_multiple", {name()});
    if (safe < amount)
        return uiText("safe/take_not_enough", {name()});
    return std::nullopt;
}

std::int64_t agentLevelShown(std::int64_t level) {
    // Level 4 shows 1, level 5 shows 2, and -1 shows 0.
    return level % 2 + 1;
}

std::optional<std::string> dialAddress(std::string_view number) {
    std::string digits;
    for (std::size_t i = 0; i < number.size(); ++i) {
        const char c = number[i];
        if (c >= '0' && c <= '9')
            digits += c;
        else if (c == '+' && digits.empty() && i == number.find_first_not_of(' '))
            digits += c;
        else if (c != ' ' && c != '.' && c != '-')
            return std::nullopt;
    }
    // This refuses empty text and a lone plus.
    if (digits.find_first_of("0123456789") == std::string::npos)
        return std::nullopt;
    return "tel://" + digits;
}

} // namespace orvex
