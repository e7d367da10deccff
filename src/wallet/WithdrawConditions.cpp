#include "wallet/WithdrawConditions.h"

#include "engine/services/Services.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "wallet/CashRates.h"

#include <array>
#include <stdexcept>

namespace orvex {
namespace {

Decimal figure(const Json& data, const char* key) {
    const auto found = data.find(key);
    return found == data.end() ? Decimal() : jsonDecimal(*found).value_or(Decimal());
}

/// As `addDotMoneyAndMoneyName`; an amount past 64 bits shows its digits, as `amountText` writes it.
std::string money(const Decimal& value) {
    try {
        return StringUtils::addDotMoneyAndMoneyName(value);
    } catch (const std::out_of_range&) {
        return amountText(value) + " " + std::string(moneyName);
    }
}

std::string format(std::string_view key, std::span<const std::string> values) {
    const std::string pattern = services().texts.text(key);
    try {
        return StringUtils::FormartString(pattern, values);
    } catch (const std::invalid_argument&) {
        return pattern;
    }
}

} // namespace

WithdrawConditions WithdrawConditions::read(const Json& data) {
    WithdrawConditions conditions;
    if (!data.is_object())
        return conditions;
    conditions.totalTradeVolumeInDay = figure(data, "totalTradeVolumeInDay");
    conditions.totalWithdrawInDay = figure(data, "totalWithdrawInDay");
    conditions.totalWithdrawValidAmount = figure(data, "totalWithdrawValidAmount");
    const auto valid = data.find("isValidCondition");
    conditions.isValidCondition =
        valid != data.end() && ((valid->is_boolean() && valid->get<bool>()) || jsonText(*valid) == "true");
    conditions.totalDepositIn24H = figure(data, "totalDepositIn24H");
    conditions.totalLimitWithdraw24HAmount = figure(data, "totalLimitWithdraw24HAmount");
    conditions.maxWithdrawPerDay = figure(data, "maxWithdrawPerDay");
    conditions.totalDepositFromLastWithdraw = figure(data, "totalDepositFromLastWithdraw");
    conditions.totalTradeFromLastWitdraw = figure(data, "totalTradeFromLastWitdraw");
    return conditions;
}

std::string WithdrawConditions::limitLine() const {
    if (maxWithdrawPerDay == Decimal(-1))
        return uiText("withdraw/limit_none");
    return uiText("withdraw/limit", {money(maxWithdrawPerDay), money(totalDepositIn24H)});
}

std::string WithdrawConditions::withdrawRule() const {
    const Decimal& larger = totalDepositIn24H > maxWithdrawPerDay ? totalDepositIn24H : maxWithdrawPerDay;
    const std::array values{money(larger), money(totalTradeVolumeInDay), money(totalWithdrawValidAmount)};
    return format("txt_new_rule_withdraw", values);
}

std::string WithdrawConditions::transferRule() const {
    const std::array values{money(maxWithdrawPerDay), money(totalTradeVolumeInDay), money(totalWithdrawValidAmount)};
    return format("txt_rule_transfer_new", values);
}

std::string WithdrawConditions::withdrawRule1() const {
    const std::array values{money(totalTradeVolumeInDay), money(totalLimitWithdraw24HAmount), money(totalWithdrawInDay),
                            money(totalWithdrawValidAmount), limitLine()};
    return format("txt_new_rule_withdraw1", values);
}

} // namespace orvex
