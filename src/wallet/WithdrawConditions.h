#pragma once
/// The player's withdraw and transfer conditions of the last 24 hours, as the provider gateway reports them, and
/// the texts that the withdraw and transfer screens make of them. Amounts are in Xu; -1 means no limit.

#include "engine/values/Decimal.h"
#include "engine/values/Json.h"

#include <optional>
#include <string>

namespace orvex {

struct WithdrawConditions {
    Decimal totalTradeVolumeInDay;
    Decimal totalWithdrawInDay;
    Decimal totalWithdrawValidAmount;
    bool isValidCondition = false;
    Decimal totalDepositIn24H;
    Decimal totalLimitWithdraw24HAmount;
    Decimal maxWithdrawPerDay;
    Decimal totalDepositFromLastWithdraw;
    Decimal totalTradeFromLastWitdraw;

    /// The "data" of a granted reply; an absent, null or unreadable figure reads 0, the flag false.
    [[nodiscard]] static WithdrawConditions read(const Json& data);

    /// "1. ...": the daily limit, or that there is none.
    [[nodiscard]] std::string limitLine() const;
    /// The first rule of the withdraw screen ("txt_new_rule_withdraw"): the larger of the day's deposits and the
    /// daily maximum, the amount played and what may still be withdrawn.
    [[nodiscard]] std::string withdrawRule() const;
    /// The first rule of the transfer screen ("txt_rule_transfer_new"): the daily maximum, the amount played and
    /// what may still be moved.
    [[nodiscard]] std::string transferRule() const;
    /// The second rule of the withdraw and transfer screens ("txt_new_rule_withdraw1").
    [[nodiscard]] std::string withdrawRule1() const;
};

} // namespace orvex
